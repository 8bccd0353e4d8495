#pragma once
// The mission window: daily, weekly, main and commander tabs over the four
// mission stores, one cell per mission with its progress, rewards and claim
// button, and the point bar of the daily and weekly tabs. The lobby
// instantiates it by address from its side menu and releases it when it closes.
#include "mail/MissionPointPanel.h"

#include "ui/BaseOne.h"
#include "ui/BaseOneWindow.h"
#include "ui/BaseWindow.h"
#include "ui/DialogConfirmItem.h"

#include "player/PlayerMissionInfo.h"

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Scene;
class Button;
class Slider;
class Text;
class Toggle;
}   // namespace engine

namespace Norvik {
class ToolTip;
class UIButtonOne;
}

namespace Norvik::Mail {

class MissionRewardKindUtil {
public:
    static std::optional<engine::Sprite> GetSprite(Player::MissionRewardKind kind, int id);
};

// One reward tile of a mission cell; touching it opens the hero or gremlin
// card, or the tooltip with the item's strings.
struct MissionOneReward {
    engine::Ref<engine::GameObject> m_root;
    engine::Ref<engine::Image> m_icon, m_gradeColor, m_gradeIcon;
    engine::Ref<engine::Text> m_number;
    engine::Ref<ToolTip> m_tooltip;
    engine::Ref<engine::Button> m_button;
};

class MissionOneView {
public:
    static constexpr int kRewardTiles = 6;

    void SetReward(MissionOneReward& tile, Player::MissionRewardKind kind, int id, int count);

    engine::Ref<engine::Text> m_title, m_progress, m_buttonTitle;
    engine::Ref<engine::Slider> m_gauge;
    engine::Ref<engine::GameObject> m_gaugeFill;
    engine::Ref<engine::Image> m_titleBackground, m_buttonImage;
    std::array<MissionOneReward, kRewardTiles> m_rewards;
    MissionOneReward m_hero, m_gremlin;
};

class MissionOne : public BaseOneRxInfo<Player::PlayerMissionInfo> {
public:
    static constexpr const char* kPrefabAddress = "MissionOne";
    static constexpr float kWidth = 1340, kHeight = 170;
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);

    void UpdateInfo(const InfoPtr& infoOrNull) override;
    // Marks the record rewarded; `addRowAmounts` (a reply without resources of
    // its own) also credits the row's gold, mineral, diamonds and items already
    // owned.
    void ApplyRewarded(bool addRowAmounts);
    void OnClick_GetReward();

    MissionOneView m_view;
    engine::Ref<UIButtonOne> m_button;

protected:
    void Start() override;

private:
    void UpdateViewInfo(const InfoPtr& info);
    void UpdateViewButton(const InfoPtr& info);
    void UpdateInteract(const InfoPtr& info);
};

class MissionOneWindow : public BaseOneRxInfoWindow<Player::PlayerMissionInfo, MissionOne> {
public:
    static constexpr const char* kPoolKey = "MissionOne";

    void Show(Action completed = {}, bool ani = true) override;
    void Clear() override;
    virtual void GetReward(MissionOne& one);
    virtual void SetupOnesAndPoint() = 0;
    virtual void Request_InfoList(std::function<void(bool)> completed) = 0;
    // Sends the tab's claim for the mission; a second claim while one is pending
    // sends nothing.
    virtual void Request_GetReward(std::int64_t mission_id) = 0;
    // `replyHadResources`: the reply credited its own resources, so the row's
    // amounts are not added.
    void ApplyRewards(std::int64_t mission_id, const DialogConfirmItemList* extra, bool replyHadResources);
    void RemoveAlertReward(std::int64_t mission_id);
    bool IsRewardPending() const { return m_pendingMissionId != 0; }
    std::int64_t PendingMissionId() const { return m_pendingMissionId; }

    engine::Ref<MissionPointPanel> m_pointPanel;

protected:
    // Sends `call` as this tab's claim with the standard failure toast;
    // `onSuccess` runs after the reply.
    template <class Call> void SendReward(std::int64_t missionId, std::function<void(const DialogConfirmItemList*, bool)> onSuccess);
    // The daily and weekly claim: the point total is shown again before the
    // rewards.
    template <class Call, class Store> void SendPointedReward(std::int64_t missionId);
    virtual void OnRewardFailed(int status);
    void FillStandard(const std::vector<std::shared_ptr<engine::ReactiveProperty<std::shared_ptr<Player::PlayerMissionInfo>>>>& list);

    std::int64_t m_pendingMissionId = 0;
};

class MissionDayWindow : public MissionOneWindow {
public:
    void SetupOnesAndPoint() override;
    void Request_InfoList(std::function<void(bool)> completed) override;
    void Request_GetReward(std::int64_t mission_id) override;
};

class MissionWeeklyWindow : public MissionOneWindow {
public:
    void SetupOnesAndPoint() override;
    void Request_InfoList(std::function<void(bool)> completed) override;
    void Request_GetReward(std::int64_t mission_id) override;
};

class MissionMainWindow : public MissionOneWindow {
public:
    void SetupOnesAndPoint() override;
    void Request_InfoList(std::function<void(bool)> completed) override;
    void Request_GetReward(std::int64_t mission_id) override;
};

class MissionCommanderWindow : public MissionOneWindow {
public:
    void SetupOnesAndPoint() override;
    void Request_InfoList(std::function<void(bool)> completed) override;
    void Request_GetReward(std::int64_t mission_id) override;

protected:
    void OnRewardFailed(int status) override;
    // A pooled cell arriving for a rewarded record stays hidden.
    void AddOneAysnc(const std::string& tagOfAssetPool, const RxInfoPtr& rxInfo) override;
};

class MissionWindowView {
public:
    static constexpr int kTabs = 4;
    std::array<engine::Ref<engine::Toggle>, kTabs> m_toggles;
    std::array<engine::Ref<engine::Text>, kTabs> m_labels;
    std::array<engine::Ref<engine::GameObject>, kTabs> m_roots, m_badges;
    engine::Ref<engine::Text> m_caption;
    engine::Ref<UIButtonOne> m_closeButton;
};

class MissionWindow : public BaseNaviWindow {
public:
    static constexpr const char* kPrefabAddress = "MissionWindow";
    static MissionWindow& Build(engine::Scene& scene, engine::GameObject* parent);

    void Show(Action completed = {}, bool ani = true) override;
    void Close(Action completed = {}, bool ani = true) override;
    void OnToggle_Day(bool on);
    void OnToggle_Weekly(bool on);
    void OnToggle_Main(bool on);
    void OnToggle_Commander(bool on);
    void RefreshVisibleAlertAtTaps();
    // Whether the opening lists have arrived and the tabs are filled.
    bool IsFilled() const { return m_filled; }

    MissionWindowView m_view;
    engine::Ref<MissionDayWindow> m_dayWindow;
    engine::Ref<MissionWeeklyWindow> m_weeklyWindow;
    engine::Ref<MissionMainWindow> m_mainWindow;
    engine::Ref<MissionCommanderWindow> m_commanderWindow;

protected:
    void Start() override;

private:
    engine::Routine DoShow(Action completed);
    void OnToggle(int tab, bool on);
    MissionOneWindow* Tab(int tab) const;

    bool m_filled = false;
    bool m_wired = false;
};

}   // namespace Norvik::Mail
