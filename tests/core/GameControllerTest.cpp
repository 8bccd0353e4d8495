/*
 * Runs the game controller against a loopback server, recording platform services and stub screen
 * scenes, with the real scene loader, request queue and dialogs in between. The fixture recreates
 * the state after boot, a start scene with the persistent scene beside it, and Enter puts a screen
 * on top. Tests then change scene, press the back key or return to login, and compare loaded
 * scenes, sent requests and the shared log of stopped subsystems. Game time moves only when the
 * world is stepped, while server replies arrive in real time, so waiting for a scene and waiting
 * for a reply use different helpers.
 */
#include "core/GameController.h"

#include "chat/IFileChatManager.h"
#include "chat/IWebSocketMgr.h"
#include "core/BackButtonStack.h"
#include "core/BaseScene.h"
#include "core/FakeScene.h"
#include "core/GameCommon.h"
#include "core/GameScene.h"
#include "core/GameTimer.h"
#include "core/HelperScreen.h"
#include "core/SceneLoader.h"
#include "core/SingletonRegistry.h"
#include "core/TermLookup.h"
#include "hero/IAideSingle.h"
#include "network/HttpAction.h"
#include "network/HttpGet.h"
#include "network/HttpServerInfo.h"
#include "network/TermText.h"
#include "player/PlayerAccount.h"
#include "player/PlayerCampaign.h"
#include "player/PlayerChatInfo.h"
#include "player/PlayerChatWhisper.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerHero.h"
#include "player/PlayerIsland.h"
#include "player/PlayerSelect.h"
#include "start/IFileDownManager.h"
#include "support/TestServer.h"
#include "tutorial/ITutorialManager.h"
#include "ui/DialogConfirm.h"
#include "ui/UIButtonOne.h"
#include "support/StartupTexts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/net/HttpService.h"
#include "engine/platform/Platform.h"
#include "engine/platform/RecordingServices.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/ProtectedPrefs.h"
#include "engine/testing/TestWorld.h"
#include "engine/testing/UiTestHelpers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace Norvik;
using namespace std::chrono_literals;
using testsupport::TestReply;

namespace {

// Compared with the request body character by character, so the order of the names and the space
// before the closing brace count.
const char* const kSmallRefreshText =
    "query{EmpireInfo HeroInfoList IslandInfoList FleetInfoList GremlinInfoList PendantInfoList PresetInfoList }";

// A screen scene: shows nothing and closes a frame after it is asked, unless told to hold.
class TestScene : public BaseScene {
public:
    explicit TestScene(SceneKind kind) : m_kind(kind) {}
    SceneKind GetSceneKind() const override { return m_kind; }
    // When set, DoClose ends without calling `completed`, which leaves the controller waiting for
    // this scene.
    bool holdClose = false;
    int closes = 0;
    engine::Routine DoClose(SceneKind nextScene, Callback completed) override {
        // Counted before the hold is looked at, so a held close is counted too.
        ++closes;
        if (holdClose) co_return;
        // The callback is handed to the base routine, and awaiting that routine makes this close
        // last as long as the base one.
        engine::Routine close = BaseScene::DoClose(nextScene, std::move(completed));
        co_await std::move(close);
    }

private:
    SceneKind m_kind;
};

// A window on the back-button stack whose back action closes it.
class TestWindow : public engine::Behaviour, public IBackButtonStack {
public:
    int backs = 0;
    bool reopen = false;  // stays on the stack after each back action
    void Open() { BackButtonStack::Instance()->Push(this, true); }
    void PlayBackButton() override {
        ++backs;
        // Popped before it may be pushed again, so the window has one entry on the stack however
        // often it is reopened.
        BackButtonStack::Instance()->Pop(this);
        if (reopen) Open();
    }
};

// Recording stand-ins of the subsystems the controller stops, all writing to one log.
struct Recorders : Hero::IAideSingle, Chat::IFileChatManager, ITutorialManager {
    std::vector<std::string> log;
    void Return(bool visible, std::function<void()>) override { log.push_back(visible ? "aide.Return(true)" : "aide.Return(false)"); }
    void Close(const std::vector<std::shared_ptr<Player::PlayerChatInfo>>& infoList) override {
        // The list's size goes into the log, so a test can tell the player's real whisper list
        // from an empty one.
        log.push_back("whisper.Close(" + std::to_string(infoList.size()) + ")");
    }
    std::vector<std::shared_ptr<Player::PlayerChatInfo>> Open(const std::string&) override { return {}; }
    void Clear() override { log.push_back("tutorial.Clear"); }
    bool IsActive() const override { return false; }
    void SetLink(TutorialLinkFromScene*) override {}
};

// Separate objects for the two `Stop`s, so the log tells them apart.
struct NamedStop : Chat::IWebSocketMgr, IFileDownManager {
    // SetUp points this at the recorders' log; Stop dereferences it, so it must be set before the
    // links are handed out.
    std::vector<std::string>* log = nullptr;
    std::string name;
    void Stop() override { log->push_back(name + ".Stop"); }
    void Init() override {}
    void Run() override {}
};

// Members are destroyed in reverse order, so the world goes first and its objects can still reach
// the recorders, platform services and server while they are torn down.
struct GameControllerTest : ::testing::Test {
    testsupport::TestServer server;
    std::filesystem::path dir;
    Recorders rec;
    NamedStop socket, downloads;
    std::shared_ptr<engine::platform::RecordingGamesPlatform> games = std::make_shared<engine::platform::RecordingGamesPlatform>();
    std::shared_ptr<engine::platform::RecordingOfferWall> offers = std::make_shared<engine::platform::RecordingOfferWall>();
    engine::testing::TestWorld world{0.05f};
    GameController* controller = nullptr;

