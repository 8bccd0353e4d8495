#include "support/StandinWorld.h"

#include "lobby/AdvertisementPopupWindow.h"
#include "lobby/BattleReportPopup.h"
#include "lobby/BuffIcon.h"
#include "lobby/MainMenu.h"
#include "lobby/MainScene.h"
#include "war/WarRaceScene.h"
#include "mail/InventoryWindow.h"
#include "lobby/NoticeWindow.h"
#include "lobby/WarRaceInfoBoardSimple.h"

#include "core/GameCommon.h"
#include "core/GameStatus.h"
#include "data/TextTables.h"
#include "hero/AideSingle.h"
#include "player/PlayerAlertStores.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerHero.h"
#include "player/PlayerNotice.h"
#include "player/PlayerSelect.h"
#include "player/PlayerSocial.h"
#include "player/PlayerWarRace.h"
#include "ui/BaseWindow.h"
#include "ui/ToolTip.h"

#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace boottest {
namespace {

using namespace Norvik;
using namespace Norvik::Lobby;

class MainSceneTest : public StandinWorldTest {
protected:
    MainScene* Lobby() { return World().FindObjectOfType<MainScene>(); }

    template <class T>
    T* Shown() {
        auto* found = World().FindObjectOfType<T>();
        return found && found->gameObject().activeInHierarchy() ? found : nullptr;
    }

    // The GraphQL methods sent from `from` on, without their type and status.
    std::vector<std::string> MethodsSince(size_t from) const {
        std::vector<std::string> names;
        const auto all = GraphQLMethods();
        for (size_t i = from; i < all.size(); ++i) {
            const auto first = all[i].find(' ');
            const auto second = all[i].find(' ', first + 1);
            names.push_back(all[i].substr(first + 1, second - first - 1));
        }
        return names;
    }

    static size_t IndexOf(const std::vector<std::string>& names, const std::string& name) {
        return static_cast<size_t>(std::find(names.begin(), names.end(), name) - names.begin());
    }

