// A new player's first session, played end to end the way a person plays it: the built stand-in server
// runs as a process of its own on the shipped sample world with every tutorial open (as `scripts/run`
// starts it with STANDIN_ARGS=--new-tutorials), the client runs headless in a data folder of its own, and
// every step is a tap where the screen or the tutorial's arrow points. Then the server and the client are
// both started again over the same folders and the player finds what the session changed.
#include "standin/StandinProcess.h"
#include "start/BootFixture.h"
#include "tutorial/TutorialPlayHelpers.h"

#include "battle/WarBattleScene.h"
#include "core/GameController.h"
#include "core/SceneLoader.h"
#include "lobby/AdvertisementPopupWindow.h"
#include "lobby/BattleReportPopup.h"
#include "lobby/MainScene.h"
#include "lobby/NoticeWindow.h"
#include "mail/AttendanceWindow.h"
#include "mail/DailyComplexWindow.h"
#include "network/HttpServerInfo.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerFleet.h"
#include "player/PlayerFleetPreset.h"
#include "player/PlayerTutorial.h"
#include "player/PlayerWarBattle.h"
#include "tutorial/TutorialManager.h"
#include "ui/DialogConfirm.h"
#include "ui/ToastMessageBox.h"
#include "ui/UIButtonOne.h"
#include "war/WarBattleResultWindow.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/testing/UiTestHelpers.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

namespace {

using namespace std::chrono_literals;
using namespace Norvik;
namespace fs = std::filesystem;

class PlayTest : public boottest::BootTest {
protected:
    void SetUp() override {
        BootTest::SetUp();
        waitForReplies = true;
    }
    void TearDown() override {
        standin.reset();
        BootTest::TearDown();
    }

    static void Say(const std::string& step) {
        std::printf("[play] %s\n", step.c_str());
        std::fflush(stdout);
    }

    // The stand-in as `scripts/run` starts it: the shipped world, the source tree's content pack served
    // under /content, new empires with every tutorial; its accounts and empires in this test's folder.
    void StartServer() {
        standintest::StandinProcess::Options options{m_dir / "standin",
                                                     m_dir / "standin.log",
                                                     {"--content", (fs::path(NORVIK_SOURCE_DIR) / "content").string(), "--new-tutorials"},
                                                     {},
                                                     {}};
        standin = std::make_unique<standintest::StandinProcess>(options);
        ASSERT_NE(standin->Port(), 0) << standin->Log();
        Network::HttpUrlInfo::SetHost("127.0.0.1");
        Network::HttpUrlInfo::SetPort(standin->Port());
    }

    bool LobbyActive() {
        auto* lobby = World().FindObjectOfType<Lobby::MainScene>();
        return SceneLoader::IsActiveScene(SceneKind::Main) && !SceneLoader::IsLoaded(SceneKind::Login) && !engine::ButtonClickLock::IsLocked() &&
               lobby && lobby->IsMenuShown();
    }

    // The first start answers the start-up dialogs and signs in as a new guest, as `norvik --yes` does;
    // a later start signs in with the account the first one saved.
    void SignInToLobby() {
        StartScene::s_answerDialogs = true;
        Start::LoginScene::s_autoPlay = true;
        Boot();
        ASSERT_TRUE(Pump([&] { return LobbyActive() || Quit(); }, 40s)) << "the lobby never became active";
        ASSERT_FALSE(Quit());
        StartScene::s_answerDialogs = false;
        Start::LoginScene::s_autoPlay = false;
    }

    template <class T> T* ShownOf() {
        auto* found = World().FindObjectOfType<T>();
        return found && found->gameObject().activeInHierarchy() ? found : nullptr;
    }

    // The monthly calendar's cell of today, or null.
    static Mail::AttendanceOne* Today(Mail::AttendanceWindow& monthly) {
        for (auto& ref : monthly.m_oneArray)
            if (auto* one = ref.Get(); one && one->m_view.m_todayRoot && one->m_view.m_todayRoot->activeSelf()) return one;
        return nullptr;
    }

