#pragma once
// After a building upgrade: plays the governor's level-up, then refreshes that hero from the server. The
// building scene fills it with the upgrade's reward, asks whether there is anything to show and shows it.
// A component of the reward window's object in that scene.
#include "core/IslandRules.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

#include <functional>
#include <optional>

namespace Norvik::Island {

// What this window needs of the governor level-up panel, which lives with the building scene.
class IIslandHeroLevelUp {
public:
    virtual ~IIslandHeroLevelUp() = default;
    virtual void SetInfo(const std::optional<IslandReward::Hero>& hero) = 0;
    virtual bool IsLevelUp() const = 0;
    virtual void Show() = 0;
    // Runs the panel's sequence; `completed` when the player has seen it to the end.
    virtual void Play(std::function<void()> completed) = 0;
    virtual void Close() = 0;
};

class IslandRewardWindow : public engine::Behaviour {
public:
    void SetData(const IslandReward& islandReward);
    bool CanShow() const;
    void Show(float delay, std::function<void()> completed);

    // The governor panel: a component of this window's object tree that offers `IIslandHeroLevelUp`.
    void SetHeroPanel(engine::Behaviour* panel) { m_heroPanel = panel; }
    const std::optional<IslandReward>& Reward() const { return m_islandReward; }

    // The other two panels are shown by the building scene itself.
    engine::Ref<engine::Behaviour> m_resoucePanel;
    engine::Ref<engine::Behaviour> m_userPanel;

private:
    IIslandHeroLevelUp* HeroPanel() const;
    engine::Routine DoShow(float delay, std::function<void()> completed);

    engine::Ref<engine::Behaviour> m_heroPanel;
    std::optional<IslandReward> m_islandReward;
};

} // namespace Norvik::Island
