// The fleet building and preset sequences: when each may be offered, and, against the stand-in, the
// preset production played through the real preset screen.
#include "TutorialFixture.h"
#include "TutorialPlayHelpers.h"
#include "support/StandinWorld.h"

#include "StandinFleet.h"

#include "tutorial/IDialogTip.h"
#include "tutorial/TutorialSequencesFleet.h"

#include "core/SceneKind.h"
#include "core/SceneLoader.h"
#include "fleet/PresetInfoWindow.h"
#include "fleet/PresetScene.h"
#include "fleet/ProduceAllWindow.h"
#include "ui/DialogConfirm.h"
#include "ui/ToastMessageBox.h"
#include "ui/ToastMessageOne.h"
#include "ui/UIButtonOne.h"
#include "network/actions/HttpActionHero.h"
#include "player/PlayerFleet.h"
#include "player/PlayerHero.h"

#include "engine/core/Component.h"
#include "engine/fs/Files.h"
#include "engine/testing/UiTestHelpers.h"
#include "engine/ui/Button.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>

namespace tutorialtest {
namespace {

using namespace Norvik;

// One row of the rules table: the records a player has, as tutorial id to status letter, the
// empire level, and what each sequence must then answer. An id left out of `records` has no record
// at all, which is a different case from one that is finished. `presetEdit` and `shipPartOpen` are
// kept apart because the edit depends on two ids, while its production part looks at 1041 alone.
struct FleetRuleCase {
    const char* name;
    std::map<int, std::string> records;
    int level;
    bool fleetMake, presetEdit, presetShip;
    bool shipPartOpen;  // whether the preset edit goes on with the production part
};

// `WithParamInterface` adds `GetParam()` to a fixture that is already a test class, so the rows
// run with the manager, `Records` and `Empire` helpers of `TutorialFixture`. No state is added
// here; a row's data lives wholly in its parameter.
class FleetSequenceRules : public TutorialFixture, public ::testing::WithParamInterface<FleetRuleCase> {};

// Puts the row's records and level in place first and only then asks the sequences, because
// `IsPlayable` answers from the player's present state. The ids are checked along with the
// answers: a sequence that gave the right answer for the wrong ids would still fail.
TEST_P(FleetSequenceRules, FollowTheRecordsOfTheirIds) {
    const auto& c = GetParam();
    Records(c.records);
    Empire(c.level);
    const auto& list = manager->GetSeqList();
    // Guards the fixed indexes below: the highest one used is 9, so ten entries are the least that
    // can be read without running past the end.
    ASSERT_GE(list.size(), 10u);
    // The list keeps their places: 8, 9 and 10.
    auto* make = dynamic_cast<TutorialSequenceFleetMake*>(list[7].get());
    // The casts test the order of the list. If a sequence is inserted before these or two change
    // places, `dynamic_cast` gives null and the assert below stops the test before a null is used.
    auto* edit = dynamic_cast<TutorialSequencePresetEdit*>(list[8].get());
    auto* ship = dynamic_cast<TutorialSequencePresetShip*>(list[9].get());
    ASSERT_TRUE(make && edit && ship);
    EXPECT_EQ(make->GetIds(), (std::vector<std::int64_t>{1042}));
    EXPECT_EQ(edit->GetIds(), (std::vector<std::int64_t>{1051, 1041}));
    EXPECT_EQ(ship->GetIds(), (std::vector<std::int64_t>{1041}));
    EXPECT_EQ(make->IsPlayable(), c.fleetMake);
    EXPECT_EQ(edit->IsPlayable(), c.presetEdit);
    EXPECT_EQ(ship->IsPlayable(), c.presetShip);
    // Asked without a sequence object, and for 1041 only. With 1051 "C" and 1041 "N" the edit is
    // not playable but this is still true; with 1051 "N" and 1041 "R" both are false.
    EXPECT_EQ(TutorialSequencePresetEdit::IsPlayable_Preset_CreateAndDisbandShip(1041), c.shipPartOpen);
}

// The values are given by position: name, records, level, then the four answers in the order of
// the struct. Swapping two of the bools still compiles, so a new row has to be checked against the
// field order. The name becomes part of the test's name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, FleetSequenceRules,
    ::testing::Values(
        FleetRuleCase{"NoRecords", {}, 1, false, false, false, false},
        FleetRuleCase{"AllOpen", {{1042, "N"}, {1051, "N"}, {1041, "N"}}, 0, true, true, true, true},
        FleetRuleCase{"StartedCountsAsOpen", {{1042, "S"}, {1051, "S"}, {1041, "S"}}, 1, true, true, true, true},
        // The edit needs both of its ids open; the production alone still plays the ship sequence.
        FleetRuleCase{"PresetSavedButNoShips", {{1042, "R"}, {1051, "C"}, {1041, "N"}}, 1, false, false, true, true},
        FleetRuleCase{"ShipsMadeButNotSaved", {{1042, "C"}, {1051, "N"}, {1041, "R"}}, 1, false, false, false, false},
        FleetRuleCase{"MissingSecondRecord", {{1051, "N"}}, 1, false, false, false, false},
        FleetRuleCase{"AllRewarded", {{1042, "R"}, {1051, "R"}, {1041, "R"}}, 30, false, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// With 1000 to 1031 and 1121 done the lobby offers the fleet building next, then the preset edit, then
// the preset production.
TEST_F(TutorialFixture, TheLobbyOffersFleetBuildingThenThePresets) {
    // Starts from a player who has finished everything and reopens four ids. 1061 stays "N" in all
    // three steps below, so the expected places are answers given while another id is open too.
    auto records = AllIds("R");
    for (int id : {1042, 1051, 1041, 1061}) records[id] = "N";
    Empire(1);
    struct Step {
        std::map<int, std::string> changes;
        int offered;
    };
    // Each step begins from a fresh copy of `records`, so changes don't carry over from one step
    // to the next. That is why the third step repeats `{1042, "R"}`: without it the fleet building
    // would be open again and the third step would no longer differ from the first in that id.
    for (const auto& [changes, offered] : std::vector<Step>{{{}, 8}, {{{1042, "R"}}, 9}, {{{1042, "R"}, {1051, "C"}}, 10}}) {
        auto now = records;
        for (const auto& [id, status] : changes) now[id] = status;
        Records(now);
        EXPECT_EQ(Position(manager->GetSeqOnPlayable()), offered);
    }
}

// ---- Against the stand-in ----

using namespace std::chrono_literals;

// The overlay's tip panel as this test sees it: the guide ids it is asked for and its positions.
class RecordingTip final : public engine::Behaviour, public IDialogTip {
public:
    // Grows by one with each `SetTip`, repeats included. The tests use the last entry as the tip
    // now asked for and count entries to prove that a tip came once or not at all, so equal ids
    // must not be merged.
    std::vector<std::int64_t> tips;
    // Kept apart from `tips`: the two lists grow independently, so an index in one doesn't match
    // the same index in the other. Only the latest position is compared.
    std::vector<PositionKind> positions;
    bool active = false;
    void SetTip(std::int64_t tipId) override { tips.push_back(tipId); }
    void SetPosition(PositionKind kind) override { positions.push_back(kind); }
    bool IsActive() const override { return active; }
    void IsActive(bool on) override { active = on; }
};

class FleetSequenceStandinTest : public boottest::StandinWorldTest {
protected:
    // The base set-up comes first because it prepares `m_dir` and the server member; that server
    // is then dropped and another started on the changed world. The world has to be complete
    // before `StartServer`. A failed assert leaves this method early, and the test body is then
    // not run.
    void SetUp() override {
        StandinWorldTest::SetUp();
        server.reset();
        // The sample empire's power fills its ready preset and little more; these sequences fill whole
        // presets, which the stand-in refuses beyond the power. They play in a world with power to spare.
        const auto world = m_dir / "world";
        // The change is made in a copy under the test's own folder, so the sample world that other
        // tests start from keeps its 400.
        std::filesystem::copy(standin::SampleWorldFolder(), world, std::filesystem::copy_options::recursive);
        std::string player = engine::fs::ReadAll(world / "player.json").value_or("");
        const std::string from = "\"max_energy\": 400,";
        // The replacement works on plain text, so spacing and comma must match the sample exactly.
        // If the sample's value or layout changes, the test stops here; otherwise `replace` would
        // be given `npos` as its position and throw.
        ASSERT_NE(player.find(from), std::string::npos);
        player.replace(player.find(from), from.size(), "\"max_energy\": 5000,");
        ASSERT_TRUE(engine::fs::WriteAll(world / "player.json", player));
        StartServer(world, true);
    }
    TutorialManager* Manager() { return TutorialManager::Instance(); }
    // Stands in for the player's finger: waits up to ten seconds for the overlay's arrow, then
    // taps where it points, so the path through the screens is chosen by the sequence and not by
    // the test. An assert in here only ends this method, which is why the callers wrap it in
    // `ASSERT_NO_FATAL_FAILURE`; without that a test would go on after a missed tap.
    void TapArrow(const char* what) {
        SCOPED_TRACE(what);
        auto* arrow = Manager()->GetButtonArrow();
        // The aide's lines come in the overlay's own talk box; they are read through.
        ASSERT_TRUE(Pump([&] {
            ReadTalkLine();
            return arrow->IsActive();
        }, 10s)) << "no arrow for " << what;
        World().Step(2);
        ASSERT_TRUE(tutorialtest::TapWhereTheArrowPoints(World(), *arrow)) << what;
    }
    // Every id rewarded but `open`, in the client's store (the lobby decides from it).
    static void OnlyOpen(int open) {
        // Writes to the client's store only; the server's own records are not touched. A second
        // call would close what the first one opened, so a test that needs two open ids sets the
        // other by hand afterwards. It has to run before the entry popups are closed, since the
        // lobby chooses its sequence after that.
        auto& store = Player::PlayerTutorial::Instance();
        for (const auto id : standin::StandinTutorial::TutorialIds())
            if (auto info = store.GetInfoOrNull(id)) info->status = id == open ? "N" : "R";
    }
    std::string Status(int id) {
        auto info = Player::PlayerTutorial::Instance().GetInfoOrNull(id);
        return info ? info->status : "";
    }
    // What the captain sequence leaves behind: every fleet has its captain, through the real call.
    void AppointEveryCaptain() {
        // Goes fleet by fleet and skips those whose `assign_id` is already set. The next search
        // for a free hero begins only after the previous call has been answered, so two fleets are
        // not handed out from the same view of the hero list.
        for (const auto& fleet : Player::PlayerFleet::Instance().GetInfoListWithAssign()) {
            if (!fleet || fleet->assign_id) continue;
            Player::PlayerHero::InfoPtr free;
            // There is no break, so the last free hero in the list is taken. An `assign_id` of
            // zero or below counts as free.
            for (const auto& hero : Player::PlayerHero::Instance().GetInfoList())
                if (hero && hero->assign_id <= 0) free = hero;
            ASSERT_TRUE(free) << "a free hero for fleet " << fleet->uid;
            // Shared with both callbacks by value, so a reply that comes after the wait has timed
            // out still writes to live memory. It is set on failure as well: it means that the
            // call was answered, not that it worked. The assert after the loop shows whether every
            // fleet really has its captain.
            auto done = std::make_shared<bool>(false);
            auto call = std::make_shared<Network::HttpAction_Hero_AssignToFleet>(engine::Ref<engine::Behaviour>(Manager()), fleet->uid, free->uid);
            call->OnCompleted([done](const Network::HttpResponse&) { *done = true; }, [done](Network::HttpStatusCode) { *done = true; });
            call->RequestAsync();
            ASSERT_TRUE(Pump([&] { return *done; }));
        }
        ASSERT_FALSE(Player::PlayerFleet::Instance().IsEmptyAssign());
    }
};

// Follows 1041 from the lobby to its reward and checks three things on the way: the cost is
// granted before the player is asked to produce, the call is the tutorial's own with its id, and
// the overlay is gone at the end.
TEST_F(FleetSequenceStandinTest, ThePresetProductionGrantsTheQuoteAndSendsTheTutorialCall) {
    SignInToLobby();
    auto* manager = Manager();
    ASSERT_NE(manager, nullptr);
    // The component belongs to the manager's game object and the manager is given a plain pointer
    // to it. It is put in before the popups close, so that it also catches the first tip of the
    // sequence.
    auto& tip = manager->gameObject().AddComponent<RecordingTip>();
    manager->SetDlgTip(&tip);
    OnlyOpen(1041);
    CloseEntryPopups();
    ASSERT_TRUE(Pump([&] { return manager->GetToast()->IsActive(); }, 5s));
    EXPECT_EQ(manager->GetToast()->Message(), "Ships for the preset");
    EXPECT_TRUE(TutorialManager::IsActiveId(1041));

    ASSERT_NO_FATAL_FAILURE(TapArrow("the lobby's preset button"));
    ASSERT_TRUE(Pump([&] { return SceneLoader::IsActiveScene(SceneKind::FleetPreset) && !SceneLoader::IsLoaded(SceneKind::Main); }, 20s));
    auto* preset = World().FindObjectOfType<Fleet::PresetScene>();
    ASSERT_NE(preset, nullptr);
    // The tip is read only once the arrow stands, when the step's tip has been asked for. Reading
    // it straight after the scene change could find the list still empty.
    ASSERT_TRUE(Pump([&] { return manager->GetButtonArrow()->IsActive(); }, 10s));
    EXPECT_EQ(tip.tips.back(), 164);
    EXPECT_TRUE(tip.active);
    ASSERT_NO_FATAL_FAILURE(TapArrow("fill with ships"));
    auto* window = preset->GetProduceAllWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_NO_FATAL_FAILURE(TapArrow("produce all"));
    // A copy, not a reference: the grant changes the empire's stored figures, and a reference
    // could show the new values on both sides. It is taken before waiting for the produce button's
    // arrow, by which time the grant must have arrived.
    const auto before = *Player::PlayerEmpire::Instance()->GetInfo();
    ASSERT_TRUE(Pump([&] { return manager->GetButtonArrow()->IsActive(); }, 10s)) << "the produce button's arrow";
    const auto cost = window->GetReserveCost();
    EXPECT_GT(cost.gold + cost.mineral + cost.ap, 0) << "the sample preset has ships to make";
    const auto& after = *Player::PlayerEmpire::Instance()->GetInfo();
    // Only a positive cost is granted. A cost of 300 gold must raise the gold by 300, while one of
    // -50 must leave it as it was.
    EXPECT_EQ(after.a_point, before.a_point + std::max(0, cost.ap));
    EXPECT_EQ(after.gold, before.gold + std::max(0, cost.gold));
    EXPECT_EQ(after.mineral, before.mineral + std::max(0, cost.mineral));
    ASSERT_NO_FATAL_FAILURE(TapArrow("produce"));

    // The arguments stay empty until the method has been called, so this waits for the request to
    // reach the server before its id is checked.
    ASSERT_TRUE(Pump([&] { return !server->Service().LastArguments("Tutorial_Preset_CreateAndDisbandShip").empty(); }, 10s));
    const auto args = server->Service().LastArguments("Tutorial_Preset_CreateAndDisbandShip");
    EXPECT_NE(std::find(args.begin(), args.end(), "TutorialID=1041"), args.end());
    auto* reward = manager->GetDlgReward();
    ASSERT_TRUE(Pump([&] { return reward->IsShow(); }, 10s)) << "the reward of 1041";
    EXPECT_EQ(tip.tips.back(), 219);
    EXPECT_EQ(Status(1041), "R");
    World().Step(5);
    ASSERT_TRUE(engine::testing::Click(*reward->GetBtnOk()->Button()));
    ASSERT_NO_FATAL_FAILURE(TapArrow("the back button"));
    ASSERT_TRUE(Pump([&] { return !manager->IsActive(); }, 20s)) << "the production ends with the overlay off";
    EXPECT_FALSE(TutorialManager::IsActiveId(1041));
    EXPECT_FALSE(manager->GetButtonArrow()->IsActive());
}

// The server refuses the production (the empire's power is used up): the overlay goes away at once and
// leaves the player the open production window, with the server's reason, instead of holding the preset
// screen behind the touch blocker with nothing to tap.
TEST_F(FleetSequenceStandinTest, ARefusedProductionGivesThePlayerTheScreenBack) {
    SignInToLobby();
    auto* manager = Manager();
    ASSERT_NE(manager, nullptr);
    OnlyOpen(1041);
    CloseEntryPopups();
    ASSERT_TRUE(Pump([&] { return TutorialManager::IsActiveId(1041); }, 5s));
    ASSERT_NO_FATAL_FAILURE(TapArrow("the lobby's preset button"));
    ASSERT_TRUE(Pump([&] { return SceneLoader::IsActiveScene(SceneKind::FleetPreset) && !SceneLoader::IsLoaded(SceneKind::Main); }, 20s));
    auto* preset = World().FindObjectOfType<Fleet::PresetScene>();
    ASSERT_NE(preset, nullptr);
    ASSERT_NO_FATAL_FAILURE(TapArrow("fill with ships"));
    ASSERT_NO_FATAL_FAILURE(TapArrow("produce all"));
    // Armed only now, right before the tap that sends the call, so that everything up to the
    // production window runs as usual and the refusal meets this one request.
    server->Service().RefuseNext("Tutorial_Preset_CreateAndDisbandShip", standin::StandinFleet::kNoPower);
    ASSERT_NO_FATAL_FAILURE(TapArrow("produce"));

    ASSERT_TRUE(Pump([&] { return !manager->IsActive(); }, 10s)) << "the refusal ends the tutorial";
    auto* box = ToastMessageBox::Instance();
    ASSERT_NE(box, nullptr);
    // Searches through the toasts in use instead of reading the newest, because others may be
    // showing at the same time.
    EXPECT_TRUE(std::any_of(box->UsedOnes().begin(), box->UsedOnes().end(),
                            [](auto* one) { return one->View()->m_message->text() == "Not enough power."; }))
        << "the toast gives the server's reason";
    EXPECT_FALSE(manager->GetButtonArrow()->IsActive());
    EXPECT_FALSE(manager->GetDlgReward()->IsShow()) << "no reward for a refused production";
    EXPECT_EQ(Status(1041), "N") << "the production stays open to be played again";
    // The player goes on with the screen's own buttons: nothing of the overlay covers them.
    World().Step(10);
    EXPECT_TRUE(SceneLoader::IsActiveScene(SceneKind::FleetPreset));
    auto* window = preset->GetProduceAllWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->gameObject().activeInHierarchy()) << "the production window stays open with its plan";
    EXPECT_TRUE(window->GetView()->m_btnProduce->Button()->interactable()) << "the produce button can be tried again";
    // The tap goes through the world to the button rather than straight to its handler, so an
    // overlay still lying over the window would make it fail.
    ASSERT_TRUE(engine::testing::Tap(World(), window->GetView()->m_btnClose->Button()->gameObject())) << "the close button takes the tap";
    EXPECT_TRUE(Pump([&] { return !window->gameObject().activeInHierarchy(); }, 5s)) << "the window closes";
}

TEST_F(FleetSequenceStandinTest, AFleetIsBuiltFromItsPartsAndActivatedWithTheTutorialId) {
    SignInToLobby();
    auto* manager = Manager();
    ASSERT_NE(manager, nullptr);
    auto& tip = manager->gameObject().AddComponent<RecordingTip>();
    manager->SetDlgTip(&tip);
    OnlyOpen(1042);
    // Taken before the sequence starts; the new fleet is then recognised by a higher count,
    // whatever number of fleets the sample player has.
    const auto fleetsBefore = Player::PlayerFleet::Instance().Count();
    CloseEntryPopups();
    ASSERT_TRUE(Pump([&] { return manager->GetToast()->IsActive(); }, 5s));
    EXPECT_EQ(manager->GetToast()->Message(), "Build a fleet");
    ASSERT_NO_FATAL_FAILURE(TapArrow("the lobby's fleet button"));
    ASSERT_TRUE(Pump([&] { return SceneLoader::IsActiveScene(SceneKind::Fleet) && !SceneLoader::IsLoaded(SceneKind::Main); }, 20s));
    ASSERT_NO_FATAL_FAILURE(TapArrow("create"));
    ASSERT_NO_FATAL_FAILURE(TapArrow("the first ship body"));
    EXPECT_EQ(tip.tips.back(), 160);
    // The three parts are chosen by the same three taps: slot, first part, deploy. The trace names
    // the part, since the tap descriptions are alike in each round.
    for (const char* part : {"weapon", "armor", "engine"}) {
        SCOPED_TRACE(part);
        ASSERT_NO_FATAL_FAILURE(TapArrow("the part slot"));
        ASSERT_NO_FATAL_FAILURE(TapArrow("the first part"));
        EXPECT_EQ(tip.positions.back(), IDialogTip::PositionKind::OverBottom) << "the tip clears the part choice";
        ASSERT_NO_FATAL_FAILURE(TapArrow("deploy"));
    }
    ASSERT_NO_FATAL_FAILURE(TapArrow("make"));
    EXPECT_EQ(tip.tips.back(), 162);
    ASSERT_NO_FATAL_FAILURE(TapArrow("the confirmation's OK"));
    ASSERT_TRUE(Pump([&] { return !server->Service().LastArguments("Fleet_Activate").empty(); }, 10s));
    const auto args = server->Service().LastArguments("Fleet_Activate");
    EXPECT_NE(std::find(args.begin(), args.end(), "Tutorial=1042"), args.end());
    ASSERT_TRUE(Pump([&] { return Player::PlayerFleet::Instance().Count() > fleetsBefore; }, 10s)) << "the new fleet";
    ASSERT_NO_FATAL_FAILURE(TapArrow("the captain slot"));
    ASSERT_NO_FATAL_FAILURE(TapArrow("a free hero"));
    ASSERT_NO_FATAL_FAILURE(TapArrow("the deploy button"));
    ASSERT_TRUE(Pump([&] { return !server->Service().LastArguments("Fleet_AssignHeroTo").empty(); }, 10s));
    const auto captain = server->Service().LastArguments("Fleet_AssignHeroTo");
    // The same assignment call can carry tutorial 1000. Here only 1042 is being played, so the
    // captain must be assigned without that id.
    EXPECT_EQ(std::find(captain.begin(), captain.end(), "Tutorial=1000"), captain.end()) << "1000 is not active";
    auto* reward = manager->GetDlgReward();
    ASSERT_TRUE(Pump([&] { return reward->IsShow(); }, 10s)) << "the reward of 1042";
    World().Step(5);
    ASSERT_TRUE(engine::testing::Click(*reward->GetBtnOk()->Button()));
    ASSERT_NO_FATAL_FAILURE(TapArrow("the back button"));
    ASSERT_NO_FATAL_FAILURE(TapArrow("the back button again"));
    ASSERT_TRUE(Pump([&] { return SceneLoader::IsActiveScene(SceneKind::Main); }, 20s));
    EXPECT_EQ(Status(1042), "R");
    ASSERT_TRUE(Pump([&] { return !manager->IsActive(); }, 20s)) << "nothing further to play";
}

// The edit then the production; with the production done meanwhile (on another device), the edit ends
// after its own reward.
class PresetEditStandinTest : public FleetSequenceStandinTest, public ::testing::WithParamInterface<bool> {};

// The parameter says whether 1041 is finished elsewhere while the edit is being played. Both runs
// share the path up to the reward of 1051; after it one goes straight back to the lobby and the
// other first makes the ships.
TEST_P(PresetEditStandinTest, SavesWithTheTutorialIdThenMakesShipsWhenStillOpen) {
    const bool productionDoneMeanwhile = GetParam();
    SignInToLobby();
    auto* manager = Manager();
    ASSERT_NE(manager, nullptr);
    auto& tip = manager->gameObject().AddComponent<RecordingTip>();
    manager->SetDlgTip(&tip);
    ASSERT_NO_FATAL_FAILURE(AppointEveryCaptain());
    OnlyOpen(1051);
    // `OnlyOpen` has just marked 1041 as rewarded, so it is reopened here. Both ids must be open
    // or the edit would not be offered at all.
    Player::PlayerTutorial::Instance().GetInfoOrNull(1041)->status = "N";
    CloseEntryPopups();
    ASSERT_TRUE(Pump([&] { return manager->GetToast()->IsActive(); }, 5s));
    EXPECT_EQ(manager->GetToast()->Message(), "Edit a preset");

    ASSERT_NO_FATAL_FAILURE(TapArrow("the lobby's preset button"));
    ASSERT_TRUE(Pump([&] { return SceneLoader::IsActiveScene(SceneKind::FleetPreset) && !SceneLoader::IsLoaded(SceneKind::Main); }, 20s));
    ASSERT_NO_FATAL_FAILURE(TapArrow("edit"));
    ASSERT_NO_FATAL_FAILURE(TapArrow("a fleet not in the preset"));
    ASSERT_NO_FATAL_FAILURE(TapArrow("the second slot"));
    // The power is pointed at while its two tips show, and cannot be tapped.
    auto* arrow = manager->GetButtonArrow();
    // The list is empty until the first tip arrives, so emptiness is tested before `back()`. Tip
    // 167 has to be caught while it is the latest, since 169 follows it.
    ASSERT_TRUE(Pump([&] { return !tip.tips.empty() && tip.tips.back() == 167; }, 10s));
    EXPECT_TRUE(arrow->IsActive());
    EXPECT_FALSE(arrow->m_button->interactable());
    ASSERT_TRUE(Pump([&] { return tip.tips.back() == 169; }, 10s));
    ASSERT_NO_FATAL_FAILURE(TapArrow("save"));
    ASSERT_NO_FATAL_FAILURE(TapArrow("the confirmation's OK"));
    ASSERT_TRUE(Pump([&] { return !server->Service().LastArguments("Preset_Update").empty(); }, 10s));
    const auto args = server->Service().LastArguments("Preset_Update");
    EXPECT_NE(std::find(args.begin(), args.end(), "Tutorial=1051"), args.end());
    auto* reward = manager->GetDlgReward();
    ASSERT_TRUE(Pump([&] { return reward->IsShow(); }, 10s)) << "the reward of 1051";
    // Changed while the reward dialog is still open. The sequence looks at 1041 after the OK, so a
    // later change could come when the production had already begun.
    if (productionDoneMeanwhile) Player::PlayerTutorial::Instance().GetInfoOrNull(1041)->status = "R";
    World().Step(5);
    ASSERT_TRUE(engine::testing::Click(*reward->GetBtnOk()->Button()));
    if (!productionDoneMeanwhile) {
        ASSERT_TRUE(Pump([&] { return TutorialManager::IsActiveId(1041); }, 10s));
        ASSERT_NO_FATAL_FAILURE(TapArrow("fill with ships"));
        EXPECT_EQ(tip.tips.back(), 164);
        ASSERT_NO_FATAL_FAILURE(TapArrow("produce all"));
        ASSERT_NO_FATAL_FAILURE(TapArrow("produce"));
        auto* shipReward = manager->GetDlgReward();
        ASSERT_TRUE(Pump([&] { return shipReward->IsShow(); }, 10s)) << "the reward of 1041";
        World().Step(5);
        ASSERT_TRUE(engine::testing::Click(*shipReward->GetBtnOk()->Button()));
    }
    ASSERT_NO_FATAL_FAILURE(TapArrow("the back button"));
    ASSERT_TRUE(Pump([&] { return SceneLoader::IsActiveScene(SceneKind::Main); }, 20s));
    EXPECT_EQ(Status(1051), "R");
    // Tip 164 belongs to the production part. One entry shows that the part ran once, none that it
    // was skipped; the server's arguments below confirm it from the other side.
    EXPECT_EQ(std::count(tip.tips.begin(), tip.tips.end(), 164), productionDoneMeanwhile ? 0 : 1);
    const auto made = server->Service().LastArguments("Tutorial_Preset_CreateAndDisbandShip");
    EXPECT_EQ(made.empty(), productionDoneMeanwhile);
    if (!productionDoneMeanwhile) {
        EXPECT_NE(std::find(made.begin(), made.end(), "TutorialID=1041"), made.end());
        EXPECT_EQ(Status(1041), "R");
    }
    ASSERT_TRUE(Pump([&] { return !manager->IsActive(); }, 20s)) << "nothing further to play";
}

// `false` leaves both ids open and `true` finishes 1041 during the edit. The names replace the
// bare indexes in the test report.
INSTANTIATE_TEST_SUITE_P(Cases, PresetEditStandinTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? std::string("ProductionDoneMeanwhile") : std::string("BothOpen"); });

} // namespace
} // namespace tutorialtest
