#include "lobby/MainScene.h"

#include "lobby/AdvertisementBannerWindow.h"
#include "lobby/AdvertisementPopupWindow.h"
#include "lobby/BattleReportPopup.h"
#include "lobby/BuffIcon.h"
#include "lobby/ILobbyWindows.h"
#include "lobby/MainMenu.h"
#include "lobby/MyInfoAccountInfo.h"
#include "lobby/GooglePlayWindow.h"
#include "lobby/NoticeWindow.h"
#include "lobby/WarRaceInfoBoardSimple.h"

#include "core/BackButtonStack.h"
#include "core/GameCommon.h"
#include "core/GameConstant.h"
#include "core/GameContentLocker.h"
#include "core/GameController.h"
#include "core/GameStatus.h"
#include "core/PlayerUtil.h"
#include "core/SceneLoader.h"
#include "core/SceneNavigator.h"
#include "core/ScreenTransition.h"
#include "core/SoundPlayers.h"
#include "core/StatusBarRoom.h"
#include "data/InfoTermTable.h"
#include "hero/AideSingle.h"
#include "network/HttpStatusCode.h"
#include "network/actions/HttpActionEvent.h"
#include "network/actions/HttpActionFriend.h"
#include "network/actions/HttpActionInventory.h"
#include "network/actions/HttpActionWarRace.h"
#include "player/PlayerAlertStores.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerEmpireBuff.h"
#include "player/PlayerEmpireInfoDto.h"
#include "player/PlayerInventory.h"
#include "player/PlayerMissionMain.h"
#include "player/PlayerMonthlyAttendance.h"
#include "player/PlayerNotice.h"
#include "player/PlayerSelect.h"
#include "player/PlayerShare.h"
#include "player/PlayerSubscribe.h"
#include "player/PlayerTitle.h"
#include "start/GameAnalytics.h"
#include "tutorial/ITutorialManager.h"
#include "tutorial/TutorialLinkFromScene.h"
#include "popups/ShareWindows.h"
#include "ui/BaseWindow.h"
#include "ui/DialogConfirm.h"
#include "ui/ToastMessageBox.h"
#include "ui/ToastMessageComplete.h"
#include "ui/WaitingSingle.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/input/Camera.h"
#include "engine/ui/Canvas.h"

