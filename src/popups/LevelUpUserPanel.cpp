/*
 * Builds the full-screen level-up celebration and runs it as a chain of coroutines. A caller
 * stores a level with SetLevel, asks TryLevelUp whether it is a rise, prepares the dimmer with
 * Init and starts Play. DoPlay then runs DoLevelUp, DoUnlock when the level has a row in the
 * unlock table, and DoRefreshEmpire, and ends in Finish. Buttons, tweens and animation events only
 * set flags that the coroutines wait on: m_isPlaying holds a part open until the close tap,
 * m_nextMessage moves the notes on, and m_interrupted ends the waits early.
 */
#include "popups/LevelUpUserPanel.h"

#include "network/actions/HttpActionEmpire.h"

#include "popups/PopupWidgets.h"
#include "data/InfoTermTable.h"
#include "core/SoundPlayers.h"
#include "data/LevelTables.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerSelect.h"
#include "start/GameAnalytics.h"
#include "tutorial/TypedLineTap.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Transform.h"
#include "engine/routine/CallFlag.h"
#include "engine/text/Format.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace Norvik::Popups {

using namespace widgets;

LevelUpUserPanel& LevelUpUserPanel::Create(engine::GameObject& parent) {
    engine::Scene& scene = *parent.scene();
    auto& root = MakeFull(scene, "LevelUpUserPanel", &parent);
    auto& background = MakeFull(scene, "Background", &root);
    background.AddComponent<engine::Image>().SetColor({0, 0, 0, 0.7f});
    auto& body = MakeFull(scene, "Panel", &root);
    // Within the 1920 x 1080 screen: the level on top, the unlocks below it, the close button at the bottom.
    auto& levelUp = MakeRect(scene, "LevelUp", &body, {0, 220, 800, 520});
    auto& caption = MakeLabel(scene, "Caption", &levelUp, {0, 190, 700, 80});
    auto& level = MakeLabel(scene, "Level", &levelUp, {0, -20, 300, 200});
    auto& unlock = MakeRect(scene, "Unlock", &body, {0, -250, 900, 320});
    auto& note = MakeRect(scene, "Note", &unlock, {0, 0, 860, 280});
    auto& message = MakeLabel(scene, "Message", &note, {0, 0, 820, 240});
    // These stand on the dark backdrop.
    for (engine::Text* text : {&caption, &level, &message}) text->SetColor({1, 1, 1, 1});
    // A full-size image with zero alpha gives the done button the whole body as its tap area. It
    // is made before the close button, which is therefore the later sibling.
    auto& done = MakeFull(scene, "BtnDone", &body);
    done.AddComponent<engine::Image>().SetColor({0, 0, 0, 0});
    auto& doneButton = done.AddComponent<engine::Button>();
    auto& close = MakeButton(scene, "BtnClose", &body, {0, -470, 300, 100});
    close.SetLabel(InfoTermTable::GetValue("button_confirm"));

    auto& panel = root.AddComponent<LevelUpUserPanel>();
    panel.m_background = &background;
    panel.m_panel = &body;
    panel.m_levelUpRoot = &levelUp;
    panel.m_unlockRoot = &unlock;
    panel.m_note = &note;
    panel.m_message = &message;
    panel.m_levelText = &level;
    panel.m_caption = &caption;
    panel.m_btnDone = &doneButton;
    panel.m_btnCloseOne = &close.gameObject();
    caption.SetText(InfoTermTable::GetValue("info_user_levelup"));
    OnClickCall(close.Button(), panel, &LevelUpUserPanel::OnClicked_Close);
    OnClickCall(&doneButton, panel, &LevelUpUserPanel::OnClick_Done);
    // Only these two children are switched off. The root stays active, and the routines of the
    // panel are started on it.
    background.SetActive(false);
    body.SetActive(false);
    return panel;
}