    static std::string Term(const char* key) { return InfoTermTable::GetValue(key); }
};

TEST_F(MainSceneTest, EntryChecksRunInOrderThenThePromotionsShowOnceForTheLoadedState) {
    SignInToLobby();
    const size_t atLobby = GraphQLMethods().size();
    auto* lobby = Lobby();
    ASSERT_NE(lobby, nullptr);

    // The notice board opens by itself on the first visit of the day, before any other check.
    ASSERT_TRUE(Pump([&] { return Shown<NoticeWindow>() && Shown<NoticeWindow>()->IsFilled(); }));
    auto names = MethodsSince(atLobby);
    EXPECT_EQ(IndexOf(names, "Event_List"), names.size()) << "the daily check waits for the board";
    EXPECT_NE(IndexOf(names, "NoticeInfoList"), names.size());
    ASSERT_TRUE(engine::testing::Click(*Shown<NoticeWindow>()->m_closeButton.Get()));

    // Then the daily hub query, the race-war result, the offline report, in this order; the report
    // holds two defences newer than any shown, so its popup opens.
    PassDailyHub([&] { return Shown<BattleReportPopup>() != nullptr; });
    ASSERT_TRUE(Pump([&] { return Shown<BattleReportPopup>() != nullptr; }));
    names = MethodsSince(atLobby);
    const size_t daily = IndexOf(names, "Event_MonthlyAttendanceList");
    const size_t result = IndexOf(names, "War_MapInfoList");
    const size_t report = IndexOf(names, "War_OffLineReport");
    ASSERT_LT(report, names.size());
    EXPECT_LT(IndexOf(names, "NoticeInfoList"), daily);
    EXPECT_LT(daily, result);
    EXPECT_LT(result, report);
    EXPECT_TRUE(Player::PlayerNotice::Instance().IsNotSeeingForDay()) << "closing the board marks today";

    auto* popup = Shown<BattleReportPopup>();
    ASSERT_EQ(popup->GetOneArray(false).size(), 2u);
    EXPECT_EQ(popup->View()->m_contribution->text(), "+20");
    EXPECT_EQ(popup->View()->m_loseGold->text(), "+1,200");
    EXPECT_EQ(popup->View()->m_loseMineral->text(), "+800");
    auto* lost = popup->GetOneArray(false)[0]->View();
    auto* held = popup->GetOneArray(false)[1]->View();
    EXPECT_EQ(lost->m_winLose->text(), "<color=#FD1E1E>" + Term("popup_info_defeat") + "</color>");
    EXPECT_EQ(lost->m_result->text(), Term("gold") + " -1200 / " + Term("mineral") + " -800");
    EXPECT_EQ(lost->m_attacker->text(), engine::ui::EscapeRichText("Raider<b>")) << "another player's name is no markup";
    EXPECT_EQ(held->m_winLose->text(), "<color=#029EE7>" + Term("popup_info_winner") + "</color>");
    EXPECT_EQ(held->m_result->text(), Term("popup_info_vspoint") + " +25");
    EXPECT_NE(popup->View()->m_offlineTime->text(), " ");
    ASSERT_TRUE(engine::testing::Click(*popup->View()->BtnClose()));

    // The promotions: the two public popups one after another; the hidden one is never prepared.
    ASSERT_TRUE(Pump([&] { return Shown<AdvertisementPopupWindow>() != nullptr; }));
    auto* ads = Shown<AdvertisementPopupWindow>();
    ASSERT_EQ(ads->UseOneList().size(), 2u);
    auto* first = ads->UseOneList()[0].Get();
    auto* second = ads->UseOneList()[1].Get();
    EXPECT_EQ(first->UID(), 9101);
    EXPECT_TRUE(first->IsActive());
    EXPECT_FALSE(second->IsActive());
    World().Step(2);   // the card binds its buttons before its first frame
    first->m_togglDay->SetIsOn(true);   // not today, for the first one only
    ASSERT_TRUE(engine::testing::Click(*first->m_btnClose.Get()));
    EXPECT_FALSE(first->IsActive());
    EXPECT_TRUE(second->IsActive());
    World().Step(2);
    ASSERT_TRUE(engine::testing::Click(*second->m_btnClose.Get()));
    EXPECT_FALSE(ads->IsActive());
    ASSERT_TRUE(Pump([&] { return lobby->IsEntryDone(); }));

    // Shown once for the loaded state; reloading the marks brings back only what was not hidden today.
    EXPECT_FALSE(ads->Init());
    Player::PlayerAdvertisement::Instance().Load();
    ASSERT_TRUE(ads->Init());
    ASSERT_EQ(ads->UseOneList().size(), 1u);
    EXPECT_EQ(ads->UseOneList()[0]->UID(), 9102);
}

TEST_F(MainSceneTest, AGoButtonDecodesTheSceneAndSubTargetAndOnlyLobbyScenesAreJumpedTo) {
    struct Case {
        const char* name;
        int scene;
        int kind;
        int child;
        bool reachable;
    };
    const Case cases[] = {
        {"island with sub-target", 1207, 7, 12, true},
        {"plain kind", 7, 7, 0, true},
        {"recruit", 1212, 12, 12, true},
        {"no target", -1, 0, 0, false},
        {"the login scene", 3, 3, 0, false},
        {"a battle", 22, 22, 0, false},
    };
    auto& ads = Player::PlayerAdvertisement::Instance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto info = std::make_shared<Player::PlayerAdvertisement::Info>();
        info->uid = 100 + c.scene;
        info->scene = c.scene;
        ads.Clear();
        ads.UpdateList({info});
        EXPECT_EQ(ads.GetGoto(info->uid), std::make_pair(c.kind, c.child));
        EXPECT_EQ(IsLobbyReachableScene(c.kind), c.reachable);
        Player::PlayerSelect::Instance().Advertisement_GotoChild = -5;
        // Without a scene to leave nothing changes scene, but a reachable target still hands over its sub-target.
        EXPECT_FALSE(GoToPromotionTarget(info->uid, nullptr));
        EXPECT_EQ(Player::PlayerSelect::Instance().Advertisement_GotoChild, c.reachable ? c.child : -5);
    }
}

