#pragma once
// The lobby (scene kind Main): the aide, the main and side menus, the race-war board, the promotional
// popups and banner and the event booster icon. Each time it is shown it runs its entry checks strictly
// one after another and then the tutorial gate. Built anew for every visit; it ends with its scene.
#include "core/BaseScene.h"
#include "core/PopupHandle.h"
#include "core/SceneKind.h"

#include "player/PlayerDropEvent.h"
#include "player/PlayerMonthlyAttendance.h"
#include "player/PlayerWarRace.h"
#include "ui/DialogConfirmItem.h"

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "ui/UiForward.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Norvik {
class BaseWindow;
}

namespace Norvik::Lobby {

class AdvertisementBannerWindow;
class AdvertisementPopupWindow;
class MainMenuMainOwn;
class MainMenuSubOwn;
class MainMenuSubOwnTop;
class WarRaceInfoBoardSimple;

enum class MainMeneSubKind : int {
    None = 0,
    Event = 1,
    Notice = 2,
    Mission = 4,
    Inventory = 5,
    Mail = 6,
    Friend = 7,
    Option = 8,
    Attendance = 9,
    GooglePlay = 10,
};

class MainScene : public BaseScene {
public:
    static constexpr const char* TAG = "MainScene";
    static constexpr float kReportPeriod = 60.0f;
    static constexpr engine::Vector2 kAideRootOnClose{325, 125};

    // Registers the scene of kind Main and the lobby's own window prefabs.
    static void Register();
    static void Build(engine::Scene& scene);

    SceneKind GetSceneKind() const override { return SceneKind::Main; }
    void Show(Callback completed) override;
    engine::Routine DoClose(SceneKind nextScene, Callback completed) override;
    engine::Routine DoTutorial() override;
    engine::Routine DoShow();

    void OnClick_MainMenu_Battle();
    void OnClick_MainMenu_Hero();
    void OnClick_MainMenu_Fleet();
    void OnClick_MainMenu_Island();
    void OnClick_MainMenu_Gremlin();
    void OnClick_MainMenu_Recurit();
    void OnClick_MainMenu_Science();
    void OnClick_MainMenu_Preset();
    void OnClick_MainMenu_SpecialWar();
    void OnClickSubMenu(MainMeneSubKind subMenuKind);

    void OpenEventWindow();
    void OpenNoticeWindow(Callback completed);
    void OpenMissionWindow();
    void OpenInventoryWindow();
    void OpenMailWindow();
    void OpenFriendWindow();
    void OpenDailyComplexWindow(bool skipRequest, Callback completed);
    void OpenGooglePlayWindow(Callback completed);
    void OpenWarRaceResult(std::shared_ptr<Player::PlayerWarRaceResult::Reward> reward, Callback completed);
    void OpenWarRaceOfflineReport(Callback completed);

    void Request_Drop_Event_List(std::function<void(std::vector<Player::PlayerDropEvent::InfoPtr>*)> completed);
    void Request_Event_MultiQuery(std::function<void(bool)> completed);
    void Request_WarRace_OffLineReport(std::function<void(bool)> completed);
    void Request_WarRace_MapInfo(Callback completed);
    void Request_Event_MonthlyAttendanceList(std::function<void(bool)> completed);
    void Request_SubScriptionInfoList(std::function<void(bool)> completed);

    // Presents one monthly-attendance reward: its hero card, its gremlin card, its items and then its
    // resources, each waiting until its window has closed; an empty part is skipped.
    engine::Routine DoAttendanceRewards(Player::PlayerMonthlyAttendance::MonthReward reward);
    // One reward tile per resource, the reward's resource id read as the item whose icon it uses.
    static DialogConfirmItemList AttendanceMakeRes(const std::vector<Player::PlayerMonthlyAttendance::Resource>& resources);
    // The item a monthly reward's resource id stands for; 0 for an id that has none.
    static int AttendanceResItemId(int resId);

    static bool Check_EventMonthlyAttendance();
    static bool Check_NewAttendance();
    static bool Check_NormalSubscribe();
    static bool Check_AdvancedSubscribe();

