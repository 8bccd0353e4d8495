// A new player's first session, played end to end the way a person plays it: the built stand-in server
// runs as a process of its own on the shipped sample world with every tutorial open (as `scripts/run`
// starts it with STANDIN_ARGS=--new-tutorials), the client runs headless in a data folder of its own, and
// every step is a tap where the screen or the tutorial's arrow points. Then the server and the client are
// both started again over the same folders and the player finds what the session changed. A second
// player is this test program started again as a process of its own: a new guest of its own, in a data
// folder of its own, on the same stand-in, which talks with the first one on the chat.
#include "standin/StandinProcess.h"
#include "start/BootFixture.h"
#include "support/Sanitizers.h"
#include "tutorial/TutorialPlayHelpers.h"

#include "battle/WarBattleScene.h"
#include "chat/ChatChannelWindow.h"
#include "chat/ChatDashboardWindow.h"
#include "chat/ChatMessages.h"
#include "chat/WebSocketMgr.h"
#include "chat/WebSocketServer.h"
#include "core/GameCommon.h"
#include "core/GameController.h"
#include "core/GameStatus.h"
#include "core/SceneLoader.h"
#include "lobby/AdvertisementPopupWindow.h"
#include "lobby/BattleReportPopup.h"
#include "lobby/MainMenu.h"
#include "lobby/MainScene.h"
#include "lobby/NoticeWindow.h"
#include "mail/AttendanceWindow.h"
#include "mail/DailyComplexWindow.h"
#include "mail/MailRewardHandOut.h"
#include "mail/MailWindow.h"
#include "network/HttpServerInfo.h"
#include "player/PlayerChatChannel.h"
#include "player/PlayerChatRace.h"
#include "player/PlayerChatWhisper.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerFleet.h"
#include "player/PlayerFleetPreset.h"
#include "player/PlayerMonthlyAttendance.h"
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
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "support/SourceTree.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <numeric>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using namespace std::chrono_literals;
using namespace Norvik;
namespace fs = std::filesystem;

// The second player's process: it runs only the peer test below, told by these variables the stand-in's
// port and the empire to talk to.
constexpr const char* kPeerPortVariable = "NORVIK_PLAY_PEER_PORT";
constexpr const char* kPeerTargetVariable = "NORVIK_PLAY_PEER_TARGET";
constexpr const char* kPeerTest = "PlayTest.PeerSaysHelloAndWaitsForTheAnswers";
constexpr const char* kPeerGreeting = "hello from the second client";
constexpr const char* kPeerWhisper = "a word for you alone";
constexpr const char* kAnswer = "hello back";

