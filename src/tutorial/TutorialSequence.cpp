/*
 * Answers from the player's records and empire level whether a tutorial may run, and supplies the
 * coroutine steps that scripts are chained from. The steps share the manager's toast, tip, talk
 * box, arrow and full-screen button, so a script awaits one step before starting the next. A tap
 * step gives the button a closure, shows it and waits until it is hidden. Objects that can vanish
 * during a wait are held by Ref or looked up again. Lost targets, timeouts and failed requests end
 * in DoGiveUp, which does not return to its caller. DoOpening sets ActiveId, which DoTipAndReward
 * later reads.
 */
#include "tutorial/TutorialSequence.h"

#include "core/BackButtonStack.h"
#include "core/GameCommon.h"
#include "core/GameStatus.h"
#include "core/SoundPlayers.h"
#include "data/HeroTables.h"
#include "data/TutorialTables.h"
#include "data/WordsTables.h"
#include "hero/HeroEquipOne.h"
#include "hero/HeroEquipWindow.h"
#include "lobby/MainMenu.h"
#include "lobby/MainScene.h"
#include "network/actions/HttpActionFleetPreset.h"
#include "network/actions/HttpActionTutorial.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerTutorial.h"
#include "start/GameAnalytics.h"
#include "tutorial/IDialogTalk.h"
#include "tutorial/TutorialManager.h"
#include "ui/DialogConfirm.h"
#include "ui/UIButtonOne.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Camera.h"
#include "engine/routine/CallFlag.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"

