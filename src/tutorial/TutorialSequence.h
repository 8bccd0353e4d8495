#pragma once
// The base of every scripted tutorial sequence: what the manager asks of a sequence (its ids, minimum
// level, complete, rewarded, playable) and the steps the scripts are written with. A sequence never
// presses a control itself: its arrow's closure calls the target screen's own handler. One object per
// entry of the manager's list, owned by the manager; its script runs on the manager after `Play`.
#include "core/BaseScene.h"
#include "core/EmpireSideKind.h"
#include "core/SceneKind.h"
#include "tutorial/IDialogTip.h"
#include "tutorial/TutorialButton.h"
#include "tutorial/TutorialLinkFromScene.h"

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Inside a routine, runs the routine its argument makes to its end. The routine is named before it is
// awaited, since GCC 12 may destroy a temporary of a co_await expression twice.
#define NORVIK_AWAIT(...)                            \
    do {                                             \
        engine::Routine awaitedStep_ = __VA_ARGS__;  \
        co_await std::move(awaitedStep_);            \
    } while (false)

// In a sequence's step: when `condition` holds, gives the sequence up for `reason` and ends the step.
#define NORVIK_GIVE_UP_IF(condition, reason)        \
    do {                                             \
        if (condition) {                             \
            NORVIK_AWAIT(DoGiveUp(reason));          \
            co_return;                               \
        }                                            \
    } while (false)

namespace engine {
class Button;
class Camera;
class Component;
class GameObject;
} // namespace engine

namespace Norvik {

namespace Hero {
class HeroEquipWindow;
}

namespace Network {
class HttpAction;
}

class BaseScene;
class IDialogTalk;
class TutorialManager;
class UIButtonOne;

// The lobby's main menu buttons, as the tutorial points at them.
enum class MainScene_MainButton : int { Battle = 0, Recurit = 1, Hero = 2, Science = 3, Island = 4, Fleet = 5, Preset = 6, Gremlin = 7 };

class TutorialSequence {
public:
    using Action = std::function<void()>;
    using ArrowKind = TutorialButton::ArrowKind;
    using PositionKind = IDialogTip::PositionKind;

    // How long a step waits for a scene, a server reply or a talk before it gives the sequence up.
    static constexpr double kWaitLimitSeconds = 30.0;

    // A sequence of the tutorial records `ids`, in play order, for empires of `minimumLevel` and up.
    explicit TutorialSequence(TutorialManager& manager, std::vector<std::int64_t> ids = {}, int minimumLevel = 0)
        : m_tutorialMgr(manager), m_ids(std::move(ids)), m_minimumLevel(minimumLevel) {}
    virtual ~TutorialSequence() = default;
    TutorialSequence(const TutorialSequence&) = delete;
    TutorialSequence& operator=(const TutorialSequence&) = delete;

    virtual std::vector<std::int64_t> GetIds() const { return m_ids; }
    virtual int GetMinimumLevel() const { return m_minimumLevel; }
    // Every record that exists for the ids is "C" (true without records).
    virtual bool IsComplete() const;
    // Every record that exists for the ids is "R" (true without records).
    virtual bool IsRewarded() const;
    // Every id has a record that is neither "C" nor "R", and the empire has the minimum level.
    virtual bool IsPlayable() const;
    virtual engine::Routine DoProgress();
    // The battle scene's extra script after the bounty fight; the base waits one frame.
    virtual engine::Routine DoCustomWarBounty();

    bool IsPlayableWithLevel(std::int64_t id, int level) const;
    // Starts `DoProgress` on the manager.
    void Play();

    TutorialManager& Mgr() const { return m_tutorialMgr; }
    static EmpireSideKind GetEmpireSide();
    // The side's aide: (name, hero id 701 or 702; 0 for other sides).
    static std::pair<std::string, int> GetAide();
    static engine::Vector3 GetMarkPosition(const engine::GameObject& target, bool center);
    static float GetHorizontalNormalizedPosition(MainScene_MainButton buttonKind);
    engine::Vector3 GetTutorialMarkPosition(MainScene_MainButton buttonKind) const;

