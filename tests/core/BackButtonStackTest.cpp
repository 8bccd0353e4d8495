/*
 * Checks how back presses are routed: windows and scenes put themselves on one shared stack, and a
 * press runs the handler on top, which then pops itself or starts a scene change. A press is
 * refused while the game is busy, while an earlier back action is unfinished or while the debounce
 * runs. Scenes are loaded through the real loader, but the test scenes normally record a change
 * instead of completing it, so the stack can be examined afterwards. The stack, the loader and the
 * controller are reached through static instances, so the singletons are reset before and after
 * each test.
 */
#include "core/BackButtonStack.h"

#include "core/BaseScene.h"
#include "core/FakeScene.h"
#include "core/GameCommon.h"
#include "core/GameController.h"
#include "core/GameFlow.h"
#include "core/SceneLoader.h"
#include "core/SingletonRegistry.h"
#include "core/SoundPlayers.h"
#include "core/UIBackButton.h"
#include "tutorial/ITutorialManager.h"
#include "tutorial/TutorialLinkFromScene.h"

#include "engine/core/GameObject.h"
#include "engine/audio/AudioClip.h"
#include "engine/input/Camera.h"
#include "engine/testing/TestWorld.h"
#include "engine/testing/UiTestHelpers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace Norvik;

namespace {

// A window: its back action closes it, and closing pops it from the stack.
class TestWindow : public engine::Behaviour, public IBackButtonStack {
public:
    // Counts the backs that got through, so a refused press shows as an unchanged number.
    int backs = 0;
    // When false, the window stays on the stack after its action, which leaves the stack in its
    // playing state.
    bool closesOnBack = true;
    // The `true` asks for the navi to be visible while this entry is on top.
    void Open() { BackButtonStack::Instance()->Push(this, true); }
    void PlayBackButton() override {
        ++backs;
        if (closesOnBack) BackButtonStack::Instance()->Pop(this);
    }
};

// The tutorial manager as the stack and the scenes see it.
struct TestTutorial : ITutorialManager {
    bool active = false;
    TutorialLinkFromScene* link = nullptr;
    bool IsActive() const override { return active; }
    void SetLink(TutorialLinkFromScene* l) override { link = l; }
    void Clear() override {}
};

// (from, to) of every scene change that reached a scene's leaving step.
std::vector<std::pair<SceneKind, SceneKind>>* s_changes = nullptr;

class TestScene : public BaseScene {
public:
    explicit TestScene(SceneKind kind) : m_kind(kind) {}
    SceneKind GetSceneKind() const override { return m_kind; }
    // Records the change; unless `closeCallsBack`, the scene stays: the test has seen what it needs.
    bool closeCallsBack = false;
    // Ending without calling `completed` leaves the change unfinished, so the scene stays loaded.
    // With closeCallsBack set, the base version runs and is awaited, and the callback arrives
    // through it.
    engine::Routine DoClose(SceneKind nextScene, Callback completed) override {
        // The pointer is set only between SetUp and TearDown, so a scene closing outside that span
        // records nothing.
        if (s_changes) s_changes->emplace_back(m_kind, nextScene);
        if (closeCallsBack) {
            engine::Routine close = BaseScene::DoClose(nextScene, std::move(completed));
            co_await std::move(close);
        }
    }

private:
    SceneKind m_kind;
};

struct BackButtonStackTest : ::testing::Test {
    std::vector<std::pair<SceneKind, SceneKind>> changes;  // (from, to) the game controller started
    engine::testing::TestWorld world{0.05f};
    GameStatus* bar = nullptr;
    TestTutorial tutorial;