    // The daily hub the lobby opened: today's reward is taken with the calendar's Receive button, then the
    // hub is closed with its own button.
    void TakeTheDailyReward(Mail::DailyComplexWindow& hub) {
        auto& monthly = *hub.m_attendanceWindow;
        // The hub shows its first calendar a moment after it opens.
        ASSERT_TRUE(Pump([&] { return monthly.IsShow() || hub.m_newAttendanceWindow->IsShow(); }, 5s)) << "the hub shows a calendar";
        World().Step(2);
        if (!monthly.IsShow()) {
            ASSERT_TRUE(engine::testing::Tap(World(), hub.m_view.m_attedanceOne->gameObject())) << "the monthly calendar's tab";
            ASSERT_TRUE(Pump([&] { return monthly.IsShow(); }, 5s)) << "the monthly calendar";
        }
        auto* today = Today(monthly);
        ASSERT_NE(today, nullptr) << "the calendar has today";
        EXPECT_FALSE(today->m_view.m_checkRoot->activeSelf()) << "today is not taken yet";
        ASSERT_TRUE(engine::testing::Tap(World(), monthly.m_btnOk->gameObject())) << "the calendar's Receive";
        ASSERT_TRUE(Pump([&] { return today->m_view.m_checkRoot->activeSelf() && !monthly.m_fx->IsPlaying(); }, 10s)) << "today is marked taken";
        EXPECT_FALSE(monthly.m_btnOk->Button()->interactable()) << "a taken day cannot be taken again";
        Say("  the daily reward of day " + today->m_view.m_dayNumber->text() + " is taken");
        ASSERT_TRUE(engine::testing::Tap(World(), hub.m_view.m_btnClose->gameObject())) << "the hub's close";
        ASSERT_TRUE(Pump([&] { return ShownOf<Mail::DailyComplexWindow>() == nullptr; }));
    }

    // Closes the one entry popup that shows now, if any, with its own close button.
    void CloseShownEntryPopup() {
        using namespace Lobby;
        const engine::GameObject* close = nullptr;
        if (auto* notice = ShownOf<NoticeWindow>(); notice && notice->IsFilled()) close = &notice->m_closeButton.Get()->gameObject();
        else if (auto* hub = ShownOf<Mail::DailyComplexWindow>()) close = &hub->m_view.m_btnClose->gameObject();
        else if (auto* report = ShownOf<BattleReportPopup>()) close = &report->View()->BtnClose()->gameObject();
        else if (auto* ads = ShownOf<AdvertisementPopupWindow>())
            for (auto& card : ads->UseOneList())
                if (card->gameObject().activeInHierarchy()) close = &card->m_btnClose.Get()->gameObject();
        if (!close) return;
        World().Step(2);
        if (engine::testing::Tap(World(), *close)) Say("  an entry popup is closed");
    }

    // The popups of the first lobby visit, each closed with its own close button; the daily hub that a
    // calendar with a day to take opens gives today's monthly reward first.
    void CloseEntryPopups() {
        using namespace Lobby;
        auto shown = [&](auto* found) { return found && found->gameObject().activeInHierarchy() ? found : nullptr; };
        auto* lobby = World().FindObjectOfType<MainScene>();
        ASSERT_NE(lobby, nullptr);
        ASSERT_TRUE(Pump([&] { return shown(World().FindObjectOfType<NoticeWindow>()) && World().FindObjectOfType<NoticeWindow>()->IsFilled(); }));
        ASSERT_TRUE(engine::testing::Tap(World(), World().FindObjectOfType<NoticeWindow>()->m_closeButton.Get()->gameObject()));
        ASSERT_TRUE(Pump([&] { return ShownOf<Mail::DailyComplexWindow>() || shown(World().FindObjectOfType<BattleReportPopup>()); }));
        if (auto* hub = ShownOf<Mail::DailyComplexWindow>()) {
            ASSERT_NO_FATAL_FAILURE(TakeTheDailyReward(*hub));
        }
        ASSERT_TRUE(Pump([&] { return shown(World().FindObjectOfType<BattleReportPopup>()) != nullptr; }));
        ASSERT_TRUE(engine::testing::Tap(World(), World().FindObjectOfType<BattleReportPopup>()->View()->BtnClose()->gameObject()));
        ASSERT_TRUE(Pump([&] { return shown(World().FindObjectOfType<AdvertisementPopupWindow>()) != nullptr; }));
        for (auto& card : World().FindObjectOfType<AdvertisementPopupWindow>()->UseOneList()) {
            World().Step(2);   // a card binds its buttons before its first frame
            ASSERT_TRUE(engine::testing::Tap(World(), card->m_btnClose.Get()->gameObject()));
        }
        ASSERT_TRUE(Pump([&] {
            ReadTalkLine();
            return lobby->IsEntryDone();
        }));
    }