    // ---- Steps ----
    // Waits until the current scene is of `kind`; ends too when no live scene is registered. Gives the
    // sequence up after `kWaitLimitSeconds`.
    engine::Routine DoWaitingLinkAtTryReconnect(SceneKind kind);
    engine::Routine DoToastTitle(std::int64_t id);
    engine::Routine DoToast(std::string msg, double duration);
    engine::Routine DoTalk(int voiceId);
    // Taps a scene's talk box through to its end; ends when no talk starts within a few seconds.
    engine::Routine DoTalkSkip(IDialogTalk* dlgTalk);
    void ShowTip(std::int64_t tipId, PositionKind posKind);
    void HideTip();
    void SetTipPosition(PositionKind posKind);
    engine::Routine DoTip(std::int64_t tipId, double duration, PositionKind posKind);
    engine::Routine DoRequestTutorialStart(std::int64_t id);
    engine::Routine DoRequestTutorialEnd(std::int64_t id);
    engine::Routine DoRequestTutorialEndOnCompleted(std::int64_t id);
    engine::Routine DoTutorialPresetCreateAndDisbandShip(int slot, std::vector<int> fleetNumList);
    engine::Routine DoClick(const engine::Camera* camera, engine::Vector3 position, ArrowKind arrowKind, Action onClick);
    // Points at `target` every frame until the tap; a target that is missing or goes away gives the
    // sequence up without an arrow.
    engine::Routine DoClick(const engine::Camera* camera, engine::GameObject* target, bool isMarkPosCenter, ArrowKind arrowKind,
                            Action onClick);
    // Waits for a tap anywhere; gives the sequence up after `kWaitLimitSeconds` without one.
    engine::Routine DoClickFullScreen(Action onClick);
    engine::Routine DoClick(MainScene_MainButton buttonKind, Action onClick);
    // Points at the shared confirmation's OK button; a confirmation that is not showing gives the
    // sequence up without an arrow.
    engine::Routine DoClickDlgConfirmAtGameCommon(const engine::Camera* camera);
    // Points at `target` (by its centre with `isMarkPosCenter`); the tap calls `handler` on `owner`, the
    // screen's own handler as a player's tap would, unless `owner` is gone by then.
    template <class W, class H>
    engine::Routine DoClickCall(const engine::Camera* camera, engine::GameObject* target, bool isMarkPosCenter, W* owner, H handler);
    engine::Routine DoBackButton(const engine::Camera* camera);
    // The opening most sequences share: `id` becomes the active tutorial and its title shows, the
    // analytics hear `tag`, the aide says `talkId` (nothing for 0) and the arrow points at the lobby's
    // `menu` button, whose tap opens that menu's screen.
    engine::Routine DoOpening(std::int64_t id, const char* tag, int talkId, MainScene_MainButton menu);
    // The same, then waits for the menu's screen, a scene of `kind`, and `settle` seconds more for it to
    // lay itself out.
    engine::Routine DoOpening(std::int64_t id, const char* tag, int talkId, MainScene_MainButton menu, SceneKind kind, double settle);
    // The close of the sequences that end two screens away from the lobby: the back button twice, then
    // the lobby, with the overlay left on for the lobby's next sequence.
    engine::Routine DoReturnToLobby(const engine::Camera* camera);
    // In an open hero choice, points at the first free hero and then at the deploy button; without a free
    // hero it ends at once, without an arrow.
    engine::Routine DoDeployFreeHero(const engine::Camera* camera, Hero::HeroEquipWindow* window);
    // The tip `tipId` for three seconds in the middle, then the reward of the active tutorial.
    engine::Routine DoTipAndReward(std::int64_t tipId);
    // The close of most sequences: `DoTipAndReward`, then the overlay off.
    engine::Routine DoTipRewardAndEnd(std::int64_t tipId);

    // The scene controller through the manager's stored link, else through the current scene's link;
    // null when neither holds it.
    template <class T>
    T* FindScene(T* (TutorialLinkFromScene::*getter)() const) const;
    // The object a step points at for `component`; null without one.
    static engine::GameObject* ObjectOf(const engine::Component* component);
    // The button of a kit button; null without one.
    static engine::Button* ButtonOf(const UIButtonOne* one);
    // An arrow, not centred, at `button`; the tap runs `before`, then the button's click listeners.
    engine::Routine DoClickButton(const engine::Camera* camera, engine::Button* button, std::function<void()> before = {});
    // Logs `reason`, ends the tutorial (overlay hidden, nothing active) and never resumes: the manager
    // stops the script in its next frame.
    engine::Routine DoGiveUp(std::string reason);

    std::int64_t ActiveId = 0;
    bool IsPlaying = false;

protected:
    // Waits until `done` holds; false (after giving the sequence up) when `kWaitLimitSeconds` pass.
    engine::Routine DoWaitBounded(std::function<bool()> done, std::string what, std::shared_ptr<bool> ok);
    // Sends a tutorial call and waits for its outcome; a failure gives the sequence up.
    engine::Routine DoSendAndWait(std::shared_ptr<Network::HttpAction> call, std::string what);

private:
    // The manager's stored link, null (after its log line) when there is none or its scene is gone.
    TutorialLinkFromScene* StoredLink() const;

    TutorialManager& m_tutorialMgr;

    std::vector<std::int64_t> m_ids;

    int m_minimumLevel = 0;
};

template <class T>
T* TutorialSequence::FindScene(T* (TutorialLinkFromScene::*getter)() const) const {
    if (auto* link = StoredLink())
        if (T* scene = (link->*getter)()) return scene;
    auto* now = TutorialLinkFromScene::GetNowLinkOrNull();
    auto* link = now ? now->GetTutorialLink() : nullptr;
    return link ? (link->*getter)() : nullptr;
}

template <class W, class H>
engine::Routine TutorialSequence::DoClickCall(const engine::Camera* camera, engine::GameObject* target, bool isMarkPosCenter, W* owner,
                                              H handler) {
    engine::Ref<W> ref(owner);
    return DoClick(camera, target, isMarkPosCenter, ArrowKind::Down, [ref, handler] {
        if (auto* w = ref.Get()) std::invoke(handler, *w);
    });
}

// A do-nothing sequence.
class TutorialSequenceEmpty : public TutorialSequence {
public:
    using TutorialSequence::TutorialSequence;
    bool IsComplete() const override { return true; }
};

// Greets a new player with the aide's welcome line before the first sequence; not in the manager's
// list and without a server id.
class TutorialSequenceWelcome : public TutorialSequence {
public:
    using TutorialSequence::TutorialSequence;
    bool IsComplete() const override { return m_isComplete; }
    bool IsRewarded() const override { return m_isRewarded; }
    engine::Routine DoProgress() override;

private:
    bool m_isComplete = false;
    bool m_isRewarded = false;
};

} // namespace Norvik