    // The order matters: the reset comes first, then the builders are registered, then Game is
    // loaded, because its builder creates the GameCommon from which `bar` is read.
    void SetUp() override {
        SingletonRegistry::ResetAllForTests();
        SceneLoader::RegisterScene(SceneKind::Game, [](engine::Scene& s) {
            auto& go = s.CreateObject("GameCommon");
            auto& common = go.AddComponent<GameCommon>();
            common.SetGameStatus(&go.AddComponent<GameStatus>());
            s.CreateObject("GameController").AddComponent<GameController>();
        });
        // These two get a TestScene as root, which is what Enter looks for. The battle gets a
        // FakeScene and has to be loaded without Enter.
        for (SceneKind kind : {SceneKind::Main, SceneKind::Island})
            SceneLoader::RegisterScene(kind, [kind](engine::Scene& s) { s.CreateObject("root").AddComponent<TestScene>(kind); });
        SceneLoader::RegisterScene(SceneKind::WarBattle,
                                   [](engine::Scene& s) { s.CreateObject("root").AddComponent<FakeScene>(SceneKind::WarBattle); });
        world.Scenes().LoadScene("Game");
        bar = GameCommon::Instance()->GetGameStatus();
        s_changes = &changes;
        TutorialManagerLink::Set(&tutorial);
        world.Step();
        // A disabled back key makes CanPlay refuse, so it is switched on before any test body
        // runs.
        Controller().EnableBackButton();
        Controller().EnableButtonClicksByForce();
    }
    void TearDown() override {
        // Cleared before the reset, so a scene that closes during it cannot add to `changes`.
        s_changes = nullptr;
        SingletonRegistry::ResetAllForTests();
    }

    GameController& Controller() { return *GameController::Instance(); }

    BackButtonStack& Stack() { return *BackButtonStack::Instance(); }
    // Show clears the stack and then registers the scene itself, except on the lobby, so windows
    // must be opened after this call. Making the scene active also decides where MakeWindow puts
    // its objects.
    TestScene& Enter(SceneKind kind) {
        SceneLoader::LoadSceneAdditive(kind);
        SceneLoader::SetActive(kind);
        auto* scene = SceneLoader::GetSceneByEnum(kind)->GetRootGameObjects().front()->GetComponent<TestScene>();
        scene->Show({});
        return *scene;
    }
    TestWindow& MakeWindow(const char* name) {
        return SceneLoader::GetActive().first->CreateObject(name).AddComponent<TestWindow>();
    }
    // The back key as the game controller handles it.
    void PressBack() {
        // Some tests call Play directly instead, to see what it refuses without this check in
        // front.
        if (Stack().CanPlay() && !Stack().IsEmpty()) Stack().Play();
    }
};

} // namespace

TEST_F(BackButtonStackTest, BackClosesTheWindowThenLeavesTheSceneAfterTheDebounce) {
    TestScene& island = Enter(SceneKind::Island);
    TestWindow& window = MakeWindow("window");
    window.Open();
    // The scene holds the lowest place and the window lies above it.
    ASSERT_EQ(Stack().Count(), 2);

    PressBack();
    EXPECT_EQ(window.backs, 1);
    EXPECT_EQ(Stack().Count(), 1);
    EXPECT_EQ(Stack().Peek()->ibackButton(), &island);

    PressBack();  // within 0.3 s: ignored
    EXPECT_TRUE(changes.empty());
    // 0.2 s is still inside the debounce, and 0.15 s more makes 0.35 s, past it. The refused press
    // does not restart the clock: counted from there, only 0.15 s would have passed and the last
    // press would fail too.
    world.Advance(0.2);
    PressBack();
    EXPECT_TRUE(changes.empty());
    world.Advance(0.15);
    PressBack();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], std::make_pair(SceneKind::Island, SceneKind::Main));  // `Back` with no previous scene
}

TEST_F(BackButtonStackTest, ABackActionThatHasNotPoppedBlocksTheNextUntilClear) {
    Enter(SceneKind::Island);
    TestWindow& window = MakeWindow("slow");
    window.closesOnBack = false;
    window.Open();
    PressBack();
    EXPECT_TRUE(Stack().IsPlaying());
    EXPECT_FALSE(Stack().CanPlay());
    // One second is well past the debounce, so the refusal that follows comes from the unfinished
    // action alone.
    world.Advance(1.0);
    PressBack();
    EXPECT_EQ(window.backs, 1);

    Stack().Clear();  // frees the next back at once; only the debounce could remain
    EXPECT_TRUE(Stack().CanPlay());
    window.Open();
    Stack().Play();
    EXPECT_EQ(window.backs, 2);

    // Clear ends the playing state but not the debounce. No game time has passed since the last
    // accepted back, so this Play does nothing although a window is on the stack.
    Stack().Clear();
    window.Open();
    Stack().Play();  // debounce still running from the last accepted back
    EXPECT_EQ(window.backs, 2);
}

