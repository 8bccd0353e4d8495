// When the race war and campaign sequences may be offered; the bounty hunt's sequence: never offered by
// the list, and its end after the battle as the battle scene runs it.
#include "TutorialFixture.h"
#include "TutorialRecorder.h"

#include "tutorial/TutorialSequencesWar.h"

#include "player/PlayerFleetPreset.h"
#include "player/PlayerHero.h"
#include "player/PlayerWarRace.h"

#include "engine/routine/Routine.h"

namespace tutorialtest {
namespace {

using namespace Norvik;

// Drives the sequences through the player singletons: a test writes level, tutorial records,
// fleet, captain, preset and schedule into the stores, then asks the manager's sequence objects
// for their answers. The parameterised part runs one test per table row, with PresetKind choosing
// which piece of a ready fleet preset is left out. The bounty part sweeps levels and records, then
// runs the after-battle routine step by step with a recorder in place of the tip panel.
enum class PresetKind { None, Ready, NoShips, NoUpkeep, NoCaptain };

// One row of the table: the inputs first, then the IsPlayable answers expected of 1111 and 1011.
// Rows are filled by position, so a field moved here shifts the values of each row.
struct RaceRuleCase {
    const char* name;
    int level;
    const char* schedule;   // the race war's status; null: no schedule yet
    PresetKind preset;
    const char* record;     // the status of 1111 (and 1011)
    bool race, campaign;
};

class RaceSequenceRules : public TutorialFixture, public ::testing::WithParamInterface<RaceRuleCase> {
protected:
    // Builds preset 0 around fleet 8002 and captain 9003 and leaves out the piece that kind names.
    // None returns before anything is added, so that row has no fleet and no captain either.
    static void Preset(PresetKind kind) {
        if (kind == PresetKind::None) return;
        auto fleet = std::make_shared<Player::PlayerFleet::Info>();
        fleet->uid = 8002;
        fleet->number = kind == PresetKind::NoShips ? 0 : 12;
        Player::PlayerFleet::Instance().AddInfo(fleet);
        if (kind != PresetKind::NoCaptain) {
            auto captain = std::make_shared<Player::PlayerHero::Info>();
            captain->uid = 9003;
            captain->status = "F";
            // Ties the captain to the fleet by the fleet's uid. NoCaptain skips the whole hero, so
            // the fleet stays listed in the preset with nobody assigned to it.
            captain->assign_id = 8002;
            Player::PlayerHero::Instance().AddInfo(captain);
        }
        auto preset = std::make_shared<Player::PlayerFleetPresetInfo>(0);
        preset->upkeep = kind == PresetKind::NoUpkeep ? 0 : 40;
        // An entry of -1 stands ahead of the real fleet, so the Ready rows also show that such an
        // entry does not keep a sequence from being playable.
        preset->list = {-1, 8002};
        Player::PlayerFleetPreset::Instance().AddInfo(preset);
    }
};

TEST_P(RaceSequenceRules, NeedLevelPresetAndTheBattleSchedule) {
    const auto& c = GetParam();
    Empire(c.level);
    // Both ids get the same status, so where a row expects different answers, as Level9 does, the
    // records cannot be the cause.
    Records({{1111, c.record}, {1011, c.record}});
    Preset(c.preset);
    std::shared_ptr<Player::PlayerWarRaceInfoSchedule> schedule;
    if (c.schedule) {
        schedule = std::make_shared<Player::PlayerWarRaceInfoSchedule>();
        schedule->status = c.schedule;
    }
    // The null is stored as well, so NoSchedule tests an empty value rather than a call left out.
    Player::PlayerWarRace::Instance().RxInfoSchedule().SetValue(schedule);
    auto* race = manager->GetSeqOrNull(1111);
    // A dynamic_cast of null gives null, so this stops the test for a missing sequence as well as
    // for one of another type, before race is used below.
    ASSERT_NE(dynamic_cast<TutorialSequenceWarRace*>(race), nullptr);
    EXPECT_EQ(Position(race), 13);
    EXPECT_EQ(race->IsPlayable(), c.race);
    EXPECT_EQ(manager->GetSeqOrNull(1011)->IsPlayable(), c.campaign);
}

// Apart from Started, which changes level and record, each row differs from Level10InBattle in one
// input, so a failing row points at one rule. The name becomes part of the test's name and must be
// unique, without spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, RaceSequenceRules,
    ::testing::Values(RaceRuleCase{"Level10InBattle", 10, "B", PresetKind::Ready, "N", true, true},
                      RaceRuleCase{"Started", 30, "B", PresetKind::Ready, "S", true, true},
                      // The campaign has no minimum level; the race war starts at 10.
                      RaceRuleCase{"Level9", 9, "B", PresetKind::Ready, "N", false, true},
                      RaceRuleCase{"Truce", 10, "T", PresetKind::Ready, "N", false, true},
                      RaceRuleCase{"NoSchedule", 10, nullptr, PresetKind::Ready, "N", false, true},
                      RaceRuleCase{"NoPreset", 10, "B", PresetKind::None, "N", false, false},
                      RaceRuleCase{"PresetWithoutShips", 10, "B", PresetKind::NoShips, "N", false, false},
                      RaceRuleCase{"PresetWithoutUpkeep", 10, "B", PresetKind::NoUpkeep, "N", false, false},
                      // The ready room refuses a fleet without a captain, so no battle could start.
                      RaceRuleCase{"FleetWithoutCaptain", 10, "B", PresetKind::NoCaptain, "N", false, false},
                      RaceRuleCase{"Completed", 10, "B", PresetKind::Ready, "C", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TutorialFixture, TheBountySequenceIsNeverOffered) {
    auto* bounty = manager->GetSeqOrNull(1221);
    ASSERT_NE(dynamic_cast<TutorialSequenceWarBounty*>(bounty), nullptr);
    EXPECT_EQ(Position(bounty), 19);
    EXPECT_EQ(bounty->GetMinimumLevel(), 40);
    // Below, at and above the minimum of 40, so the refusal cannot be put down to the level.
    for (int level : {0, 40, 99}) {
        SCOPED_TRACE(level);
        Empire(level);
        Records(AllIds("N"));
        EXPECT_FALSE(bounty->IsPlayable());
        // Leaves 1221 as the one id that is still open. If it could be offered, the manager's own
        // IsPlayable would turn true here.
        auto onlyBounty = AllIds("R");
        onlyBounty[1221] = "N";
        Records(onlyBounty);
        EXPECT_FALSE(bounty->IsPlayable());
        EXPECT_FALSE(manager->IsPlayable()) << "with every other id rewarded nothing is offered";
    }
}

TEST_F(TutorialFixture, AfterTheBountyBattleTheTipFollowsTheResultAndTheOverlayGoesOff) {
    auto& recorder = manager->gameObject().AddComponent<Recorder>();
    manager->SetDlgTip(&recorder);
    auto* bounty = manager->GetSeqOrNull(1221);
    ASSERT_NE(bounty, nullptr);
    Empire(40);
    Records(AllIds("N"));
    for (const auto& [won, tip] : {std::pair{true, 201}, std::pair{false, 202}}) {
        SCOPED_TRACE(won ? "won" : "lost");
        // The recorder is shared by both passes; without this the lost pass would compare 201 and
        // 202 with 202 alone.
        recorder.tips.clear();
        // The routine is started directly, so the id, the overlay and the battle result have to be
        // in place before it runs.
        bounty->ActiveId = 1221;
        manager->SetActive(true);
        manager->SetBattleWin(won);
        auto running = manager->StartRoutine(bounty->DoCustomWarBounty());
        world.Step(5);
        EXPECT_EQ(recorder.tips, (std::vector<std::int64_t>{tip}));
        EXPECT_TRUE(recorder.tipShown) << "the tip stays up for its time";
        EXPECT_TRUE(manager->IsActive());
        // Long enough for the tip's time to run out, where the 5 steps above end while it is still
        // up. A finished routine's handle turns false.
        world.Step(200);
        EXPECT_FALSE(static_cast<bool>(running)) << "the step ends";
        EXPECT_FALSE(recorder.tipShown);
        EXPECT_FALSE(manager->IsActive());
        EXPECT_FALSE(manager->IsBattleWin()) << "the result is not carried to the next battle";
    }
}

} // namespace
} // namespace tutorialtest
