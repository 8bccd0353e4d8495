#pragma once
// The bounty hunt's sequence: the wanted list, the target's battle button and the ready room; the battle
// scene ends it through `DoCustomWarBounty` once the server has recorded the end.
#include "tutorial/TutorialSequences.h"

#include <cstdint>
#include <vector>

namespace Norvik {

// Tutorial 1221, from level 40. Never offered by the list (its rule always answers no); its steps, the
// war lobby's "Tutorial" argument and the battle scene's end are all in place.
class TutorialSequenceWarBounty : public TutorialSequenceWarBase {
public:
    static constexpr std::int64_t kId = 1221;
    using TutorialSequenceWarBase::TutorialSequenceWarBase;
    std::vector<std::int64_t> GetIds() const override { return {kId}; }
    int GetMinimumLevel() const override { return 40; }
    bool IsPlayable() const override { return false; }
    engine::Routine DoProgress() override;
    // After the bounty battle: the won or lost tip, the reward, the overlay off.
    engine::Routine DoCustomWarBounty() override;

private:
    engine::Routine DoWarBounty();
};

} // namespace Norvik
