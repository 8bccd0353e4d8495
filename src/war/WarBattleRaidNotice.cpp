/*
 * Plays a warning animation whose events first switch on a blinking alert and then replace it with
 * the boss's details. Init resets the window and has to come before Show, because it stops the
 * routines that Play starts. The animation's events and the timeout both go through TrackEvent, so
 * the details appear by the same path either way. The two buttons report to the owner through
 * onClose and onRaid.
 */
#include "war/WarBattleRaidNotice.h"

#include "war/WarBattleResultUi.h"

#include "core/ResourceSingle.h"
#include "data/NpcTables.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace Norvik::War {

using namespace resultui;

namespace {
// The label's full-alpha colour; DoBlink changes only the alpha of a copy.
const engine::Color kNoticeColor{69 / 255.0f, 9 / 255.0f, 9 / 255.0f, 1};
}

void WarResultRaidWindow::Awake() {
    Wire<WarResultRaidWindow>(m_btnClose, *this, [](WarResultRaidWindow& w) { w.OnClick_Close(); });
    Wire<WarResultRaidWindow>(m_btnRaid, *this, [](WarResultRaidWindow& w) { w.OnClick_Raid(); });
    SetText(m_noticeLabel, Term("info_raid_alert"));
    SetText(m_noticeLabel2, Term("info_raid_alert"));
    SetText(m_btnCloseLabel, Term("button_cancel"));
    SetText(m_btnRaidLabel, Term("button_raid"));
}

// Drops the picture, so that the next boss is not shown with the previous one's portrait while its
// own is loading.
void WarResultRaidWindow::OnDisable() {
    if (auto* image = m_apostleImage.Get()) image->SetSprite(nullptr);
}

void WarResultRaidWindow::Init() {
    // A timeout or blink left from an earlier run would otherwise act on the new one.
    StopAllRoutines();
    m_detailsShown = false;
    if (auto* label = m_noticeLabel.Get()) {
        label->gameObject().SetActive(false);
        // A blink can stop at any alpha, so the colour is restored here.
        label->SetColor(kNoticeColor);
    }
    SetActive(m_infoRoot, false);
    if (auto* spine = m_warningSpine.Get()) {
        spine->Initialize(true);
        spine->gameObject().SetActive(true);
        if (spine->IsValid()) spine->AnimationState().ClearTracks();
    }
}

void WarResultRaidWindow::SetInfo(const Player::PlayerWarBattleResultRaid& raid) {
    const auto* row = RaidNpcTable::Instance().GetInfoById(raid.raid_id);
    auto* image = m_apostleImage.Get();
    // An unknown boss clears the portrait address and shows level 0 with no name, so nothing stays
    // from an earlier raid.
    if (!row) {
        m_portrait.clear();
        if (image) image->SetEnabled(false);
        SetText(m_apostleLevel, engine::text::Format("Lv{0}", 0));
        SetText(m_apostleName, {});
        return;
    }
    m_portrait = engine::text::Format("npc/npc_{0}", row->image);
    if (image) {
        image->SetEnabled(true);
        // The load may finish after the image is gone, so the callback holds a Ref and tests it; a
        // null sprite leaves the image as it is.
        engine::Ref<engine::Image> target(image);
        ResourceSingle::Instance().LoadAsync(this, m_portrait, [target](const engine::Sprite* sprite) {
            if (auto* img = target.Get(); img && sprite) img->SetSprite(*sprite);
        });
    }
    SetText(m_apostleLevel, engine::text::Format("Lv{0}", row->level));
    SetText(m_apostleName, row->name);
}

void WarResultRaidWindow::Show(Action completed, bool ani) {
    engine::Ref<WarResultRaidWindow> self(this);
    BaseWindow::Show(
        [self, completed = std::move(completed)] {
            if (auto* me = self.Get()) me->Play();
            if (completed) completed();
        },
        ani);
}

void WarResultRaidWindow::Close(Action completed, bool ani) { BaseWindow::Close(std::move(completed), ani); }

void WarResultRaidWindow::Play() {
    auto* spine = m_warningSpine.Get();
    if (spine && spine->IsValid()) {
        engine::Ref<WarResultRaidWindow> self(this);
        auto entry = spine->AnimationState().SetAnimation(0, "in", false);
        spine->AnimationState().AddAnimation(0, "idle", true, 0);
        // The handler sits on the "in" entry alone, so events of the looping "idle" are not passed
        // on.
        if (entry) entry->Event += [self](engine::TrackEntry&, const engine::SkeletonEvent& e) {
            if (auto* me = self.Get()) me->TrackEvent(e.Name());
        };
    } else {
        // Without a usable animation the alert starts at once, and the timeout brings the details
        // after EVENT_WAIT_SEC.
        TrackEvent(m_eventTextOn);
    }
    // Events that never come do not keep the details hidden.
    StartRoutine(DoEventTimeout());
}

engine::Routine WarResultRaidWindow::DoEventTimeout() {
    engine::Ref<WarResultRaidWindow> self(this);
    co_await engine::Seconds(EVENT_WAIT_SEC);
    // If the animation's own event has already shown the details, there is nothing left to do.
    if (!self || m_detailsShown) co_return;
    TrackEvent(m_eventTextOff);
}

engine::Routine WarResultRaidWindow::DoBlink() {
    engine::Ref<WarResultRaidWindow> self(this);
    // Alpha 1 to 0.6 and back, 0.2 s each way, until the label hides.
    for (float t = 0;; t += engine::Time::deltaTime()) {
        auto* label = m_noticeLabel.Get();
        if (!label || !label->gameObject().activeSelf()) co_return;
        // The phase runs from 0 to 2 in each 0.4 s and k folds it back: at 0.1 s and at 0.3 s k is
        // 0.5 and the alpha 0.8, at 0.2 s it is 0.6.
        const float phase = std::fmod(t, 0.4f) / 0.2f;
        const float k = phase <= 1 ? phase : 2 - phase;
        auto c = kNoticeColor;
        c.a = 1 - 0.4f * k;
        label->SetColor(c);
        co_await engine::NextFrame();
        if (!self) co_return;
    }
}

void WarResultRaidWindow::TrackEvent(const std::string& name) {
    if (!m_eventTextOn.empty() && name == m_eventTextOn) {
        // The label must be active before DoBlink starts, since that routine ends as soon as it
        // finds it inactive. Hiding it below is also what stops the blink.
        if (auto* label = m_noticeLabel.Get()) label->gameObject().SetActive(true);
        StartRoutine(DoBlink());
    } else if (!m_eventTextOff.empty() && name == m_eventTextOff) {
        if (auto* label = m_noticeLabel.Get()) label->gameObject().SetActive(false);
        SetActive(m_infoRoot, true);
        m_detailsShown = true;
    }
}

void WarResultRaidWindow::OnClick_Close() {
    // The owner is told before the window begins to close.
    if (onClose) onClose();
    Close({}, true);
}

void WarResultRaidWindow::OnClick_Raid() {
    // The window does not close itself here; that is left to the callback.
    if (onRaid) onRaid();
}

} // namespace Norvik::War