TEST_F(MainSceneTest, MenusCarryTheirLabelsLockAndStoreBadges) {
    SignInToLobby();
    auto* mainMenu = Lobby()->GetMenuMainOwn();
    ASSERT_TRUE(Pump([&] { return mainMenu->HeroOne()->gameObject().activeInHierarchy(); }));
    World().Step(2);
    auto* lobby = Lobby();
    auto* main = lobby->GetMenuMainOwn();
    auto* sub = lobby->GetMenuSubOwn();
    EXPECT_EQ(main->HeroOne()->m_label->text(), Term("button_hero"));
    EXPECT_EQ(sub->m_mail->Title(), Term("button_inbox"));
    EXPECT_EQ(sub->m_googlePlay->Title(), "Google");

    // The games-platform button: hidden while the platform user is signed out, shown again only when
    // the connected account is the games platform's.
    auto* games = &sub->m_googlePlay->gameObject();
    EXPECT_FALSE(games->activeSelf());
    const std::pair<LoginKind, bool> connects[] = {{LoginKind::Google_Play, true}, {LoginKind::Facebook, false}, {LoginKind::Google_Play, true}};
    for (auto [kind, shown] : connects) {
        Player::PlayerSocial::Instance().OnBroad_ConnectedSocial(kind);
        EXPECT_EQ(games->activeSelf(), shown) << static_cast<int>(kind);
    }

    // The sample empire is level 10, where the gremlin button unlocks; it is badged by a new gremlin.
    auto* gremlin = main->GremlinOne();
    EXPECT_TRUE(gremlin->Button()->interactable());
    EXPECT_FALSE(gremlin->m_lockRoot->activeSelf());
    Player::PlayerAlertGremlinOwn::Instance().SetOn(1, Player::PlayerAlertItemKind::NewArrival, false);
    main->UpdateAlert();
    EXPECT_TRUE(gremlin->m_isNew->activeSelf());
    // A shown mark is drawn as the common "new" picture, not as an empty square.
    auto drawsNewPicture = [](const engine::GameObject& mark) {
        const auto* image = mark.GetComponent<engine::Image>();
        return image && image->enabled() && image->sprite() && image->sprite()->name == "icon_new";
    };
    EXPECT_TRUE(drawsNewPicture(*gremlin->m_isNew));
    // The bar's back button carries its arrow, not an empty square, for the screens that show it.
    auto* status = GameCommon::CurrentGameStatus();
    ASSERT_TRUE(status && status->m_view);
    const engine::Sprite* back = status->m_view->BackButtonIcon();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->name, "btn_navi_back");

    // The recruit badge follows the free-recruit record as it changes.
    auto recruit = std::make_shared<Player::PlayerHeroRecruit::Info>();
    recruit->normal_free_count = 1;
    Player::PlayerHeroRecruit::Instance()->RxInfo().SetValueAndForceNotify(recruit);
    EXPECT_TRUE(main->HeroHireOne()->m_isNew->activeSelf());
    auto none = std::make_shared<Player::PlayerHeroRecruit::Info>();
    Player::PlayerHeroRecruit::Instance()->RxInfo().SetValueAndForceNotify(none);
    EXPECT_FALSE(main->HeroHireOne()->m_isNew->activeSelf());

    // Side-menu badges follow their stores' status changes.
    auto& mail = Player::PlayerAlertMail::Instance();
    mail.SetOn(77, Player::PlayerAlertItemKind::Mail_NewManage, false);
    mail.evtStatusChanged.Invoke();
    EXPECT_TRUE(sub->m_mail->m_alert->activeSelf());
    EXPECT_TRUE(drawsNewPicture(*sub->m_mail->m_alert));
    // The sample world's mails carry both kinds of badge.
    mail.SetOff(Player::PlayerAlertItemKind::Mail_NewManage);
    EXPECT_TRUE(sub->m_mail->m_alert->activeSelf());
    mail.SetOff(Player::PlayerAlertItemKind::Mail_NewPurchase);
    EXPECT_FALSE(sub->m_mail->m_alert->activeSelf());
    auto& friends = Player::PlayerAlertFriend::Instance();
    friends.SetOn(5, Player::PlayerAlertItemKind::Friend_NewRecieve, false);
    friends.RefreshOwn();
    EXPECT_TRUE(sub->m_friend->m_alert->activeSelf());
    friends.SetOff(Player::PlayerAlertItemKind::Friend_NewRecieve);
    EXPECT_FALSE(sub->m_friend->m_alert->activeSelf());
}