TEST_F(BackButtonStackTest, SameHandlerOnTopIsNotDuplicatedAndPopTakesTheLowest) {
    Enter(SceneKind::Island);
    TestWindow& a = MakeWindow("a");
    TestWindow& b = MakeWindow("b");
    std::vector<int> counts;
    auto sub = Stack().EvtChangedCount.Subscribe([&](int n) { counts.push_back(n); });
    a.Open();
    // Pushing the handler that is already on top adds no entry, but it still raises the count
    // event, hence the second 2 in `counts`.
    a.Open();
    EXPECT_EQ(Stack().Count(), 2);  // the scene and one window
    b.Open();
    // Now b is on top, so a is added a second time: scene, a, b, a.
    a.Open();
    EXPECT_EQ(Stack().Count(), 4);
    // The search starts at the bottom, so the lower a goes and scene, b, a remain.
    EXPECT_TRUE(Stack().Pop(&a));
    EXPECT_EQ(Stack().Count(), 3);
    EXPECT_EQ(Stack().Peek()->ibackButton(), &a);  // the upper one stays
    TestWindow& stranger = MakeWindow("stranger");
    EXPECT_FALSE(Stack().Pop(&stranger));
    EXPECT_EQ(Stack().Count(), 3);
    // 2 and 2 for the two pushes of a, 3 for b, 4 for a again, 3 for the pop. The pop of the
    // stranger fails and raises no event.
    EXPECT_EQ(counts, (std::vector<int>{2, 2, 3, 4, 3}));
}

