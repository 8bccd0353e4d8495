#pragma once
// The bounty hunt: three wanted targets to choose from, the pendant kept so far and the one at stake, the
// steps on a gauge, and the quit. On each visit the scene asks the run's state, moves a won step on, ends
// a finished run with its reward dialog, and sends a chosen target through the target window to the ready
// room. The scene's root component; it ends with the scene.
#include "war/WarScene.h"
#include "player/PlayerBounty.h"
#include "player/PlayerPendant.h"

#include "engine/ui/Sprite.h"
#include "ui/BaseWindow.h"

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "ui/UiForward.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Norvik::War {

class IWarTargetEnemyWindow;
class WarTargetEnemyOne;
class WarBountyScene;

class WarBountyWantedWindow : public BaseWindow {
public:
    static constexpr int kRefreshPrice = 10;

    std::array<engine::Ref<WarTargetEnemyOne>, 3> m_oneArray;
    engine::Ref<engine::Button> m_btnRefresh, m_btnOk;
    engine::Ref<engine::Text> m_refreshLabel, m_btnRefreshLabel, m_btnRefreshDiamondNumberLabel, m_btnOkLabel;
    engine::Ref<WarBountyScene> m_main;
    engine::Ref<WarTargetEnemyOne> m_selectedOne;

    void SetInfo(const std::shared_ptr<Player::PlayerBountyInfo>& info);
    void SetSelectedOne(WarTargetEnemyOne* cell);
    void Requeset_RefreshNPC();
    void OnClick_OK();
    void OnClick_Refresh() { Requeset_RefreshNPC(); }
    bool IsRefreshing() const { return m_refreshing; }

protected:
    void Start() override;

private:
    void UpdateOk();
    bool m_refreshing = false;
};

class WarBountyPendantOne : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_step, m_title, m_effect1Title, m_effect1Desc, m_effect2Title, m_effect2Desc;
    engine::Ref<engine::Image> m_icon;
    // The frames behind the two effect titles; each takes its title's preferred width.
    engine::Ref<engine::GameObject> m_effect1Rect, m_effect2Rect;

    void SetInfo(int step, const Player::PlayerPendant::InfoPtr& pendant);
};

class WarBountyPendantWindow : public BaseWindow {
public:
    engine::Ref<WarBountyPendantOne> m_pendantOneKept, m_pendantOneWill;
    engine::Ref<engine::GameObject> m_centerArrow;
    engine::Ref<engine::Button> m_btnGiveUp;
    engine::Ref<engine::Text> m_btnGiveUpLabel;
    engine::Ref<WarBountyScene> m_main;

    void SetInfo(const std::shared_ptr<Player::PlayerBountyInfo>& info, const std::vector<Player::PlayerPendant::InfoPtr>& pendants);
    void OnClick_GiveUp();

protected:
    void Start() override;
};

class WarBountyProgressWindow : public BaseWindow {
public:
    engine::Ref<engine::Image> m_gage;
    std::vector<engine::Ref<engine::GameObject>> m_points;
    engine::Ref<engine::GameObject> m_note;
    engine::Ref<engine::Text> m_noteLabel;

    void SetInfo(const std::shared_ptr<Player::PlayerBountyInfo>& info);
    // The gauge's fill for step `degree`: (degree - 1) / 9, 0 below step 1.
    static float GageOf(int degree);
};

// A reward with OK and an optional Cancel: the item's or pendant's picture under a title. OK runs
// `OnExit`, Cancel `OnContinue`; the scene's quit closes it when the player stays.
class WarBountyRewardWindow : public BaseWindow {
public:
    engine::Ref<engine::Image> m_icon;
    engine::Ref<engine::Button> m_btnOk, m_btnCancel;
    engine::Ref<engine::Text> m_titleLabel, m_btnOkLabel, m_btnCancelLabel;
    std::function<void()> OnExit, OnContinue;

    void SetInfo(const Player::PlayerBountyItem& item);
    void SetInfo(const Player::PlayerPendant::InfoPtr& pendant);
    void SetViewTitle(bool visible);
    void SetCancelButton(bool visible);
    void OnClick_Ok();
    void OnClick_Cancel();

protected:
    void Start() override;

private:
    void SetIcon(const std::optional<engine::Sprite>& sprite);
};

class WarBountyScene : public WarScene {
public:
    static void Build(engine::Scene& scene);
    static void Register();

    engine::Ref<WarBountyWantedWindow> m_wantedWindow;
    engine::Ref<WarBountyPendantWindow> m_pendantWindow;
    engine::Ref<WarBountyProgressWindow> m_progressWindow;
    engine::Ref<WarBountyRewardWindow> m_rewardWindow;
    IWarTargetEnemyWindow* m_targetEnemyWindow = nullptr;
    engine::Ref<engine::Behaviour> m_targetEnemyWindowRef;

    SceneKind GetSceneKind() const override { return SceneKind::WarBounty; }
    void Show(Callback completed) override;
    engine::Routine DoClose(SceneKind nextScene, Callback completed) override;

    void SetSelectedEnemy(WarTargetEnemyOne* cell);
    void GiveUp();
    void RequesetBountyEnd(std::function<void(bool)> callback);

    WarBountyWantedWindow* GetWanted() const { return m_wantedWindow.Get(); }
    IWarTargetEnemyWindow* GetTargetEnemy() const { return m_targetEnemyWindowRef ? m_targetEnemyWindow : nullptr; }

protected:
    void Start() override;

private:
    engine::Routine DoStart();
    engine::Routine DoShow();
    void ShowRewardDialog(bool lost);
    void GoBack();
    bool m_leaving = false;
};

} // namespace Norvik::War
