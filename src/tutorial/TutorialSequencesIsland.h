#pragma once
// The island sequences: a governor for an island and the city hall's upgrade (1001, 1002), and the
// quick exploration with a telescope and the colonisation of the found island (1211, 1212). Each arrow's
// tap calls the island screens' own handlers, so every call goes out as in normal play; the one-id
// sequences finish what a two-id sequence left open.
#include "tutorial/TutorialSequence.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {
class Button;
}

namespace Norvik {

namespace Island {
class IslandCompareWindow;
class IslandDiscoverWindow;
class IslandInfoWindow;
class IslandScene;
} // namespace Island

// The island steps the four sequences share.
class TutorialSequenceIslandBase : public TutorialSequence {
public:
    using TutorialSequence::TutorialSequence;

    // `id` is open and the empire holds more than 9 action points, 9999 gold and 4999 mineral.
    bool IsPlayable_1002(std::int64_t id) const;
    // `id` is open, an owned island has no governor and some hero is free.
    bool IsPlayable_1001(std::int64_t id) const;

protected:
    // The opening, the sequence marked playing as `id`: its title, the analytics tag, the aide's line (none
    // for 0), the lobby's island button and the island scene, then a pause of `settle` seconds.
    engine::Routine DoOpenIsland(std::int64_t id, const char* tag, int voiceId, double settle);
    engine::Routine DoSelectWorldOne();
    engine::Routine DoSelectHeroAtInfoPanel();
    engine::Routine DoHeroAssignToIsland();
    engine::Routine DoVisitBuilding(bool sequenceislandHero);
    engine::Routine DoSelectCityHall();
    engine::Routine DoUpgradeBuilding();
    // The city hall's upgrade in the building scene, from the scene change to the reward of `ActiveId`
    // and the closing tip, shown for `closingTipSeconds`.
    engine::Routine DoUpgradeCityHall(double closingTipSeconds);
    engine::Routine DoDevelop();
    // The comparison of two found islands: an arrow at its Yes only while it is shown.
    engine::Routine DoCompare(const engine::Camera* camera, Island::IslandCompareWindow* window, engine::Button* button);
    // The info panel's develop button, then the development window's OK (the call carries `ActiveId`),
    // then the closing tip and the reward.
    engine::Routine DoDevelopAndReward(PositionKind developTip, PositionKind okTip);

    Island::IslandScene* IslandSceneOrNull() const;
    // The island scene has shown itself and takes taps (no view change under way).
    bool IsIslandSceneReady() const;
    Island::IslandInfoWindow* InfoPanel() const;
    Island::IslandDiscoverWindow* DiscoverWindow() const;
};

// 1001 then 1002: give an island a governor, then upgrade its city hall.
class TutorialSequenceIslandHero : public TutorialSequenceIslandBase {
public:
    explicit TutorialSequenceIslandHero(TutorialManager& manager) : TutorialSequenceIslandBase(manager, {1001, 1002}) {}
    bool IsPlayable() const override;
    engine::Routine DoProgress() override;
};

// 1002 alone: the city hall's upgrade.
class TutorialSequenceIslandBuilding : public TutorialSequenceIslandBase {
public:
    explicit TutorialSequenceIslandBuilding(TutorialManager& manager) : TutorialSequenceIslandBase(manager, {1002}) {}
    bool IsPlayable() const override;
    engine::Routine DoProgress() override;
};

// 1211 then 1212: a quick exploration with a telescope, then the colonisation of the found island.
class TutorialSequenceIslandFind : public TutorialSequenceIslandBase {
public:
    explicit TutorialSequenceIslandFind(TutorialManager& manager) : TutorialSequenceIslandBase(manager, {1211, 1212}, 20) {}
    bool IsPlayable() const override;
    engine::Routine DoProgress() override;
    void OnClick_MainScene_Island();
};

// 1212 alone: the colonisation of an island being colonised or found.
class TutorialSequenceIslandDevelop : public TutorialSequenceIslandBase {
public:
    explicit TutorialSequenceIslandDevelop(TutorialManager& manager) : TutorialSequenceIslandBase(manager, {1212}, 20) {}
    bool IsPlayable() const override;
    engine::Routine DoProgress() override;
};

} // namespace Norvik
