/*
 * Fills the two sides' standing and keeps a sheen sweeping over each side's frame. The figures
 * arrive through SetOverallList, which writes texts and gauge widths for one side at a time. The
 * sheens run apart from that: an endless tween drives one shared factor from 0 to 1, and each
 * update places both sheens between their stored start and end points. Those points are worked out
 * again whenever a sweep ends.
 */
#include "war/WarRaceOverallInfo.h"

#include "war/CampaignUi.h"
#include "war/WarRaceParts.h"

#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Text.h"

namespace Norvik::War {

using namespace campaignui;
using namespace raceparts;

void WarRaceOverallInfoView::IsInWar(bool value) { SetActive(m_inWarRoot, value); }
void WarRaceOverallInfoView::IsTruce(bool value) { SetActive(m_truceRoot, value); }
void WarRaceOverallInfoView::TruceNote(const std::string& text) { SetText(m_truceNote, text); }

void WarRaceOverallInfo::SetOverallList(const std::vector<Player::PlayerWarRaceOverall>& list) {
    auto* view = m_view.Get();
    if (!view || list.size() < 2) return;
    SetOverall(view->Arvon, list[0]);
    SetOverall(view->Tessal, list[1]);
}

void WarRaceOverallInfo::SetOverall(WarRaceOverallInfoView::InWarItem& item, const Player::PlayerWarRaceOverall& overall) {
    SetText(item.share, engine::text::Format("{0}%", std::to_string(overall.share)));
    SetText(item.score, Grouped(overall.score));
    SetText(item.status, engine::text::Format("{0} {1} {2} {3}", Term("popup_desc_battle_winning"), std::to_string(overall.lead_area),
                                              Term("popup_desc_battle_base"), std::to_string(overall.hub_area)));
    // The gauge's full length is its frame's width, so a frame 400 wide with a share of 55 gives a
    // gauge 220 wide. Its height is kept, and a missing frame or gauge leaves only the gauge as it
    // was, since the texts are already set.
    auto* frame = item.frame ? item.frame->rectTransform() : nullptr;
    auto* gauge = item.gauge ? item.gauge->rectTransform() : nullptr;
    if (frame && gauge) gauge->sizeDelta = {frame->size().x * static_cast<float>(overall.share) / 100.0f, gauge->sizeDelta.y};
}

void WarRaceOverallInfo::Start() {
    // The sheens sweep once every two seconds without end; each sweep starts from where the frames stand.
    engine::Ref<WarRaceOverallInfo> self(this);
    // Getter and setter go through the Ref because the tween calls them on later frames, when this
    // object may be gone.
    engine::DOFloat([self] { return self ? self->m_shinyFactor : 0.0f; },
                    [self](float f) {
                        if (auto* me = self.Get()) me->m_shinyFactor = f;
                    },
                    1.0f, 2.0f)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Restart)
        .SetTarget(this)
        .SetLink(gameObject())
        .OnUpdate([self] {
            if (auto* me = self.Get()) me->ShinyMoveToEndPosition(me->m_shinyFactor);
        })
        .OnStepComplete([self] {
            if (auto* me = self.Get()) me->ShinyGotoStartPosition();
        });
}

// The tween was given this object as its target, which is how this call finds it and ends the
// endless loop.
void WarRaceOverallInfo::OnDestroy() { engine::DOKill(this); }

void WarRaceOverallInfo::ShinyMoveToEndPosition(float factor) {
    auto* view = m_view.Get();
    if (!view) return;
    // A straight blend: factor 0 is the start, 1 the end, and 0.5 the midpoint. A side without a
    // sheen is passed over.
    auto place = [factor](const engine::Ref<engine::GameObject>& shiny, engine::Vector2 start, engine::Vector2 end) {
        if (auto* rt = shiny ? shiny->rectTransform() : nullptr) rt->SetAnchoredPosition(start + (end - start) * factor);
    };
    place(view->Arvon.shiny, m_ourShinyStartPos, m_ourShinyEndPos);
    place(view->Tessal.shiny, m_theirShinyStartPos, m_theirShinyEndPos);
}

void WarRaceOverallInfo::ShinyGotoStartPosition() {
    auto* view = m_view.Get();
    if (!view) return;
    // Arvon's sheen sweeps right across its frame, Tessal's left.
    auto sweep = [](const WarRaceOverallInfoView::InWarItem& item, float toward, engine::Vector2& start, engine::Vector2& end) {
        auto* frame = item.frame ? item.frame->rectTransform() : nullptr;
        auto* shiny = item.shiny ? item.shiny->rectTransform() : nullptr;
        // With either part missing, the side's stored points keep their former values.
        if (!frame || !shiny) return;
        const engine::Vector2 at = frame->anchoredPosition();
        // The end lies one sheen width from the frame's position and the start a whole frame width
        // behind it. With a frame at x 0, 400 wide, and a sheen 50 wide, Arvon runs from -350 to
        // 50 and Tessal from 350 to -50.
        end = {at.x + toward * shiny->size().x, at.y};
        start = {end.x - toward * frame->size().x, end.y};
        shiny->SetAnchoredPosition(start);
    };
    sweep(view->Arvon, 1, m_ourShinyStartPos, m_ourShinyEndPos);
    sweep(view->Tessal, -1, m_theirShinyStartPos, m_theirShinyEndPos);
}

} // namespace Norvik::War