// This test program started again, its output in `log`; killed when it is still running at the end.
class PeerProcess {
public:
    PeerProcess(std::uint16_t port, const std::string& target, const fs::path& log) : m_log(log) {
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) env.emplace_back(*e);
        env.push_back(std::string(kPeerPortVariable) + "=" + std::to_string(port));
        env.push_back(std::string(kPeerTargetVariable) + "=" + target);
        std::vector<std::string> args = {"/proc/self/exe", std::string("--gtest_filter=") + kPeerTest};
        std::vector<char*> argv, envp;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        m_pid = ::fork();
        if (m_pid == 0) {
            const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (out >= 0) {
                ::dup2(out, 1);
                ::dup2(out, 2);
            }
            ::execve(argv[0], argv.data(), envp.data());
            ::_exit(127);
        }
    }
    ~PeerProcess() {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    PeerProcess(const PeerProcess&) = delete;
    PeerProcess& operator=(const PeerProcess&) = delete;

    // The exit code once the process has ended; nothing while it runs.
    std::optional<int> Exit() {
        if (m_pid <= 0) return m_exit;
        int status = 0;
        if (::waitpid(m_pid, &status, WNOHANG) != m_pid) return std::nullopt;
        m_pid = -1;
        m_exit = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return m_exit;
    }
    std::string Log() const {
        std::ifstream in(m_log);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

private:
    fs::path m_log;
    pid_t m_pid = -1;
    std::optional<int> m_exit;
};

// Under the address sanitizer (built without optimisation) every frame costs several times as much, so
// the waits and the play's budgets stretch with it.
#if NORVIK_UNDER_ASAN
constexpr int kSlow = 5;
#else
constexpr int kSlow = 1;
#endif

class PlayTest : public boottest::BootTest {
protected:
    bool Pump(const std::function<bool()>& pred, std::chrono::milliseconds realTimeout = 20s) {
        return BootTest::Pump(pred, realTimeout * kSlow);
    }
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
                                                     {"--content", (::testsupport::SourceDir() / "content").string(), "--new-tutorials"},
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

    // The daily hub the lobby opened, on its monthly calendar: with `take` today's reward is taken with the
    // calendar's Receive button, otherwise today shows as taken already; then the hub is closed with its
    // own button.
    void DailyReward(Mail::DailyComplexWindow& hub, bool take) {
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
        EXPECT_EQ(today->m_view.m_checkRoot->activeSelf(), !take) << (take ? "today is not taken yet" : "today's reward stays taken");
        if (take) {
            ASSERT_TRUE(engine::testing::Tap(World(), monthly.m_btnOk->gameObject())) << "the calendar's Receive";
            ASSERT_TRUE(Pump([&] { return today->m_view.m_checkRoot->activeSelf() && !monthly.m_fx->IsPlaying(); }, 10s))
                << "today is marked taken";
            EXPECT_FALSE(monthly.m_btnOk->Button()->interactable()) << "a taken day cannot be taken again";
            Say("  the daily reward of day " + today->m_view.m_dayNumber->text() + " is taken");
        }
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

    // The popups of the first lobby visit, each closed with its own close button; the daily hub, which a
    // calendar with a day to take opens, gives today's monthly reward first. `hubOpened` says whether it
    // opened.
    void CloseEntryPopups(bool* hubOpened = nullptr) {
        using namespace Lobby;
        auto shown = [&](auto* found) { return found && found->gameObject().activeInHierarchy() ? found : nullptr; };
        auto* lobby = World().FindObjectOfType<MainScene>();
        ASSERT_NE(lobby, nullptr);
        ASSERT_TRUE(Pump([&] { return shown(World().FindObjectOfType<NoticeWindow>()) && World().FindObjectOfType<NoticeWindow>()->IsFilled(); }));
        ASSERT_TRUE(engine::testing::Tap(World(), World().FindObjectOfType<NoticeWindow>()->m_closeButton.Get()->gameObject()));
        ASSERT_TRUE(Pump([&] { return ShownOf<Mail::DailyComplexWindow>() || shown(World().FindObjectOfType<BattleReportPopup>()); }));
        if (hubOpened) *hubOpened = ShownOf<Mail::DailyComplexWindow>() != nullptr;
        if (auto* hub = ShownOf<Mail::DailyComplexWindow>()) {
            ASSERT_NO_FATAL_FAILURE(DailyReward(*hub, true));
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

    // The popups of a later visit on the same day, whichever show (the notice board has been seen
    // today), each closed with its own close button; a daily hub that opens shows today's reward taken.
    void CloseLaterEntryPopups() {
        auto* lobby = World().FindObjectOfType<Lobby::MainScene>();
        ASSERT_NE(lobby, nullptr);
        ASSERT_TRUE(Pump([&] {
            if (auto* hub = ShownOf<Mail::DailyComplexWindow>()) {
                DailyReward(*hub, false);
                return HasFatalFailure();
            }
            CloseShownEntryPopup();
            ReadTalkLine();
            return lobby->IsEntryDone();
        }));
        ASSERT_FALSE(HasFatalFailure());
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
    // While a call is out the frames keep to the real clock: the client's clock then gives the server
    // its real time to answer.
    bool Watch(const std::function<bool()>& pred, std::chrono::milliseconds realTimeout) {
        const auto end = std::chrono::steady_clock::now() + realTimeout;
        while (!pred()) {
            if (std::chrono::steady_clock::now() >= end) return false;
            const bool waiting = engine::net::Http().ActiveCount() > 0;
            World().Step();
            engine::net::Http().Wait(std::chrono::milliseconds(0));
            if (waiting) std::this_thread::sleep_for(std::chrono::milliseconds(16));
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
        const auto end = std::chrono::steady_clock::now() + budget * kSlow;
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
                const std::string toasts = Toasts();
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

    // ---- Mail ----

    // Opens the mailbox with the lobby's side menu button and waits until it lists the mail.
    Mail::MailWindow* OpenMail() {
        auto* lobby = World().FindObjectOfType<Lobby::MainScene>();
        auto* menu = lobby ? lobby->GetMenuSubOwn() : nullptr;
        EXPECT_TRUE(menu && engine::testing::Tap(World(), menu->m_mail->gameObject())) << "the mail button";
        EXPECT_TRUE(Pump([&] {
            auto* w = ShownOf<Mail::MailWindow>();
            return w && w->IsFilled() && engine::net::Http().ActiveCount() == 0;
        }, 10s)) << "the mailbox never filled";
        World().Step(3);
        return ShownOf<Mail::MailWindow>();
    }
    void CloseMail() {
        World().Service<engine::Input>().TapKey(engine::Input::BackKey);
        EXPECT_TRUE(Pump([&] { return ShownOf<Mail::MailWindow>() == nullptr; }, 5s)) << "the back key closes the mailbox";
    }

    // The toasts shown now, for a failure's message.
    static std::string Toasts() {
        std::string toasts;
        if (auto* box = ToastMessageBox::Instance())
            for (auto* text : box->gameObject().GetComponentsInChildren<engine::Text>(true)) toasts += text->text() + " | ";
        return toasts;
    }

    // Claims the first mail whose reward fits the reward dialog's one page (no hero or gremlin card, no
    // raid invitation, whose button joins the raid instead), through the cell's own button, and takes the
    // reward dialog's OK. Gives the mail's id.
    std::int64_t ClaimAMail() {
        auto* box = OpenMail();
        if (!box) return 0;
        Mail::MailOne* chosen = nullptr;
        for (auto* one : box->Cells(Mail::MailWindow::ViewMode::Manage, false)) {
            auto* receive = one->View()->m_receive.Get();
            const auto info = one->Info();
            if (!info || !receive || !receive->IsVisible()) continue;
            const auto& r = info->reward_list;
            if (r.hero.empty() && r.gremlin.empty() && r.raid.empty() && !(r.item.empty() && r.resource.empty()) &&
                r.item.size() + r.resource.size() <= Mail::MailRewardHandOut::kPageSize) {
                chosen = one;
                break;
            }
        }
        EXPECT_NE(chosen, nullptr) << "the mailbox has a reward to receive";
        if (!chosen) return 0;
        const auto id = chosen->GetId();
        EXPECT_TRUE(engine::testing::Tap(World(), chosen->View()->m_receive->gameObject())) << "the mail's receive";
        auto* dialog = GameCommon::Instance()->GetDlgConfirm().Get<DialogConfirm>();
        EXPECT_TRUE(Pump([&] { return box->GetOne(id) == nullptr && dialog->IsShow(); }, 10s))
            << "the claim's reward (toasts " << Toasts() << ")";
        World().Step(5);
        EXPECT_TRUE(engine::testing::Tap(World(), dialog->GetBtnOk()->gameObject())) << "the reward's OK";
        EXPECT_TRUE(Pump([&] { return !dialog->IsShow(); }, 5s));
        Say("  mail " + std::to_string(id) + " is claimed");
        CloseMail();
        return id;
    }

    // The ships of each fleet of the ready preset, as the client's store holds them.
    static std::vector<int> ReadyShips() {
        std::vector<int> out;
        const auto empire = Player::PlayerEmpire::Instance()->GetInfo();
        const auto preset = empire ? Player::PlayerFleetPreset::Instance().GetInfoOrNull(empire->preset_slot) : nullptr;
        if (preset)
            for (auto id : preset->list)
                if (const auto fleet = id > 0 ? Player::PlayerFleet::Instance().GetInfoOrNullById(id) : nullptr) out.push_back(fleet->number);
        return out;
    }
    static int Sum(const std::vector<int>& v) { return std::accumulate(v.begin(), v.end(), 0); }

    // ---- Chat ----

    Chat::ChatDashboardWindow* Dashboard() { return World().FindObjectOfType<Chat::ChatDashboardWindow>(true); }
    // The message texts the chat window shows now, in order.
    std::vector<std::string> ChatLines() {
        std::vector<std::string> out;
        if (auto* dashboard = Dashboard())
            for (auto* one : dashboard->GetChatWindow()->GetAllOnes(false)) out.push_back(one->View()->m_msgLabel->text());
        return out;
    }
    bool ChatShows(const std::string& text, std::chrono::seconds timeout = 10s) {
        return Pump([&] {
            const auto lines = ChatLines();
            return std::find(lines.begin(), lines.end(), text) != lines.end();
        }, timeout);
    }
    // The sender the chat window names over the line `text`, empty when it shows no such line.
    std::string SenderOf(const std::string& text) {
        if (auto* dashboard = Dashboard())
            for (auto* one : dashboard->GetChatWindow()->GetAllOnes(false))
                if (one->View()->m_msgLabel->text() == text) return one->View()->m_headerLeftLabel->text();
        return {};
    }
    // Opens the chat with the status bar's chat button.
    void OpenChat() {
        auto* bar = GameCommon::Instance()->GetGameStatus();
        ASSERT_TRUE(bar && engine::testing::Tap(World(), bar->m_view->ChatButton()->gameObject())) << "the chat button";
        ASSERT_TRUE(Pump([&] { return Dashboard() && Dashboard()->IsShow(); }, 10s)) << "the chat opens";
        World().Step(3);
    }
    // Types `text` into the chat's field and taps Send.
    void SayInChat(const std::string& text) {
        auto& chat = *Dashboard()->GetChatWindow();
        chat.m_inputMsg->SetText(text);
        ASSERT_TRUE(engine::testing::Tap(World(), chat.m_view->GetBtnSubmit()->gameObject())) << "the chat's Send";
    }
    // Selects the whisper channel with `name` in the channel list by its own button.
    void OpenWhisper(const std::string& name) {
        auto& channels = *Dashboard()->ChannelWindow();
        Chat::ChatChannelOne* cell = nullptr;
        ASSERT_TRUE(Pump([&] { return (cell = channels.FindOne(Player::PlayerChatChannelKind::WHISPER, name)) && cell->IsShow(); }, 20s))
            << "a whisper channel with " << name << " (" << Player::PlayerChatWhisper::Instance().GetInfoListBy(name).size()
            << " whispers held, " << Player::PlayerChatChannel::Instance().GetInfoList().size() << " channels)";
        World().Step(2);
        ASSERT_TRUE(engine::testing::Tap(World(), cell->View()->m_button->gameObject())) << "the whisper channel";
        World().Step(2);
    }
    void CloseChat() {
        World().Service<engine::Input>().TapKey(engine::Input::BackKey);
        EXPECT_TRUE(Pump([&] { return !Dashboard() || !Dashboard()->IsShow(); }, 5s)) << "the back key closes the chat";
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
    const auto began = std::chrono::steady_clock::now();
    ASSERT_NO_FATAL_FAILURE(StartServer());
    MakePack({}, "http://127.0.0.1:" + std::to_string(standin->Port()) + "/content");
    Say("a new guest signs in");
    ASSERT_NO_FATAL_FAILURE(SignInToLobby());
    const auto empire = Player::PlayerEmpire::Instance()->GetInfo();
    ASSERT_TRUE(empire);
    const auto empireUid = empire->uid;
    const std::string ownName = empire->name;
    EXPECT_EQ(Status(1000), "N") << "every tutorial is open for a new empire";
    const auto captainsBefore = Captains();
    const int shipsBefore = Sum(ReadyShips());

    Say("the lobby's entry popups are closed");
    bool hubOpened = false;
    ASSERT_NO_FATAL_FAILURE(CloseEntryPopups(&hubOpened));
    EXPECT_TRUE(hubOpened) << "a new empire has today's daily reward to take";
    const auto today = Player::PlayerMonthlyAttendance::Instance().LastAttendance;
    ASSERT_TRUE(Pump([&] { return TutorialManager::IsActiveId(1000); }, 10s)) << "the lobby offers the captain tutorial first";
    const auto played = PlayOfferedTutorials(60s, 0);
    ASSERT_FALSE(played.empty());
    EXPECT_EQ(played.front(), 1000) << "the captain's tutorial comes first";
    EXPECT_NE(std::find(played.begin(), played.end(), 1011), played.end()) << "the first campaign battle was played";
    EXPECT_NE(std::find(played.begin(), played.end(), 1041), played.end()) << "the preset's ships were produced";
    for (const auto id : played) EXPECT_EQ(Status(static_cast<int>(id)), "R") << "tutorial " << id << " is done and its reward taken";
    const auto ships = ReadyShips();
    EXPECT_GT(Sum(ships), shipsBefore) << "the production added ships to the ready preset";
    const auto led = LedReadyFleets();
    EXPECT_GT(Captains(), captainsBefore) << "the captain tutorial appointed a captain";
    // The battle tutorial can now start from the ready room: no fleet of the ready preset lacks a captain.
    const auto preset = Player::PlayerFleetPreset::Instance().GetInfoOrNull(empire->preset_slot);
    ASSERT_TRUE(preset);
    EXPECT_FALSE(Player::PlayerFleetPresetUtil::IsSomeFleetWithNoHero(preset->GetFleets()));
    ASSERT_TRUE(Pump([&] { return LobbyActive() && !TutorialManager::Instance()->IsActive(); }, 20s)) << "the lobby, with nothing left to play";

    Say("a mail reward is claimed");
    const auto claimed = ClaimAMail();
    ASSERT_GT(claimed, 0);

    Say("a second client process talks on the chat");
    ASSERT_NO_FATAL_FAILURE(OpenChat());
    PeerProcess peer(standin->Port(), ownName, m_dir / "peer.log");
    ASSERT_TRUE(ChatShows(kPeerGreeting, 60s)) << "the second client's race line\n" << peer.Log();
    const std::string peerName = SenderOf(kPeerGreeting);
    ASSERT_FALSE(peerName.empty()) << "the line names its sender";
    Say("  " + peerName + " says \"" + kPeerGreeting + "\" to the race");
    ASSERT_NO_FATAL_FAILURE(SayInChat(kAnswer));
    ASSERT_TRUE(ChatShows(kAnswer)) << "the own line comes back from the relay";
    ASSERT_NO_FATAL_FAILURE(OpenWhisper(peerName));
    ASSERT_TRUE(ChatShows(kPeerWhisper, 20s)) << "the whisper of the second client";
    Say("  " + peerName + " whispers \"" + kPeerWhisper + "\"");
    ASSERT_NO_FATAL_FAILURE(SayInChat(kAnswer));
    ASSERT_TRUE(ChatShows(kAnswer)) << "the own whisper is shown";
    Say("  answered on both");
    ASSERT_TRUE(Pump([&] { return peer.Exit().has_value(); }, 60s)) << "the second client never ended\n" << peer.Log();
    EXPECT_EQ(peer.Exit(), 0) << "the second client saw both answers\n" << peer.Log();
    CloseChat();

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
    EXPECT_EQ(ReadyShips(), ships) << "the produced ships stay";
    ASSERT_NO_FATAL_FAILURE(CloseLaterEntryPopups());
    const auto todayAgain = Player::PlayerMonthlyAttendance::Instance().LastAttendance;
    EXPECT_EQ(todayAgain.count_day, today.count_day);
    EXPECT_TRUE(todayAgain.already) << "today's daily reward stays taken";
    if (auto* box = OpenMail()) {
        EXPECT_EQ(box->GetOne(claimed), nullptr) << "the claimed mail stays claimed";
        EXPECT_FALSE(box->Cells(Mail::MailWindow::ViewMode::Manage, false).empty()) << "the other mail is still there";
        CloseMail();
    }
    ASSERT_NO_FATAL_FAILURE(OpenChat());
    ASSERT_NO_FATAL_FAILURE(OpenWhisper(peerName));
    EXPECT_TRUE(ChatShows(kPeerWhisper)) << "the whisper history is kept";
    EXPECT_TRUE(ChatShows(kAnswer)) << "the own whisper is kept";
    CloseChat();
    Say("every change was kept");
    const auto took = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - began);
    Say("the session took " + std::to_string(took.count()) + " s");
    EXPECT_LT(took, 120s * kSlow) << "the whole play stays under two minutes";
}

// The second player of the test above, run only as its process: a new guest of its own signs in to the
// same stand-in, says a line to the race and whispers to the first empire by name as the chat socket's
// frames (its lobby is under the first tutorial's overlay), and waits until that empire has answered both.
TEST_F(PlayTest, PeerSaysHelloAndWaitsForTheAnswers) {
    const char* port = std::getenv(kPeerPortVariable);
    const char* target = std::getenv(kPeerTargetVariable);
    if (!port || !target) GTEST_SKIP() << "runs only as the second client of the play test";
    Network::HttpUrlInfo::SetHost("127.0.0.1");
    Network::HttpUrlInfo::SetPort(static_cast<std::uint16_t>(std::atoi(port)));
    MakePack({}, std::string("http://127.0.0.1:") + port + "/content");
    ASSERT_NO_FATAL_FAILURE(SignInToLobby());
    auto* socket = Chat::WebSocketMgr::Instance();
    ASSERT_NE(socket, nullptr);
    ASSERT_TRUE(Pump([&] { return socket->IsOpen(); }, 20s)) << "the chat socket";
    Say(std::string("peer signed in as ") + Player::PlayerEmpire::Instance()->GetInfo()->name);
    Chat::Global::ReqChatMsg line;
    line.text = kPeerGreeting;
    line.language_code = "en";
    Chat::GlobalChatServer::Instance()->Send(Chat::ToFrameText(line));
    auto answered = [&](const auto& infos) {
        return std::any_of(infos.begin(), infos.end(), [&](const auto& info) { return info->senderName == target && info->msg == kAnswer; });
    };
    ASSERT_TRUE(Pump([&] { return answered(Player::PlayerChatRace::Instance().GetInfoList()); }, 60s)) << "the race answer";
    Chat::Global::ReqWhisperMsg whisper;
    whisper.target_name = target;
    whisper.text = kPeerWhisper;
    whisper.language_code = "en";
    Chat::GlobalChatServer::Instance()->Send(Chat::ToFrameText(whisper));
    ASSERT_TRUE(Pump([&] { return answered(Player::PlayerChatWhisper::Instance().GetInfoListBy(target)); }, 60s)) << "the whispered answer";
    Say("peer got both answers");
}

} // namespace