// A stored 0 counts as no level yet, so the next call still reports to analytics. Storing a level
// does not touch EmpireLevel, which TryLevelUp compares against.
void LevelUpUserPanel::SetLevel(int level) {
    if (m_level == 0) {
        if (auto* analytics = GameAnalytics::Instance()) analytics->SetUserLevel(level);
    }
    m_level = level;
}

// With 12 stored and 11 last seen this is true. It turns false once DoLevelUp has raised
// EmpireLevel to 12, not when Play is called. Each true answer also reports the rise to analytics.
bool LevelUpUserPanel::TryLevelUp() {
    if (m_level <= 0 || m_level <= Player::PlayerSelect::Instance().EmpireLevel) return false;
    if (auto* analytics = GameAnalytics::Instance()) analytics->SetUserLevelUp(m_level);
    return true;
}

// Play does not call this, and Show activates only the body, so the dimmer appears only through
// Init(true). The unlock part is hidden by zero scale and stays active; DoUnlock scales it back
// up.
void LevelUpUserPanel::Init(bool visible) {
    if (auto* done = m_btnDone.Get()) done->SetInteractable(false);
    if (auto* bg = m_background.Get()) bg->SetActive(visible);
    if (auto* close = m_btnCloseOne.Get()) close->SetActive(false);
    if (auto* unlock = m_unlockRoot.Get()) unlock->transform().SetLocalScale({0, 0, 0});
    if (auto* note = m_note.Get()) note->SetActive(false);
}

void LevelUpUserPanel::Show() {
    if (auto* body = m_panel.Get()) body->SetActive(true);
}

// The callback given here runs at once. The one given to Play is kept and runs later, when the
// interrupted sequence reaches Finish.
void LevelUpUserPanel::Close(std::function<void()> completed) {
    // A sequence still running is only hidden: its waits end, so it completes and closes quietly.
    if (m_running) {
        m_interrupted = true;
        m_isPlaying = false;
        m_nextMessage = true;
    }
    if (auto* bg = m_background.Get()) bg->SetActive(false);
    if (auto* body = m_panel.Get()) body->SetActive(false);
    if (completed) completed();
}

// Show and Close switch the background and the body, not this object, so the result does not
// change with them.
bool LevelUpUserPanel::IsShow() const { return gameObject().activeSelf(); }

void LevelUpUserPanel::SetMessageList(std::vector<std::string> keys) {
    m_msgList = std::move(keys);
    m_currentMsg.reset();
    // NextMessage increments before it reads, so -1 makes the first call land on index 0.
    m_index = -1;
}

// With two keys the calls give index 0, index 1, then false. An empty list gives false on the
// first call.
bool LevelUpUserPanel::NextMessage() {
    ++m_index;
    if (m_index >= 0 && m_index < static_cast<int>(m_msgList.size())) {
        m_currentMsg = m_msgList[static_cast<size_t>(m_index)];
        return true;
    }
    m_currentMsg.reset();
    return false;
}

// Either animation may be null. DoLevelUp then sets the new level without waiting for an event,
// and DoUnlock goes straight to its notes.
void LevelUpUserPanel::SetAnimations(engine::SkeletonGraphic* levelUpSpin, engine::SkeletonGraphic* contentsUnlock) {
    m_levelUpSpin = levelUpSpin;
    m_contentsUnlock = contentsUnlock;
}

void LevelUpUserPanel::LevelVisible(bool visible) {
    if (auto* t = m_levelText.Get()) t->gameObject().SetActive(visible);
    if (auto* t = m_caption.Get()) t->gameObject().SetActive(visible);
}

void LevelUpUserPanel::Play(float delay, std::function<void()> completed) {
    if (m_running) {
        // The old routine is stopped before Finish, so it cannot reach its own Finish later and
        // end the new sequence.
        StopRoutine(m_playRoutine);
        Finish();
    }
    m_completed = std::move(completed);
    m_running = true;
    m_interrupted = false;
    m_playRoutine = StartRoutine(DoPlay(delay));
}

