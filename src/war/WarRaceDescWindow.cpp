// The race war tutorial's advice window: a picture per step with its two texts.
#include "war/WarRaceDescWindow.h"

#include "war/CampaignUi.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace Norvik::War {

using namespace campaignui;

namespace {

struct DescFrame {
    engine::Vector2 anchor, pivot, position;
    engine::TextAnchorKind alignment;
};

// Frame and text are checked separately, so one may be missing while the other is still placed.
// Setting both anchors to the same point fixes the frame to one spot of its parent, and the
// position is then the offset of its pivot from there.
void PlaceDesc(engine::GameObject* frame, engine::Text* text, const DescFrame& f) {
    if (auto* rt = frame ? frame->rectTransform() : nullptr) {
        rt->anchorMin = rt->anchorMax = f.anchor;
        rt->pivot = f.pivot;
        rt->SetAnchoredPosition(f.position);
    }
    if (text) text->SetAlignment(f.alignment);
}

} // namespace

void WarRaceDescWindow::SetAdvice(int n) {
    // Any other number leaves the sprite null, which switches the image off below.
    const engine::Sprite* sprite = n == 1 ? &m_advice01 : n == 2 ? &m_advice02 : n == 3 ? &m_advice03 : nullptr;
    if (auto* image = m_image.Get()) {
        image->SetSprite(sprite);
        // The native size is taken from the sprite, so this has to follow SetSprite.
        if (sprite) image->SetNativeSize();
        image->SetEnabled(sprite != nullptr);
    }
    using A = engine::TextAnchorKind;
    if (n == 1) {
        SetText(m_leftDesc, Term("info_war_guide1"));
        SetText(m_rightDesc, Term("info_war_guide2"));
        // The two frames mirror each other: the corner that anchors one is the pivot of the other,
        // (0, 1) against (1, 0).
        PlaceDesc(m_leftRect.Get(), m_leftDesc.Get(), {{0, 1}, {1, 0}, {120, -100}, A::MiddleRight});
        PlaceDesc(m_rightRect.Get(), m_rightDesc.Get(), {{1, 0}, {0, 1}, {-110, 120}, A::MiddleLeft});
        isVisibleText(true);
    } else if (n == 3) {
        SetText(m_leftDesc, Term("info_war_guide3"));
        SetText(m_rightDesc, Term("info_war_guide4"));
        PlaceDesc(m_leftRect.Get(), m_leftDesc.Get(), {{0, 0}, {0.5f, 0.5f}, {70, 10}, A::MiddleCenter});
        PlaceDesc(m_rightRect.Get(), m_rightDesc.Get(), {{1, 0}, {0.5f, 0.5f}, {-70, 10}, A::MiddleCenter});
        isVisibleText(true);
    } else {
        // Step 2 lands here as well as unknown numbers: it keeps its picture, while the texts of
        // the step before are emptied and hidden.
        SetText(m_leftDesc, "");
        SetText(m_rightDesc, "");
        isVisibleText(false);
    }
}

void WarRaceDescWindow::IsVisibleRoot(bool value) { SetActive(m_root, value); }

void WarRaceDescWindow::isVisibleText(bool value) {
    for (auto* text : {m_leftDesc.Get(), m_rightDesc.Get()})
        if (text) text->gameObject().SetActive(value);
}

} // namespace Norvik::War