TEST_F(MainSceneTest, AideStandsAtTheLobbyAndGoesBackToThePoolWithTheLobby) {
    SignInToLobby();
    auto* aide = Hero::AideSingle::Current();
    ASSERT_NE(aide, nullptr);
    EXPECT_EQ(aide->GetId(), 701);
    EXPECT_EQ(aide->transform().parent(), Lobby()->AideRoot());
    Lobby()->gameObject().SetActive(false);
    EXPECT_FALSE(aide->gameObject().activeSelf()) << "a lobby that did not park the aide returns it";
}

TEST_F(MainSceneTest, RaceBoardShowsTheRoundAndSharesAndPollsEveryMinute) {
    SignInToLobby();
    auto* board = Lobby()->WarRaceInfo();
    ASSERT_TRUE(Pump([&] { return board->m_arvonSlider->value() > 0.7f; }));
    EXPECT_FLOAT_EQ(board->m_arvonSlider->value(), 0.75f);
    EXPECT_FLOAT_EQ(board->m_tessalSlider->value(), 0.25f);
    EXPECT_EQ(board->m_roundLabel->text(), "3" + Term("popup_info_round"));
    EXPECT_TRUE(board->m_arvonSlider->gameObject().activeSelf());
    EXPECT_NE(board->m_timerLabel->text().find(Term("time_left")), std::string::npos);

    const auto polls = [&] {
        const auto names = MethodsSince(0);
        return std::count(names.begin(), names.end(), "War_CurrentStatus");
    };
    const auto before = polls();
    const double start = World().Time().time;
    ASSERT_TRUE(Pump([&] { return World().Time().time > start + 30; }, std::chrono::seconds(30)));
    EXPECT_EQ(polls(), before);
    ASSERT_TRUE(Pump([&] { return World().Time().time > start + 61 && polls() > before; }, std::chrono::seconds(30)));

    struct Case {
        const char* name;
        float arvon, tessal;
        float wantArvon, wantTessal;
    };
    const Case cases[] = {{"nobody scored", 0, 0, 0.5f, 0.5f}, {"thirty to ten", 30, 10, 0.75f, 0.25f}, {"only the second", 0, 8, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        board->SetView(true);
        board->SetScore(c.arvon, c.tessal, 2);
        EXPECT_FLOAT_EQ(board->m_arvonSlider->value(), c.wantArvon);
        EXPECT_FLOAT_EQ(board->m_tessalSlider->value(), c.wantTessal);
    }
    board->SetView(false);
    EXPECT_EQ(board->m_roundLabel->text(), Term("popup_info_skystone_prepare"));
    EXPECT_EQ(board->m_timerLabel->text(), "00:00:00");
    EXPECT_FALSE(board->m_arvonSlider->gameObject().activeSelf());
}

TEST_F(MainSceneTest, BoosterIconShowsTheFirstBoosterAndIsRebuiltEveryMinute) {
    SignInToLobby();
    auto* lobby = Lobby();
    auto* empire = Player::PlayerEmpire::Instance();
    ASSERT_TRUE(empire && empire->GetInfo());
    EXPECT_EQ(World().FindObjectOfType<BuffIcon>(), nullptr) << "the sample empire has no system booster";

    // One action-point booster (90 min) and two island entries that count as one (50 min). With full
    // action points the game timer asks the server for no fresh record, which would replace this list.
    empire->GetInfo()->a_point = empire->GetInfo()->max_ap;
    auto& list = empire->GetInfo()->system_buff_list;
    list = {{{}, 90 * 60'000, 3001, 10}, {{}, 30 * 60'000, 3101, 5}, {{}, 20 * 60'000, 3101, 5}};
    lobby->StartRoutine(lobby->DoCheck_Buff());
    auto* icon = World().FindObjectOfType<BuffIcon>();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->buffKind, 3001);
    EXPECT_EQ(icon->m_TextBuffTimer->text(), "01:30");
    auto* desc = engine::testing::FindByName(icon->m_ToolTip->gameObject(), "Desc");
    ASSERT_NE(desc, nullptr);
    const std::string both = Term("desc_event_battleap") + ", " + Term("desc_event_build");
    EXPECT_EQ(desc->GetComponent<engine::Text>()->text(), "(" + both + ")");

    // Every minute the icon is made anew from the current record.
    list[0].remain_time = 2 * 86'400'000LL + 120'000;   // the game timer counts it down meanwhile
    engine::Ref<BuffIcon> old(icon);
    const double start = World().Time().time;
    ASSERT_TRUE(Pump([&] { return World().Time().time > start + 61; }, std::chrono::seconds(30)));
    EXPECT_EQ(old.Get(), nullptr);
    icon = World().FindObjectOfType<BuffIcon>();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->m_TextBuffTimer->text(), "02Day");

    // The first booster running out removes the icon at the next minute, though another remains.
    list[0].remain_time = 0;
    old = icon;
    ASSERT_TRUE(Pump([&] { return !old.Get() && World().FindObjectOfType<BuffIcon>() == nullptr; }, std::chrono::seconds(30)));
}


TEST_F(MainSceneTest, LeavingForRecruitmentParksTheAideAndAnyOtherSceneReturnsItToThePool) {
    struct Case {
        const char* name;
        SceneKind next;
        bool parked;
    };
    const Case cases[] = {{"recruitment", SceneKind::HeroRecruit, true}, {"islands", SceneKind::Island, false}};
    SignInToLobby();
    auto* lobby = Lobby();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Hero::AideSingle::Load(EmpireSideKind::Arvon, lobby->AideRoot(), {}, true);
        auto* aide = Hero::AideSingle::Current();
        ASSERT_NE(aide, nullptr);
        bool closed = false;
        lobby->Close(c.next, [&closed] { closed = true; });
        ASSERT_TRUE(Pump([&] { return closed; }));
        EXPECT_FALSE(lobby->GetMenuSubOwn()->IsAnimating());
        EXPECT_EQ(aide->gameObject().activeSelf(), c.parked);
        if (c.parked) {
            EXPECT_EQ(aide->transform().parent(), GameController::Instance()->AideRoot());
        }
        EXPECT_EQ(lobby->AideRoot()->anchoredPosition().x, 325);
    }
}