TEST_F(BackButtonStackTest, CanPlayRefusesWhileTheScreenIsBusy) {
    Enter(SceneKind::Island);
    // Starting from a stack that accepts a back ties each refusal below to the one condition its
    // case sets.
    ASSERT_TRUE(Stack().CanPlay());
    GameFlow& flow = GameFlow::Instance();
    struct Case { const char* name; std::function<void(bool busy)> set; };
    const Case cases[] = {
        {"panel animation", [&](bool busy) { flow.isPanelAnimating = busy; }},
        {"back key off", [&](bool busy) { busy ? Controller().DisableBackButton(nullptr) : Controller().EnableBackButton(); }},
        {"tutorial", [&](bool busy) { tutorial.active = busy; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.set(true);
        EXPECT_FALSE(Stack().CanPlay());
        // Each condition is taken back before the next case, and the check for true proves that it
        // leaves nothing behind.
        c.set(false);
        EXPECT_TRUE(Stack().CanPlay());
    }
}

TEST_F(BackButtonStackTest, CanPlayRefusesWhileLoadingAndWhileTheBattleIsLoaded) {
    Enter(SceneKind::Island);
    SceneLoader& loader = *SceneLoader::Instance();
    bool loaded = false;
    loader.StartRoutine(loader.DoLoadAdditiveAsync(SceneKind::WarBattle, [&] { loaded = true; }));
    // No frame has run since the routine was started, so the load cannot have finished yet.
    EXPECT_FALSE(Stack().CanPlay());  // loading
    ASSERT_TRUE(world.RunUntil([&] { return loaded; }, 100));
    EXPECT_FALSE(Stack().CanPlay());  // the battle is loaded
    bool unloaded = false;
    // Unloading the battle is enough to allow backs again; nothing on the stack has to change.
    loader.StartRoutine(loader.DoUnLoadAsync(SceneKind::WarBattle, [&] { unloaded = true; }));
    ASSERT_TRUE(world.RunUntil([&] { return unloaded; }, 10));
    EXPECT_TRUE(Stack().CanPlay());
}

TEST_F(BackButtonStackTest, LastPopShowsTheNaviOnlyOnTheLobby) {
    Enter(SceneKind::Main);
    EXPECT_TRUE(Stack().IsEmpty());  // the lobby does not register itself
    TestWindow& window = MakeWindow("lobby window");
    // Hidden by hand first, so that a visible navi afterwards can only come from the push, and
    // further down from the pop.
    bar->HideNavi();
    window.Open();
    EXPECT_TRUE(bar->GetVisibleNavi());
    bar->HideNavi();
    EXPECT_TRUE(Stack().Pop(&window));
    EXPECT_TRUE(bar->GetVisibleNavi());

    TestScene& island = Enter(SceneKind::Island);
    EXPECT_FALSE(bar->GetVisibleNavi());  // the scene registers itself with the navi hidden
    EXPECT_FALSE(Stack().Peek()->visibleNavi);
    // This empties the stack as well, but outside the lobby the navi stays hidden.
    EXPECT_TRUE(Stack().Pop(&island));
    EXPECT_FALSE(bar->GetVisibleNavi());
}

TEST_F(BackButtonStackTest, RestoreGivesBackTheSameEntriesInOrder) {
    TestScene& island = Enter(SceneKind::Island);
    TestWindow& a = MakeWindow("a");
    TestWindow& b = MakeWindow("b");
    a.Open();
    b.Open();
    int events = 0;
    auto sub = Stack().EvtChangedCount.Subscribe([&](int) { ++events; });
    // Sets the entries aside and empties the stack without a count event. FromRestore replaces
    // what was pushed in between, so c is gone and the count is 3, not 4.
    Stack().ToRestore();
    EXPECT_TRUE(Stack().IsEmpty());
    TestWindow& c = MakeWindow("c");
    c.Open();
    Stack().FromRestore();
    EXPECT_EQ(events, 1);  // only the push in between
    ASSERT_EQ(Stack().Count(), 3);
    // Taking the scene out from the bottom leaves a and b in their old order, with b still on top.
    EXPECT_TRUE(Stack().Pop(&island));
    EXPECT_EQ(Stack().Peek()->ibackButton(), &b);
    EXPECT_TRUE(Stack().Pop(&b));
    EXPECT_EQ(Stack().Peek()->ibackButton(), &a);
    EXPECT_FALSE(Stack().Pop(&c));
}

TEST_F(BackButtonStackTest, CloseAllAtMainSceneRunsOnlyTheTopOnTheLobby) {
    Enter(SceneKind::Main);
    TestWindow& a = MakeWindow("a");
    TestWindow& b = MakeWindow("b");
    a.Open();
    b.Open();
    // With any kind but the lobby as argument this does nothing, even though the lobby is the
    // active scene.
    Stack().CloseAllAtMainScene(SceneKind::Island);
    EXPECT_EQ(b.backs, 0);
    Stack().CloseAllAtMainScene(SceneKind::Main);
    EXPECT_EQ(a.backs, 0);
    EXPECT_EQ(b.backs, 1);
    // b popped itself, so no action is pending, and closing this way starts no debounce that would
    // hold up the next press.
    EXPECT_FALSE(Stack().IsPlaying());
    EXPECT_EQ(Stack().WaitingSec(), 0.0f);
}

TEST_F(BackButtonStackTest, ADestroyedHandlerReadsAbsentAndIsDropped) {
    Enter(SceneKind::Island);
    TestWindow& window = MakeWindow("gone");
    window.Open();
    // The object goes without a pop, so its entry stays on the stack with a handler that reads as
    // null.
    engine::DestroyImmediate(&window.gameObject());
    EXPECT_EQ(Stack().Peek()->ibackButton(), nullptr);
    Stack().CloseAllAtMainScene(SceneKind::Main);  // nothing to run
    // After this call the dead entry is gone, and neither the playing state nor the debounce was
    // started. That is why the second Play, in the same frame, reaches the scene.
    Stack().Play();
    EXPECT_EQ(Stack().Count(), 1);
    EXPECT_FALSE(Stack().IsPlaying());
    Stack().Play();
    EXPECT_EQ(changes.size(), 1u);  // the scene below takes the back
}

TEST_F(BackButtonStackTest, SceneShowClearsTheStackAndCloseCallsBackAFrameLater) {
    TestScene& island = Enter(SceneKind::Island);
    TestWindow& window = MakeWindow("w");
    window.Open();
    // A second Show drops the window's entry and registers the scene afresh, which makes the count
    // 1.
    island.Show({});
    EXPECT_EQ(Stack().Count(), 1);
    EXPECT_TRUE(bar->IsShow());

    bool closed = false;
    // Without this the test scene would end its closing step and never report back.
    island.closeCallsBack = true;
    island.Close(SceneKind::Fleet, [&] { closed = true; });
    // The callback does not come from within Close, so a caller cannot count on the scene being
    // closed when the call returns.
    EXPECT_FALSE(closed);
    world.Step();
    EXPECT_TRUE(closed);
}

TEST_F(BackButtonStackTest, FakeSceneHasNoBackActionAndNeverRegisters) {
    SceneLoader::LoadSceneAdditive(SceneKind::WarBattle);
    auto* fake = SceneLoader::GetSceneByEnum(SceneKind::WarBattle)->GetRootGameObjects().front()->GetComponent<FakeScene>();
    ASSERT_NE(fake, nullptr);
    EXPECT_EQ(fake->GetSceneKind(), SceneKind::WarBattle);
    fake->Show({});
    EXPECT_TRUE(Stack().IsEmpty());
    fake->PlayBackButton();
    EXPECT_TRUE(changes.empty());
    bool closed = false;
    // Closing still reports back, so whoever waits for this scene to leave is not left hanging.
    fake->Close(SceneKind::WarCampaign, [&] { closed = true; });
    world.Step();
    EXPECT_TRUE(closed);
}

TEST_F(BackButtonStackTest, DoTutorialHandsTheSceneToTheTutorialManagerAfterTheFrame) {
    TestScene& island = Enter(SceneKind::Island);
    auto& link = island.gameObject().AddComponent<TutorialLinkFromScene>();
    auto& camera = island.gameObject().AddComponent<engine::Camera>();
    island.m_tutorialLink = &link;
    island.m_camera = &camera;
    EXPECT_EQ(island.GetCamera(), &camera);
    EXPECT_EQ(island.Get3DCamera(), nullptr);
    // A reference to the manager's pointer, so each later check reads its current value.
    TutorialLinkFromScene*& taken = tutorial.link;
    bool ended = false;
    // The scene and the flag are passed as parameters because a coroutine keeps its parameters in
    // its own frame, while captures would vanish with the temporary lambda. Both references point
    // to objects that outlive the routine.
    island.StartRoutine([](BaseScene& s, bool& done) -> engine::Routine {
        co_await s.DoTutorial();
        done = true;
    }(island, ended));
    // Starting the routine hands over nothing yet. The first step passes the link on, and
    // DoTutorial ends only in the second.
    EXPECT_EQ(taken, nullptr);
    world.Step();
    EXPECT_EQ(taken, &link);
    EXPECT_FALSE(ended);
    world.Step();
    EXPECT_TRUE(ended);
}

TEST_F(BackButtonStackTest, BackButtonPlaysTheBackEffectAndRaisesItsEventUntilDestroyed) {
    // The clip bears the name of the sound kind checked below, so the click has an effect to play.
    SfxManager::Instance()->Setup({engine::AudioClip::Create("ui_btn_back", 0.5f)}, 1);
    engine::Scene& scene = *SceneLoader::GetActive().first;
    auto& go = scene.CreateUIObject("Back");
    go.AddComponent<engine::Image>();
    auto& button = go.AddComponent<engine::Button>();
    auto& back = go.AddComponent<UIBackButton>();
    // The button is assigned before the first step, so the widget already knows it when frames
    // begin to run.
    back.m_btnBack = &button;
    int clicks = 0;
    auto sub = back.m_evtClicked.Subscribe([&] { ++clicks; });
    world.Step();

    EXPECT_TRUE(engine::testing::Click(button));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(SfxManager::IsPlaying(SfxKind::ui_btn_back));
    // The setting is passed on to the button, so both report the same state.
    back.SetInteractable(false);
    EXPECT_FALSE(back.Interactable());
    EXPECT_FALSE(button.interactable());

    // Destroying the widget takes every listener off its button.
    auto other = button.onClick.Subscribe([&] { ++clicks; });
    // Destroy takes effect during the next step. The listener the test added itself goes too, so
    // the count is 0 and not 1.
    engine::Destroy(&back);
    world.Step();
    EXPECT_EQ(button.onClick.Count(), 0u);
}

TEST_F(BackButtonStackTest, PanelRegistersItselfWhenDisabledWithTheNaviHiddenAndHasNoBackAction) {
    Enter(SceneKind::Main);
    ASSERT_TRUE(Stack().IsEmpty());
    auto& go = SceneLoader::GetActive().first->CreateObject("Panel");
    auto& panel = go.AddComponent<BackButtonStackPanel>();
    EXPECT_TRUE(Stack().IsEmpty());  // being enabled does nothing
    // Disabling the panel is what pushes it. Its entry hides the navi even on the lobby, where
    // opening a window shows it.
    go.SetActive(false);
    ASSERT_EQ(Stack().Count(), 1);
    EXPECT_EQ(Stack().Peek()->ibackButton(), &panel);
    EXPECT_FALSE(Stack().Peek()->visibleNavi);
    EXPECT_FALSE(bar->GetVisibleNavi());
    Stack().Play();
    EXPECT_EQ(Stack().Count(), 1);  // no back action: it stays
    EXPECT_TRUE(changes.empty());
}
