#pragma once
// The window that closes every replayed battle: the victory or defeat banner, then the result panels of
// the war kind (summary, reward cards, experience, the campaign's random reward, chapter ending and raid
// notice, the empire level-up), copying the result's empire record into the empire store on the way.
// It lives in the battle scene (registered as the battle scene's result prefab); once it closes, the
// battle scene changes to its `NextSceneKind` or the war kind's scene.
#include "battle/IWarBattleResultWindow.h"
#include "player/PlayerWarBattle.h"
#include "ui/BaseWindow.h"
#include "ui/OwnOverloads.h"

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "ui/UiForward.h"

#include <functional>

namespace Norvik {
class IDialogTalk;
}

namespace Norvik::War {

class WarBattleScene;
class WarResultInfoWindow;
class WarResultRewardWindow;
class WarResultExpWindow;
class WarResultRandomWindow;
class WarResultRaidWindow;

class WarBattleResultWindow : public BaseWindow, public IWarBattleResultWindow {
public:
    // How long a banner waits for its animation before going on.
    static constexpr float BANNER_WAIT_SEC = 3.0f;

    engine::Ref<engine::GameObject> m_target;
    engine::Ref<engine::GameObject> m_victory, m_defeat;
    engine::Ref<engine::SkeletonGraphic> m_victorySpine, m_defeatSpine;
    engine::Ref<engine::Text> m_viectoryText, m_defeatText;
    engine::Ref<WarBattleScene> m_sene;
    engine::Ref<WarResultInfoWindow> m_infoWindow;
    engine::Ref<WarResultRewardWindow> m_rewardWindow;
    engine::Ref<WarResultExpWindow> m_expWindow;
    engine::Ref<WarResultRandomWindow> m_randomWindow;
    engine::Ref<WarResultRaidWindow> m_raidWindow;
    engine::Ref<engine::Behaviour> m_dlgTalkBehaviour;
    IDialogTalk* m_dlgTalk = nullptr;

    // The window and its panels under `parent` (the battle scene's popup root), hidden.
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);
    // Registers the window as the battle scene's result prefab.
    static void Register();

    NORVIK_OWN_OVERLOADS_BEGIN
    void Init() override;
    void Show(bool isWin) override;
    NORVIK_OWN_OVERLOADS_END
    bool IsShow() const override { return m_isShow; }
    void SetScene(WarBattleScene* scene) override;
    void Close(Action completed = {}, bool ani = true) override;

    // Copies the result's empire record into the empire store (the elements only for a race tile).
    static void EmpireUpdate(Player::PlayerWarKind warKind, const Player::PlayerWarBattleResult& result);
    void Request_Raid_InfoLIst(std::function<void()> completed);

protected:
    void Awake() override;

private:
    engine::Routine DoShow(bool isWin);
    engine::Routine DoBanner(bool isWin, int battleType, std::int64_t score);
    engine::Routine DoSummary(const Player::PlayerWarBattleResult& result);
    engine::Routine DoRewardCards(const Player::PlayerWarBattleReward& reward);
    engine::Routine DoExp(const Player::PlayerWarBattleResult& result);
    engine::Routine DoLevelUp(const Player::PlayerWarBattleResult& result);
    // The summary, the reward cards (always, or only with an empire record), the experience and the level-up.
    engine::Routine DoOutcome(const Player::PlayerWarBattleResult& result, const Player::PlayerWarBattleReward& reward, bool alwaysCards);
    engine::Routine DoShowRace(const Player::PlayerWarBattleResult& result, const Player::PlayerWarBattleReward& reward, bool alwaysCards);
    engine::Routine DoShowCampaign(const Player::PlayerWarBattleResult& result, const Player::PlayerWarBattleReward& reward);
    engine::Routine DoShowReplay(const Player::PlayerWarBattleResult& result);
    void HideBanners();

    engine::Vector2 m_outsidePos{10000, 10000}, m_victoryPos{}, m_defeatPos{};
    bool m_isShow = false;
};

} // namespace Norvik::War