void LevelUpUserPanel::Finish() {
    // Cleared before Close, which would otherwise treat the sequence as still running and mark it
    // interrupted.
    m_running = false;
    m_isPlaying = false;
    // The completion is moved out and the member emptied before the call, so a completion that
    // starts a new Play does not lose the callback it has just stored.
    auto completed = std::move(m_completed);
    m_completed = nullptr;
    Close();
    if (completed) completed();
}

// Grows the body from nothing to full size in 0.3 seconds, with a slight overshoot from OutBack.
// An interrupted sequence skips it, as the body is already hidden.
engine::Routine LevelUpUserPanel::DoScaleIn() {
    auto* body = m_panel.Get();
    if (!body || m_interrupted) co_return;
    body->transform().SetLocalScale({0, 0, 0});
    engine::CallFlag done;
    auto& tween = engine::DOScale(body->transform(), 1.0f, 0.3f);
    tween.SetEase(engine::Ease::OutBack);
    tween.OnComplete(done.Raise());
    // A killed tween may never complete, so the kill raises the flag as well; otherwise the wait
    // below could hang.
    tween.OnKill(done.Raise());
    co_await engine::UntilCalled(done);
}

engine::Routine LevelUpUserPanel::DoLevelUp() {
    if (auto* root = m_levelUpRoot.Get()) root->transform().SetLocalScale({0, 0, 0});
    LevelVisible(false);
    SfxManager::Play(SfxKind::msg_level_up_user);
    co_await DoScaleIn();
    auto* spin = m_levelUpSpin.Get();
    engine::TrackEntryPtr into;
    engine::Ref<LevelUpUserPanel> self(this);
    // Copied so that the event handlers and the record update below use one number, even if
    // SetLevel is called while the animation plays.
    const int level = m_level;
    auto onLevelChange = [self, level] {
        auto* me = self.Get();
        if (!me) return;
        if (auto* t = me->m_levelText.Get()) t->SetText(std::to_string(level));
        // This assignment makes the rise count as seen: from here on TryLevelUp is false for this
        // level.
        Player::PlayerSelect::Instance().EmpireLevel = level;
        me->LevelVisible(true);
    };
    if (spin && spin->IsValid()) {
        // The graphic is off while its tracks are set up, and Update(0) applies the new animation
        // without advancing time, so it is enabled already in its starting state.
        spin->SetEnabled(false);
        into = spin->AnimationState().SetAnimation(0, "into", false);
        spin->AnimationState().AddAnimation(0, "idle", true, 0);
        spin->Update(0);
        spin->SetEnabled(true);
        into->Event += [self, level, onLevelChange](engine::TrackEntry&, const engine::SkeletonEvent& e) {
            auto* me = self.Get();
            if (!me) return;
            if (e.Name() == me->m_levelUp_txt_on) {
                // The old level shows first and the change event replaces it: for level 12 the
                // text reads 11, then 12.
                if (auto* t = me->m_levelText.Get()) t->SetText(std::to_string(level - 1));
                me->LevelVisible(true);
            } else if (e.Name() == me->m_levelUp_Lv_change) {
                onLevelChange();
            }
        };
    }
    if (auto* root = m_levelUpRoot.Get()) root->transform().SetLocalScale({1, 1, 1});
    if (into) {
        // The wait is on the "into" entry, since the "idle" queued behind it loops and has no end
        // to wait for.
        auto wait = engine::Until([into, self] { return into->IsComplete() || !self || self->m_interrupted; });
        co_await wait;
    }
    // Without the animation or its level-change event the rise still lands.
    if (Player::PlayerSelect::Instance().EmpireLevel < level) onLevelChange();
    if (!self) co_return;
    if (auto* close = m_btnCloseOne.Get()) close->SetActive(true);
    if (auto* store = Player::PlayerEmpire::Instance()) {
        // The local empire record gets the new level now, ahead of the request that
        // DoRefreshEmpire sends at the end.
        if (auto info = store->GetInfo()) {
            info->level = level;
            store->UpdateInfo(info, true);
        }
    }
    // The close button clears this flag and so ends the wait below. After an interruption it stays
    // false and the wait passes at once.
    if (!m_interrupted) m_isPlaying = true;
    auto waitClose = engine::While([self] { return self && self->m_isPlaying; });
    co_await waitClose;
    if (!self) co_return;
    if (auto* s = m_levelUpSpin.Get()) s->SetEnabled(false);
    if (auto* root = m_levelUpRoot.Get()) root->transform().SetLocalScale({0, 0, 0});
}

