#pragma once
// What the campaign, bounty and raid scenes use of the target enemy window: fill it for one opponent,
// show it, and hear of a close (`OnClose`) and of a close through its battle button (`OnBattle`, after
// `OnClose`). The window is the war lobby family's `WarTargetEnemyWindow`.
#include "player/PlayerCampaign.h"
#include "player/PlayerRaid.h"
#include "war/WarTargetEnemyWindow.h"

#include "engine/core/Object.h"
#include "ui/UiForward.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Norvik::War {

class IWarTargetEnemyWindow {
public:
    virtual ~IWarTargetEnemyWindow() = default;
    virtual void SetCampaignNpc(const Player::PlayerCampaignNpc::InfoPtr& npc) = 0;
    virtual void SetBountyNpc(std::int64_t npcId) = 0;
    virtual void SetRaid(const Player::PlayerRaid::InfoPtr& raid) = 0;
    // The campaign scene that owns it: its battle button hides the campaign's map first.
    virtual void SetCampaignScene(std::function<void()> hideMap) = 0;
    virtual void ShowWindow(std::function<void()> shown) = 0;
    virtual bool IsWindowShown() const = 0;
    virtual engine::Button* GetBtnBattle() const = 0;
    // The shown opponent's name.
    virtual std::string GetShownName() const = 0;
    std::function<void()> OnBattle, OnClose;
};

// The war lobby family's target enemy window under `parent`, hidden, with its adapter.
IWarTargetEnemyWindow& BuildTargetEnemyWindow(engine::Scene& scene, engine::GameObject& parent);

// Puts the target enemy window behind the interface the scenes use: fills it from the scene's records and
// hands its close and battle on.
class WarTargetEnemyWindowAdapter : public engine::Behaviour, public IWarTargetEnemyWindow {
public:
    engine::Ref<WarTargetEnemyWindow> m_window;

    void SetCampaignNpc(const Player::PlayerCampaignNpc::InfoPtr& npc) override;
    void SetBountyNpc(std::int64_t npcId) override;
    void SetRaid(const Player::PlayerRaid::InfoPtr& raid) override;
    void SetCampaignScene(std::function<void()> hideMap) override { m_hideMap = std::move(hideMap); }
    void ShowWindow(std::function<void()> shown) override;
    bool IsWindowShown() const override;
    engine::Button* GetBtnBattle() const override;
    std::string GetShownName() const override;
    std::function<void()> m_hideMap;
};

} // namespace Norvik::War