    // An arrow that only shows a place (not interactable) waits for no tap.
    static bool Tappable(const TutorialButton& arrow) { return arrow.IsActive() && arrow.m_button && arrow.m_button->interactable(); }

    bool Settled() { return !GameController::Instance()->IsChangingScene() && !engine::ButtonClickLock::IsLocked(); }

    War::WarBattleScene* BattleScene() {
        auto* battle = World().FindObjectOfType<War::WarBattleScene>();
        return SceneLoader::IsActiveScene(SceneKind::WarBattle) ? battle : nullptr;
    }
    static bool Shown(const engine::Button* button) {
        return button && button->gameObject().activeInHierarchy() && button->interactable() && button->enabled();
    }
    // Frames, as fast as they come, until `pred` holds; for a replay, which plays on its own for a while.
    bool Watch(const std::function<bool()>& pred, std::chrono::milliseconds realTimeout) {
        const auto end = std::chrono::steady_clock::now() + realTimeout;
        while (!pred()) {
            if (std::chrono::steady_clock::now() >= end) return false;
            World().Step();
            engine::net::Http().Wait(std::chrono::milliseconds(0));
        }
        return true;
    }
    // Whether a tap on the middle of `object` reaches it (nothing covers it).
    bool Reaches(const engine::GameObject& object) {
        for (auto* g = World().Service<engine::EventSystem>().RaycastTop(engine::testing::ScreenCenterOf(object)); g; g = g->parent())
            if (g == &object) return true;
        return false;
    }

    // Watches the replay to its end and goes through the result's pages with the button each page shows,
    // until the battle scene is left.
    void WatchTheBattle() {
        auto* battle = BattleScene();
        ASSERT_NE(battle, nullptr);
        auto& record = Player::PlayerWarBattle::Instance();
        Say("  the replay: " + std::to_string(record.MyRxFleetList().size()) + " own fleets against " +
            std::to_string(record.EnemyRxFleetList().size()));
        const double started = engine::Time::time();
        auto result = [&] { return World().FindObjectOfType<War::WarBattleResultWindow>(true); };
        ASSERT_TRUE(Watch([&] { return !BattleScene() || (result() && result()->IsShow()); }, 60s)) << "the replay never reached its result";
        Say(std::string("  the result after ") + std::to_string(static_cast<int>(engine::Time::time() - started)) + " s: " +
            (record.ResultReport().win > 0 ? "won" : "lost"));
        // The first button a tap reaches on the shown page, other than `except`.
        auto button = [&](const engine::Button* except) -> engine::Button* {
            if (auto* window = result())
                for (auto* b : window->gameObject().GetComponentsInChildren<engine::Button>(false))
                    if (b != except && Shown(b) && Reaches(b->gameObject())) return b;
            return nullptr;
        };
        const engine::Button* last = nullptr;
        for (int page = 0; page < 20 && BattleScene(); ++page) {
            engine::Button* next = nullptr;
            // A page that was tapped on shows its next button once its counting is done.
            ASSERT_TRUE(Watch([&] { return !BattleScene() || (next = button(last)) != nullptr; }, 20s))
                << "a result page without a button to go on (" << (last ? last->gameObject().GetName() : std::string("none")) << " was tapped last)";
            if (!next) break;
            World().Step(30);
            if (!Shown(next)) continue;
            std::string name = next->gameObject().GetName();
            for (auto* p = next->gameObject().parent(); p && p != &result()->gameObject(); p = p->parent()) name = p->GetName() + "/" + name;
            engine::testing::Tap(World(), next->gameObject());
            last = next;
            Say("  result page: tapped " + name);
        }
        ASSERT_TRUE(Pump([&] { return !BattleScene(); }, 20s)) << "the battle scene stays";
    }