TEST_F(MainSceneTest, AFinishedRoundShowsItsResultAndTheNextCheckWaitsForIt) {
    // A finished race-war round: the season result window opens with the reward, the next check after OK.
    const fs::path world = m_dir / "world";
    fs::copy(standin::SampleWorldFolder(), world, fs::copy_options::recursive);
    auto replies = engine::json::Parse(*engine::fs::ReadAll(world / "replies" / "lobby.json"));
    replies->as_object()["War_MapInfoList"].as_object()["reward"].as_object()["round"] = 2;
    engine::fs::WriteAll(world / "replies" / "lobby.json", engine::json::Serialize(*replies));
    server.reset();
    StartServer(world);

    SignInToLobby();
    ASSERT_TRUE(Pump([&] { return Shown<NoticeWindow>() && Shown<NoticeWindow>()->IsFilled(); }));
    ASSERT_TRUE(engine::testing::Click(*Shown<NoticeWindow>()->m_closeButton.Get()));
    PassDailyHub([&] { return Shown<War::WarRaceResultWindow>() != nullptr; });
    ASSERT_TRUE(Pump([&] { return Shown<War::WarRaceResultWindow>() && Shown<War::WarRaceResultWindow>()->IsShownWhole(); }));
    EXPECT_EQ(Player::PlayerWarRaceResult::Instance().RxInfoElement().Value()->round, 2);
    EXPECT_EQ(Shown<BattleReportPopup>(), nullptr) << "the offline report waits for the result window";
    ASSERT_TRUE(engine::testing::Click(*Shown<War::WarRaceResultWindow>()->m_btnOk.Get()));
    ASSERT_TRUE(Pump([&] { return Shown<BattleReportPopup>() != nullptr; })) << "the check after the result window ran";

    // A side-menu window whose address gives nothing: its button opens nothing and breaks nothing.
    auto* popupRoot = Lobby()->m_popupRoot.Get();
    const size_t before = popupRoot->childCount();
    Lobby()->m_refMailWindow = "NoSuchWindow";
    ASSERT_TRUE(engine::testing::Click(*Lobby()->GetMenuSubOwn()->m_mail->Button()));
    World().Step(3);
    EXPECT_EQ(popupRoot->childCount(), before);
    // The friend window exists: the same kind of button opens it under the popup root.
    ASSERT_TRUE(engine::testing::Click(*Lobby()->GetMenuSubOwn()->m_friend->Button()));
    ASSERT_TRUE(Pump([&] { return popupRoot->childCount() == before + 1; }));
}