namespace Norvik::Lobby {

namespace {

engine::Log& Log() {
    static engine::Log log(MainScene::TAG);
    return log;
}

template <class TCall, class... A>
std::shared_ptr<TCall> MakeCall(engine::Behaviour* owner, A&&... args) {
    return std::make_shared<TCall>(engine::Ref<engine::Behaviour>(owner), std::forward<A>(args)...);
}

// Sends a call whose outcome is all its caller hears: true on success, false on failure, no message.
template <class TCall>
void RequestOutcome(engine::Behaviour* owner, std::function<void(bool)> completed) {
    auto call = MakeCall<TCall>(owner);
    auto shared = std::make_shared<std::function<void(bool)>>(std::move(completed));
    call->OnCompleted(
        [shared](const Network::HttpResponse&) {
            if (*shared) (*shared)(true);
        },
        [shared](Network::HttpStatusCode) {
            if (*shared) (*shared)(false);
        });
    call->RequestAsync();
}

engine::GameObject& MakeLayer(engine::Scene& scene, const char* name, engine::GameObject& parent) {
    auto& go = scene.CreateUIObject(name, &parent);
    auto* rt = go.rectTransform();
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->sizeDelta = {0, 0};
    return go;
}

} // namespace

// ---- Building ----

void MainScene::Register() {
    SceneLoader::RegisterScene(SceneKind::Main, &MainScene::Build);
    engine::PrefabRegistry::Register(NoticeWindow::kPrefabAddress, &NoticeWindow::Build);
    engine::PrefabRegistry::Register(BattleReportPopup::kPrefabAddress, &BattleReportPopup::Build);
    engine::PrefabRegistry::Register(GooglePlayWindow::kPrefabAddress, &GooglePlayWindow::Build);
}

void MainScene::Build(engine::Scene& scene) {
    auto& canvasGo = scene.CreateUIObject("Canvas");
    canvasGo.AddComponent<engine::Canvas>().SetSortingOrder(-10);
    auto& rootGo = scene.CreateObject("MainScene");
    // The backdrop (the persistent scene's lobby layers) is drawn through the lobby's own camera.
    auto& cameraGo = scene.CreateObject("LobbyCamera");
    cameraGo.SetTag("MainCamera");
    cameraGo.transform().SetPosition({0, 0, -10});
    cameraGo.AddComponent<engine::Camera>().SetOrthographicSize(5.0f);
    auto& content = MakeLayer(scene, "Content", canvasGo);
    auto& aideRoot = scene.CreateUIObject("AideRoot", &content);
    aideRoot.rectTransform()->SetAnchoredPosition({-520, -60});

    const auto menus = BuildMainMenus(scene, content);
    auto& board = WarRaceInfoBoardSimple::Build(scene, content);
    auto& banner = AdvertisementBannerWindow::Build(scene, content);
    auto& buffs = scene.CreateUIObject("BuffRoot", &content);
    buffs.rectTransform()->SetAnchoredPosition({-700, 330});
    auto& popupRoot = MakeLayer(scene, "PopupRoot", canvasGo);
    FitBelowStatusBar(popupRoot);
    auto& adPopup = AdvertisementPopupWindow::Build(scene, popupRoot);
    // The profile windows hang under their holder, which the status bar's profile button finds by its
    // tag while the lobby is the active scene.
    // They lie above the status bar, like every window the profile opens.
    auto& profileCanvas = scene.CreateUIObject("ProfileCanvas");
    profileCanvas.AddComponent<engine::Canvas>().SetSortingOrder(100);
    engine::AssetSystem::Get().Instantiate(MyInfoAccountInfo::TAG, &profileCanvas);

    auto& lobby = rootGo.AddComponent<MainScene>();
    lobby.m_tutorialLink = &rootGo.AddComponent<TutorialLinkFromScene>();
    lobby.m_contentTrans = content.rectTransform();
    lobby.m_aideRoot = aideRoot.rectTransform();
    lobby.m_popupRoot = popupRoot.rectTransform();
    lobby.m_mainMenuTop = menus.top;
    lobby.m_mainMenuOwn = menus.main;
    lobby.m_subMenuOwn = menus.sub;
    lobby.m_warRaceInfo = &board;
    lobby.m_adPopupWindow = &adPopup;
    lobby.m_adBannerWindow = &banner;
    lobby.m_buffTransform = buffs.rectTransform();
    adPopup.m_mainScene = &lobby;
    banner.m_mainScene = &lobby;
}

// ---- Start-up ----

void MainScene::Awake() {
    if (auto* common = GameCommon::Instance())
        if (auto* bar = common->GetGameStatus()) bar->SetInteractable(false);
}

void MainScene::OnEnable() {
    engine::Ref<MainScene> self(this);
    InvokeRepeating("UpdateReport", [self] {
        if (auto* me = self.Get()) me->UpdateReport();
    }, 0.0f, kReportPeriod);
    InvokeRepeating("UpdateSec", [self] {
        if (auto* me = self.Get()) me->UpdateSec();
    }, 1.0f, 1.0f);
}

void MainScene::Start() {
    engine::Ref<MainScene> self(this);
    Player::PlayerWarRace::Instance().RxInfoSchedule().Subscribe([self](const std::shared_ptr<Player::PlayerWarRace::InfoSchedule>& schedule) {
        auto* me = self.Get();
        if (me && schedule) me->UpdateInfoSchedule(schedule);
    }).AddTo(*this);
    if (auto* navigator = SceneNavigator::Instance()) navigator->Clear();

    if (auto* main = m_mainMenuOwn.Get()) {
        const std::pair<MainMenuMainOne*, void (MainScene::*)()> bindings[] = {
            {main->BattleOne(), &MainScene::OnClick_MainMenu_Battle},   {main->HeroOne(), &MainScene::OnClick_MainMenu_Hero},
            {main->FleetOne(), &MainScene::OnClick_MainMenu_Fleet},     {main->IslandOne(), &MainScene::OnClick_MainMenu_Island},
            {main->GremlinOne(), &MainScene::OnClick_MainMenu_Gremlin}, {main->HeroHireOne(), &MainScene::OnClick_MainMenu_Recurit},
            {main->ScienceOne(), &MainScene::OnClick_MainMenu_Science}, {main->PresetOne(), &MainScene::OnClick_MainMenu_Preset},
        };
        for (auto [one, handler] : bindings) {
            if (!one || !one->Button()) continue;
            one->Button()->onClick.Subscribe([self, handler = handler] {
                if (auto* me = self.Get()) (me->*handler)();
            }).AddTo(*this);
        }
    }
    if (auto* sub = m_subMenuOwn.Get()) {
        const std::pair<MainMenuSubOne*, MainMeneSubKind> bindings[] = {
            {sub->m_event.Get(), MainMeneSubKind::Event},       {sub->m_notice.Get(), MainMeneSubKind::Notice},
            {sub->m_mission.Get(), MainMeneSubKind::Mission},   {sub->m_inventory.Get(), MainMeneSubKind::Inventory},
            {sub->m_mail.Get(), MainMeneSubKind::Mail},         {sub->m_friend.Get(), MainMeneSubKind::Friend},
            {sub->m_attendance.Get(), MainMeneSubKind::Attendance}, {sub->m_googlePlay.Get(), MainMeneSubKind::GooglePlay},
        };
        for (auto [one, kind] : bindings) {
            if (!one || !one->Button()) continue;
            one->Button()->onClick.Subscribe([self, kind = kind] {
                if (auto* me = self.Get()) me->OnClickSubMenu(kind);
            }).AddTo(*this);
        }
    }
    if (auto* board = m_warRaceInfo.Get(); board && board->ReportButton()) {
        board->ReportButton()->onClick.Subscribe([self] {
            if (auto* me = self.Get()) me->OnClick_Report();
        }).AddTo(*this);
    }

    MakeCall<Network::HttpAction_Event_MainCall>(this)->RequestAsyncOnce();
    MakeCall<Network::HttpAction_Friend_InfoList>(this)->RequestAsyncOnce();
    if (auto* analytics = GameAnalytics::Instance()) analytics->SetCustom("scene", "lobby");
    StartRoutine(DoStart());
}

engine::Routine MainScene::DoStart() {
    auto loaded = std::make_shared<bool>(false);
    engine::Ref<MainScene> self(this);
    const auto* empire = Player::PlayerEmpire::Instance();
    const int side = empire && empire->GetInfo() ? Player::PlayerEmpireInfoDto(empire->GetInfo()).GetSide() : 1;
    Hero::AideSingle::Load(static_cast<EmpireSideKind>(side), m_aideRoot.Get(), [self, loaded] {
        *loaded = true;
        auto* me = self.Get();
        auto* aide = Hero::AideSingle::Current();
        if (!me || !aide || !me->m_aideRoot.Get()) return;
        aide->transform().SetParent(me->m_aideRoot.Get(), false);
        aide->transform().SetLocalPosition({0, 0, 0});
        aide->SetAnchoredPosition({0, 0, 0});
        aide->SetLocalScale({1, 1, 1});
        me->m_isReturnedAide = false;
    }, false);
    {
        auto wait = engine::Until([loaded] { return *loaded; });
        co_await wait;
    }
    ScreenTransition::Hide({});
    Show({});
}

void MainScene::Show(Callback completed) {
    BaseScene::Show(std::move(completed));
    BgmManager::Play(BgmKind::bgm_menu, true);
    if (!m_init) {
        Init({});
        m_init = true;
    }
    if (auto* main = m_mainMenuOwn.Get())
        if (auto* gremlin = main->GremlinOne()) gremlin->LockVisible(GameContentLocker::LockLevelIsGremlin());
    StartRoutine(DoShow());
}

// ---- The entry sequence ----

engine::Routine MainScene::DoShow() {
    m_entryDone = false;
    if (auto* top = m_mainMenuTop.Get()) top->Show();
    if (auto* main = m_mainMenuOwn.Get()) main->Show({}, true);
    if (auto* sub = m_subMenuOwn.Get()) sub->Show();
    {
        engine::Ref<MainScene> self(this);
        auto animating = engine::While([self] {
            auto* me = self.Get();
            if (!me) return false;
            const auto* top = me->m_mainMenuTop.Get();
            const auto* sub = me->m_subMenuOwn.Get();
            return (top && top->IsAnimating()) || (sub && sub->IsAnimating());
        });
        co_await animating;
    }

    if (auto* controller = GameController::Instance()) {
        controller->EnableButtonClicksByForce();
        controller->EnableBackButton();
    }
    if (auto* common = GameCommon::Instance()) {
        if (auto* bar = common->GetGameStatus()) {
            bar->ShowNavi();
            bar->SetInteractable(true);
        }
    }
    m_menuShown = true;
    Log().Info("lobby scene active");

    const auto* tutorial = TutorialManagerLink::Get();
    if (!tutorial || !tutorial->IsActive()) {
        std::vector<engine::Routine (MainScene::*)()> checks = {
            &MainScene::DoCheck_ToastComplete, &MainScene::DoCheck_Notices,      &MainScene::DoCheck_DailyComplex,
            &MainScene::DoCheck_WarRaceResult, &MainScene::DoCheck_WarRaceOfflineReport, &MainScene::DoCheck_Advertisement,
            &MainScene::DoCheck_Buff,
        };
        for (auto check : checks) {
            engine::Routine step = (this->*check)();
            co_await std::move(step);
        }
    }
    {
        // Also on the tutorial's road: the lobby shows itself while the scene change that brought it
        // here is still unloading the last scene, and that unload must not switch a running tutorial off.
        auto loading = engine::While([] {
            auto* loader = SceneLoader::Instance();
            return loader && loader->IsLoading();
        });
        co_await loading;
    }
    {
        engine::Routine gate = DoTutorialGate();
        co_await std::move(gate);
    }
    m_entryDone = true;
}

engine::Routine MainScene::DoTutorialGate() {
    auto* tutorial = TutorialManagerLink::Get();
    if (!tutorial) co_return;
    const auto* stack = BackButtonStack::Instance();
    const auto* loader = SceneLoader::Instance();
    if (tutorial->IsRewardedAll() || (stack && !stack->IsEmpty()) || (loader && loader->IsLoading())) {
        tutorial->SetActive(false);
        co_return;
    }
    tutorial->SetActive(true);
    engine::Routine play = DoTutorial();
    co_await std::move(play);
}

engine::Routine MainScene::DoTutorial() {
    auto* tutorial = TutorialManagerLink::Get();
    if (!tutorial) co_return;
    tutorial->SetLink(m_tutorialLink.Get());
    for (const auto& ids : tutorial->GetSeqIdsWithNotReceivedRewards()) {
        for (const std::int64_t id : ids) {
            engine::Routine reward = tutorial->DoReward(id);
            co_await std::move(reward);
            tutorial = TutorialManagerLink::Get();
            if (!tutorial) co_return;
        }
    }
    if (!tutorial->IsFirst()) {
        if (tutorial->IsPlayable()) tutorial->PlayOnPlayable();
        else tutorial->SetActive(false);
        co_return;
    }
    if (!tutorial->IsFirstSeqPlayable()) {
        tutorial->SetActive(false);
        co_return;
    }
    {
        engine::Routine welcome = tutorial->DoPlayWelcome();
        co_await std::move(welcome);
    }
    if (auto* manager = TutorialManagerLink::Get()) manager->PlayFirstSeq();
}

engine::Routine MainScene::DoOpenAndWait(std::function<void(Callback)> open) {
    auto closed = std::make_shared<bool>(false);
    open([closed] { *closed = true; });
    auto wait = engine::Until([closed] { return *closed; });
    co_await wait;
}

engine::Routine MainScene::DoCheck_ToastComplete() {
    auto* banner = ToastMessageComplete::Instance();
    auto& missions = Player::PlayerAlertMission::Instance();
    for (const auto& item : missions.GetToastItems().second) {
        std::shared_ptr<Player::PlayerMissionInfo> mission;
        if (!banner || !Player::PlayerMissionUtil::FindInfo(item.category, item.id, mission) || !mission) continue;
        banner->Show(*mission);
        auto running = engine::While([] {
            auto* b = ToastMessageComplete::Instance();
            return b && b->IsRunning();
        });
        co_await running;
        Player::PlayerAlertMission::Instance().SetToast(item.id, false);
    }
    Player::PlayerAlertMission::Instance().Save();

    auto& titles = Player::PlayerAlertTitle::Instance();
    for (const auto& item : titles.GetToastItems().second) {
        Player::PlayerTitle::InfoPtr title;
        banner = ToastMessageComplete::Instance();
        if (!banner || !Player::PlayerTitle::Instance().FindInfoByTypeFromId(item.id, title) || !title) continue;
        banner->Show(*title);
        auto running = engine::While([] {
            auto* b = ToastMessageComplete::Instance();
            return b && b->IsRunning();
        });
        co_await running;
        Player::PlayerAlertTitle::Instance().SetToast(item.id, false);
    }
    Player::PlayerAlertTitle::Instance().Save();
}

engine::Routine MainScene::DoCheck_Notices() {
    if (Player::PlayerNotice::Instance().IsNotSeeingForDay()) co_return;
    engine::Ref<MainScene> self(this);
    engine::Routine open = DoOpenAndWait([self](Callback closed) {
        if (auto* me = self.Get()) me->OpenNoticeWindow(std::move(closed));
    });
    co_await std::move(open);
}

engine::Routine MainScene::DoCheck_DailyComplex() {
    auto outcome = std::make_shared<int>(0);   // 0 waiting, 1 success, 2 failure
    Request_Event_MultiQuery([outcome](bool ok) { *outcome = ok ? 1 : 2; });
    {
        auto wait = engine::Until([outcome] { return *outcome != 0; });
        co_await wait;
    }
    if (*outcome != 1) co_return;
    if (!Check_EventMonthlyAttendance() && !Check_NormalSubscribe() && !Check_AdvancedSubscribe() && !Check_NewAttendance()) co_return;
    engine::Ref<MainScene> self(this);
    engine::Routine open = DoOpenAndWait([self](Callback closed) {
        if (auto* me = self.Get()) me->OpenDailyComplexWindow(true, std::move(closed));
    });
    co_await std::move(open);
}

engine::Routine MainScene::DoCheck_WarRaceResult() {
    auto outcome = std::make_shared<int>(0);
    auto call = MakeCall<Network::HttpAction_WarRace_MapInfo>(this);
    call->OnCompleted([outcome](const Network::HttpResponse&) { *outcome = 1; }, [outcome](Network::HttpStatusCode) { *outcome = 2; });
    call->RequestAsync();
    {
        auto wait = engine::Until([outcome] { return *outcome != 0; });
        co_await wait;
    }
    if (*outcome != 1) co_return;
    auto reward = Player::PlayerWarRaceResult::Instance().RxInfoElement().Value();
    if (!reward || reward->round <= 0) co_return;
    engine::Ref<MainScene> self(this);
    engine::Routine open = DoOpenAndWait([self, reward](Callback closed) {
        if (auto* me = self.Get()) me->OpenWarRaceResult(reward, std::move(closed));
    });
    co_await std::move(open);
}

engine::Routine MainScene::DoCheck_WarRaceOfflineReport() {
    auto outcome = std::make_shared<int>(0);
    Request_WarRace_OffLineReport([outcome](bool ok) { *outcome = ok ? 1 : 2; });
    {
        auto wait = engine::Until([outcome] { return *outcome != 0; });
        co_await wait;
    }
    if (*outcome != 1) co_return;
    auto& race = Player::PlayerWarRace::Instance();
    if (!race.IsRecentlyDate()) co_return;
    if (race.OfflineReportList().empty()) co_return;
    engine::Ref<MainScene> self(this);
    engine::Routine open = DoOpenAndWait([self](Callback closed) {
        if (auto* me = self.Get()) me->OpenWarRaceOfflineReport(std::move(closed));
    });
    co_await std::move(open);
}

engine::Routine MainScene::DoCheck_Advertisement() {
    auto* popup = m_adPopupWindow.Get();
    if (!popup || !popup->Init()) co_return;
    popup->Show();
    engine::Ref<AdvertisementPopupWindow> window(popup);
    auto active = engine::While([window] {
        auto* w = window.Get();
        return w && w->IsActive();
    });
    co_await active;
}

// ---- Daily-hub conditions ----

bool MainScene::Check_EventMonthlyAttendance() {
    const auto& store = Player::PlayerMonthlyAttendance::Instance();
    return store.Count() > 0 && !store.LastAttendance.already;
}

bool MainScene::Check_NewAttendance() {
    const auto& store = Player::PlayerWeeklyAttendance::Instance();
    return store.Count() > 0 && !store.LastAttendance.already;
}

bool MainScene::Check_NormalSubscribe() {
    const auto& store = Player::PlayerNormalSubscribe::Instance();
    return !store.LatestDate.already && (store.TodayReward.status == Player::kTodayRewardGranted || store.TodayReward.status == Player::kTodayRewardToMailbox);
}

bool MainScene::Check_AdvancedSubscribe() {
    const auto& store = Player::PlayerAdvancedSubscribe::Instance();
    return !store.LatestDate.already && (store.TodayReward.status == Player::kTodayRewardGranted || store.TodayReward.status == Player::kTodayRewardToMailbox);
}

// ---- Requests ----

void MainScene::Request_Drop_Event_List(std::function<void(std::vector<Player::PlayerDropEvent::InfoPtr>*)> completed) {
    auto call = MakeCall<Network::HttpAction_DropEvent_InfoList>(this);
    auto shared = std::make_shared<decltype(completed)>(std::move(completed));
    call->OnCompleted(
        [shared](const Network::HttpResponse&) {
            if (*shared) (*shared)(&Player::PlayerDropEvent::Instance().GetInfoList());
        },
        [shared](Network::HttpStatusCode) {
            if (*shared) (*shared)(nullptr);
        });
    call->RequestAsync();
}

void MainScene::Request_Event_MultiQuery(std::function<void(bool)> completed) {
    RequestOutcome<Network::HttpAction_Event_MultiQuery>(this, std::move(completed));
}

void MainScene::Request_WarRace_OffLineReport(std::function<void(bool)> completed) {
    auto call = MakeCall<Network::HttpAction_WarRace_OffLineReport>(this);
    auto shared = std::make_shared<decltype(completed)>(std::move(completed));
    call->OnCompleted(
        [shared](const Network::HttpResponse&) {
            if (*shared) (*shared)(true);
        },
        [shared](Network::HttpStatusCode status) {
            ToastMessageBox::PutFailed(Network::HttpStatusUtil::ToStr(status));
            if (*shared) (*shared)(false);
        });
    call->RequestAsync();
}

void MainScene::Request_WarRace_MapInfo(Callback completed) {
    auto call = MakeCall<Network::HttpAction_WarRace_MapInfo>(this);
    auto shared = std::make_shared<Callback>(std::move(completed));
    call->OnCompleted(
        [shared](const Network::HttpResponse&) {
            if (*shared) (*shared)();
        },
        [shared](Network::HttpStatusCode status) {
            ToastMessageBox::PutFailed(Network::HttpStatusUtil::ToStr(status));
            if (*shared) (*shared)();
        });
    call->RequestAsync();
}

void MainScene::Request_Event_MonthlyAttendanceList(std::function<void(bool)> completed) {
    RequestOutcome<Network::HttpAction_Event_MonthlyAttendanceList>(this, std::move(completed));
}

void MainScene::Request_SubScriptionInfoList(std::function<void(bool)> completed) {
    RequestOutcome<Network::HttpAction_Event_SubscriptionInfoList>(this, std::move(completed));
}

// ---- Attendance rewards ----

int MainScene::AttendanceResItemId(int resId) {
    switch (resId) {
    case 1: return GameConstant::ITEM_ID_GOLD;
    case 2: return GameConstant::ITEM_ID_MINERAL;
    case 3: return GameConstant::ITEM_ID_DIAMOND;
    case 4: return GameConstant::ITEM_ID_RARE_Fyrite;
    case 5: return GameConstant::ITEM_ID_RARE_Crimsonite;
    case 6: return GameConstant::ITEM_ID_RARE_Razulite;
    case 7: return GameConstant::ITEM_ID_SOUL_LIGHT;
    case 11:
    case 12:
    case 13:
    case 14: return resId;
    default: return 0;
    }
}

DialogConfirmItemList MainScene::AttendanceMakeRes(const std::vector<Player::PlayerMonthlyAttendance::Resource>& resources) {
    DialogConfirmItemList tiles;
    for (const auto& resource : resources)
        tiles.push_back(DialogConfirmItemFactory::CreateRewardResource(AttendanceResItemId(resource.res_id), resource.res_cnt));
    return tiles;
}

engine::Routine MainScene::DoWaitWhileShown(const PopupHandle popup) {
    auto shown = engine::While([popup] { return popup.IsShow(); });
    co_await shown;
}

engine::Routine MainScene::DoAttendanceRewards(Player::PlayerMonthlyAttendance::MonthReward reward) {
    const auto& list = reward.reward_list;
    const std::string title = InfoTermTable::GetValue("popup_mission_reward");
    auto* common = GameCommon::Instance();
    if (!common) co_return;

    if (!list.hero.empty()) {
        auto* card = common->GetShareHeroWindow().Get<Popups::ShareHeroWindow>();
        if (const auto hero = PlayerUtil::GetSpecialHero(list.hero.front().specialhero_id); hero && card) {
            card->SetInfo(Player::PlayerShareHeroInfo::Create(*hero), title);
            card->Show({}, true);
            engine::Routine wait = DoWaitWhileShown(common->GetShareHeroWindow());
            co_await std::move(wait);
        }
    }
    common = GameCommon::Instance();
    if (!common) co_return;
    if (!list.gremlin.empty()) {
        auto* card = common->GetShareGremlinWindow().Get<Popups::ShareGremlinWindow>();
        if (const auto gremlin = PlayerUtil::GetSpecialGremlin(list.gremlin.front().specialgremlin_id); gremlin && card) {
            card->SetInfo(Player::PlayerShareGremlinInfo::Create(*gremlin), title);
            card->Show({}, true);
            engine::Routine wait = DoWaitWhileShown(common->GetShareGremlinWindow());
            co_await std::move(wait);
        }
    }

    // The two lists share the confirm dialog: items, then resources.
    DialogConfirmItemList items;
    for (const auto& item : list.item) {
        items.push_back(DialogConfirmItemFactory::CreateRewardItem(item.item_id, item.item_cnt));
        Player::PlayerInventory::Instance().AddItemCount(item.item_id, item.item_cnt);
    }
    const std::vector<DialogConfirmItemList> dialogs = {std::move(items), AttendanceMakeRes(list.resource)};
    for (const auto& tiles : dialogs) {
        if (tiles.empty()) continue;
        common = GameCommon::Instance();
        auto* dialog = common ? common->GetDlgConfirm().Get<DialogConfirm>() : nullptr;
        if (!dialog) co_return;
        dialog->SetViewMode(ViewMode::ConfirmReward);
        dialog->SetTitle(title);
        dialog->SetSubTitle(std::string());
        dialog->SetRewardList(tiles);
        dialog->Show(BoxButton::OK);
        dialog->RewardSfxEffect();
        engine::Routine wait = DoWaitWhileShown(common->GetDlgConfirm());
        co_await std::move(wait);
    }
}

// ---- Menus ----

void MainScene::ChangeScene(SceneKind kind) {
    if (auto* controller = GameController::Instance()) controller->ChangeSceneAsync(*this, kind);
}

void MainScene::OnClick_MainMenu(SceneKind kind) {
    SfxManager::Play(SfxKind::ui_btn_lobby_main);
    ChangeScene(kind);
}

void MainScene::OnClick_MainMenu_Battle() { OnClick_MainMenu(SceneKind::WarSelect); }
void MainScene::OnClick_MainMenu_Hero() { OnClick_MainMenu(SceneKind::Hero); }
void MainScene::OnClick_MainMenu_Fleet() { OnClick_MainMenu(SceneKind::Fleet); }
void MainScene::OnClick_MainMenu_Island() { OnClick_MainMenu(SceneKind::Island); }
void MainScene::OnClick_MainMenu_Gremlin() { OnClick_MainMenu(SceneKind::Gremlin); }
void MainScene::OnClick_MainMenu_Science() { OnClick_MainMenu(SceneKind::Science); }
void MainScene::OnClick_MainMenu_Preset() { OnClick_MainMenu(SceneKind::FleetPreset); }
void MainScene::OnClick_MainMenu_SpecialWar() { SfxManager::Play(SfxKind::ui_btn_lobby_main); }

void MainScene::OnClick_MainMenu_Recurit() {
    if (auto* common = GameCommon::Instance())
        if (auto* waiting = dynamic_cast<WaitingSingle*>(common->GetWaiting())) waiting->Show({0, 0, 0});
    OnClick_MainMenu(SceneKind::HeroRecruit);
}

void MainScene::OnClickSubMenu(MainMeneSubKind subMenuKind) {
    SfxManager::Play(SfxKind::ui_btn_lobby_sub);
    switch (subMenuKind) {
    case MainMeneSubKind::Event: OpenEventWindow(); break;
    case MainMeneSubKind::Notice: OpenNoticeWindow({}); break;
    case MainMeneSubKind::Mission: OpenMissionWindow(); break;
    case MainMeneSubKind::Inventory: OpenInventoryWindow(); break;
    case MainMeneSubKind::Mail: OpenMailWindow(); break;
    case MainMeneSubKind::Friend: OpenFriendWindow(); break;
    case MainMeneSubKind::Attendance: OpenDailyComplexWindow(false, {}); break;
    case MainMeneSubKind::GooglePlay: OpenGooglePlayWindow({}); break;
    default: break;
    }
}

// ---- Windows ----

void MainScene::OpenWindow(std::string address, Setup setup, Callback followUp, bool followUpFirst, Callback failed) {
    StartRoutine(DoOpenWindow(std::move(address), std::move(setup), std::move(followUp), followUpFirst, std::move(failed)));
}

engine::Routine MainScene::DoOpenWindow(std::string address, Setup setup, Callback followUp, bool followUpFirst, Callback failed) {
    auto* popupRoot = m_popupRoot.Get();
    auto handle = engine::AssetSystem::Get().InstantiateAsync(address, popupRoot ? &popupRoot->gameObject() : nullptr);
    co_await handle;
    engine::GameObject* go = handle.Succeeded() ? handle.Result() : nullptr;
    BaseWindow* window = go ? go->GetComponent<BaseWindow>() : nullptr;
    if (!window) {
        // A window no subsystem has built yet: nothing is shown and a waiting check goes on.
        Log().Warn("window {} is not available", address);
        if (go) engine::AssetSystem::Get().ReleaseInstance(go);
        if (failed) failed();
        co_return;
    }
    window->SetParent(m_popupRoot.Get(), true, true, true, true);
    if (!setup) window->Show({}, true);
    else if (!setup(*window)) {
        Log().Warn("window {} is not the window the lobby opens there", address);
        engine::AssetSystem::Get().ReleaseInstance(go);
        if (failed) failed();
        co_return;
    }
    engine::Ref<engine::GameObject> instance(go);
    window->onClosed = [instance, followUp = std::move(followUp), followUpFirst] {
        if (followUpFirst && followUp) followUp();
        if (auto* g = instance.Get()) engine::AssetSystem::Get().ReleaseInstance(g);
        if (!followUpFirst && followUp) followUp();
    };
}

void MainScene::OpenEventWindow() {
    engine::Ref<MainScene> self(this);
    Request_Drop_Event_List([self](std::vector<Player::PlayerDropEvent::InfoPtr>* list) {
        auto* me = self.Get();
        if (!me) return;
        if (!list) {
            ToastMessageBox::PutFailed(InfoTermTable::GetValue("toast_recruit_event_off"));
            return;
        }
        me->OpenWindow(me->m_refDropEventWindow, [list = *list](BaseWindow& window) {
            auto* events = dynamic_cast<IDropEventWindow*>(&window);
            if (!events) return false;
            events->SetInfoList(list);
            window.Show({}, true);
            return true;
        }, {}, false, {});
    });
}

void MainScene::OpenNoticeWindow(Callback completed) { OpenWindow(m_refNoticeWindow, {}, completed, true, completed); }

void MainScene::OpenMissionWindow() {
    engine::Ref<MainScene> self(this);
    OpenWindow(m_refMissionWindow, {}, [self] {
        if (auto* me = self.Get(); me && me->m_subMenuOwn.Get()) me->m_subMenuOwn->UpdateAlertMission();
    }, false, {});
}

void MainScene::OpenInventoryWindow() {
    engine::Ref<MainScene> self(this);
    OpenWindow(m_refInvenWindow, {}, [self] {
        auto& select = Player::PlayerSelect::Instance();
        const SceneKind next = select.Inven_GotoScene;
        if (next == SceneKind::None) return;
        select.Inven_GotoScene = SceneKind::None;
        if (auto* me = self.Get()) me->ChangeScene(next);
    }, false, {});
}

void MainScene::OpenMailWindow() {
    engine::Ref<MainScene> self(this);
    OpenWindow(m_refMailWindow, {}, [self] {
        auto* me = self.Get();
        if (me && me->m_subMenuOwn.Get()) me->m_subMenuOwn->UpdateAlertMail();
        auto& select = Player::PlayerSelect::Instance();
        const SceneKind next = select.Mail_GotoScene;
        if (next == SceneKind::None) return;
        select.Mail_GotoScene = SceneKind::None;
        if (me) me->ChangeScene(next);
    }, false, {});
}

void MainScene::OpenFriendWindow() {
    engine::Ref<MainScene> self(this);
    OpenWindow(m_refFriendWindow, {}, [self] {
        if (auto* me = self.Get(); me && me->m_subMenuOwn.Get()) me->m_subMenuOwn->UpdateAlertFriend();
    }, false, {});
}

void MainScene::OpenDailyComplexWindow(bool skipRequest, Callback completed) {
    OpenWindow(m_refDailyComplexWindow, [skipRequest](BaseWindow& window) {
        auto* hub = dynamic_cast<IDailyComplexWindow*>(&window);
        if (!hub) return false;
        hub->Show(skipRequest, {}, true);
        return true;
    }, completed, false, completed);
}

void MainScene::OpenGooglePlayWindow(Callback completed) { OpenWindow(m_refGooglePlayWindow, {}, completed, true, completed); }

void MainScene::OpenWarRaceResult(std::shared_ptr<Player::PlayerWarRaceResult::Reward> reward, Callback completed) {
    OpenWindow(m_refWarRaceResultWindow, [reward = std::move(reward)](BaseWindow& window) {
        auto* result = dynamic_cast<IWarRaceResultWindow*>(&window);
        if (!result) return false;
        result->SetData(reward);
        window.Show({}, true);
        return true;
    }, completed, true, completed);
}

void MainScene::OpenWarRaceOfflineReport(Callback completed) {
    OpenWindow(m_refBattleReport, [](BaseWindow& window) {
        auto* popup = dynamic_cast<BattleReportPopup*>(&window);
        if (!popup) return false;
        auto& race = Player::PlayerWarRace::Instance();
        popup->SetInfo(race.OfflineReportList(), race.OfflineTime);
        window.Show({}, true);
        return true;
    }, completed, true, completed);
}

// ---- Race-war board ----

void MainScene::UpdateReport() { Request_WarRaceCurrrentStatus(); }

void MainScene::Request_WarRaceCurrrentStatus() {
    auto call = MakeCall<Network::HttpAction_WarRace_CurrentStatus>(this);
    engine::Ref<MainScene> self(this);
    call->OnCompleted([self](const Network::HttpResponse&) {
        auto* me = self.Get();
        auto* board = me ? me->m_warRaceInfo.Get() : nullptr;
        if (!board) return;
        auto schedule = Player::PlayerWarRace::Instance().RxInfoSchedule().Value();
        if (schedule && schedule->status == Player::PlayerWarRaceTileStatus::Battle) {
            board->SetView(true);
            board->SetScore(schedule->side1_score, schedule->side2_score, schedule->round);
        } else {
            board->SetView(false);
        }
    });
    call->RequestAsyncOnce();
}

void MainScene::UpdateSec() {
    if (auto schedule = Player::PlayerWarRace::Instance().RxInfoSchedule().Value()) UpdateInfoSchedule(schedule);
}

void MainScene::UpdateInfoSchedule(const std::shared_ptr<Player::PlayerWarRace::InfoSchedule>& schedule) {
    if (auto* board = m_warRaceInfo.Get(); board && schedule) board->RemainTimeDesc(Player::PlayerWarRaceScheduleDto(schedule).GetLeftTimeDesc());
}

void MainScene::OnClick_Report() {
    engine::Ref<MainScene> self(this);
    Request_WarRace_OffLineReport([self](bool ok) {
        auto* me = self.Get();
        if (!me || !ok) return;
        // The report shows the offline list, so that is the list whose emptiness decides.
        if (Player::PlayerWarRace::Instance().OfflineReportList().empty()) {
            ToastMessageBox::Put(InfoTermTable::GetValue("popup_info_noreport"), 0);
            return;
        }
        SfxManager::Play(SfxKind::ui_btn_lobby_sub);
        me->OpenWarRaceOfflineReport({});
    });
}

// ---- Event booster icon ----

engine::Routine MainScene::DoCheck_Buff() {
    std::vector<Player::PlayerEmpireBuff::Booster> boosters;
    if (auto* empire = Player::PlayerEmpire::Instance(); empire && empire->GetInfo())
        boosters = Player::PlayerEmpireBuff(empire->GetInfo()).GetSystemBoosters();
    DoClear_Buff();
    auto* parent = m_buffTransform.Get();
    if (boosters.empty() || !parent) co_return;
    auto& icon = BuffIcon::Build(*gameObject().scene(), parent->gameObject());
    const auto first = PlayerUtil::GetSystemBoosterDetails(static_cast<BoosterKind>(static_cast<int>(boosters.front().kind)));
    icon.init(first.iconSprite, first.title, static_cast<int>(boosters.front().kind));
    std::string desc = first.defaultDesc;
    const bool several = boosters.size() >= 2;
    if (several) desc += "(";
    for (size_t i = 0; i < boosters.size(); ++i) {
        if (i > 0) desc += ", ";
        desc += PlayerUtil::GetSystemBoosterDetails(static_cast<BoosterKind>(static_cast<int>(boosters[i].kind))).desc;
    }
    if (several) desc += ")";
    icon.SetDesc(desc);
    engine::Ref<MainScene> self(this);
    icon.SetAction([self] {
        if (auto* me = self.Get()) me->StartRoutine(me->DoCheck_Buff());
    });
}

void MainScene::DoClear_Buff() {
    auto* parent = m_buffTransform.Get();
    if (!parent) return;
    for (size_t i = parent->childCount(); i-- > 0;) engine::Destroy(&parent->GetChild(i)->gameObject());
}

// ---- Leaving ----

engine::Routine MainScene::DoClose(SceneKind nextScene, Callback completed) {
    Hero::AideSingle::Return(nextScene == SceneKind::HeroRecruit);
    m_isReturnedAide = true;
    if (auto* root = m_aideRoot.Get()) root->SetAnchoredPosition(kAideRootOnClose);
    auto pending = std::make_shared<int>(3);
    auto done = [pending] { --*pending; };
    if (auto* top = m_mainMenuTop.Get()) top->Close(done);
    else done();
    if (auto* main = m_mainMenuOwn.Get()) main->Close(done, true);
    else done();
    if (auto* sub = m_subMenuOwn.Get()) sub->Close(done);
    else done();
    {
        auto wait = engine::Until([pending] { return *pending <= 0; });
        co_await wait;
    }
    if (completed) completed();
}

void MainScene::OnDisable() {
    CancelInvoke("UpdateReport");
    CancelInvoke("UpdateSec");
    if (Hero::AideSingle::Current() && !m_isReturnedAide) {
        Hero::AideSingle::Return(false);
        m_isReturnedAide = true;
    }
}

engine::Transform* MainScene::GetContentTrans() const { return m_contentTrans.Get(); }

} // namespace Norvik::Lobby