namespace Norvik {

namespace {

const engine::Log s_log("tutorial");

using Player::PlayerTutorial;
using Player::PlayerTutorialStatus;

// A record whose reward is still to be collected counts as done too, so IsPlayableWithLevel does
// not offer it again.
bool IsDone(const std::string& status) { return status == PlayerTutorialStatus::Complete || status == PlayerTutorialStatus::Rewarded; }

// Gives 0 while the empire or its info is absent, so a sequence with a minimum level of 1 or more
// is not playable until that data exists.
int EmpireLevel() {
    const auto* empire = Player::PlayerEmpire::Instance();
    const auto& info = empire ? empire->GetInfo() : nullptr;
    return info ? info->level : 0;
}

// Every existing record of `ids` has `status`.
bool AllRecords(const std::vector<std::int64_t>& ids, const char* status) {
    // Ids without a record are skipped, and an empty list gives true. The match is on one exact
    // status: with one record complete and another rewarded, both IsComplete and IsRewarded answer
    // false.
    for (auto id : ids)
        if (auto info = PlayerTutorial::Instance().GetInfoOrNull(id); info && info->status != status) return false;
    return true;
}

} // namespace

// ---- Questions ----

bool TutorialSequence::IsComplete() const { return AllRecords(GetIds(), PlayerTutorialStatus::Complete); }

bool TutorialSequence::IsRewarded() const { return AllRecords(GetIds(), PlayerTutorialStatus::Rewarded); }

// Stricter than the two questions above: here an id without a record makes the answer false. The
// level is checked inside the loop, so a sequence without ids answers true at any level.
bool TutorialSequence::IsPlayable() const {
    for (auto id : GetIds())
        if (!IsPlayableWithLevel(id, GetMinimumLevel())) return false;
    return true;
}

bool TutorialSequence::IsPlayableWithLevel(std::int64_t id, int level) const {
    const auto info = PlayerTutorial::Instance().GetInfoOrNull(id);
    return info && !IsDone(info->status) && EmpireLevel() >= level;
}

// The base script yields a single frame and finishes; real sequences override it.
engine::Routine TutorialSequence::DoProgress() { co_await engine::NextFrame(); }

engine::Routine TutorialSequence::DoCustomWarBounty() { co_await engine::NextFrame(); }

void TutorialSequence::Play() { m_tutorialMgr.Play(*this); }

// Side 0 stands for a missing empire or missing info, and GetAide then finds no aide.
EmpireSideKind TutorialSequence::GetEmpireSide() {
    const auto* empire = Player::PlayerEmpire::Instance();
    const auto& info = empire ? empire->GetInfo() : nullptr;
    return static_cast<EmpireSideKind>(info ? info->side : 0);
}

// Side 1 gives 701 and side 2 gives 702. The name comes from the hero table and stays empty when
// the table has no row for the id, so callers must not rely on it being filled.
std::pair<std::string, int> TutorialSequence::GetAide() {
    const int side = static_cast<int>(GetEmpireSide());
    const int aideId = side == 1 ? 701 : side == 2 ? 702 : 0;
    const auto* row = HeroNameTable::Instance().GetInfoByheroId(aideId);
    return {row ? row->heroname : std::string(), aideId};
}

// There are three results. Without `center` it is the object's own position. With `center` and a
// rectangle it is the rectangle's middle. With `center` and no rectangle, as for an object in the
// 3D world, it is the position carried through the 3D camera to the screen and from there into the
// UI camera's space.
engine::Vector3 TutorialSequence::GetMarkPosition(const engine::GameObject& target, bool center) {
    const engine::Vector3 own = target.transform().position();
    engine::Vector3 p = own;
    if (auto* scene = TutorialLinkFromScene::GetNowLinkOrNull())
        if (const auto* camera3d = scene->Get3DCamera()) {
            const engine::Vector3 screen = camera3d->WorldToScreenPoint(own);
            const auto* ui = scene->GetCamera();
            // Without a UI camera the raw screen point is used.
            p = ui ? ui->ScreenToWorldPoint(screen) : screen;
        }
    if (!center) return own;
    const auto* rect = target.rectTransform();
    if (!rect) return p;
    // The rectangle's middle, wherever its pivot sits.
    const auto size = rect->size();
    // A pivot of 0.5 adds nothing. With pivot (0, 0), size 200 by 100 and own position (10, 20),
    // the middle is (10 + 0.5 * 200, 20 + 0.5 * 100) = (110, 70).
    return {own.x + (0.5f - rect->pivot.x) * size.x, own.y + (0.5f - rect->pivot.y) * size.y, own.z};
}

// The scroll position, from 0 to 1, that brings a button of the lobby menu into view. The menu
// overload of DoClick scrolls only for values above 0, so Battle, which falls to the default,
// leaves the menu where it is.
float TutorialSequence::GetHorizontalNormalizedPosition(MainScene_MainButton buttonKind) {
    switch (buttonKind) {
    case MainScene_MainButton::Recurit: return 0.2f;
    case MainScene_MainButton::Hero: return 0.4f;
    case MainScene_MainButton::Science: return 0.8f;
    case MainScene_MainButton::Island: return 0.6f;
    case MainScene_MainButton::Fleet:
    case MainScene_MainButton::Preset:
    case MainScene_MainButton::Gremlin: return 1.0f;
    default: return 0;
    }
}

engine::Vector3 TutorialSequence::GetTutorialMarkPosition(MainScene_MainButton buttonKind) const {
    // Gremlin, 7, is the last button. A larger value, a missing lobby or menu, and a missing entry
    // all give the same placeholder (1, 1, 1), so callers get a position in every case and no
    // error.
    if (static_cast<int>(buttonKind) > 7) return {1, 1, 1};
    auto* lobby = FindScene(&TutorialLinkFromScene::GetMain);
    auto* menu = lobby ? lobby->GetMenuMainOwn() : nullptr;
    if (!menu) return {1, 1, 1};
    Lobby::MainMenuMainOne* one = nullptr;
    switch (buttonKind) {
    case MainScene_MainButton::Battle: one = menu->BattleOne(); break;
    case MainScene_MainButton::Recurit: one = menu->HeroHireOne(); break;
    case MainScene_MainButton::Hero: one = menu->HeroOne(); break;
    case MainScene_MainButton::Science: one = menu->ScienceOne(); break;
    case MainScene_MainButton::Island: one = menu->IslandOne(); break;
    case MainScene_MainButton::Fleet: one = menu->FleetOne(); break;
    case MainScene_MainButton::Preset: one = menu->PresetOne(); break;
    case MainScene_MainButton::Gremlin: one = menu->GremlinOne(); break;
    }
    return one ? one->GetTutorialMarkPosition() : engine::Vector3{1, 1, 1};
}

TutorialLinkFromScene* TutorialSequence::StoredLink() const { return m_tutorialMgr.GetLinkOrNull(); }

// ---- Steps ----

engine::Routine TutorialSequence::DoGiveUp(std::string reason) {
    // The log line names ActiveId, so a script should set it before any step that can give up.
    s_log.Warn("tutorial {} stops: {}", ActiveId, reason);
    m_tutorialMgr.GiveUp();
    // The manager stops this script in its next frame.
    auto never = engine::Until([] { return false; });
    // Suspending here keeps the caller's next lines from running in the time before the manager
    // stops the script. Without it a step would carry on after its own failure.
    co_await never;
}

// Polls `done` against a deadline in unscaled time, so slowing or pausing the game clock does not
// stretch the limit. `done` is called repeatedly and again after the wait, so it must be cheap and
// free of side effects.
engine::Routine TutorialSequence::DoWaitBounded(std::function<bool()> done, std::string what, std::shared_ptr<bool> ok) {
    const double deadline = engine::Time::unscaledTime() + kWaitLimitSeconds;
    auto wait = engine::Until([done, deadline] { return done() || engine::Time::unscaledTime() >= deadline; });
    co_await wait;
    // The result is stored before the give-up below, because DoGiveUp never comes back to store
    // it. A condition that turns true just as the deadline passes still counts as success.
    if (ok) *ok = done();
    if (!done()) {
        NORVIK_AWAIT(DoGiveUp("waited too long for " + what));
    }
}

engine::Routine TutorialSequence::DoWaitingLinkAtTryReconnect(SceneKind kind) {
    // The link is fetched anew on each check, because the scene it belongs to changes during the
    // wait.
    auto reached = [kind] {
        auto* now = TutorialLinkFromScene::GetNowLinkOrNull();
        return !now || now->GetSceneKind() == kind;
    };
    NORVIK_AWAIT(DoWaitBounded(reached, std::string("the scene ") + SceneKindUtil::ToName(kind), nullptr));
}

engine::Routine TutorialSequence::DoToastTitle(std::int64_t id) {
    const auto* row = TutorialTable::Instance().GetInfoById(id);
    // An id without a table row shows no toast and costs one frame instead of the usual second.
    if (!row) {
        co_await engine::NextFrame();
        co_return;
    }
    NORVIK_AWAIT(DoToast(row->title, 1.0));
}

// The sound and the full duration run even when the manager has no toast, so a script keeps its
// timing.
engine::Routine TutorialSequence::DoToast(std::string msg, double duration) {
    auto* toast = m_tutorialMgr.GetToast();
    if (toast) {
        toast->Message(msg);
        toast->IsActive(true);
    }
    SfxManager::Play(SfxKind::msg_toast_common);
    co_await engine::Seconds(duration);
    // Asked for again rather than reusing `toast`, which may have been destroyed during the wait.
    if (auto* shown = m_tutorialMgr.GetToast()) shown->IsActive(false);
}

// Builds the voice file's name from the empire side and `voiceId`, then looks up that aide's line
// by it. The same `voiceId` can therefore lead to different words for each side. A missing line or
// talk box ends the step quietly and the script goes on.
engine::Routine TutorialSequence::DoTalk(int voiceId) {
    const EmpireSideKind side = GetEmpireSide();
    const std::string voiceFile = EmpireSideKindUtil::VooiceToEmpireFile(static_cast<int>(side), voiceId);
    const auto [aideName, aideId] = GetAide();
    const WordsMent* line = AideWordsTable::Instance().GetInfosByVoiceFile(aideId, voiceFile);
    if (!line) {
        s_log.Info("no line {} for aide {}: the talk is skipped", voiceFile, aideId);
        co_return;
    }
    auto* talk = m_tutorialMgr.GetDlgTalk();
    if (!talk) co_return;
    NORVIK_AWAIT(talk->DoPlayTutorial(side, aideName, aideId, *line));
}

engine::Routine TutorialSequence::DoTalkSkip(IDialogTalk* dlgTalk) {
    // The interface pointer alone cannot tell whether its object still exists, so the life token
    // is kept across the waits. A talk that is not an engine object has no token and counts as
    // alive as long as the pointer is not null.
    auto* object = dynamic_cast<engine::Object*>(dlgTalk);
    std::shared_ptr<engine::LifeToken> life = object ? object->LifeHandle() : nullptr;
    auto alive = [dlgTalk, life] { return dlgTalk && (!life || life->alive); };
    // A talk that has no lines starts and ends within one frame and is never seen playing: the wait
    // for it is short.
    const double deadline = engine::Time::unscaledTime() + 3.0;
    // Ends on the first of three events: the talk is gone, it plays, or three seconds have passed.
    // The check below then tells a playing talk from the other two.
    auto started = engine::Until([&] { return !alive() || dlgTalk->IsPlaying() || engine::Time::unscaledTime() >= deadline; });
    co_await started;
    if (!alive() || !dlgTalk->IsPlaying()) co_return;
    co_await engine::Seconds(0.3);
    // One pass handles one tap, and each tap forwards to the talk's own OnClick_Done. The loop
    // repeats until the talk stops playing or its object goes away, and each pass has its own time
    // limit from DoClickFullScreen.
    while (alive() && dlgTalk->IsPlaying()) {
        NORVIK_AWAIT(DoClickFullScreen([dlgTalk, alive] {
            if (alive()) dlgTalk->OnClick_Done();
        }));
        // This pause also guarantees that every pass yields: without a full-screen button
        // DoClickFullScreen returns at once, and the loop would otherwise spin inside one frame.
        co_await engine::Seconds(0.1);
    }
}

void TutorialSequence::ShowTip(std::int64_t tipId, PositionKind posKind) {
    auto* tip = m_tutorialMgr.GetDlgTip();
    if (!tip) return;
    // Content and place are set before the tip is switched on, so it does not appear with those of
    // the previous tip.
    tip->SetTip(tipId);
    tip->SetPosition(posKind);
    tip->IsActive(true);
}

void TutorialSequence::HideTip() {
    if (auto* tip = m_tutorialMgr.GetDlgTip()) tip->IsActive(false);
}

void TutorialSequence::SetTipPosition(PositionKind posKind) {
    if (auto* tip = m_tutorialMgr.GetDlgTip()) tip->SetPosition(posKind);
}

// The tip goes away by time alone, not by a tap. HideTip fetches the tip again, so losing it
// during the wait does no harm.
engine::Routine TutorialSequence::DoTip(std::int64_t tipId, double duration, PositionKind posKind) {
    ShowTip(tipId, posKind);
    SfxManager::Play(SfxKind::ui_dialog);
    co_await engine::Seconds(duration);
    HideTip();
}

engine::Routine TutorialSequence::DoSendAndWait(std::shared_ptr<Network::HttpAction> call, std::string what) {
    // 0 means still waiting, 1 success, 2 either kind of failure. The callbacks share ownership of
    // the value, so a reply that arrives after the script has been stopped still writes to valid
    // memory.
    auto outcome = std::make_shared<int>(0);
    call->OnCompleted([outcome](const Network::HttpResponse&) { *outcome = 1; }, [outcome](Network::HttpStatusCode) { *outcome = 2; },
                      [outcome](int64_t) { *outcome = 2; });
    // Sent only after the callbacks are in place, so even an immediate reply is noticed.
    call->RequestAsync();
    {
        auto wait = engine::Until([outcome] { return *outcome != 0; });
        co_await wait;
    }
    if (*outcome == 1) co_return;
    NORVIK_AWAIT(DoGiveUp(what + " failed"));
}

// The request is given the manager as its behaviour, since a sequence is not an engine object
// itself. A failed request gives the sequence up, so code after this step may rely on the start
// having succeeded.
engine::Routine TutorialSequence::DoRequestTutorialStart(std::int64_t id) {
    NORVIK_AWAIT(DoSendAndWait(std::make_shared<Network::HttpAction_Tutorial_Start>(engine::Ref<engine::Behaviour>(&m_tutorialMgr), id),
                               "Tutorial_Start"));
}

engine::Routine TutorialSequence::DoRequestTutorialEnd(std::int64_t id) {
    engine::Routine send =
        DoSendAndWait(std::make_shared<Network::HttpAction_Tutorial_End>(engine::Ref<engine::Behaviour>(&m_tutorialMgr), id), "Tutorial_End");
    co_await std::move(send);
}

// Adds nothing to DoRequestTutorialEnd: it too finishes only after a successful reply.
engine::Routine TutorialSequence::DoRequestTutorialEndOnCompleted(std::int64_t id) {
    NORVIK_AWAIT(DoRequestTutorialEnd(id));
}

engine::Routine TutorialSequence::DoTutorialPresetCreateAndDisbandShip(int slot, std::vector<int> fleetNumList) {
    NORVIK_AWAIT(DoSendAndWait(std::make_shared<Network::HttpAction_Tutorial_Preset_CreateAndDisbandShip>(
                                   engine::Ref<engine::Behaviour>(&m_tutorialMgr), slot, std::move(fleetNumList)),
                               "Tutorial_Preset_CreateAndDisbandShip"));
}

// Points at a fixed spot that is not followed if the screen moves, so the position must be final
// when this is called. Without an arrow the step ends quietly and `onClick` is not run.
engine::Routine TutorialSequence::DoClick(const engine::Camera* camera, engine::Vector3 position, ArrowKind arrowKind, Action onClick) {
    auto* arrow = m_tutorialMgr.GetButtonArrow();
    if (!arrow) co_return;
    arrow->SetPosition(camera, position, false);
    arrow->SetArrow(arrowKind);
    // Calling an empty std::function throws, so a step without an action needs this check.
    arrow->onClick = [onClick] {
        if (onClick) onClick();
    };
    arrow->SetActive(true, true);
    engine::Ref<TutorialButton> shown(arrow);
    // The arrow becoming inactive or being destroyed ends the wait.
    auto tapped = engine::While([shown] { return shown && shown->IsActive(); });
    co_await tapped;
    if (auto* still = shown.Get()) still->Clear();
}

engine::Routine TutorialSequence::DoClick(const engine::Camera* camera, engine::GameObject* target, bool isMarkPosCenter, ArrowKind arrowKind,
                                          Action onClick) {
    auto* arrow = m_tutorialMgr.GetButtonArrow();
    NORVIK_GIVE_UP_IF(!target || !arrow, "the arrow has no target");
    engine::Ref<engine::GameObject> aim(target);
    engine::Ref<engine::Camera> seenThrough(const_cast<engine::Camera*>(camera));
    // Remembers whether a camera was given at all. Later an empty `seenThrough` could mean either
    // that none was passed, which is allowed, or that it was destroyed, which ends the sequence.
    const bool withCamera = camera != nullptr;
    engine::Ref<TutorialButton> shown(arrow);
    arrow->SetArrow(arrowKind);
    arrow->onClick = [onClick] {
        if (onClick) onClick();
    };
    // The arrow is switched on before it has a place, but the loop's first pass sets one with no
    // suspension in between.
    arrow->SetActive(true, true);
    while (true) {
        auto* button = shown.Get();
        if (!button || !button->IsActive()) break;
        auto* goal = aim.Get();
        if (!goal || (withCamera && !seenThrough)) {
            // The screen went away under the arrow (a scene change).
            button->SetActive(false, true);
            button->Clear();
            NORVIK_AWAIT(DoGiveUp("the arrow's target is gone"));
            co_return;
        }
        // Recomputed every frame, so the arrow stays on a target that scrolls or animates.
        button->SetPosition(seenThrough.Get(), GetMarkPosition(*goal, isMarkPosCenter), false);
        if (const auto* rect = goal->rectTransform()) {
            const auto scale = goal->transform().localScale();
            // The tap area follows the target's own scale: a sizeDelta of 200 by 100 at scale 0.5
            // gives 100 by 50.
            button->SetButtonSize(rect->sizeDelta.x * scale.x, rect->sizeDelta.y * scale.y);
        } else {
            // An object without a rectangle has no size to copy, so it gets a fixed square.
            button->SetButtonSize(240, 240);
        }
        co_await engine::NextFrame();
    }
    if (auto* button = shown.Get()) button->Clear();
}

engine::Routine TutorialSequence::DoClickFullScreen(Action onClick) {
    auto* full = m_tutorialMgr.GetButtonFullScreen();
    // Without the button the step ends at once and `onClick` is not run.
    if (!full) co_return;
    full->onClick = [onClick] {
        if (onClick) onClick();
    };
    full->SetActive(true, true);
    engine::Ref<TutorialButton> shown(full);
    // Bounded like every other wait: a tap that never comes gives the sequence up.
    NORVIK_AWAIT(DoWaitBounded([shown] { return !shown || !shown->IsActive(); }, "a tap on the screen", nullptr));
    if (auto* still = shown.Get()) still->Clear();
}

engine::Routine TutorialSequence::DoOpening(std::int64_t id, const char* tag, int talkId, MainScene_MainButton menu) {
    // Set first, because the title, the give-up log and the later reward step all read it.
    ActiveId = id;
    NORVIK_AWAIT(DoToastTitle(ActiveId));
    if (auto* analytics = GameAnalytics::Instance()) analytics->TrackTutorial(tag);
    if (talkId != 0) NORVIK_AWAIT(DoTalk(talkId));
    NORVIK_AWAIT(DoClick(menu, [this, menu] {
        // The lobby is looked up at the moment of the tap, which may come long after the arrow
        // appeared. If it is gone by then, the tap opens nothing.
        auto* lobby = FindScene(&TutorialLinkFromScene::GetMain);
        if (!lobby) return;
        switch (menu) {
        case MainScene_MainButton::Battle: lobby->OnClick_MainMenu_Battle(); break;
        case MainScene_MainButton::Recurit: lobby->OnClick_MainMenu_Recurit(); break;
        case MainScene_MainButton::Hero: lobby->OnClick_MainMenu_Hero(); break;
        case MainScene_MainButton::Science: lobby->OnClick_MainMenu_Science(); break;
        case MainScene_MainButton::Island: lobby->OnClick_MainMenu_Island(); break;
        case MainScene_MainButton::Fleet: lobby->OnClick_MainMenu_Fleet(); break;
        case MainScene_MainButton::Preset: lobby->OnClick_MainMenu_Preset(); break;
        case MainScene_MainButton::Gremlin: lobby->OnClick_MainMenu_Gremlin(); break;
        }
    }));
}

engine::Routine TutorialSequence::DoOpening(std::int64_t id, const char* tag, int talkId, MainScene_MainButton menu, SceneKind kind,
                                            double settle) {
    NORVIK_AWAIT(DoOpening(id, tag, talkId, menu));
    // The tap only asks for the screen; later steps need its controller, so the script holds here
    // until the scene has changed.
    NORVIK_AWAIT(DoWaitingLinkAtTryReconnect(kind));
    co_await engine::Seconds(settle);
}

engine::Routine TutorialSequence::DoDeployFreeHero(const engine::Camera* camera, Hero::HeroEquipWindow* window) {
    engine::Ref<Hero::HeroEquipWindow> popup(window);
    auto* cell = popup ? popup->GetOneOrNullWithNotAssign() : nullptr;
    // No free hero: the step ends without an arrow and the script goes on.
    if (!cell) co_return;
    engine::Ref<Hero::HeroEquipOne> one(cell);
    // The hero has to be selected before the deploy button is pressed, so the two taps are awaited
    // in this order. Popup and cell are both checked again at the tap, since either may have been
    // destroyed.
    NORVIK_AWAIT(DoClick(camera, &cell->gameObject(), true, ArrowKind::Down, [popup, one] {
        if (popup && one) popup->SetSelectedOne(one.Get());
    }));
    // Read after the first tap, because the popup may have closed meanwhile. A missing view or
    // button becomes a null target, and DoClick then gives the sequence up.
    auto* view = popup ? popup->GetView() : nullptr;
    auto* deploy = view ? view->DeployButtonOne() : nullptr;
    NORVIK_AWAIT(DoClickCall(camera, deploy ? &deploy->gameObject() : nullptr, false, popup.Get(), &Hero::HeroEquipWindow::OnClick_Deploy));
    co_await engine::NextFrame();
}

engine::Routine TutorialSequence::DoTipAndReward(std::int64_t tipId) {
    NORVIK_AWAIT(DoTip(tipId, 3, PositionKind::Middle));
    // Pays for ActiveId, so the script must have set it, normally through DoOpening.
    NORVIK_AWAIT(Mgr().DoReward(ActiveId));
}

// Reached only when the tip and the reward steps return. A give-up on the way skips these last
// lines, and the manager does the closing instead.
engine::Routine TutorialSequence::DoTipRewardAndEnd(std::int64_t tipId) {
    NORVIK_AWAIT(DoTipAndReward(tipId));
    Mgr().SetActive(false);
    IsPlaying = false;
}

engine::GameObject* TutorialSequence::ObjectOf(const engine::Component* component) { return component ? &component->gameObject() : nullptr; }

engine::Button* TutorialSequence::ButtonOf(const UIButtonOne* one) { return one ? one->Button() : nullptr; }

engine::Routine TutorialSequence::DoClickButton(const engine::Camera* camera, engine::Button* button, std::function<void()> before) {
    engine::Ref<engine::Button> target(button);
    NORVIK_AWAIT(DoClick(camera, ObjectOf(button), false, ArrowKind::Down, [target, before] {
        if (before) before();
        // The button is resolved after `before` has run, so a `before` that destroys it leads to
        // no click. `before` itself runs whether or not the button still exists.
        if (auto* b = target.Get()) b->onClick.Invoke();
    }));
}

engine::Routine TutorialSequence::DoReturnToLobby(const engine::Camera* camera) {
    NORVIK_AWAIT(DoBackButton(camera));
    co_await engine::Seconds(0.3);
    // DoBackButton looks up both the button and the top of the back stack again, so the second tap
    // acts on whatever the first one left on top.
    NORVIK_AWAIT(DoBackButton(camera));
    NORVIK_AWAIT(DoWaitingLinkAtTryReconnect(SceneKind::Main));
    // The overlay stays on: the lobby that shows now goes on with the next sequence.
    Mgr().SetActive(true);
    IsPlaying = false;
}

// Scrolls the lobby menu to the button over half a second, then points at it. Science, for
// example, scrolls to 0.8, while Battle has target 0 and goes straight to the arrow.
engine::Routine TutorialSequence::DoClick(MainScene_MainButton buttonKind, Action onClick) {
    auto* lobby = FindScene(&TutorialLinkFromScene::GetMain);
    NORVIK_GIVE_UP_IF(!lobby, "the lobby is not shown");
    const float target = GetHorizontalNormalizedPosition(buttonKind);
    auto* menu = lobby->GetMenuMainOwn();
    auto* scroll = menu ? menu->GetComponentInParent<engine::ScrollRect>() : nullptr;
    if (target > 0 && scroll) {
        engine::Ref<engine::ScrollRect> view(scroll);
        // The tween reads and writes through a Ref, so a scroll view destroyed in mid-motion reads
        // as 0 and ignores writes.
        auto& tween = engine::DOFloat([view] { return view ? view->horizontalNormalizedPosition() : 0.0f; },
                                      [view](float v) {
                                          if (auto* s = view.Get()) s->SetHorizontalNormalizedPosition(v);
                                      },
                                      target, 0.5f);
        engine::CallFlag done;
        tween.OnComplete(done.Raise());
        co_await engine::UntilCalled(done, view);
    }
    // The first pointer may be stale after the scroll, so the lobby is fetched and checked again.
    lobby = FindScene(&TutorialLinkFromScene::GetMain);
    NORVIK_GIVE_UP_IF(!lobby, "the lobby is not shown");
    // The mark position has to be taken after the scroll: scrolling moves the buttons, and this
    // overload of DoClick does not follow them.
    NORVIK_AWAIT(DoClick(lobby->GetCamera(), GetTutorialMarkPosition(buttonKind), ArrowKind::Down, std::move(onClick)));
}

engine::Routine TutorialSequence::DoClickDlgConfirmAtGameCommon(const engine::Camera* camera) {
    auto* common = GameCommon::Instance();
    auto* dialog = common ? common->GetDlgConfirm().Get<DialogConfirm>() : nullptr;
    // A hidden dialog is no target: no arrow at it.
    const bool showing = dialog && dialog->IsShow() && dialog->gameObject().activeInHierarchy();
    // A null button is passed on deliberately, since the target overload of DoClick turns it into
    // a give-up with a log line.
    auto* ok = showing ? dialog->GetBtnOk() : nullptr;
    NORVIK_AWAIT(DoClickCall(camera, ok ? &ok->gameObject() : nullptr, false, dialog, &DialogConfirm::OnClick_Ok));
}

engine::Routine TutorialSequence::DoBackButton(const engine::Camera* camera) {
    auto* common = GameCommon::Instance();
    auto* bar = common ? common->GetGameStatus() : nullptr;
    auto* back = bar ? bar->GetBackbutton() : nullptr;
    // The handler is taken from the top of the back stack at the tap, not when the arrow appears,
    // so a popup opened in between is the one that gets closed. An empty stack leaves just the
    // sound.
    NORVIK_AWAIT(DoClick(camera, back ? &back->gameObject() : nullptr, true, ArrowKind::Up, [] {
        SfxManager::Play(SfxKind::ui_btn_back);
        auto* stack = BackButtonStack::Instance();
        const auto* top = stack ? stack->Peek() : nullptr;
        if (auto* handler = top ? top->ibackButton() : nullptr) handler->PlayBackButton();
    }));
}

// ---- The welcome ----

engine::Routine TutorialSequenceWelcome::DoProgress() {
    // DoTalk also returns normally when the line or the talk box is missing, so the welcome counts
    // as complete and rewarded even if nothing was said. Both flags live only in this object, and
    // a script stopped during the talk leaves them false.
    NORVIK_AWAIT(DoTalk(701601));
    m_isComplete = true;
    m_isRewarded = true;
}

} // namespace Norvik