    // The race-war board.
    void UpdateReport();
    void Request_WarRaceCurrrentStatus();
    void UpdateSec();
    void UpdateInfoSchedule(const std::shared_ptr<Player::PlayerWarRace::InfoSchedule>& schedule);
    void OnClick_Report();

    // The event booster icon.
    engine::Routine DoCheck_Buff();
    void DoClear_Buff();

    engine::Transform* GetContentTrans() const;
    engine::RectTransform* AideRoot() const { return m_aideRoot.Get(); }
    MainMenuSubOwnTop* GetMenuSubOwnTop() const { return m_mainMenuTop.Get(); }
    MainMenuMainOwn* GetMenuMainOwn() const { return m_mainMenuOwn.Get(); }
    MainMenuSubOwn* GetMenuSubOwn() const { return m_subMenuOwn.Get(); }
    WarRaceInfoBoardSimple* WarRaceInfo() const { return m_warRaceInfo.Get(); }
    AdvertisementPopupWindow* AdPopupWindow() const { return m_adPopupWindow.Get(); }
    engine::RectTransform* BuffTransform() const { return m_buffTransform.Get(); }
    // Whether the entry sequence has shown the menus and released the click lock on this visit.
    bool IsMenuShown() const { return m_menuShown; }
    // Whether the entry sequence (checks and tutorial gate) has run to its end on this visit.
    bool IsEntryDone() const { return m_entryDone; }

    // Scene data.
    engine::Ref<MainMenuSubOwnTop> m_mainMenuTop;
    engine::Ref<MainMenuMainOwn> m_mainMenuOwn;
    engine::Ref<MainMenuSubOwn> m_subMenuOwn;
    engine::Ref<WarRaceInfoBoardSimple> m_warRaceInfo;
    engine::Ref<engine::RectTransform> m_contentTrans;
    engine::Ref<engine::RectTransform> m_aideRoot;
    engine::Ref<engine::RectTransform> m_popupRoot;
    std::string m_refNoticeWindow = "NoticeWindow";
    std::string m_refMailWindow = "MailWindow";
    std::string m_refMissionWindow = "MissionWindow";
    std::string m_refInvenWindow = "InvenWindow";
    std::string m_refFriendWindow = "FriendWindow";
    std::string m_refDailyComplexWindow = "DailyComplexWindow";
    std::string m_refBattleReport = "BattleReportPopup";
    std::string m_refWarRaceResultWindow = "WarRaceResultWindow";
    std::string m_refGooglePlayWindow = "GooglePlayWindow";
    std::string m_refDropEventWindow = "DropEventWindow";
    engine::Ref<AdvertisementPopupWindow> m_adPopupWindow;
    engine::Ref<AdvertisementBannerWindow> m_adBannerWindow;
    engine::Ref<engine::RectTransform> m_buffTransform;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    // Sets the window up and shows it; returns false when the window is not the kind the opener needs.
    using Setup = std::function<bool(BaseWindow&)>;
    // Instantiates the window of `address` under the popup root and runs `setup` (without one: shows it);
    // on its close `followUp` runs and the instance is released (`followUpFirst`: before the release). A
    // window that fails to load or to set up runs `failed`.
    void OpenWindow(std::string address, Setup setup, Callback followUp, bool followUpFirst, Callback failed);
    engine::Routine DoOpenWindow(std::string address, Setup setup, Callback followUp, bool followUpFirst, Callback failed);
    // Waits while the shared popup (card or dialog) is shown.
    static engine::Routine DoWaitWhileShown(const PopupHandle popup);
    void ChangeScene(SceneKind kind);
    void OnClick_MainMenu(SceneKind kind);
    engine::Routine DoStart();
    engine::Routine DoCheck_ToastComplete();
    engine::Routine DoCheck_Notices();
    engine::Routine DoCheck_DailyComplex();
    engine::Routine DoCheck_WarRaceResult();
    engine::Routine DoCheck_WarRaceOfflineReport();
    engine::Routine DoCheck_Advertisement();
    engine::Routine DoTutorialGate();
    // Runs `open` with a completion callback and waits until it has run.
    engine::Routine DoOpenAndWait(std::function<void(Callback)> open);

    bool m_init = false;
    bool m_isReturnedAide = false;
    bool m_menuShown = false;
    bool m_entryDone = false;
};

} // namespace Norvik::Lobby
