// The hero, recruitment and gremlin sequences: when the lobby offers each, and what they leave behind.
#include "TutorialFixture.h"

#include "tutorial/TutorialSequencesHero.h"

#include "player/PlayerGremlin.h"
#include "player/PlayerInventory.h"
#include "player/PlayerPendant.h"

#include <optional>

namespace tutorialtest {
namespace {

using namespace Norvik;

// One gremlin to put in the store. The test hands out uids from 7001 in list order, so a pendant
// row can name the first gremlin as 7001.
struct Gremlin {
    int type;             // 1 support, 2 battle
    std::string status;   // "N" or "I"
    int optionType;       // the main option, which decides the pendant type it wears
};
// One pendant to put in the store. An assignId of 0 leaves it unworn, so {2} is a free pendant of
// type 2, while {2, 7001} is worn by the first gremlin.
struct Pendant {
    int mainType;
    std::int64_t assignId = 0;
};

struct HeroRuleCase {
    // Becomes the suffix of the test's name, so it must be unique and made of letters and digits
    // for GoogleTest to accept it.
    const char* name;
    std::map<int, std::string> open;   // ids left "N"; every other id is "R"
    int level;
    int heroes;
    std::vector<Gremlin> gremlins;
    std::vector<Pendant> pendants;
    int offered;                       // list position the lobby offers, 0 for none
};

class HeroSequenceRules : public TutorialFixture, public ::testing::WithParamInterface<HeroRuleCase> {};

// Builds the records, empire, heroes, gremlins and pendants of one row in the player stores, then
// asks the manager once what it would offer. A row thus checks both that its own sequence is
// accepted or refused and that no other one steps in.
TEST_P(HeroSequenceRules, DecideWhatTheLobbyOffers) {
    const auto& c = GetParam();
    auto records = AllIds("R");
    // Reopens just the row's ids. Because the others stay rewarded, an offer can come only from a
    // sequence that one of these ids belongs to.
    for (const auto& [id, status] : c.open) records[id] = status;
    Records(records);
    Empire(c.level);
    // The heroes are all free, with uids from 9001 upwards, so a count of 1 adds hero 9001 alone.
    for (int i = 0; i < c.heroes; ++i) {
        auto hero = std::make_shared<Player::PlayerHero::Info>();
        hero->uid = 9001 + i;
        hero->status = "N";
        Player::PlayerHero::Instance().AddInfo(hero);
    }
    std::int64_t uid = 7001;
    for (const auto& g : c.gremlins) {
        auto info = std::make_shared<Player::PlayerGremlin::Info>();
        info->uid = uid++;
        info->type = g.type;
        info->status = g.status;
        info->option_type1 = g.optionType;
        Player::PlayerGremlin::Instance().AddInfo(info);
    }
    // Pendants start their own range at 6001, apart from the gremlins. The assign id holds a
    // gremlin's uid, which is why the gremlins' numbering must stay as it is.
    uid = 6001;
    for (const auto& p : c.pendants) {
        auto info = std::make_shared<Player::PlayerPendant::Info>();
        info->uid = uid++;
        info->main_type = p.mainType;
        info->assign_id = p.assignId;
        Player::PlayerPendant::Instance().AddInfo(info);
    }
    // MakingFromLevelTen has level 10 and no egg and gets 14. With level 9 nothing is left to
    // offer and the position is 0.
    EXPECT_EQ(Position(manager->GetSeqOnPlayable()), c.offered);
}

// Option type 22 wears attack pendants (2), 11 ability pendants (5).
INSTANTIATE_TEST_SUITE_P(
    Cases, HeroSequenceRules,
    ::testing::Values(
        HeroRuleCase{"RecruitAtAnyLevel", {{1031, "N"}}, 1, 0, {}, {}, 6},
        HeroRuleCase{"TrainingAtAnyLevel", {{1121, "N"}}, 1, 0, {}, {}, 7},
        HeroRuleCase{"TrainingAgainAfterAStartedRecord", {{1121, "S"}}, 1, 0, {}, {}, 7},
        HeroRuleCase{"MakingFromLevelTen", {{1131, "N"}, {1132, "N"}}, 10, 0, {}, {}, 14},
        HeroRuleCase{"MakingNotAtLevelNine", {{1131, "N"}, {1132, "N"}}, 9, 0, {}, {}, 0},
        // An egg incubates: the making sequence is closed, the hatching one takes 1132 alone.
        HeroRuleCase{"MakingNotWhileAnEggIncubates", {{1131, "N"}, {1132, "N"}}, 10, 0, {{2, "I", 22}}, {}, 15},
        HeroRuleCase{"HatchingAfterAStoppedMaking", {{1132, "N"}}, 10, 0, {{2, "I", 22}}, {}, 15},
        HeroRuleCase{"HatchingNeedsAnEgg", {{1132, "N"}}, 10, 0, {{2, "N", 22}}, {}, 0},
        HeroRuleCase{"HatchingNotAtLevelNine", {{1132, "N"}}, 9, 0, {{2, "I", 22}}, {}, 0},
        HeroRuleCase{"GremlinSlotWithAHeroAndAGremlin", {{1133, "N"}}, 10, 1, {{1, "N", 11}}, {}, 16},
        HeroRuleCase{"GremlinSlotNeedsAGremlin", {{1133, "N"}}, 10, 1, {}, {}, 0},
        HeroRuleCase{"GremlinSlotNeedsAHero", {{1133, "N"}}, 10, 0, {{1, "N", 11}}, {}, 0},
        HeroRuleCase{"PendantForAMatchingGremlin", {{1311, "N"}}, 20, 0, {{2, "N", 22}}, {{2}}, 20},
        HeroRuleCase{"PendantNotBelowLevelTwenty", {{1311, "N"}}, 19, 0, {{2, "N", 22}}, {{2}}, 0},
        HeroRuleCase{"PendantTypesNoGremlinWears", {{1311, "N"}}, 20, 0, {{2, "N", 22}}, {{5}, {3}}, 0},
        HeroRuleCase{"PendantNotForAnIncubatingGremlin", {{1311, "N"}}, 20, 0, {{2, "I", 22}}, {{2}}, 0},
        HeroRuleCase{"PendantAlreadyWornByTheOnlyGremlin", {{1311, "N"}}, 20, 0, {{2, "N", 22}}, {{2, 7001}}, 0},
        HeroRuleCase{"PendantWithoutPendants", {{1311, "N"}}, 20, 0, {{2, "N", 22}}, {}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Ties the positions used in the rows above to the ids and the class found there. Places count
// from 1, so place 14 is list[13]; inserting a sequence earlier in the list shifts the later ones
// and fails here.
TEST_F(TutorialFixture, HeroSequencesSitInTheirPlacesWithTheirIds) {
    const auto& list = manager->GetSeqList();
    const std::vector<std::pair<int, std::vector<std::int64_t>>> expected = {
        {6, {1031}}, {7, {1121}}, {14, {1131, 1132}}, {15, {1132}}, {16, {1133}}, {20, {1311}}};
    for (const auto& [place, ids] : expected) {
        SCOPED_TRACE(place);
        // A list that is too short ends the test here, before list[place - 1] would read past its
        // end.
        ASSERT_GE(list.size(), static_cast<size_t>(place));
        EXPECT_EQ(list[place - 1]->GetIds(), ids);
        EXPECT_NE(dynamic_cast<TutorialSequenceHeroArea*>(list[place - 1].get()), nullptr) << "a scripted sequence";
    }
    // Places 14, 20 and 6. The first two limits match the rows that refuse at levels 9 and 19, and
    // the 0 matches recruitment being offered at level 1.
    EXPECT_EQ(list[13]->GetMinimumLevel(), 10);
    EXPECT_EQ(list[19]->GetMinimumLevel(), 20);
    EXPECT_EQ(list[5]->GetMinimumLevel(), 0);
}

} // namespace
} // namespace tutorialtest
