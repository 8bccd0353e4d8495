#pragma once
// The raids the player takes part in: per raid the finder, the boss, its time and ships left, and for a
// raid of the player's own the help request and the give-up; the attack goes through the target window
// to the ready room, the ranking opens its own window. The scene's root component; it ends with the scene.
#include "war/WarScene.h"
#include "player/PlayerRaid.h"
#include "ui/BaseWindow.h"

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "ui/UiForward.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Norvik {
class ResourceSingleImage;
}

namespace Norvik::War {

class IWarTargetEnemyWindow;
class WarRaidApostleWindow;

class WarRaidApostleOneView : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_userName, m_apostleName, m_remainTime, m_apostleHP, m_requestLabel, m_timerLabel, m_giveUpLabel, m_recordLabel;
    engine::Ref<engine::Image> m_apostleGauge, m_requestBackground;
    // The boss picture, loaded by address; its loader keeps the one sprite it shows.
    engine::Ref<ResourceSingleImage> m_apostleImage;
    engine::Ref<engine::Button> m_btnRaid, m_btnGiveUp, m_btnRequestHelp, m_btnRecord;

protected:
    void Start() override;
    // A hidden cell gives its boss picture back; the next fill loads it again.
    void OnDisable() override;
};

class WarRaidApostleOne : public engine::Behaviour {
public:
    static constexpr std::int64_t kLastMinute = 60000;

    Player::PlayerRaid::InfoPtr m_info;
    engine::Ref<WarRaidApostleOneView> m_view;
    engine::Ref<WarRaidApostleWindow> m_window;
    // The cell's content, which slides down out of the cell's own frame when the cell closes.
    engine::Ref<engine::RectTransform> m_rootRect;
    std::int64_t m_leftTime = 0, m_requestTime = 0;
    bool m_requestInactive = false;

    void SetInfo(Player::PlayerRaid::InfoPtr raid);
    void Show();
    void Close(bool animated);
    void InactiveRequest(bool value);
    void VisibleMyRaidInfo(bool mine);
    void RefreshApostleHP(const Player::PlayerRaid::InfoPtr& raid);
    void RefreshRequestTime(std::int64_t ms);
    void RefreshRemainTime(std::int64_t ms);
    // The gauge's fill: remaining over total ships within [0, 1], 0 without a total.
    static float HpFactor(int remain, int total);

protected:
    void Start() override;

private:
    engine::Routine DoClose();
};

class WarRaidRecordOne : public engine::Behaviour {
public:
    engine::Ref<engine::Image> m_background, m_heroImage;
    engine::Ref<engine::Text> m_rank, m_userName, m_level, m_attackCount, m_totialDamage;
};

class WarRaidRecordWindow : public BaseWindow {
public:
    engine::Ref<engine::GameObject> m_content;
    engine::Ref<engine::Button> m_btnClose;
    engine::Ref<engine::Text> m_title, m_rank, m_userName, m_level, m_attackCount, m_totalDamage;
    std::vector<engine::Ref<WarRaidRecordOne>> m_ones;
    std::function<WarRaidRecordOne&(engine::GameObject& parent)> m_makeOne;

    void SetInfo();
    void OnClick_Close() { Close({}, true); }

protected:
    void Start() override;
};

class WarRaidApostleWindow : public BaseWindow {
public:
    engine::Ref<engine::GameObject> m_content, m_emptyBox;
    engine::Ref<engine::Text> m_emptyLabel;
    std::vector<engine::Ref<WarRaidApostleOne>> m_cells;    // every cell made, shown or hidden
    std::vector<engine::Ref<WarRaidApostleOne>> m_oneArray; // the shown cells
    IWarTargetEnemyWindow* m_warTargetEnemyWindow = nullptr;
    engine::Ref<WarRaidRecordWindow> m_warRaidRecordWindow;
    std::function<WarRaidApostleOne&(engine::GameObject& parent)> m_makeOne;
    std::function<void(WarRaidApostleOne&)> onBattle;
    bool m_init = false;

    void SetInfo(const std::vector<Player::PlayerRaid::InfoPtr>& raids);
    void SetSelectedRaid(WarRaidApostleOne& cell);
    void SetSelectedGiveUp(WarRaidApostleOne& cell);
    void SetSelectedRequestHelp(WarRaidApostleOne& cell) { Request_WarRaid_Help(cell); }
    void Request_WarRaid_Help(WarRaidApostleOne& cell);
    void SetSelectedRecord(WarRaidApostleOne& cell);
    void Request_WarRaid_Record(const Player::PlayerRaid::InfoPtr& raid);
    void Request_WarRaid_GiveUp(WarRaidApostleOne& cell);
    void UpdateSec();
    void CheckEmpty();
    bool IsPending() const { return m_pending; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool m_pending = false;
};

class WarRaidScene : public WarScene {
public:
    static void Build(engine::Scene& scene);
    static void Register();

    engine::Ref<WarRaidApostleWindow> m_warRaidApostleWindow;
    engine::Ref<engine::Behaviour> m_targetRef;

    SceneKind GetSceneKind() const override { return SceneKind::WarRaid; }
    void Show(Callback completed) override;
    engine::Routine DoClose(SceneKind nextScene, Callback completed) override;
    WarRaidApostleWindow* GetApostle() const { return m_warRaidApostleWindow.Get(); }
    IWarTargetEnemyWindow* GetTarget() const;

protected:
    void Start() override;

private:
    engine::Routine DoStart();
    engine::Routine DoShow(Callback completed);
};

} // namespace Norvik::War
