#pragma once
// The science sequences: researching the weapon technology 2111 and spending action points on the first
// building reinforcement. Both steer the science screen through its own handlers; its calls carry the
// sequence's id as "Tutorial" while it is active.
#include "tutorial/TutorialSequence.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Norvik {

// Waits (a few seconds at most) until `ready` holds: a screen that has just shown fills its lists over
// the next frames. The step after it gives the sequence up when its target is still missing.
engine::Routine DoTutorialWaitShort(std::function<bool()> ready, double seconds = 5.0);

// Tutorial 1021: research the weapon technology 2111.
class TutorialSequenceScienceResearch : public TutorialSequence {
public:
    static constexpr std::int64_t kId = 1021;
    static constexpr int kTechId = 2111;
    explicit TutorialSequenceScienceResearch(TutorialManager& manager) : TutorialSequence(manager, {kId}) {}
    engine::Routine DoProgress() override;
};

// Tutorial 1101: the first building reinforcement, from level 10. The game timer stays paused from the
// start call until the reinforcement has been sent.
class TutorialSequenceScienceReinforce : public TutorialSequence {
public:
    static constexpr std::int64_t kId = 1101;
    explicit TutorialSequenceScienceReinforce(TutorialManager& manager) : TutorialSequence(manager, {kId}, 10) {}
    engine::Routine DoProgress() override;
};

} // namespace Norvik
