#pragma once
// What the core needs of the tutorial manager: whether a sequence runs (the back key waits), the link of
// the scene that has just shown itself, and forgetting the running sequence when the game returns to the
// login scene. The manager registers itself here while it lives.
#include "core/SubsystemLink.h"

#include "engine/routine/Routine.h"

#include <cstdint>
#include <vector>

namespace Norvik {

class TutorialLinkFromScene;

class ITutorialManager {
public:
    virtual ~ITutorialManager() = default;
    // True while the tutorial root is active.
    virtual bool IsActive() const = 0;
    // The id of the tutorial step being played; 0 between sequences.
    virtual std::int64_t ActiveId() const { return 0; }
    // Takes the tutorial link of the scene most recently shown (`m_link`); null for a scene without one.
    virtual void SetLink(TutorialLinkFromScene* link) = 0;
    // Stops the manager's steps, forgets the current sequence and hides everything it shows.
    virtual void Clear() = 0;

    // What the lobby's tutorial gate asks. A manager that says nothing here starts nothing: every
    // reward counts as claimed and no sequence is playable.
    virtual bool IsRewardedAll() const { return true; }
    virtual void SetActive(bool active) { (void)active; }
    // The ids of the sequences whose rewards are not claimed yet, sequence by sequence, in order.
    virtual std::vector<std::vector<std::int64_t>> GetSeqIdsWithNotReceivedRewards() const { return {}; }
    virtual engine::Routine DoReward(std::int64_t /*id*/) { co_return; }
    // Whether no sequence has ever run.
    virtual bool IsFirst() const { return false; }
    virtual bool IsPlayable() const { return false; }
    // Plays the first playable sequence.
    virtual void PlayOnPlayable() {}
    virtual bool IsFirstSeqPlayable() const { return false; }
    // The aide's greeting, then (once it is complete) the first sequence.
    virtual engine::Routine DoPlayWelcome() { co_return; }
    virtual void PlayFirstSeq() {}

    // What the battle scene tells the manager and reads back: a battle runs (`IsBattle`), how the last one
    // ended (`IsBattleWin`) and whether the full-screen touch blocker shows (`IsTouchblock`). A manager
    // that keeps no battle state answers false.
    virtual bool IsBattle() const { return false; }
    virtual void SetBattle(bool value) { (void)value; }
    virtual bool IsBattleWin() const { return false; }
    virtual void SetBattleWin(bool value) { (void)value; }
    virtual void SetTouchblock(bool value) { (void)value; }
    // The step the running sequence plays after a bounty battle; nothing for other sequences.
    virtual engine::Routine DoCustomWarBounty() { co_return; }
};

using TutorialManagerLink = SubsystemLink<ITutorialManager>;

// Whether the tutorial root is shown and the running step is `id`; false without a tutorial manager.
// Server calls that a tutorial step drives add their tutorial argument only then.
inline bool TutorialIsActiveId(std::int64_t id) {
    const auto* manager = TutorialManagerLink::Get();
    return manager && manager->IsActive() && manager->ActiveId() == id;
}

} // namespace Norvik