TEST_F(MainSceneTest, ClosingTheInventoryAfterItAskedForASceneChangesToItOnce) {
    SignInToLobby();
    Lobby()->OpenInventoryWindow();
    ASSERT_TRUE(Pump([&] {
        auto* w = World().FindObjectOfType<Mail::InventoryWindow>();
        return w && w->gameObject().activeInHierarchy();
    }));
    engine::Ref<Mail::InventoryWindow> window(World().FindObjectOfType<Mail::InventoryWindow>());
    Player::PlayerSelect::Instance().Inven_GotoScene = SceneKind::Island;
    window->Close({}, false);
    EXPECT_EQ(Player::PlayerSelect::Instance().Inven_GotoScene, SceneKind::None);
    EXPECT_TRUE(GameController::Instance()->IsChangingScene());
    World().Step();
    EXPECT_EQ(window.Get(), nullptr) << "the instance is released on close";
}

} // namespace
} // namespace boottest

namespace boottest {
namespace {

TEST_F(StandinWorldTest, AChangeToASceneNotInThisClientKeepsTheLobbyUsableAndTheBattleButtonOpensTheWarLobby) {
    SignInToLobby();
    auto* lobby = World().FindObjectOfType<Norvik::Lobby::MainScene>();
    ASSERT_TRUE(lobby);
    auto* main = lobby->GetMenuMainOwn();
    ASSERT_TRUE(Pump([&] { return main->BattleOne()->gameObject().activeInHierarchy() && !engine::ButtonClickLock::IsLocked(); }));

    // The own-info scene is not part of this client: the change is refused and the lobby stays, with
    // its menus and buttons working.
    EXPECT_FALSE(Norvik::GameController::Instance()->ChangeSceneAsync(*lobby, Norvik::SceneKind::GameMyInfo));
    World().Step(30);
    EXPECT_TRUE(Norvik::SceneLoader::IsActiveScene(Norvik::SceneKind::Main));
    EXPECT_FALSE(engine::ButtonClickLock::IsLocked());
    EXPECT_TRUE(main->BattleOne()->gameObject().activeInHierarchy());
    EXPECT_FALSE(Norvik::GameController::Instance()->IsChangingScene());

    ASSERT_TRUE(engine::testing::Click(*main->BattleOne()->Button()));
    EXPECT_TRUE(Pump([&] { return Norvik::SceneLoader::IsActiveScene(Norvik::SceneKind::WarSelect) && !Norvik::SceneLoader::IsLoaded(Norvik::SceneKind::Main); }));
}


// The first popups of the day (the notice board, the offline report, the promotions) close through
// their own buttons; the lobby's bottom menu then takes taps at once in its normal colours.
TEST_F(MainSceneTest, AfterTheFirstPopupsCloseTheBottomMenuTakesTapsInItsNormalColours) {
    SignInToLobby();
    auto* lobby = Lobby();
    ASSERT_NE(lobby, nullptr);
    CloseEntryPopups();
    World().Step(30);

    auto* main = lobby->GetMenuMainOwn();
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(main->gameObject().activeInHierarchy());
    const engine::Color normal = engine::Color::White();
    for (auto* one : {main->BattleOne(), main->HeroOne(), main->IslandOne(), main->FleetOne(), main->HeroHireOne(), main->ScienceOne(),
                      main->PresetOne()}) {
        SCOPED_TRACE(one->gameObject().GetName());
        auto* button = one->Button();
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->interactable());
        EXPECT_TRUE(button->CanClick());
        EXPECT_FLOAT_EQ(engine::GroupStateOf(button->gameObject()).alpha, 1.0f);
        const engine::Color drawn = button->targetGraphic()->drawnColor();
        EXPECT_TRUE(drawn.r == normal.r && drawn.g == normal.g && drawn.b == normal.b && drawn.a == normal.a)
            << drawn.r << " " << drawn.g << " " << drawn.b << " " << drawn.a;
    }
    auto* friendOne = lobby->GetMenuSubOwn() ? lobby->GetMenuSubOwn()->m_friend.Get() : nullptr;
    ASSERT_NE(friendOne, nullptr);
    EXPECT_TRUE(friendOne->Button()->CanClick());