    void SetUp() override {
        SingletonRegistry::ResetAllForTests();
        std::random_device rd;
        // The random suffix gives each test its own preference files, so runs side by side do not
        // read each other's data.
        dir = std::filesystem::temp_directory_path() / ("norvik_gc_" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(dir);
        engine::Prefs::InstallDefault(std::make_unique<engine::Prefs>(dir / "prefs.sqlite"));
        engine::ProtectedPrefs::InstallDefault(std::make_unique<engine::ProtectedPrefs>(dir));
        testsupport::UseKeysAsStartupTexts();
        // Keys stand for their own text except the quit question, whose real wording lets a test
        // see that the dialog went through the lookup.
        TermLookup::SetSource([](std::string_view key) { return key == "msg_quit_ask" ? std::string("Quit the game?") : std::string(key); });
        Network::HttpServerInfo::UrlGame = server.Url("/graphql");
        Network::HttpServerInfo::UrlLogin = server.Url("");
        // The flag is static and would otherwise carry a change over from an earlier test.
        Network::HttpAction::s_IsDirtyMultiQuery = false;
        engine::platform::Platform::SetGamesPlatform(games);
        engine::platform::Platform::SetOfferWall(offers);

        // Both stops write to the recorders' log, which keeps one order across all subsystems.
        socket.log = downloads.log = &rec.log;
        socket.name = "socket";
        downloads.name = "downloads";
        Hero::AideSingleLink::Set(&rec);
        TutorialManagerLink::Set(&rec);
        FileDownManagerLink::Set(&downloads);

        world.Service<engine::Screen>().SetSize(static_cast<int>(Norvik::HelperScreen::WIDTH), static_cast<int>(Norvik::HelperScreen::HEIGHT));
        RegisterGameScene();
        engine::SceneRegistry::Register("Start", [](engine::Scene&) {});
        // The kind is captured by value because the builder runs at each later load. The scene
        // component sits on the first root object, where Enter and ActiveScene look for it.
        for (SceneKind kind : {SceneKind::Main, SceneKind::Island, SceneKind::Fleet, SceneKind::Hero})
            SceneLoader::RegisterScene(kind, [kind](engine::Scene& s) { s.CreateObject("root").AddComponent<TestScene>(kind); });
        // Login and battle are built with FakeScene, so Enter must be called with that type for
        // them.
        for (SceneKind kind : {SceneKind::Login, SceneKind::WarBattle})
            SceneLoader::RegisterScene(kind, [kind](engine::Scene& s) { s.CreateObject("root").AddComponent<FakeScene>(kind); });

        // As the boot leaves it: the start scene, the persistent scene beside it.
        world.Scenes().LoadScene("Start");
        // Additive loading keeps the start scene, which the controller is expected to leave in
        // place for the whole session.
        world.Scenes().LoadScene("Game", engine::LoadSceneMode::Additive);
        // The persistent scene brings the real chat socket and whisper file, which register themselves;
        // the recorders take their place.
        Chat::FileChatManagerLink::Set(&rec);
        Chat::WebSocketMgrLink::Set(&socket);
        controller = GameController::Instance();
        // Gives the controller its first frame; the test of its start relies on this having
        // happened.
        world.Step();
    }

    void TearDown() override {
        SingletonRegistry::ResetAllForTests();
        // Scene builders are process-wide; other tests expect these names unregistered.
        for (const char* name : {"Start", "Game", "Main", "Island", "Fleet", "Hero", "Login", "WarBattle"})
            engine::SceneRegistry::Unregister(name);
        engine::platform::Platform::Reset();
        TermLookup::SetSource(nullptr);
        Network::HttpAction::s_IsDirtyMultiQuery = false;
        engine::Prefs::InstallDefault(nullptr);
        engine::ProtectedPrefs::InstallDefault(nullptr);
        // Passing an error code makes a failed removal silent instead of throwing out of the
        // teardown.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    // Loads a screen scene, makes it active and lets it finish showing, as each screen scene does.
    template <class S = TestScene>
    S& Enter(SceneKind kind) {
        // S has to be the component registered for the kind, since the result of GetComponent is
        // used without a check.
        SceneLoader::LoadSceneAdditive(kind);
        SceneLoader::SetActive(kind);
        auto* scene = SceneLoader::GetSceneByEnum(kind)->GetRootGameObjects().front()->GetComponent<S>();
        scene->Show({});
        world.Step();
        // The controller starts with clicks and the back key locked, and a screen has to release
        // them; the tests need both working.
        controller->EnableButtonClicksByForce();
        controller->EnableBackButton();
        return *scene;
    }
    BaseScene* ActiveScene() {
        // Gives null when no scene is active; otherwise the active scene must have at least one
        // root object.
        auto* scene = SceneLoader::GetActive().first;
        return scene ? scene->GetRootGameObjects().front()->GetComponent<BaseScene>() : nullptr;
    }
    // Runs the change and lets the scene that was entered finish showing.
    bool Change(BaseScene& from, SceneKind to) {
        bool done = false;
        // A refused change returns false at once, since its callback would not come and waiting
        // for it would only run out the limit.
        if (!controller->ChangeSceneAsync(from, to, [&] { done = true; })) return false;
        if (!world.RunUntil([&] { return done; }, 200)) return false;
        // Changing scene locks the back key and clicks again, so both are released as in Enter.
        controller->EnableBackButton();
        controller->EnableButtonClicksByForce();
        return true;
    }
    // Frames without moving the clock until `pred` holds: real replies come in while game time stands.
    bool Pump(const std::function<bool()>& pred, std::chrono::milliseconds realTimeout = 5s) {
        // The limit is measured on the real clock, because the game clock stands still here. A
        // reply can thus be awaited without delays, fades or timers moving on.
        const auto end = std::chrono::steady_clock::now() + realTimeout;
        while (std::chrono::steady_clock::now() < end) {
            if (pred()) return true;
            world.StepBy(0);
            // Waits up to a millisecond for network work, so the loop does not spin while the
            // server answers.
            engine::net::Http().Wait(1ms);
        }
        // One last look, for a reply handled in the final pass of the loop.
        return pred();
    }
    // A back action comes a tenth of a second after the press, so the usual 0.2 seconds is long
    // enough for one and too short for a second.
    void HoldBack(double seconds) {
        auto& input = engine::Input::Get();
        input.PressKey(engine::Input::BackKey);
        world.Advance(seconds);
        input.ReleaseKey(engine::Input::BackKey);
        // This frame lets the release be seen before the test goes on.
        world.Step();
    }
    DialogConfirm& Confirm() { return *GameCommon::Instance()->GetDlgConfirm().Get<DialogConfirm>(); }
    GameStatus& Bar() { return *GameCommon::Instance()->GetGameStatus(); }
    size_t RequestsTo(const std::string& method) const {
        size_t n = 0;
        for (const auto& r : server.Requests()) n += r.GraphQLMethod() == method;
        return n;
    }
};

// Builds the answer to the small refresh: the given data for EmpireInfo and an empty object for
// each of the other six names. The part built first leaves its outer brace open, so the final "}}"
// closes that one and the whole reply.
std::string MultiReply(const std::string& empireData) {
    std::string data = R"({"EmpireInfo":{"status":100,"data":)" + empireData + "}";
    for (const char* m : {"HeroInfoList", "IslandInfoList", "FleetInfoList", "GremlinInfoList", "PendantInfoList", "PresetInfoList"})
        data += std::string(R"(,")") + m + R"(":{"status":100,"data":{}})";
    return R"({"data":)" + data + "}}";
}

} // namespace

// The flag set by a state-changing call is spent by the first change of scene that qualifies: one
// request carries all seven queries, and going back afterwards sends none.
TEST_F(GameControllerTest, LeavingIslandForFleetAfterAChangeSendsTheSmallRefreshOnce) {
    server.OnGraphQL("EmpireInfo", TestReply::Ok(MultiReply(R"({"empire":{"name":"Refreshed","level":12,"gold":900}})")));
    TestScene& island = Enter(SceneKind::Island);
    Network::HttpAction::s_IsDirtyMultiQuery = true;  // as a state-changing call leaves it

    ASSERT_TRUE(Change(island, SceneKind::Fleet));
    EXPECT_TRUE(SceneLoader::IsActiveScene(SceneKind::Fleet));
    EXPECT_FALSE(SceneLoader::IsLoaded(SceneKind::Island));
    // The flag is already down when the change completes, before the test waits for the reply to
    // be applied.
    EXPECT_FALSE(Network::HttpAction::s_IsDirtyMultiQuery);
    ASSERT_TRUE(Pump([&] { return Player::PlayerEmpire::Instance()->GetInfo()->name == "Refreshed"; }));
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].body, kSmallRefreshText);
    // The level from the reply is also copied to the selection, not just stored with the empire.
    EXPECT_EQ(Player::PlayerSelect::Instance().EmpireLevel, 12);
    EXPECT_EQ(Player::PlayerEmpire::Instance()->GetInfo()->gold, 900);

