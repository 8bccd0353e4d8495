#pragma once
// The fleet building and preset sequences: a new fleet from its parts and captain (1042), a fleet put
// into a preset and saved (1051), then the preset filled with ships (1041).
#include "tutorial/TutorialSequences.h"

#include <cstdint>
#include <vector>

namespace Norvik {

namespace Fleet {
class FleetDesignPart;
class FleetDesignWindow;
class ProduceAllWindow;
} // namespace Fleet

// Tutorial 1042: build a fleet from a ship body, weapon, armor and engine, then give it a captain. Ends
// with the overlay on.
class TutorialSequenceFleetMake : public TutorialSequenceFleetBase {
public:
    explicit TutorialSequenceFleetMake(TutorialManager& manager) : TutorialSequenceFleetBase(manager, {1042}) {}
    engine::Routine DoProgress() override;

private:
    engine::Routine DoMakeFleet();
    engine::Routine DoPartAssignToFleet(const engine::Camera* camera, Fleet::FleetDesignWindow* designPanel, Fleet::FleetDesignPart* part);
};

// The ship production step the preset sequences share.
class TutorialSequencePresetBase : public TutorialSequence {
public:
    using TutorialSequence::TutorialSequence;
    // The quoted cost of the production window's plan, granted to the empire before the produce tap so
    // the tutorial production always goes through; a refund (negative) grants nothing.
    static void GrantProductionCost(const Fleet::ProduceAllWindow& window);

protected:
    // The record of `id` reads "C" or "R": the server has counted the tutorial's call.
    static bool IsDone(std::int64_t id);
    // Ends without the reward, the sequence given up, when the server refuses the production.
    engine::Routine DoMakeShip();
};

// Tutorial 1051 (a fleet into a preset slot, then save), then 1041 when it is still open. Ends with the
// overlay on.
class TutorialSequencePresetEdit : public TutorialSequencePresetBase {
public:
    explicit TutorialSequencePresetEdit(TutorialManager& manager) : TutorialSequencePresetBase(manager, {1051, 1041}) {}
    engine::Routine DoProgress() override;
    // The record of `id` exists and is neither "C" nor "R"; no level or resource check.
    static bool IsPlayable_Preset_CreateAndDisbandShip(std::int64_t id);
};

// Tutorial 1041 alone: what the preset edit sequence left open. Ends with the overlay off.
class TutorialSequencePresetShip : public TutorialSequencePresetBase {
public:
    explicit TutorialSequencePresetShip(TutorialManager& manager) : TutorialSequencePresetBase(manager, {1041}) {}
    engine::Routine DoProgress() override;
};

} // namespace Norvik
