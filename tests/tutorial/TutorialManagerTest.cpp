/*
 * Checks how the tutorial manager picks a sequence from the player's records, level and resources,
 * and how single tutorial steps begin, wait and end. The rule tests fill the player stores and
 * then query the manager. The step tests run one routine at a time on the manager, move the world
 * forward by frames or seconds, and look at the arrow, the overlay and the routine handle. Two
 * endings are told apart throughout: a finished step leaves the overlay shown so the sequence can
 * go on, while a step that gives up hides it.
 */
#include "TutorialFixture.h"

#include "core/BackButtonStack.h"
#include "core/GameCommon.h"
#include "core/GameStatus.h"
#include "ui/DialogConfirm.h"
#include "ui/UIButtonOne.h"

#include "engine/core/Transform.h"
#include "engine/testing/UiTestHelpers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

#include <cmath>
#include <optional>

namespace tutorialtest {
namespace {

using namespace Norvik;

// The cases below fill this by position, so the order of the members matters: four numbers, then
// captainless, first, rewardedAll and playable. Swapping two bools would still compile and
// silently change what a case expects.
struct RuleCase {
    const char* name;
    std::map<int, std::string> records;
    int level = 0, aPoint = 0, gold = 0, mineral = 0;
    // Adds one fleet and one hero that are free. With every record at "N" and level 1 this alone
    // moves the offer from position 5 to position 1.
    bool captainless = false;
    bool first, rewardedAll, playable;
    int offered;                                     // list position of `GetSeqOnPlayable`, 0 for none
    std::vector<std::vector<std::int64_t>> rewards;  // ids of the complete sequences, whose rewards come first
};

// Takes the base by value, so the shared constants below stay as they are. Ids in `changes`
// overwrite or are added: With(kAllR, {{1101, "N"}}) is every id rewarded except 1101.
std::map<int, std::string> With(std::map<int, std::string> base, const std::map<int, std::string>& changes) {
    for (const auto& [id, status] : changes) base[id] = status;
    return base;
}

// The fixture already derives from ::testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second Test base.
class TutorialRules : public TutorialFixture, public ::testing::WithParamInterface<RuleCase> {};

// The stores are filled before the first question, because the manager's answers depend on them.
TEST_P(TutorialRules, DecideWhatTheLobbyStarts) {
    const auto& c = GetParam();
    Records(c.records);
    Empire(c.level, 1, c.aPoint, c.gold, c.mineral);
    if (c.captainless) CaptainlessFleet();
    EXPECT_EQ(manager->IsFirst(), c.first);
    EXPECT_EQ(manager->IsRewardedAll(), c.rewardedAll);
    EXPECT_EQ(manager->IsPlayable(), c.playable);
    // This manager has never had a current sequence, so nothing playable gives null and thus
    // position 0. After an earlier sequence the same call would return that one, as
    // NothingPlayableKeepsTheLastSequence shows.
    EXPECT_EQ(Position(manager->GetSeqOnPlayable()), c.offered);
    std::vector<std::vector<std::int64_t>> rewards;
    // Groups that are empty, or whose first id has no record, are left out, so a player without
    // records compares equal to an empty list. The order of the remaining groups is compared too.
    for (auto& ids : manager->GetSeqIdsWithNotReceivedRewards())
        if (!ids.empty() && Norvik::Player::PlayerTutorial::Instance().GetInfoOrNull(ids.front())) rewards.push_back(ids);
    EXPECT_EQ(rewards, c.rewards);
}

// Starting points for the cases: every listed id open, or every one rewarded. A case then changes
// just the ids it is about.
const auto kAllN = TutorialFixture::AllIds("N");
const auto kAllR = TutorialFixture::AllIds("R");

// Neighbouring cases mark the limits: with 1001 done and 1002 open, 10 action points offer
// position 3 but 9 offer position 5. A lone "C" on 1011 completes a sequence and yields the group
// {1011}, whereas 1001 at "C" yields none while 1002 is still "N". The case names become part of
// the test names, so GoogleTest needs them unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, TutorialRules,
    ::testing::Values(
        // No records at all: both answers hold, so the lobby's gate starts nothing.
        RuleCase{"NoRecords", {}, 0, 0, 0, 0, true, true, true, false, 0, {}},
        RuleCase{"NewPlayer", kAllN, 1, 0, 0, 0, true, true, false, true, 1, {}},
        RuleCase{"NewPlayerWithoutAFreeFleet", kAllN, 1, 0, 0, 0, false, true, false, true, 5, {}},
        // 1001 done, 1002 not: sequence 2 is closed and sequence 3 takes 1002 alone, given the resources.
        RuleCase{"HalfOfTheIslandHero", With(kAllN, {{1000, "R"}, {1001, "C"}}), 1, 10, 10000, 5000, false, false, false, true, 3, {}},
        RuleCase{"HalfOfTheIslandHeroPoor", With(kAllN, {{1000, "R"}, {1001, "C"}}), 1, 9, 10000, 5000, false, false, false, true, 5, {}},
        RuleCase{"CampaignDone", With(kAllN, {{1000, "R"}, {1001, "R"}, {1002, "R"}, {1011, "C"}}), 1, 0, 0, 0, false, false, false, true, 5,
                 {{1011}}},
        RuleCase{"LevelNineSkipsTheLevelTenSequences",
                 With(kAllR, {{1101, "N"}, {1131, "N"}, {1132, "N"}, {1133, "N"}}), 9, 0, 0, 0, false, false, false, false, 0, {}},
        RuleCase{"LevelTenReinforces", With(kAllR, {{1101, "N"}}), 10, 0, 0, 0, false, false, false, true, 12, {}},
        RuleCase{"BountyIsNeverOffered", With(kAllR, {{1221, "N"}}), 50, 0, 0, 0, false, false, false, false, 0, {}},
        RuleCase{"EverythingRewarded", kAllR, 30, 0, 0, 0, true, false, true, false, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The order of calls carries the test: GetSeqFirst makes the first sequence current, the playable
// query then falls back to it, and GetSeqNext moves on from it to position 2.
TEST_F(TutorialFixture, NothingPlayableKeepsTheLastSequence) {
    Records(AllIds("R"));
    EXPECT_EQ(manager->GetSeqOnPlayable(), nullptr) << "a fresh manager has no sequence";
    auto* first = manager->GetSeqFirst();
    EXPECT_EQ(manager->GetSeqOnPlayable(), first);
    EXPECT_EQ(Position(manager->GetSeqNext()), 2);
    // The index counts from 0, so entry 8 is position 9 in the terms of Position.
    EXPECT_EQ(manager->GetSeqOrNull(1041), manager->GetSeqList()[8].get()) << "the first sequence naming the id";
    EXPECT_EQ(manager->GetSeqOrNull(4242), nullptr);
}

// Three things must hold together: a current sequence, its ActiveId equal to the asked id, and a
// visible overlay. The test adds them one by one, and the last line changes only the id.
TEST_F(TutorialFixture, AnIdIsActiveOnlyWhileTheOverlayShows) {
    EXPECT_FALSE(TutorialManager::IsActiveId(1011)) << "no current sequence";
    Records(AllIds("N"));
    auto* seq = manager->GetSeqFirst();
    seq->ActiveId = 1011;
    EXPECT_FALSE(TutorialManager::IsActiveId(1011)) << "the overlay is hidden";
    EXPECT_FALSE(TutorialIsActiveId(1011));
    manager->SetActive(true);
    EXPECT_TRUE(TutorialManager::IsActiveId(1011));
    EXPECT_TRUE(TutorialIsActiveId(1011)) << "what the server calls ask";
    EXPECT_FALSE(TutorialManager::IsActiveId(1061));
}

// The flags are first set to the opposite of their cleared state, so an expectation on them fails
// if Clear leaves its flag alone.
TEST_F(TutorialFixture, ClearResetsTheOverlayAndReleasesTheTimerPause) {
    manager->SetActive(true);
    // The touch block goes the other way from the rest: its cleared state is true, so it is
    // switched off here.
    manager->SetTouchblock(false);
    manager->SetBattle(true);
    manager->GetToast()->IsActive(true);
    manager->GetButtonArrow()->SetActive(true, false);
    manager->Clear();
    EXPECT_FALSE(manager->IsActive());
    EXPECT_TRUE(manager->IsTouchblock());
    EXPECT_FALSE(manager->IsBattle());
    EXPECT_FALSE(manager->GetToast()->IsActive());
    EXPECT_FALSE(manager->GetButtonArrow()->IsActive());
    EXPECT_EQ(manager->GetSeqCur(), nullptr);
}

// ---- Steps ----

struct StepFixture : TutorialFixture {
    // Built after the base constructor has created the manager, which is why it can be
    // dereferenced here.
    TutorialSequenceEmpty seq{*manager};
    engine::GameObject* canvas = nullptr;

    StepFixture() {
        canvas = &scene->CreateUIObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        // The steps start with a visible overlay, since a hidden one is how the tests recognise a
        // step that gave up.
        manager->SetActive(true);
    }
    // Keeps the handle of the latest routine only; a second Run replaces it, and Running then
    // speaks of the new one.
    void Run(engine::Routine routine) { m_running = manager->StartRoutine(std::move(routine)); }
    bool Running() const { return static_cast<bool>(m_running); }

    engine::RoutineHandle m_running;
};

// The function is static and needs no world, so this is a plain TEST. Fleet, Preset and Gremlin
// share the far end at 1.0, and the value cast from 8 gets 0, the same as Battle.
TEST(TutorialSteps, LobbyMenuScrollTargets) {
    const std::vector<std::pair<MainScene_MainButton, float>> cases = {
        {MainScene_MainButton::Battle, 0},    {MainScene_MainButton::Recurit, 0.2f}, {MainScene_MainButton::Hero, 0.4f},
        {MainScene_MainButton::Science, 0.8f}, {MainScene_MainButton::Island, 0.6f}, {MainScene_MainButton::Fleet, 1.0f},
        {MainScene_MainButton::Preset, 1.0f}, {MainScene_MainButton::Gremlin, 1.0f}, {static_cast<MainScene_MainButton>(8), 0}};
    for (const auto& [kind, expected] : cases) {
        SCOPED_TRACE(static_cast<int>(kind));
        EXPECT_FLOAT_EQ(TutorialSequence::GetHorizontalNormalizedPosition(kind), expected);
    }
}

TEST_F(StepFixture, TheArrowTakesItsTargetsSizeAndTheTapRunsTheTargetsHandler) {
    struct Case {
        const char* name;
        bool rect;
        engine::Vector3 scale;
        engine::Vector2 expected;
    };
    // The expected size is the rectangle times its local scale: 200 x 1.5 = 300 and 80 x 1 = 80. A
    // target without a rectangle gets a fixed 240 x 240.
    for (const Case& c : {Case{"rect 200 x 80 at 1.5 x 1", true, {1.5f, 1, 1}, {300, 80}}, Case{"no rect", false, {1, 1, 1}, {240, 240}}}) {
        SCOPED_TRACE(c.name);
        engine::GameObject& target = c.rect ? scene->CreateUIObject("Target", canvas) : scene->CreateObject("Target");
        if (auto* rt = target.rectTransform()) rt->sizeDelta = {200, 80};
        target.transform().SetLocalScale(c.scale);
        target.transform().SetPosition({500, 300, 0});
        int handled = 0;
        // The handler refers to a counter that lives for one pass of the loop, so the routine has
        // to be over before the pass ends; the Running check below confirms it.
        Run(seq.DoClick(nullptr, &target, false, TutorialButton::ArrowKind::Up, [&] { ++handled; }));
        world.Step();
        auto* arrow = manager->GetButtonArrow();
        ASSERT_TRUE(arrow->IsActive());
        EXPECT_EQ(arrow->GetButtonSize().x, c.expected.x);
        EXPECT_EQ(arrow->GetButtonSize().y, c.expected.y);
        EXPECT_FLOAT_EQ(arrow->transform().position().x, 500);
        EXPECT_FLOAT_EQ(arrow->m_arrowRectTrans->localEulerAngles().z, 180) << "an Up arrow is turned round";
        EXPECT_EQ(handled, 0);
        // The tap goes to the arrow's own button, never to the target, so a count of 1 shows that
        // the arrow ran the handler it was given.
        ASSERT_TRUE(engine::testing::Tap(world, arrow->m_button->gameObject()));
        world.Step(2);
        EXPECT_EQ(handled, 1);
        EXPECT_FALSE(arrow->IsActive());
        EXPECT_FALSE(Running());
        EXPECT_TRUE(manager->IsActive());
        // Destruction takes effect at the end of a frame, hence the step after it before the next
        // case creates its own target.
        engine::Destroy(&target);
        world.Step();
    }
}

TEST_F(StepFixture, AMissingOrVanishingTargetEndsTheTutorialWithoutAnArrow) {
    Run(seq.DoClick(nullptr, nullptr, false, TutorialButton::ArrowKind::Down, {}));
    world.Step(2);
    EXPECT_FALSE(manager->IsActive());
    EXPECT_FALSE(manager->GetButtonArrow()->IsActive());

    // The null target above hid the overlay, so it has to be shown again for the second half.
    manager->SetActive(true);
    auto& target = scene->CreateUIObject("Target", canvas);
    Run(seq.DoClick(nullptr, &target, true, TutorialButton::ArrowKind::Down, {}));
    world.Step(2);
    ASSERT_TRUE(manager->GetButtonArrow()->IsActive());
    engine::Destroy(&target);
    // The target goes at the end of the first frame; the further frames let the waiting step
    // notice and close the arrow.
    world.Step(3);
    EXPECT_FALSE(manager->GetButtonArrow()->IsActive());
    EXPECT_FALSE(manager->IsActive()) << "the screen went away under the arrow";
}

TEST_F(StepFixture, BackWithAnEmptyStackOnlyClosesTheArrow) {
    auto& hud = scene->CreateUIObject("Hud");
    hud.AddComponent<engine::Canvas>();
    auto& bar = GameStatus::Build(*scene, hud);
    auto& common = scene->CreateObject("GameCommon").AddComponent<GameCommon>();
    common.SetGameStatus(&bar);
    world.Step();
    // A precondition: with an entry on the stack, going back would have something to close and the
    // test would no longer show the empty case.
    ASSERT_TRUE(BackButtonStack::Instance() == nullptr || BackButtonStack::Instance()->IsEmpty());
    Run(seq.DoBackButton(nullptr));
    world.Step();
    auto* arrow = manager->GetButtonArrow();
    ASSERT_TRUE(arrow->IsActive()) << "the arrow points at the HUD's back button";
    EXPECT_FLOAT_EQ(arrow->m_arrowRectTrans->localEulerAngles().z, 180);
    engine::testing::Click(*arrow->m_button.Get());
    world.Step(2);
    EXPECT_FALSE(arrow->IsActive());
    EXPECT_FALSE(Running());
    EXPECT_TRUE(manager->IsActive());
}

TEST_F(StepFixture, AFullScreenTapEndsItsStepAndWithoutOneTheSequenceIsGivenUp) {
    auto* full = manager->GetButtonFullScreen();
    for (const bool tap : {true, false}) {
        SCOPED_TRACE(tap ? "tapped" : "never tapped");
        manager->SetActive(true);
        int taps = 0;
        Run(seq.DoClickFullScreen([&] { ++taps; }));
        world.Step();
        ASSERT_TRUE(full->IsActive());
        // Stops one second short of the limit. The untapped pass then advances 2 more, to limit +
        // 1, so the few single frames around it cannot decide the result.
        world.Advance(TutorialSequence::kWaitLimitSeconds - 1);
        ASSERT_TRUE(full->IsActive()) << "the player has time to read";
        if (tap) ASSERT_TRUE(engine::testing::Tap(world, full->m_button->gameObject()));
        else world.Advance(2);
        world.Step(2);
        EXPECT_EQ(taps, tap ? 1 : 0);
        EXPECT_FALSE(full->IsActive());
        EXPECT_EQ(manager->IsActive(), tap) << "a tap goes on with the sequence; the time-out hides the overlay";
        if (tap) {
            EXPECT_FALSE(Running());
        }
    }
}

TEST_F(StepFixture, TheConfirmationGetsAnArrowOnlyWhileItShows) {
    auto& common = scene->CreateObject("GameCommon").AddComponent<GameCommon>();
    auto& dialog = DialogConfirm::Create(*canvas);
    common.SetPopup(GameCommon::PopupKind::DialogConfirm, dialog);
    world.Step();
    auto* arrow = manager->GetButtonArrow();
    Run(seq.DoClickDlgConfirmAtGameCommon(nullptr));
    world.Step(2);
    EXPECT_FALSE(arrow->IsActive()) << "no arrow at a hidden dialog";
    EXPECT_FALSE(manager->IsActive());

    manager->SetActive(true);
    dialog.Show(BoxButton::OK);
    // Gives the dialog frames to open; the arrow is only offered once it counts as shown.
    world.Step(30);
    ASSERT_TRUE(dialog.IsShow());
    Run(seq.DoClickDlgConfirmAtGameCommon(nullptr));
    world.Step(2);
    ASSERT_TRUE(arrow->IsActive());
    const auto aim = engine::testing::ScreenCenterOf(dialog.GetBtnOk()->gameObject());
    const auto at = engine::testing::ScreenCenterOf(arrow->m_button->gameObject());
    // Adds the horizontal and vertical distance: offsets of 1.5 and 0.4 give 1.9 and pass, while 1
    // and 1 give 2.0 and fail.
    EXPECT_LT(std::abs(aim.x - at.x) + std::abs(aim.y - at.y), 2.0f) << "the arrow is on the OK button";
    ASSERT_TRUE(engine::testing::Tap(world, arrow->m_button->gameObject()));
    world.Step(30);
    EXPECT_FALSE(dialog.IsShow()) << "the tap runs the dialog's OK";
    EXPECT_FALSE(Running());
    EXPECT_TRUE(manager->IsActive());
}

// ---- Scene links and the waits on them ----

TEST_F(StepFixture, TheCurrentSceneIsTheFirstLiveOne) {
    EXPECT_EQ(TutorialLinkFromScene::GetNowLinkOrNull(), nullptr);
    auto& lobby = LoadLinkedScene("LinkLobby", SceneKind::Main);
    world.Step();
    EXPECT_EQ(TutorialLinkFromScene::GetNowLinkOrNull(), &lobby);
    // The wait asks for the current scene, not merely a loaded one, so it must outlast the loading
    // of the war lobby below.
    Run(seq.DoWaitingLinkAtTryReconnect(SceneKind::WarSelect));
    world.Step(2);
    EXPECT_TRUE(Running());
    // The war lobby is loaded before the lobby goes: the lobby stays current meanwhile.
    auto& war = LoadLinkedScene("LinkWar", SceneKind::WarSelect);
    world.Step(3);
    EXPECT_EQ(TutorialLinkFromScene::GetNowLinkOrNull(), &lobby);
    EXPECT_TRUE(Running());
    TutorialLinkFromScene* found = nullptr;
    // FindLink looks among the live links by kind, so it finds the war lobby although the lobby is
    // still the current scene.
    EXPECT_TRUE(TutorialLinkFromScene::FindLink(SceneKind::WarSelect, found));
    EXPECT_EQ(found, war.GetTutorialLink());
    EXPECT_FALSE(TutorialLinkFromScene::FindLink(SceneKind::Fleet, found));
    // Controller and link sit on the same root object, so destroying it removes the link as well.
    engine::Destroy(&lobby.gameObject());
    world.Step();
    EXPECT_EQ(TutorialLinkFromScene::GetNowLinkOrNull(), &war);
    EXPECT_TRUE(Running()) << "the lobby went at the end of that frame";
    world.Step();
    EXPECT_FALSE(Running()) << "ends in the first frame the war lobby is current";
    EXPECT_TRUE(manager->IsActive());

    // The war lobby is older than this second lobby and would stay current, so it is destroyed
    // too; one link is then left.
    auto& lobbyAgain = LoadLinkedScene("LinkLobby", SceneKind::Main);
    engine::Destroy(&war.gameObject());
    world.Step(2);
    EXPECT_EQ(TutorialLinkFromScene::GetNowLinkOrNull(), &lobbyAgain);
    EXPECT_EQ(TutorialLinkFromScene::Count(), 1);
    EXPECT_EQ(lobbyAgain.GetTutorialLink()->GetMain(), nullptr) << "a placeholder controller is no lobby";
}

// Without a live scene the wait ends at once and keeps the overlay. With a live scene of another
// kind it holds on until the limit, then hides the overlay.
TEST_F(StepFixture, WaitingForASceneEndsWithoutScenesAndGivesUpAfterItsLimit) {
    Run(seq.DoWaitingLinkAtTryReconnect(SceneKind::Fleet));
    world.Step();
    EXPECT_FALSE(Running()) << "no live scene is registered";
    EXPECT_TRUE(manager->IsActive());

    LoadLinkedScene("LinkLobby", SceneKind::Main);
    Run(seq.DoWaitingLinkAtTryReconnect(SceneKind::Fleet));
    world.Advance(TutorialSequence::kWaitLimitSeconds - 1);
    EXPECT_TRUE(Running());
    EXPECT_TRUE(manager->IsActive());
    // Limit - 1 plus 2 passes the limit by one second.
    world.Advance(2);
    EXPECT_FALSE(manager->IsActive()) << "the overlay goes and the game is usable again";
    EXPECT_FALSE(manager->IsTouchblock() && manager->IsActive());
}

} // namespace
} // namespace tutorialtest
