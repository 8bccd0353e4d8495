#pragma once
// What the campaign, bounty and raid scenes use of the target enemy window: fill it for one opponent,
// show it, and hear of a close (`OnClose`) and of a close through its battle button (`OnBattle`, after
// `OnClose`). The war lobby's family owns the full window; it plugs in through
// `SetTargetEnemyWindowBuilder`. Until it does, `BuildTargetEnemyWindow` makes a plain window with the
// opponent's name, profile and battle button.
#include "player/PlayerCampaign.h"
#include "player/PlayerRaid.h"
#include "ui/BaseWindow.h"

#include "engine/core/Object.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Button;
class GameObject;
class Scene;
class Text;
} // namespace engine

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

using TargetEnemyWindowBuilder = std::function<IWarTargetEnemyWindow*(engine::Scene&, engine::GameObject& parent)>;
void SetTargetEnemyWindowBuilder(TargetEnemyWindowBuilder builder);
IWarTargetEnemyWindow& BuildTargetEnemyWindow(engine::Scene& scene, engine::GameObject& parent);

// The plain target window.
class WarCampaignTargetWindow : public BaseWindow, public IWarTargetEnemyWindow {
public:
    engine::Ref<engine::Text> m_name, m_memo, m_battleLabel;
    engine::Ref<engine::Button> m_btnBattle;

    void SetCampaignNpc(const Player::PlayerCampaignNpc::InfoPtr& npc) override;
    void SetBountyNpc(std::int64_t npcId) override;
    void SetRaid(const Player::PlayerRaid::InfoPtr& raid) override;
    void SetCampaignScene(std::function<void()> hideMap) override { m_hideMap = std::move(hideMap); }
    void ShowWindow(std::function<void()> shown) override;
    bool IsWindowShown() const override { return IsShow(); }
    engine::Button* GetBtnBattle() const override { return m_btnBattle.Get(); }
    std::string GetShownName() const override;
    void Close(Action completed = {}, bool ani = true) override;
    void OnClicked_Battle();

protected:
    void Awake() override;

private:
    void Fill(const std::string& name, const std::string& memo);

    std::function<void()> m_hideMap, m_pending;
};

} // namespace Norvik::War
