// The fleet building and preset sequences: when each may be offered, and, against the stand-in, the
// preset production played through the real preset screen.
#include "TutorialFixture.h"

#include "tutorial/TutorialSequencesFleet.h"

#include <typeinfo>

namespace tutorialtest {
namespace {

using namespace Norvik;

struct FleetRuleCase {
    const char* name;
    std::map<int, std::string> records;
    int level;
    bool fleetMake, presetEdit, presetShip;
    bool shipPartOpen;  // whether the preset edit goes on with the production part
};

class FleetSequenceRules : public TutorialFixture, public ::testing::WithParamInterface<FleetRuleCase> {};

TEST_P(FleetSequenceRules, FollowTheRecordsOfTheirIds) {
    const auto& c = GetParam();
    Records(c.records);
    Empire(c.level);
    const auto& list = manager->GetSeqList();
    ASSERT_GE(list.size(), 10u);
    // The list keeps their places: 8, 9 and 10.
    auto* make = dynamic_cast<TutorialSequenceFleetMake*>(list[7].get());
    auto* edit = dynamic_cast<TutorialSequencePresetEdit*>(list[8].get());
    auto* ship = dynamic_cast<TutorialSequencePresetShip*>(list[9].get());
    ASSERT_TRUE(make && edit && ship);
    EXPECT_EQ(make->GetIds(), (std::vector<std::int64_t>{1042}));
    EXPECT_EQ(edit->GetIds(), (std::vector<std::int64_t>{1051, 1041}));
    EXPECT_EQ(ship->GetIds(), (std::vector<std::int64_t>{1041}));
    EXPECT_EQ(make->IsPlayable(), c.fleetMake);
    EXPECT_EQ(edit->IsPlayable(), c.presetEdit);
    EXPECT_EQ(ship->IsPlayable(), c.presetShip);
    EXPECT_EQ(TutorialSequencePresetEdit::IsPlayable_Preset_CreateAndDisbandShip(1041), c.shipPartOpen);
}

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
    auto records = AllIds("R");
    for (int id : {1042, 1051, 1041, 1061}) records[id] = "N";
    Empire(1);
    struct Step {
        std::map<int, std::string> changes;
        int offered;
    };
    for (const auto& [changes, offered] : std::vector<Step>{{{}, 8}, {{{1042, "R"}}, 9}, {{{1042, "R"}, {1051, "C"}}, 10}}) {
        auto now = records;
        for (const auto& [id, status] : changes) now[id] = status;
        Records(now);
        EXPECT_EQ(Position(manager->GetSeqOnPlayable()), offered);
    }
}

} // namespace
} // namespace tutorialtest
