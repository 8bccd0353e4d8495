/*
 * Builds one cell of the technology graph and fills it from two sources. SetData takes the name
 * from the research table and the picture, tier and state from the player's record, so a
 * technology without a record shows its name but cannot be tapped. A tap just stores the cell in
 * PlayerSelect; whoever watches that value decides what opens. SetData can be called again on the
 * same cell, since it sets the marks and the button anew from the record.
 */
#include "science/TechnologyOne.h"

#include "science/ScienceTree.h"
#include "science/ScienceUtil.h"
#include "science/TechnologyWidgets.h"

#include "core/Helper.h"
#include "core/HelperColor.h"
#include "core/ResourceAtlas.h"
#include "player/PlayerScienceInfoDto.h"
#include "player/PlayerScienceTechnology.h"
#include "player/PlayerSelect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLook.h"

namespace Norvik::Science {

using namespace widgets;

namespace {

// A picture at its native size, hidden without a sprite.
void SetNative(engine::Image* image, const std::optional<engine::Sprite>& sprite) {
    if (!image) return;
    // The sprite has to be in place before SetNativeSize, which takes the size from it. This
    // replaces the size that Build gave the picture.
    SetSprite(image, sprite);
    image->gameObject().SetActive(sprite.has_value());
    if (sprite) image->SetNativeSize();
}

} // namespace

TechnologyOne& TechnologyOne::Build(engine::Scene& scene, engine::GameObject* parent, engine::Rect r) {
    auto& go = MakeRect(scene, "TechnologyOne", parent, r);
    auto& view = go.AddComponent<TechnologyOneView>();
    view.m_background = &go.AddComponent<engine::Image>();
    view.m_button = &go.AddComponent<engine::Button>();
    // Over the title, in the cell's upper part.
    view.m_icon = &MakeImage(scene, "Icon", &go, {0, 28, r.height * 0.6f, r.height * 0.45f});
    view.m_icon->SetRaycastTarget(false);
    view.m_tier = &MakeImage(scene, "Tier", &go, {-r.width / 2 + 22, r.height / 2 - 18, 36, 28});
    view.m_tier->SetRaycastTarget(false);
    // The name and its level, on two lines at the body size along the cell's foot.
    auto& title = MakeLabel(scene, "Title", &go, {0, -r.height / 2 + 29, r.width - 4, 58});
    title.SetColor(HelperColor::Text_Basic());
    title.SetAlignment(engine::TextAnchorKind::MiddleCenter);
    title.SetFontSize(engine::look::kBodySize);
    view.m_title = &title;
    // The lock and the done mark sit in the same corner, so at most one of them may be visible.
    // SetData therefore sets both in each state.
    auto& locked = MakeImage(scene, "Locked", &go, {r.width / 2 - 20, r.height / 2 - 20, 30, 30});
    SetFrameSprite(&locked, Common("mark_tech_lock"));
    locked.SetRaycastTarget(false);
    view.m_locked = &locked.gameObject();
    auto& done = MakeImage(scene, "Done", &go, {r.width / 2 - 20, r.height / 2 - 20, 30, 30});
    SetFrameSprite(&done, Common("mark_tech_done"));
    done.SetRaycastTarget(false);
    view.m_done = &done.gameObject();
    auto& one = go.AddComponent<TechnologyOne>();
    one.m_view = &view;
    return one;
}

void TechnologyOne::Start() {
    if (auto* view = m_view.Get()) OnClick(view->m_button.Get(), *this, [this] { OnClick_One(); });
}

// Stores a reference to the cell itself, not just its id, so a listener can read TechId from it.
void TechnologyOne::OnClick_One() { Player::PlayerSelect::Instance().TechnologyOne.SetValue(engine::Ref<TechnologyOne>(this)); }

const TechItemInfo* TechnologyOne::SetData(const ScienceNode& sciNode) { return SetData(sciNode.sciId); }

// TechId is stored before the lookups, so it holds the requested id even when the table has no
// row. The row is returned even when the view is missing, because the result tells whether the
// technology exists, not whether it was drawn.
const TechItemInfo* TechnologyOne::SetData(int techId) {
    TechId = techId;
    const auto* row = TechResearchTable::Instance().GetInfoById(techId);
    auto* view = m_view.Get();
    if (!row || !view) return row;
    SetText(view->m_title.Get(), Helper::FormatLineBreakBeforeLevel(row->name));
    const auto record = Player::PlayerScienceTechnology::Instance().GetInfoOrNull(techId);
    // Without a record there is no state or picture to show. The cell keeps its name, stops taking
    // taps and leaves its frame and marks as they were.
    if (!record) {
        if (auto* button = view->m_button.Get()) button->SetInteractable(false);
        return row;
    }
    if (auto* button = view->m_button.Get()) button->SetInteractable(true);
    auto* atlas = ResourceAtlas::Instance();
    // Both start empty and SetNative hides a picture without a sprite. A tier is therefore visible
    // just for ships, and a missing atlas hides both pictures.
    std::optional<engine::Sprite> icon;
    std::optional<engine::Sprite> tier;
    if (atlas) {
        switch (record->kind) {
        case ScienceTechnologyKind::None: break;
        case ScienceTechnologyKind::Ship:
            icon = atlas->GetScienceShip(record->image_id);
            tier = atlas->GetScienceGrade(record->image_tier);
            break;
        case ScienceTechnologyKind::Fomation: icon = atlas->GetTechFormationSmall(record->image_id); break;
        default: icon = atlas->GetTechEquipment(Player::PlayerScienceTechShipUtil::GetTechEquipImageId(*record)); break;
        }
    }
    SetNative(view->m_icon.Get(), icon);
    SetNative(view->m_tier.Get(), tier);
    // Stays null for a state outside the three cases, and the cell then keeps the frame it has.
    const char* background = nullptr;
    switch (record->state) {
    case ScienceTechnologyStateKind::Done:
        background = "frm_science_01";
        SetActive(view->m_done, true);
        SetActive(view->m_locked, false);
        break;
    case ScienceTechnologyStateKind::Open:
        background = "frm_science_02";
        SetActive(view->m_done, false);
        SetActive(view->m_locked, false);
        break;
    case ScienceTechnologyStateKind::Lock:
        background = "frm_science_03";
        SetActive(view->m_locked, true);
        SetActive(view->m_done, false);
        break;
    }
    if (background) SetFrameSprite(view->m_background.Get(), Common(background));
    return row;
}

} // namespace Norvik::Science
