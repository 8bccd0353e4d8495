#pragma once
// The war lobby: four entry tiles (campaign, race war, bounty hunt, raid), each locked below its empire
// level. Before the tiles show, the bounty and raid state is asked again. The scene's root component; it
// ends with the scene.
#include "war/WarScene.h"
#include "core/GameContentLocker.h"
#include "player/PlayerWarRace.h"
#include "ui/BaseWindow.h"

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "ui/UiForward.h"

#include <memory>
#include <string>

namespace engine {
struct Material;
} // namespace engine

namespace Norvik::War {

class WarSelectScene;

// One entry tile; its kind is set by the layout. Every badge setter does nothing without its widget.
class WarSelectOne : public engine::Behaviour {
public:
    WarSelectKind m_selectKind = WarSelectKind::A;
    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::Text> m_title, m_lockDesc, m_freeTicketLabel, m_diamondLabel, m_roundDesc, m_ceasefireLabel, m_ceasefireTimer;
    engine::Ref<engine::Image> m_renderer;
    engine::Ref<engine::GameObject> m_lockRoot, m_freeTickeRoot, m_diamondRoot, m_roundRoot, m_ceasefireRoot;

    void SetLock(bool locked);
    void SetFreeTicketNumber(int count, int max);
    void SetFreeTicketText(const std::string& text);
    void SetDiamondNumber(int number);
    void SetRound(int step);
    void SetCeasefireLabel(const std::string& text);
    void SetCeasefireTimer(const std::string& text);
    void ShowFreeTicket(bool value);
    void ShowDiamond(bool value);
    void ShowRound(bool value);
    void ShowCeasefire(bool value);
    void SetShader(bool gray);
    engine::Button* GetButton() const { return m_button.Get(); }

    std::shared_ptr<const engine::Material> m_grayScale;

protected:
    void Awake() override;
};

class WarSelectWindow : public BaseWindow {
public:
    static constexpr int kBountyPrice = 20;
    static constexpr int kBountyFreeMax = 2;
    static constexpr std::int64_t kTutorialBounty = 1221;

    engine::Ref<WarSelectScene> m_selectScene;
    engine::Ref<engine::GameObject> m_panel;
    engine::Ref<WarSelectOne> m_sectorA, m_sectorB, m_bounty, m_raid;
    std::shared_ptr<Player::PlayerWarRace::InfoSchedule> m_raceScheduleInfo;

    void Init(Action completed = {}) override;
    // Without animation through the base, then the tiles appear and the window scales in.
    void Show(Action completed = {}, bool ani = true) override;
    void SetScheduleInfo();
    void RefreshLockStatus();
    void RefreshBountyStatus(WarSelectOne& one);

    WarSelectOne* GetCampaign() const { return m_sectorA.Get(); }
    WarSelectOne* GetRace() const { return m_sectorB.Get(); }
    WarSelectOne* GetBounty() const { return m_bounty.Get(); }
    WarSelectOne* GetRaid() const { return m_raid.Get(); }

    void OnClick_Campaign();
    void OnClick_Race();
    void OnClick_Bounty();
    void OnClick_Raid();
    // A bounty start is on its way: a second tap sends nothing.
    bool IsStarting() const { return m_starting; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshOne(WarSelectOne& one);
    void UpdateSec();
    void StartBounty(bool ticket, std::int64_t tutorialId);
    void ChangeScene(SceneKind kind);
    engine::Routine DoShow(Action completed);
    engine::Routine DoUpdateSec();

    bool m_starting = false;
};

class WarSelectScene : public WarScene {
public:
    static void Build(engine::Scene& scene);
    static void Register();

    SceneKind GetSceneKind() const override { return SceneKind::WarSelect; }
    void Show(Callback completed) override;
    engine::Routine DoClose(SceneKind nextScene, Callback completed) override;
    WarSelectWindow* GetSelect() const { return m_window.Get(); }

    engine::Ref<WarSelectWindow> m_window;

protected:
    void Start() override;

private:
    engine::Routine DoShow();
};

} // namespace Norvik::War
