// The science sequences: when the list offers them, and the research played end to end against the
// stand-in through the real lobby and science screens.
#include "TutorialFixture.h"
#include "TutorialPlayHelpers.h"
#include "support/StandinWorld.h"

#include "TutorialRecorder.h"
#include "tutorial/TutorialSequencesScience.h"

#include "core/GameTimer.h"
#include "data/TutorialTables.h"
#include "core/SceneLoader.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerTutorial.h"
#include "ui/DialogConfirm.h"
#include "ui/DialogConfirmOne.h"
#include "ui/UIButtonOne.h"

#include "engine/core/GameObject.h"
#include "engine/testing/UiTestHelpers.h"
#include "engine/ui/Button.h"

#include <algorithm>

namespace tutorialtest {
namespace {

using namespace std::chrono_literals;
using namespace Norvik;

// Both sequences depend on two things here: the player's level and the status of their own record.
// The expected flags show 1021 playable from level 0 and 1101 from level 10, so the rows for 9 and
// 10 stand on either side of that limit.
TEST_F(TutorialFixture, TheScienceSequencesFollowTheBaseRuleWithTheirLevels) {
    struct Case {
        const char* name;
        int level;
        std::map<int, std::string> records;
        bool research, reinforce;
    };
    auto all = AllIds("N");
    // Returns a changed copy and leaves the base map of "N" records as it was, so the rows don't
    // affect one another. with({{1021, "S"}}) gives a map where 1021 is "S" and the other ids stay
    // "N".
    auto with = [&](std::initializer_list<std::pair<const int, std::string>> changes) {
        auto out = all;
        for (const auto& [id, status] : changes) out[id] = status;
        return out;
    };
    // Takes the record away altogether, which is a different state from "N": the rows below expect
    // a sequence without a record to be unplayable, while "N" at a sufficient level is playable.
    auto without = [&](int id) {
        auto out = all;
        out.erase(id);
        return out;
    };
    // The status rows stay at level 10, where both sequences pass on level, so a false flag there
    // comes from the record. The two rows that drop a single id show that one sequence's missing
    // record doesn't block the other.
    const std::vector<Case> cases = {
        {"a new player at level 0", 0, all, true, false},
        {"level 9", 9, all, true, false},
        {"level 10", 10, all, true, true},
        {"started ids stay playable", 10, with({{1021, "S"}, {1101, "S"}}), true, true},
        {"complete", 10, with({{1021, "C"}, {1101, "C"}}), false, false},
        {"rewarded", 10, with({{1021, "R"}, {1101, "R"}}), false, false},
        {"no record of 1021", 10, without(1021), false, true},
        {"no record of 1101", 10, without(1101), true, false},
        {"no records at all", 10, {}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Empire(c.level);
        Records(c.records);
        auto* research = manager->GetSeqOrNull(1021);
        auto* reinforce = manager->GetSeqOrNull(1101);
        // dynamic_cast gives null for a null pointer as well as for the wrong type, so this covers
        // a sequence that is missing from the manager too. The assert has to come before the calls
        // on both pointers below.
        ASSERT_NE(dynamic_cast<TutorialSequenceScienceResearch*>(research), nullptr);
        ASSERT_NE(dynamic_cast<TutorialSequenceScienceReinforce*>(reinforce), nullptr);
        // The positions are checked in every row because they must not move with level or records.
        EXPECT_EQ(Position(research), 5);
        EXPECT_EQ(Position(reinforce), 12);
        EXPECT_EQ(research->IsPlayable(), c.research);
        EXPECT_EQ(reinforce->IsPlayable(), c.reinforce);
    }
}

TEST_F(TutorialFixture, ResearchIsOfferedOnceTheEarlierSequencesAreDone) {
    Empire(3);
    auto records = AllIds("N");
    // 1021 keeps its "N" and so becomes the next one offered. At level 3 the reinforcement can't
    // compete for the place, as it needs level 10.
    for (int id : {1000, 1001, 1002, 1011}) records[id] = "R";
    Records(records);
    EXPECT_EQ(manager->GetSeqOnPlayable(), manager->GetSeqOrNull(1021));
}

class ScienceTutorialStandinTest : public boottest::StandinWorldTest {
protected:
    // The base SetUp goes first, because the server it leaves behind is dropped here and replaced
    // by one started on the sample world folder.
    void SetUp() override {
        StandinWorldTest::SetUp();
        server.reset();
        StartServer(standin::SampleWorldFolder(), true);
    }
    TutorialManager* Manager() { return TutorialManager::Instance(); }
    // Reads the client's store, not the server's records; the tests ask the server separately
    // through StatusOf. An id without a record gives an empty string, which equals none of the
    // statuses compared here.
    std::string Status(int id) {
        auto info = Player::PlayerTutorial::Instance().GetInfoOrNull(id);
        return info ? info->status : "";
    }
    // A failed ASSERT leaves only this function, not the test that called it. Callers that must
    // stop at a missing arrow wrap the call in ASSERT_NO_FATAL_FAILURE; without that wrapper the
    // caller carries on with its next line.
    void TapArrow(const char* what) {
        SCOPED_TRACE(what);
        auto* arrow = Manager()->GetButtonArrow();
        ASSERT_TRUE(Pump([&] { return arrow->IsActive(); }, 10s)) << "no arrow for " << what;
        World().Step(2);
        ASSERT_TRUE(tutorialtest::TapWhereTheArrowPoints(World(), *arrow)) << what;
        World().Step(1);
    }
    // The earlier sequences are done in the client's store, so the lobby offers `id` next.
    void DoneBefore(std::int64_t id) {
        // Walks the list in its order and stops at the sequence whose first id is the given one,
        // so `id` has to be a first id; with another, the whole list would be marked.
        // DoneBefore(1101) also marks 1021, since research is at position 5 and reinforcement at
        // 12.
        for (const auto& seq : Manager()->GetSeqList()) {
            if (seq->GetIds().front() == id) break;
            for (auto done : seq->GetIds())
                if (auto info = Player::PlayerTutorial::Instance().GetInfoOrNull(done)) {
                    // The status is changed on a copy that then goes through the store's own
                    // update, so the record being held isn't edited in place. Ids without a record
                    // are skipped.
                    auto copy = std::make_shared<Player::PlayerTutorial::Info>(*info);
                    copy->status = "R";
                    Player::PlayerTutorial::Instance().UpdateInfoIfNotExitThenCreate(copy, true);
                }
        }
    }
    // Plays the reinforcement sequence from the lobby to its OK arrow (or to where the start call ends
    // it); answers the plus taps made.
    int PlayReinforcementToItsOkButton(Recorder& recorder) {
        auto* manager = Manager();
        manager->SetDlgTalk(&recorder);
        manager->SetDlgTip(&recorder);
        DoneBefore(1101);
        // Level 10 is the lowest at which 1101 is playable, so without this change the lobby would
        // not offer it.
        auto veteran = std::make_shared<Player::PlayerEmpire::Info>(EmpireInfo());
        veteran->level = 10;
        Player::PlayerEmpire::Instance()->UpdateInfo(veteran, true);

        CloseEntryPopups();
        // EXPECT is used throughout this helper because gtest's ASSERT macros need a function that
        // returns void. A failure is recorded and the run goes on.
        EXPECT_TRUE(Pump([&] { return manager->GetToast()->IsActive(); }, 5s));
        EXPECT_EQ(manager->GetToast()->Message(), "Reinforce");
        TapArrow("the lobby's science button");
        EXPECT_EQ(recorder.voices, (std::vector<int>{701613}));
        EXPECT_TRUE(Pump([&] { return SceneLoader::IsActiveScene(SceneKind::Science) && !SceneLoader::IsLoaded(SceneKind::Main); }, 20s));
        TapArrow("the reinforcement entry");
        TapArrow("the first building reinforcement");
        EXPECT_EQ(recorder.tips, (std::vector<std::int64_t>{140}));
        auto* arrow = manager->GetButtonArrow();
        int plusTaps = 0;
        // The plus button until the window's choice is full, then the OK button under tip 141.
        while (plusTaps < 50 && Pump([&] { return arrow->IsActive() || !manager->IsActive(); }, 10s) && manager->IsActive()) {
            if (!recorder.tips.empty() && recorder.tips.back() == 141) break;
            EXPECT_FALSE(GameTimer::Instance()->Pause) << "the timer runs while the action points are chosen";
            TapArrow("the plus button");
            ++plusTaps;
        }
        return plusTaps;
    }
    // Fetches the store's current info at each call, so a check made after an update reads the new
    // values. The store must already hold an empire, as the pointer is dereferenced unchecked.
    const Player::PlayerEmpire::Info& EmpireInfo() { return *Player::PlayerEmpire::Instance()->GetInfo(); }
};

TEST_F(ScienceTutorialStandinTest, ResearchIsLedFromTheLobbyToTheRewardWithTheTutorialId) {
    SignInToLobby();
    auto* manager = Manager();
    ASSERT_NE(manager, nullptr);
    auto& recorder = manager->gameObject().AddComponent<Recorder>();
    manager->SetDlgTalk(&recorder);
    manager->SetDlgTip(&recorder);
    DoneBefore(1021);
    // Starting from zero makes the amounts expected later (10, 10000 and 5000) proof that the
    // store took in the grant, whatever the sample empire owned.
    auto poor = std::make_shared<Player::PlayerEmpire::Info>(EmpireInfo());
    poor->a_point = 0;
    poor->gold = 0;
    poor->mineral = 0;
    Player::PlayerEmpire::Instance()->UpdateInfo(poor, true);

    CloseEntryPopups();
    ASSERT_TRUE(Pump([&] { return manager->GetToast()->IsActive(); }, 5s));
    EXPECT_EQ(manager->GetToast()->Message(), "Research");
    EXPECT_TRUE(TutorialManager::IsActiveId(1021));
    ASSERT_NO_FATAL_FAILURE(TapArrow("the lobby's science button"));
    EXPECT_EQ(recorder.voices, (std::vector<int>{701606}));
    ASSERT_TRUE(Pump([&] { return SceneLoader::IsActiveScene(SceneKind::Science) && !SceneLoader::IsLoaded(SceneKind::Main); }, 20s));
    ASSERT_NO_FATAL_FAILURE(TapArrow("the technology entry"));
    ASSERT_NO_FATAL_FAILURE(TapArrow("the weapon technologies"));
    EXPECT_EQ(recorder.tips, (std::vector<std::int64_t>{130}));
    ASSERT_NO_FATAL_FAILURE(TapArrow("technology 2111"));

    // Waits for the arrow without tapping it, because the start and the grant must be checked
    // while the research is still unsent. TapArrow would go straight on to the tap.
    auto* arrow = manager->GetButtonArrow();
    ASSERT_TRUE(Pump([&] { return arrow->IsActive(); }, 10s)) << "no arrow at the research button";
    EXPECT_EQ(server->Service().Tutorials().StatusOf(EmpireInfo().uid, 1021), "S") << "started before the research";
    EXPECT_EQ(EmpireInfo().a_point, 10) << "granted before the tap, seen by the store";
    EXPECT_EQ(EmpireInfo().gold, 10000);
    EXPECT_EQ(EmpireInfo().mineral, 5000);
    EXPECT_EQ(recorder.tips.back(), 131);
    EXPECT_TRUE(recorder.tipShown);
    ASSERT_NO_FATAL_FAILURE(TapArrow("the research button"));
    ASSERT_TRUE(Pump([&] { return Status(1021) == "C" || Status(1021) == "R"; }, 10s));
    // The search matches a whole argument, so a longer id that merely begins with 1021 would not
    // pass.
    const auto args = server->Service().LastArguments("Technology_Upgrade");
    EXPECT_NE(std::find(args.begin(), args.end(), "Tutorial=1021"), args.end()) << "the research carries the tutorial id";

    auto* reward = manager->GetDlgReward();
    ASSERT_TRUE(Pump([&] { return reward->IsShow(); }, 10s)) << "the reward dialog of tutorial 1021";
    EXPECT_EQ(recorder.tips.back(), 132);
    EXPECT_EQ(reward->GetSubTitleLabel()->text(), "Research complete");
    World().Step(5);
    ASSERT_TRUE(engine::testing::Click(*reward->GetBtnOk()->Button()));
    // Read straight after the click with no Pump between, so the client's record must be "R" by
    // the time the click returns.
    EXPECT_EQ(Status(1021), "R");

    // The tutorial goes on after the reward: two arrows lead back before the manager becomes
    // inactive.
    ASSERT_NO_FATAL_FAILURE(TapArrow("the back button"));
    ASSERT_NO_FATAL_FAILURE(TapArrow("the back button again"));
    ASSERT_TRUE(Pump([&] { return !manager->IsActive(); }, 20s));
    EXPECT_FALSE(TutorialManager::IsActiveId(1021));
    EXPECT_FALSE(arrow->IsActive());
    EXPECT_EQ(server->Service().Tutorials().StatusOf(EmpireInfo().uid, 1021), "R");
    // Compares the full history, which also catches a tip shown twice or out of order; the earlier
    // checks looked at the last tip alone.
    EXPECT_EQ(recorder.tips, (std::vector<std::int64_t>{130, 131, 132}));
    for (const auto tip : recorder.tips) {
        SCOPED_TRACE(tip);
        const auto* row = TutorialGuideTable::Instance().GetInfoById(tip);
        ASSERT_NE(row, nullptr) << "the tip would read its fallback";
        EXPECT_EQ(row->tutorial_id, 1021);
    }
    EXPECT_EQ(TutorialGuideTable::Instance().GetInfoById(131)->text, "Start the research.");
}

TEST_F(ScienceTutorialStandinTest, ReinforcementKeepsTheTimerPausedUntilItIsSentAndEndsOnTheScienceScreen) {
    SignInToLobby();
    auto* manager = Manager();
    ASSERT_NE(manager, nullptr);
    auto& recorder = manager->gameObject().AddComponent<Recorder>();
    const int plusTaps = PlayReinforcementToItsOkButton(recorder);
    // The helper's failures don't stop the test by themselves, so this ends it before the checks
    // that rely on the OK arrow being reached.
    ASSERT_FALSE(HasFailure());
    EXPECT_GT(plusTaps, 0) << "the sample window starts below its maximum";
    EXPECT_EQ(recorder.tips.back(), 141);
    auto* timer = GameTimer::Instance();
    auto* arrow = manager->GetButtonArrow();
    // The helper saw the timer running before each plus tap, so the pause began after the last of
    // them and before the OK tap below.
    EXPECT_TRUE(timer->Pause) << "paused from the start call";
    EXPECT_EQ(server->Service().Tutorials().StatusOf(EmpireInfo().uid, 1101), "S");
    ASSERT_NO_FATAL_FAILURE(TapArrow("the reinforcement's OK button"));
    ASSERT_TRUE(Pump([&] { return !timer->Pause; }, 5s)) << "the pause is released after the reinforcement";
    const auto args = server->Service().LastArguments("Research_UpgradeByNum");
    EXPECT_NE(std::find(args.begin(), args.end(), "Tutorial=1101"), args.end()) << "the reinforcement carries the tutorial id";
    ASSERT_TRUE(Pump([&] { return Status(1101) == "C" || Status(1101) == "R"; }, 10s));

    auto* reward = manager->GetDlgReward();
    ASSERT_TRUE(Pump([&] { return reward->IsShow(); }, 10s)) << "the reward dialog of tutorial 1101";
    EXPECT_EQ(recorder.tips.back(), 142);
    EXPECT_EQ(reward->GetSubTitleLabel()->text(), "Reinforce complete");
    World().Step(5);
    ASSERT_TRUE(engine::testing::Click(*reward->GetBtnOk()->Button()));
    // Unlike research, no back arrows follow the reward; the sequence ends where the player
    // stands.
    ASSERT_TRUE(Pump([&] { return !manager->IsActive(); }, 10s));
    EXPECT_EQ(Status(1101), "R");
    EXPECT_TRUE(SceneLoader::IsActiveScene(SceneKind::Science)) << "it ends on the science screen";
    EXPECT_FALSE(arrow->IsActive());
}

TEST_F(ScienceTutorialStandinTest, ARefusedStartEndsTheReinforcementWithTheTimerRunning) {
    SignInToLobby();
    auto* manager = Manager();
    ASSERT_NE(manager, nullptr);
    auto& recorder = manager->gameObject().AddComponent<Recorder>();
    // The refusal must be set up before the helper runs, since the start call is made inside it,
    // after the plus taps.
    server->Service().RefuseNext("Tutorial_Start", 1303);
    // Tip 141 doesn't appear on this path, so the helper's loop ends when the tutorial does or
    // when its 10s wait runs out. The longer wait below covers the second case.
    PlayReinforcementToItsOkButton(recorder);
    ASSERT_TRUE(Pump([&] { return !manager->IsActive(); }, 40s)) << "the refused start ends the tutorial";
    EXPECT_FALSE(GameTimer::Instance()->Pause) << "the pause taken for the start call is released";
    EXPECT_FALSE(manager->GetButtonArrow()->IsActive());
    EXPECT_EQ(recorder.tips.back(), 140) << "no OK arrow after the refusal";
    EXPECT_TRUE(server->Service().LastArguments("Research_UpgradeByNum").empty()) << "nothing was reinforced";
    EXPECT_EQ(Status(1101), "N");
    EXPECT_TRUE(SceneLoader::IsActiveScene(SceneKind::Science)) << "the science screen is the player's";
}

} // namespace
} // namespace tutorialtest