    // Plays every tutorial the lobby offers, as a player follows the overlay: taps where the arrow points,
    // taps the full-screen prompts and the reward's OK, reads the aide's lines through. A tutorial that
    // ends away from the lobby leaves the player there; the back key brings them to the lobby, which offers
    // the next one. Gives the ids in the order they were played; stops when the lobby offers `stopAt`.
    std::vector<std::int64_t> PlayOfferedTutorials(std::chrono::seconds budget, std::int64_t stopAt) {
        auto* manager = TutorialManager::Instance();
        auto* arrow = manager->GetButtonArrow();
        auto* full = manager->GetButtonFullScreen();
        auto* reward = manager->GetDlgReward();
        std::vector<std::int64_t> played;
        const auto end = std::chrono::steady_clock::now() + budget;
        while (std::chrono::steady_clock::now() < end) {
            const bool asked = Pump(
                [&] {
                    ReadTalkLine();
                    const bool battle = BattleScene() && manager->IsBattle();
                    return Settled() && (Tappable(*arrow) || full->IsActive() || reward->IsShow() || !manager->IsActive() || battle);
                },
                30s);
            if (!asked) {
                const auto* scene = World().Scenes().GetActiveScene();
                std::string toasts;
                if (auto* box = ToastMessageBox::Instance())
                    for (auto* text : box->gameObject().GetComponentsInChildren<engine::Text>(true)) toasts += text->text() + " | ";
                ADD_FAILURE() << "the overlay of tutorial " << manager->ActiveId() << " waits for nothing a player can do (scene "
                              << (scene ? scene->GetName() : std::string("none")) << ", toasts " << toasts << ")";
                break;
            }
            if (manager->IsActive() && (played.empty() || played.back() != manager->ActiveId()) && manager->ActiveId() > 0) {
                const auto id = manager->ActiveId();
                if (std::count(played.begin(), played.end(), id) >= 2) {
                    ADD_FAILURE() << "tutorial " << id << " is offered again and again";
                    break;
                }
                if (id == stopAt) {
                    Say("tutorial " + std::to_string(id) + " is where this run stops");
                    break;
                }
                played.push_back(id);
                Say("tutorial " + std::to_string(id));
            }
            if (BattleScene() && manager->IsBattle()) {
                WatchTheBattle();
                if (HasFatalFailure()) break;
            } else if (reward->IsShow()) {
                World().Step(5);
                EXPECT_TRUE(engine::testing::Tap(World(), reward->GetBtnOk()->Button()->gameObject())) << "the reward's OK";
                Pump([&] { return !reward->IsShow(); }, 5s);
                Say("  the reward is taken");
            } else if (Tappable(*arrow)) {
                World().Step(2);
                if (const auto tapped = tutorialtest::TapWhereTheArrowPoints(World(), *arrow); !tapped) {
                    ADD_FAILURE() << "tutorial " << manager->ActiveId() << ": " << tapped.message();
                    break;
                }
                Say("  tapped where the arrow points");
            } else if (full->IsActive()) {
                World().Step(2);
                EXPECT_TRUE(engine::testing::Tap(World(), full->m_button->gameObject())) << "the full-screen prompt";
            } else if (LobbyActive()) {
                // The overlay is off in the lobby: the next tutorial, if any, starts on its own.
                // A later visit may run the entry popups again (a calendar with a day left opens the hub):
                // each is closed with its own button, as a player closes them.
                if (!Pump([&] {
                        CloseShownEntryPopup();
                        return manager->IsActive();
                    }, 10s))
                    break;
            } else {
                World().Service<engine::Input>().TapKey(engine::Input::BackKey);
                Pump([&] { return false; }, 300ms);
                Say("  back");
            }
        }
        return played;
    }

    std::string Status(int id) {
        auto info = Player::PlayerTutorial::Instance().GetInfoOrNull(id);
        return info ? info->status : "";
    }

    // The ready preset's fleets that have a captain, as the client's stores hold them.
    static std::vector<std::int64_t> LedReadyFleets() {
        std::vector<std::int64_t> out;
        const auto empire = Player::PlayerEmpire::Instance()->GetInfo();
        const auto preset = empire ? Player::PlayerFleetPreset::Instance().GetInfoOrNull(empire->preset_slot) : nullptr;
        if (preset)
            for (auto id : preset->list)
                if (id > 0 && Player::PlayerFleet::HasCommander(id)) out.push_back(id);
        return out;
    }