void LevelUpUserPanel::SetMessage(const std::string& text) {
    auto* message = m_message.Get();
    if (!message) return;
    m_isCompletedMessage = false;
    message->SetText("");
    engine::Ref<LevelUpUserPanel> self(this);
    engine::Ref<engine::Text> target(message);
    // The time grows with the length in bytes, not characters. At the default speed 50 bytes take
    // 0.04 * 50 * 0.5 = 1 second, and text with multi-byte characters types for longer.
    const float duration = m_speechSpeed * static_cast<float>(text.size()) * 0.5f;
    auto& tween = engine::DOText([target](const std::string& t) {
        if (auto* m = target.Get()) m->SetText(t);
    }, text, duration, true);
    tween.OnComplete([self] {
        if (auto* me = self.Get()) me->m_isCompletedMessage = true;
    });
    // A tween that is killed also counts as a finished note, so DoUnlock does not wait for a
    // completion that will not come.
    tween.OnKill([self] {
        if (auto* me = self.Get()) me->m_isCompletedMessage = true;
    });
    m_msgTween = engine::TweenHandle(tween);
}

// The flags handed over are the ones DoUnlock resets for each note and waits on. The callback
// turns the button off, and DoUnlock turns it on again.
void LevelUpUserPanel::OnClick_Done() {
    TapTypedLine(m_skipMessage, m_nextMessage, m_isCompletedMessage, m_msgTween, [this] {
        if (auto* done = m_btnDone.Get()) done->SetInteractable(false);
    });
}