    // A tap on the island button changes to the island scene.
    ASSERT_TRUE(engine::testing::Click(*main->IslandOne()->Button()));
    EXPECT_TRUE(Pump([] { return SceneLoader::IsActiveScene(SceneKind::Island); }, std::chrono::seconds(10)));
}

// The notice board, the offline defence report and the promotion cards lie inside the 1080 x 1920 screen with everything they draw,
// their close buttons included, so a player can read and close them.
TEST_F(MainSceneTest, TheEntryPopupsFitTheScreen) {
    SignInToLobby();
    const auto& screen = engine::Screen::Get();
    const engine::Rect bounds{0, 0, static_cast<float>(screen.width()), static_cast<float>(screen.height())};
    auto expectInside = [&](engine::GameObject& root) {
        for (auto* graphic : root.GetComponentsInChildren<engine::Graphic>(false)) {
            const engine::Rect r = graphic->gameObject().rectTransform()->WorldRect();
            SCOPED_TRACE(graphic->gameObject().GetName());
            EXPECT_GE(r.x, bounds.x - 0.5f);
            EXPECT_GE(r.y, bounds.y - 0.5f);
            EXPECT_LE(r.xMax(), bounds.xMax() + 0.5f);
            EXPECT_LE(r.yMax(), bounds.yMax() + 0.5f);
        }
    };
    ASSERT_TRUE(Pump([&] { return Shown<NoticeWindow>() && Shown<NoticeWindow>()->IsFilled(); }));
    World().Step(30);
    auto* panel = engine::testing::FindByName(Shown<NoticeWindow>()->gameObject(), "Panel");
    ASSERT_NE(panel, nullptr);
    const engine::Rect board = panel->rectTransform()->WorldRect();
    EXPECT_GT(board.width, bounds.width * 0.8f) << "the board should still use the screen's width";
    expectInside(*panel);
    ASSERT_TRUE(engine::testing::Click(*Shown<NoticeWindow>()->m_closeButton.Get()));
    PassDailyHub([&] { return Shown<BattleReportPopup>() != nullptr; });
    ASSERT_TRUE(Pump([&] { return Shown<BattleReportPopup>() != nullptr; }));
    World().Step(30);
    expectInside(*engine::testing::FindByName(Shown<BattleReportPopup>()->gameObject(), "Panel"));
    ASSERT_TRUE(engine::testing::Tap(World(), Shown<BattleReportPopup>()->View()->BtnClose()->gameObject()));
    ASSERT_TRUE(Pump([&] { return Shown<AdvertisementPopupWindow>() != nullptr; }));
    for (auto& card : Shown<AdvertisementPopupWindow>()->UseOneList()) {
        World().Step(2);
        expectInside(card->gameObject());
        ASSERT_TRUE(engine::testing::Tap(World(), card->m_btnClose->gameObject())) << "the close button is out of reach";
    }
    EXPECT_TRUE(Pump([&] { return Shown<AdvertisementPopupWindow>() == nullptr; }, std::chrono::seconds(5)));
}

} // namespace
} // namespace boottest