    // The fleets that have a captain, as the client's store holds them.
    static int Captains() {
        int n = 0;
        for (const auto& fleet : Player::PlayerFleet::Instance().GetInfoListWithAssign()) n += fleet && fleet->assign_id > 0;
        return n;
    }

    // Ends this client as its process would end, and starts a new one over the same data folder.
    void RestartClient() {
        World().SendApplicationQuit();
        engine::Prefs::Default().Save();
        engine::ProtectedPrefs::Default().Save();
        m_world.reset();
        SingletonRegistry::ResetAllForTests();
        engine::Prefs::InstallDefault(std::make_unique<engine::Prefs>(m_dir / "prefs.sqlite"));
        engine::ProtectedPrefs::InstallDefault(std::make_unique<engine::ProtectedPrefs>(m_dir));
        m_world = std::make_unique<engine::testing::TestWorld>();
        StartScene::Register();
        Start::LoginScene::Register();
        RegisterPlayScenes();
        RegisterGameScene();
    }

    std::unique_ptr<standintest::StandinProcess> standin;
};

TEST_F(PlayTest, ANewGuestPlaysTheOfferedTutorialsAndABattleAndFindsThemKeptAfterBothRestart) {
    ASSERT_NO_FATAL_FAILURE(StartServer());
    MakePack({}, "http://127.0.0.1:" + std::to_string(standin->Port()) + "/content");
    Say("a new guest signs in");
    ASSERT_NO_FATAL_FAILURE(SignInToLobby());
    const auto empire = Player::PlayerEmpire::Instance()->GetInfo();
    ASSERT_TRUE(empire);
    const auto empireUid = empire->uid;
    EXPECT_EQ(Status(1000), "N") << "every tutorial is open for a new empire";
    const auto captainsBefore = Captains();

    Say("the lobby's entry popups are closed");
    ASSERT_NO_FATAL_FAILURE(CloseEntryPopups());
    ASSERT_TRUE(Pump([&] { return TutorialManager::IsActiveId(1000); }, 10s)) << "the lobby offers the captain tutorial first";
    // The preset production (1041) is still refused on the shared world ("Not enough power."): the
    // tutorial then gives the screen back and the lobby offers it again, so the run ends where it is
    // offered.
    constexpr std::int64_t kOpenFault = 1041;
    const auto played = PlayOfferedTutorials(60s, kOpenFault);
    ASSERT_FALSE(played.empty());
    EXPECT_EQ(played.front(), 1000) << "the captain's tutorial comes first";
    EXPECT_NE(std::find(played.begin(), played.end(), 1011), played.end()) << "the first campaign battle was played";
    for (const auto id : played) EXPECT_EQ(Status(static_cast<int>(id)), "R") << "tutorial " << id << " is done and its reward taken";
    const auto led = LedReadyFleets();
    EXPECT_GT(Captains(), captainsBefore) << "the captain tutorial appointed a captain";
    // The battle tutorial can now start from the ready room: no fleet of the ready preset lacks a captain.
    const auto preset = Player::PlayerFleetPreset::Instance().GetInfoOrNull(empire->preset_slot);
    ASSERT_TRUE(preset);
    EXPECT_FALSE(Player::PlayerFleetPresetUtil::IsSomeFleetWithNoHero(preset->GetFleets()));

    Say("the server and the client are started again");
    standin.reset();
    ASSERT_NO_FATAL_FAILURE(RestartClient());
    ASSERT_NO_FATAL_FAILURE(StartServer());
    fs::remove_all(m_dir / "pack");
    MakePack({}, "http://127.0.0.1:" + std::to_string(standin->Port()) + "/content");
    ASSERT_NO_FATAL_FAILURE(SignInToLobby());
    const auto again = Player::PlayerEmpire::Instance()->GetInfo();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->uid, empireUid) << "the saved account signs in to the same empire";
    for (const auto id : played) EXPECT_EQ(Status(static_cast<int>(id)), "R") << "tutorial " << id << " stays claimed";
    EXPECT_EQ(LedReadyFleets(), led) << "the captains stay where they were appointed";
    Say("every change was kept");
}

} // namespace