// The keys are taken by value, so the coroutine owns its copy across all its waits.
engine::Routine LevelUpUserPanel::DoUnlock(std::vector<std::string> keys) {
    // The close tap that ended the level part left this false. It must be set again, or the wait
    // at the end of this part would pass immediately.
    m_isPlaying = !m_interrupted;
    if (auto* close = m_btnCloseOne.Get()) close->SetActive(false);
    if (auto* unlock = m_unlockRoot.Get()) unlock->transform().SetLocalScale({0, 0, 0});
    if (auto* note = m_note.Get()) note->SetActive(false);
    SfxManager::Play(SfxKind::msg_content_unlock);
    co_await DoScaleIn();
    engine::Ref<LevelUpUserPanel> self(this);
    // Shared, because the event handler on the track entry can outlive this coroutine's frame.
    auto gotMessage = std::make_shared<bool>(false);
    auto* anim = m_contentsUnlock.Get();
    engine::TrackEntryPtr start;
    if (anim && anim->IsValid()) {
        anim->SetEnabled(false);
        // An empty animation goes onto the track first, so "start" does not follow on from
        // whatever an earlier play left there.
        anim->AnimationState().SetEmptyAnimation(0, 0);
        start = anim->AnimationState().AddAnimation(0, "start", false, 0);
        anim->AnimationState().AddAnimation(0, "idle", true, 0);
        anim->Update(0);
        anim->SetEnabled(true);
        start->Event += [self, gotMessage](engine::TrackEntry&, const engine::SkeletonEvent& e) {
            auto* me = self.Get();
            if (!me) return;
            if (e.Name() == me->m_unlock_start) {
                if (auto* a = me->m_contentsUnlock.Get()) a->transform().SetLocalScale({1, 1, 1});
            } else if (e.Name() == me->m_unlock_msg) {
                *gotMessage = true;
            }
        };
    }
    if (auto* unlock = m_unlockRoot.Get()) unlock->transform().SetLocalScale({1, 1, 1});
    // The notes start at the message event, or once the start animation is over without one.
    auto waitMessage = engine::Until([self, gotMessage, start] {
        return !self || *gotMessage || !start || start->IsComplete() || self->m_interrupted;
    });
    co_await waitMessage;
    if (!self) co_return;
    if (auto* message = m_message.Get()) message->SetText("");
    SetMessageList(std::move(keys));
    if (auto* note = m_note.Get()) note->SetActive(true);
    if (auto* done = m_btnDone.Get()) done->SetInteractable(false);
    // The close button stays hidden during the notes, so taps on the done button lead through
    // them. An empty list skips the loop and shows the close button directly.
    while (!m_interrupted && NextMessage()) {
        // Both flags are cleared before the note starts typing, so a tap meant for the previous
        // note cannot skip this one.
        m_skipMessage = false;
        m_nextMessage = false;
        // NextMessage has just returned true, so m_currentMsg holds a key. The looked-up text is
        // formatted with the level.
        SetMessage(engine::text::Format(InfoTermTable::GetValue(*m_currentMsg), m_level));
        if (auto* done = m_btnDone.Get()) done->SetInteractable(true);
        auto typed = engine::Until([self] { return !self || self->m_isCompletedMessage || self->m_interrupted; });
        co_await typed;
        co_await engine::NextFrame();
        if (!self) co_return;
        m_skipMessage = true;
        // A tap after the note had typed itself out, a frame before this step, already asked for the next.
        if (auto* done = m_btnDone.Get()) done->SetInteractable(!m_nextMessage);
        auto next = engine::Until([self] { return !self || self->m_nextMessage || self->m_interrupted; });
        co_await next;
        if (!self) co_return;
    }
    if (auto* close = m_btnCloseOne.Get()) close->SetActive(true);
    auto waitClose = engine::While([self] { return self && self->m_isPlaying; });
    co_await waitClose;
    if (!self) co_return;
    if (auto* a = m_contentsUnlock.Get()) a->SetEnabled(false);
    if (auto* unlock = m_unlockRoot.Get()) unlock->transform().SetLocalScale({0, 0, 0});
}

engine::Routine LevelUpUserPanel::DoRefreshEmpire() {
    // A silent once-request: a failure or time-out raises no dialog, and the sequence ends either way.
    engine::Ref<LevelUpUserPanel> self(this);
    // The wait below holds a share of the request, which keeps it alive while it is polled.
    auto call = std::make_shared<Network::HttpAction_Empire_Info>(engine::Ref<engine::Behaviour>(this));
    call->RequestAsyncOnce();
    auto refreshed = engine::Until([self, call] { return !self || call->IsCompleted(); });
    co_await refreshed;
}

engine::Routine LevelUpUserPanel::DoPlay(float delay) {
    // The Ref tells after a wait whether the panel still exists. Where it does not, the routine
    // returns without Finish, and the completion of Play is not called.
    engine::Ref<LevelUpUserPanel> self(this);
    co_await engine::Seconds(delay);
    if (!self) co_return;
    // A Close during the delay keeps the body hidden, but the sequence still runs on, so the new
    // level is recorded and the completion called.
    if (!m_interrupted) Show();
    SfxManager::Play(SfxKind::msg_level_up_user);
    m_isPlaying = !m_interrupted;
    co_await engine::EndOfFrame();
    co_await DoLevelUp();
    if (!self) co_return;
    const auto* row = UserLevelUnLockTable::Instance().GetInfoByLevel(m_level);
    // A level without a row in the unlock table, or an interrupted sequence, goes straight to the
    // refresh.
    if (row && !m_interrupted) {
        engine::Routine unlock = DoUnlock(row->info_term_keys);
        co_await std::move(unlock);
        if (!self) co_return;
    }
    co_await DoRefreshEmpire();
    if (!self) co_return;
    Finish();
}

} // namespace Norvik::Popups
