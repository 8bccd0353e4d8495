#pragma once
// The race war's sequence (the advice pages, a battle tile, the second enemy, the ready room and the
// battle) and the bounty hunt's: the wanted list, the target's battle button and the ready room; the
// battle scene ends the bounty one through `DoCustomWarBounty` once the server has recorded the end.
#include "tutorial/TutorialSequences.h"

#include <cstdint>
#include <vector>

namespace Norvik {

// Tutorial 1111, from level 10, while the race war's schedule is in battle ("B").
class TutorialSequenceWarRace : public TutorialSequenceWarBase {
public:
    static constexpr std::int64_t kId = 1111;
    explicit TutorialSequenceWarRace(TutorialManager& manager) : TutorialSequenceWarBase(manager, {kId}, 10) {}
    bool IsPlayable() const override;
    engine::Routine DoProgress() override;

private:
    engine::Routine DoWarRace();
    // One advice page: its tip and picture until the player taps the screen.
    engine::Routine DoAdvice(std::int64_t tipId, int advice, bool last);
};

// Tutorial 1221, from level 40. Never offered by the list (its rule always answers no); its steps, the
// war lobby's "Tutorial" argument and the battle scene's end are all in place.
class TutorialSequenceWarBounty : public TutorialSequenceWarBase {
public:
    static constexpr std::int64_t kId = 1221;
    explicit TutorialSequenceWarBounty(TutorialManager& manager) : TutorialSequenceWarBase(manager, {kId}, 40) {}
    bool IsPlayable() const override { return false; }
    engine::Routine DoProgress() override;
    // After the bounty battle: the won or lost tip, the reward, the overlay off.
    engine::Routine DoCustomWarBounty() override;

private:
    engine::Routine DoWarBounty();
};

} // namespace Norvik