    // Without a new change the next scene change sends nothing.
    ASSERT_TRUE(Change(*ActiveScene(), SceneKind::Back));
    EXPECT_TRUE(SceneLoader::IsActiveScene(SceneKind::Island));
    // Checks the queue as well as the server, so a request that is waiting but not yet sent would
    // be noticed.
    EXPECT_EQ(Network::HttpGet::Instance()->Count(), 0u);
    EXPECT_EQ(server.Requests().size(), 1u);
}

// In each of these cases the flag is up and the change goes through, yet nothing may be queued and
// the flag must survive.
TEST_F(GameControllerTest, NoRefreshFromTheLobbyFromLoginOrIntoTheBattle) {
    struct Case { const char* name; SceneKind from; SceneKind to; };
    const Case cases[] = {
        {"from the lobby", SceneKind::Main, SceneKind::Island},
        {"from login", SceneKind::Login, SceneKind::Main},
        {"into the battle", SceneKind::Island, SceneKind::WarBattle},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BaseScene* from = nullptr;
        if (c.from == SceneKind::Login) from = &Enter<FakeScene>(c.from);
        else from = &Enter(c.from);
        Network::HttpAction::s_IsDirtyMultiQuery = true;
        ASSERT_TRUE(Change(*from, c.to));
        EXPECT_TRUE(SceneLoader::IsActiveScene(c.to));
        EXPECT_EQ(Network::HttpGet::Instance()->Count(), 0u);
        EXPECT_TRUE(Network::HttpAction::s_IsDirtyMultiQuery);  // kept for the next change
        // Back to a clean start for the next case.
        SceneLoader::LoadSceneAdditive(SceneKind::Main);
        SceneLoader::SetActive(SceneKind::Main);
        // The list names the scenes to leave out: everything except these three is unloaded here,
        // and the lobby follows on its own.
        for (auto* scene : SceneLoader::GetLoadedScenes({"Start", "Game", "Main"})) world.Scenes().UnloadSceneAsync(scene);
        world.Scenes().UnloadSceneAsync(SceneLoader::GetSceneByEnum(SceneKind::Main));
        world.Step(2);
    }
    // Counted once at the end, so it covers all three cases.
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(GameControllerTest, BackOnTheLobbyAsksToQuitCancelBringsTheBarBackOkQuits) {
    Enter(SceneKind::Main);
    // The bar has to be visible beforehand, or hiding and restoring it could not be observed.
    Bar().Show({}, false);
    HoldBack(0.2);
    ASSERT_TRUE(Confirm().IsShow());
    EXPECT_EQ(Confirm().GetNoteLabel()->text(), "Quit the game?");
    EXPECT_EQ(Confirm().GetViewMode(), ViewMode::ConfirmNote);
    EXPECT_FALSE(Bar().IsShow());

    // Back again answers the question with Cancel.
    world.Advance(0.5);
    HoldBack(0.2);
    world.Advance(0.5);
    EXPECT_FALSE(Confirm().IsShow());
    EXPECT_TRUE(Bar().IsShow());
    EXPECT_FALSE(world.IsQuitRequested());
    // Cancelling must leave the subsystems alone: nothing has been logged so far.
    EXPECT_TRUE(rec.log.empty());

    HoldBack(0.2);
    world.Advance(0.5);
    ASSERT_TRUE(Confirm().IsShow());
    // One entry makes the logged size 1; a call with some empty list would log 0.
    Player::PlayerChatWhisper::Instance().AddInfo(std::make_shared<Player::PlayerChatInfo>(), false);
    ASSERT_TRUE(engine::testing::Tap(world, Confirm().GetBtnOk()->gameObject()));
    world.Advance(0.5);
    // Quitting only closes the whisper file. The socket, downloads, tutorial and aide are stopped
    // by a return to login, not here.
    EXPECT_EQ(rec.log, (std::vector<std::string>{"whisper.Close(1)"}));  // with the whisper store's list
    EXPECT_TRUE(world.IsQuitRequested());
}

TEST_F(GameControllerTest, BackOnTheLobbyWithAWindowOpenClosesItWithoutAsking) {
    TestScene& lobby = Enter(SceneKind::Main);
    auto& window = lobby.gameObject().AddComponent<TestWindow>();
    window.Open();
    HoldBack(0.2);
    EXPECT_EQ(window.backs, 1);
    EXPECT_FALSE(Confirm().IsShow());
    // The window did not reopen, so its pop leaves the stack empty, and even so the same press
    // does not go on to ask about quitting.
    EXPECT_TRUE(BackButtonStack::Instance()->IsEmpty());
}

TEST_F(GameControllerTest, AHeldBackKeyActsAtMostOncePerWindowEachATenthLater) {
    TestScene& island = Enter(SceneKind::Island);
    auto& window = island.gameObject().AddComponent<TestWindow>();
    // Without reopening, the stack would be empty after the first action and the next one would
    // leave the screen for the lobby.
    window.reopen = true;
    window.Open();
    auto& input = engine::Input::Get();
    input.PressKey(engine::Input::BackKey);
    world.Step();  // the key is down in this frame
    world.Advance(0.05);
    EXPECT_EQ(window.backs, 0);  // delayed by a tenth of a second
    // 0.05 and 0.1 make 0.15 seconds since the press was seen, past the tenth of a second delay,
    // so exactly one action has run.
    world.Advance(0.1);
    EXPECT_EQ(window.backs, 1);
    world.Advance(0.85);  // one second held in all
    input.ReleaseKey(engine::Input::BackKey);
    world.Advance(0.5);
    // A second of holding gives three or four actions; a range is used because the exact count
    // depends on how the repeats fall on the frames. The half second after the release lets an
    // action already on its way finish.
    EXPECT_GE(window.backs, 3);
    EXPECT_LE(window.backs, 4);
}

TEST_F(GameControllerTest, ABackKeyPressedAndReleasedWithinOneFrameActsOnce) {
    TestScene& island = Enter(SceneKind::Island);
    auto& window = island.gameObject().AddComponent<TestWindow>();
    window.reopen = true;
    window.Open();
    // The window hands over every waiting event before a frame: a short press arrives as down and up.
    engine::Input::Get().TapKey(engine::Input::BackKey);
    world.Step();
    world.Advance(0.5);
    // Still one after half a second, although the window is back on the stack and could have taken
    // another.
    EXPECT_EQ(window.backs, 1);
}

TEST_F(GameControllerTest, BackOnAScreenWithNothingStackedReturnsToTheLobby) {
    TestScene& fleet = Enter(SceneKind::Fleet);
    // An empty stack leaves the controller nothing to close, so the back action goes to the screen
    // itself.
    BackButtonStack::Instance()->Clear();
    HoldBack(0.2);
    // The screen is asked to close already within the hold; the change to the lobby then takes
    // further frames.
    EXPECT_EQ(fleet.closes, 1);
    ASSERT_TRUE(world.RunUntil([&] { return !controller->IsChangingScene(); }, 100));
    EXPECT_TRUE(SceneLoader::IsActiveScene(SceneKind::Main));
}

TEST_F(GameControllerTest, BothReturnsToLoginStopAndClearExactlyWhatTheyShouldInOrder) {
    // The shared order for both ways back. The size 0 in whisper.Close fits the whisper store, to
    // which this test adds nothing.
    const std::vector<std::string> stops = {"tutorial.Clear", "aide.Return(false)", "whisper.Close(0)", "socket.Stop", "downloads.Stop"};
    struct Case { const char* name; bool clear; };
    for (const Case& c : {Case{"keeping data, from the request queue", false}, Case{"log-out", true}}) {
        SCOPED_TRACE(c.name);
        rec.log.clear();
        // Signed in at the start of each round, so that the log-out has a session to end.
        games->SignIn({});
        auto& account = Player::PlayerAccount::Instance();
        // Tokens, id and level all start out filled, so an empty or zero value later can only come
        // from the return to login.
        account.AccessToken = "access";
        account.RefreshToken = "refresh";
        account.EmpireId = 77;
        Player::PlayerSelect::Instance().EmpireLevel = 9;
        auto hero = std::make_shared<Player::PlayerHeroInfo>();
        hero->uid = 501;
        Player::PlayerHero::Instance().AddInfo(hero);
        auto island = std::make_shared<Player::PlayerIslandInfo>();
        island->uid = 601;
        Player::PlayerIsland::Instance().AddInfo(island);
        auto& prefs = engine::Prefs::Default();
        prefs.SetString(Player::PlayerCampaign::KeySavedData(), "{}");
        prefs.SetString(Player::PlayerCampaignRound::KeySavedData(), "{}");
        Enter(SceneKind::Main);
        // The lobby remains loaded underneath, which checks that the return removes every screen
        // and not just the active one.
        Enter(SceneKind::Island);  // a scene left loaded under the active one
        GameTimer* timer = GameTimer::Instance();
        ASSERT_NE(timer, nullptr);
        timer->Play();

        if (!c.clear) {
            // The request queue's error dialog offers the way back.
            server.OnGraphQL("Broken", TestReply::Status(500, "x"));
            struct Broken : Network::HttpAction {
                using HttpAction::HttpAction;
                HttpRequestKind Kind() const override { return HttpRequestKind::Island_Sell; }
                void ApplyResponseToPlayerBeforeCallbackSuccessed() override {}
            };
            // The call belongs to the active scene, as a call made by a screen would.
            auto call = std::make_shared<Broken>(ActiveScene());
            call->SetDataParams(Network::HttpRequestDataParams().SetMethodType("mutation").SetMethod("Broken"));
            call->RequestAsync();
            // Pump is needed because the failure arrives from the server in real time.
            ASSERT_TRUE(Pump([] { return Network::HttpGet::Instance()->View().IsDialogShown(); }));
            ASSERT_TRUE(Network::HttpGet::Instance()->View().PressGoLoginScene());
        } else {
            controller->GoLoginSceneWithStopAndClearAndSignOut();
        }

        std::vector<std::string> expected = stops;
        // The log-out clears the tutorial a second time, after all the stops, as part of emptying
        // the player's data.
        if (c.clear) expected.push_back("tutorial.Clear");
        EXPECT_EQ(rec.log, expected);
        EXPECT_FALSE(timer->IsPlaying()) << "the countdown timer stopped";
        // The selected level is reset both ways, while the tokens and the empire id are dropped
        // only on log-out.
        EXPECT_EQ(Player::PlayerSelect::Instance().EmpireLevel, 0);
        EXPECT_FALSE(controller->UseBackButton());
        EXPECT_EQ(account.AccessToken.empty(), c.clear);
        EXPECT_EQ(account.EmpireId == 0, c.clear);
        // The recording platform is shared by both rounds; with the keeping round first, the count
        // is 0 there and 1 after the log-out.
        EXPECT_EQ(games->CountOf("SignOut"), c.clear ? 1u : 0u);
        // Only the log-out empties the player's stores.
        EXPECT_EQ(Player::PlayerHero::Instance().Count(), c.clear ? 0 : 1);
        EXPECT_EQ(Player::PlayerIsland::Instance().Count(), c.clear ? 0 : 1);
        // The saved campaign and its round follow the stores: kept for a return that keeps data,
        // removed on log-out.
        EXPECT_EQ(prefs.HasKey(Player::PlayerCampaign::KeySavedData()), !c.clear);
        EXPECT_EQ(prefs.HasKey(Player::PlayerCampaignRound::KeySavedData()), !c.clear);
        // The keeping round leaves both stores filled, so they are emptied by hand for the next
        // one.
        Player::PlayerHero::Instance().Clear();
        Player::PlayerIsland::Instance().Clear();

        // Behind the screen transition the login scene replaces everything but the start and the game.
        ASSERT_TRUE(world.RunUntil([&] { return SceneLoader::IsActiveScene(SceneKind::Login) && !controller->IsChangingScene(); }, 200));
        std::vector<std::string> loaded;
        // An empty list leaves nothing out, so this collects each loaded scene, in loading order.
        for (auto* scene : SceneLoader::GetLoadedScenes({})) loaded.push_back(scene->GetName());
        EXPECT_EQ(loaded, (std::vector<std::string>{"Start", "Game", "Login"}));
        EXPECT_FALSE(Bar().IsShow());
        // Unloads the login scene, so the next round starts with just the start and persistent
        // scenes.
        for (auto* scene : SceneLoader::GetLoadedScenes({"Start", "Game"})) world.Scenes().UnloadSceneAsync(scene);
        world.Step();
    }

    // After a new login the request queue takes calls again.
    server.OnGraphQL("After", TestReply::Ok(R"({"data":{"After":{"status":100,"data":{}}}})"));
    struct After : Network::HttpAction {
        using HttpAction::HttpAction;
        HttpRequestKind Kind() const override { return HttpRequestKind::Island_Info; }
        void ApplyResponseToPlayerBeforeCallbackSuccessed() override {}
    };
    // Both ways back stopped the queue; entering a screen after login must be enough for it to
    // accept a call and deliver its reply.
    TestScene& lobby = Enter(SceneKind::Main);
    auto call = std::make_shared<After>(&lobby);
    call->SetDataParams(Network::HttpRequestDataParams().SetMethodType("query").SetMethod("After"));
    bool ok = false;
    call->RequestAsync()->OnCompleted([&](const Network::HttpResponse&) { ok = true; });
    EXPECT_TRUE(Pump([&] { return ok; }));
}

// A return to login that does not come from the error dialog drops the pending calls too: the late reply
// must neither fill the stores nor run its callback.
TEST_F(GameControllerTest, EveryReturnToLoginDropsThePendingCalls) {
    struct Case { const char* name; bool clear; };
    for (const Case& c : {Case{"keeping data", false}, Case{"log-out", true}}) {
        SCOPED_TRACE(c.name);
        server.OnGraphQL("Late", TestReply::Ok(R"({"data":{"Late":{"status":100,"data":{}}}})"));
        struct Late : Network::HttpAction {
            using HttpAction::HttpAction;
            // Points to a counter in the test, so applying can be counted apart from the
            // completion callback. It is set before the request is made, because applying
            // dereferences it.
            int* applied = nullptr;
            HttpRequestKind Kind() const override { return HttpRequestKind::Island_Info; }
            void ApplyResponseToPlayerBeforeCallbackSuccessed() override { ++*applied; }
        };
        TestScene& lobby = Enter(SceneKind::Main);
        int applied = 0;
        int heard = 0;
        auto call = std::make_shared<Late>(&lobby);
        call->applied = &applied;
        call->SetDataParams(Network::HttpRequestDataParams().SetMethodType("query").SetMethod("Late"));
        call->RequestAsync()->OnCompleted([&](const Network::HttpResponse&) { ++heard; });
        auto* queue = Network::HttpGet::Instance();
        // Without a call really waiting in the queue, the checks below would prove nothing.
        ASSERT_TRUE(queue->Holds(call.get()));

        if (c.clear) controller->GoLoginSceneWithStopAndClearAndSignOut();
        else controller->GoLoginSceneWithStop();
        // No frame has passed: the queue is emptied and its waiting sign taken down within the
        // call itself.
        EXPECT_FALSE(queue->Holds(call.get()));
        EXPECT_EQ(queue->Count(), 0u);
        EXPECT_FALSE(queue->IsShowWaiting());

        ASSERT_TRUE(world.RunUntil([&] { return SceneLoader::IsActiveScene(SceneKind::Login) && !controller->IsChangingScene(); }, 200));
        // Time enough for the loopback reply, had the call still been waiting for it.
        Pump([&] { return heard > 0; }, 300ms);
        EXPECT_EQ(applied, 0);
        EXPECT_EQ(heard, 0);
        for (auto* scene : SceneLoader::GetLoadedScenes({"Start", "Game"})) world.Scenes().UnloadSceneAsync(scene);
        world.Step();
    }
}

TEST_F(GameControllerTest, AReturnToLoginFromTheLoginSceneLoadsAFreshCopy) {
    Enter<FakeScene>(SceneKind::Login);
    // Name and kind are the same for both copies, so the handle is the only way to tell the new
    // scene from the old.
    const int oldCopy = SceneLoader::GetActive().first->handle();
    controller->GoLoginSceneWithStop();
    ASSERT_TRUE(world.RunUntil([&] { return SceneLoader::GetActive().first->handle() != oldCopy && !controller->IsChangingScene(); }, 200));
    EXPECT_TRUE(SceneLoader::IsActiveScene(SceneKind::Login));
    // With the start and persistent scenes left out, a second login copy would make this 2.
    EXPECT_EQ(SceneLoader::GetLoadedScenes({"Start", "Game"}).size(), 1u);  // the old copy is gone
}

TEST_F(GameControllerTest, AChangeAskedWhileAnotherRunsIsRefused) {
    TestScene& island = Enter(SceneKind::Island);
    int firstDone = 0;
    int secondDone = 0;
    ASSERT_TRUE(controller->ChangeSceneAsync(island, SceneKind::Fleet, [&] { ++firstDone; }));
    EXPECT_FALSE(controller->ChangeSceneAsync(island, SceneKind::Hero, [&] { ++secondDone; }));
    // While a change runs, the back key is refused as well, so a window action cannot interfere
    // with the scenes being swapped.
    EXPECT_FALSE(BackButtonStack::Instance()->CanPlay());
    ASSERT_TRUE(world.RunUntil([&] { return !controller->IsChangingScene(); }, 200));
    // Extra frames after the end, so that a refused change which had been put off instead of
    // dropped would show itself.
    world.Step(5);
    EXPECT_EQ(firstDone, 1);
    EXPECT_EQ(secondDone, 0);
    EXPECT_TRUE(SceneLoader::IsActiveScene(SceneKind::Fleet));
    EXPECT_FALSE(SceneLoader::IsLoaded(SceneKind::Hero));
}

TEST_F(GameControllerTest, AClosingSceneThatIsDestroyedEndsTheChange) {
    TestScene& island = Enter(SceneKind::Island);
    // The close routine will end without reporting back, so only the destruction of the scene can
    // release the controller.
    island.holdClose = true;
    bool done = false;
    ASSERT_TRUE(controller->ChangeSceneAsync(island, SceneKind::Fleet, [&] { done = true; }));
    world.Step(10);
    EXPECT_FALSE(done);  // still waiting for the scene's leaving step
    engine::Destroy(&island.gameObject());
    ASSERT_TRUE(world.RunUntil([&] { return done; }, 100));
    // The change is carried through to its target rather than abandoned, and its callback still
    // runs.
    EXPECT_TRUE(SceneLoader::IsActiveScene(SceneKind::Fleet));
    EXPECT_FALSE(controller->IsChangingScene());
}

// Looks at the state SetUp leaves behind, before any screen has been entered to release the locks.
TEST_F(GameControllerTest, StartLocksClicksAndConnectsTheOfferWallAgainAfterEachFailure) {
    EXPECT_TRUE(engine::ButtonClickLock::IsLocked());
    EXPECT_FALSE(controller->UseBackButton());
    EXPECT_EQ(offers->CountOf("Connect"), 1u);  // connected on start

    offers->answers.connectSucceeds = false;
    // Raises the failure event by hand; the controller answers it with a new attempt on the
    // following step.
    offers->connectFailure.Invoke();
    world.Step();
    EXPECT_EQ(offers->CountOf("Connect"), 2u);
    world.Step();
    EXPECT_EQ(offers->CountOf("Connect"), 3u);  // that attempt failed too: one more
    offers->answers.connectSucceeds = true;
    world.Step(3);
    // Attempts 2 and 3 failed and each led to one more. The fourth succeeds, so three steps add
    // only that one.
    EXPECT_EQ(offers->CountOf("Connect"), 4u);
    EXPECT_TRUE(offers->IsConnected());
}

TEST_F(GameControllerTest, LeavingTheLobbyWithAWindowOpenRunsItsBackActionThenClearsTheStack) {
    TestScene& lobby = Enter(SceneKind::Main);
    auto& first = lobby.gameObject().AddComponent<TestWindow>();
    // Opened last and therefore on top: it is the one whose back action should run.
    auto& top = lobby.gameObject().AddComponent<TestWindow>();
    first.Open();
    top.Open();
    ASSERT_TRUE(controller->ChangeSceneAsync(lobby, SceneKind::Island));
    // Checked straight after the call, without a step: the top window acted once, and the one
    // below was dropped from the stack without its back action.
    EXPECT_EQ(top.backs, 1);
    EXPECT_EQ(first.backs, 0);
    EXPECT_TRUE(BackButtonStack::Instance()->IsEmpty());
    EXPECT_FALSE(controller->UseBackButton());
    EXPECT_TRUE(engine::ButtonClickLock::IsLocked());
    ASSERT_TRUE(world.RunUntil([&] { return !controller->IsChangingScene(); }, 200));
    EXPECT_TRUE(SceneLoader::IsActiveScene(SceneKind::Island));
    // Away from the lobby the bar offers the way back.
    EXPECT_EQ(Bar().GetNaviMode(), GameStatus::NaviMode::Back);
}
