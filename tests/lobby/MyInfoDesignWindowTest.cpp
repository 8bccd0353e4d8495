/*
 * Checks the holdings page of the profile against an empire record with known numbers. The test
 * changes a copy of the player's record, stores it and only then opens the profile, so the first
 * texts already come from it. Each line is found by its caption and its child texts are compared.
 * Later frames show that the booster times are refreshed while the page stays open.
 */
#include "LobbyWindowFixture.h"

#include "lobby/MyInfoDesignWindow.h"

#include "core/TermLookup.h"
#include "player/PlayerEmpire.h"

namespace lobwintest {
namespace {

using namespace Norvik::Lobby;
using Norvik::Player::PlayerEmpire;

class MyInfoDesignWindowTest : public LobbyWindowTest {};

TEST_F(MyInfoDesignWindowTest, ShowsHoldingsProductionAndBoosterTimes) {
    SignInToLobby();
    auto* empire = PlayerEmpire::Instance();
    // A copy, so the live record stays as it is until UpdateInfo replaces it as a whole.
    auto info = std::make_shared<PlayerEmpire::Info>(*empire->GetInfo());
    info->gold = 1234567;
    info->element1_delta = 0;
    info->element2_delta = -5;
    info->element3_delta = 12;
    // Factors with the same first number are added up: 5 + 10 gives the 15% of the first line, 7
    // stands alone on the second, and the third has no entry and shows 0%.
    info->element_factor_obj = {{1, 5}, {1, 10}, {2, 7}};
    // The times are in milliseconds. 90,000,000 is 25 hours and shows as "01Day", with the odd
    // hour dropped; two times 1,800,000 is 30 + 30 minutes; 0 shows as "00:00:00".
    info->buff_list = {{{}, 90'000'000, 114, 10}, {{}, 1'800'000, 111, 10}, {{}, 1'800'000, 111, 20}, {{}, 0, 112, 5}};
    empire->UpdateInfo(info, true);
    auto* holder = OpenProfile();
    ASSERT_TRUE(holder);
    auto* panel = holder->gameObject().GetComponentInChildren<MyInfoDesignWindow>(false);
    ASSERT_TRUE(panel);
    auto& root = panel->gameObject();
    auto line = [&](const char* caption) -> engine::GameObject& { return *engine::testing::FindByName(root, caption); };

    EXPECT_EQ(TextOf(line("gold"), "Value"), "1,234,567");
    struct Element {
        const char* line;
        std::string perMinute;
        bool icon;
        int factor;
    };
    // The plus sign is put in front of any number, so -5 reads "+-5/m". The production icon shows
    // for 12 but not for 0 or -5.
    const Element elements[] = {
        {"info_resource_skystone1", "+0/m", false, 15},
        {"info_resource_skystone2", "+-5/m", false, 7},
        {"info_resource_skystone3", "+12/m", true, 0},
    };
    const std::string active = Norvik::TermLookup::GetValue("info_resource_active");
    for (const auto& e : elements) {
        SCOPED_TRACE(e.line);
        EXPECT_EQ(TextOf(line(e.line), "PerMinute"), e.perMinute);
        EXPECT_EQ(engine::testing::FindByName(line(e.line), "ProductionIcon")->activeSelf(), e.icon);
        EXPECT_EQ(TextOf(line(e.line), "Factor"), "(" + active + " " + std::to_string(e.factor) + "%)");
    }
    EXPECT_FALSE(engine::testing::FindByName(line("info_resource_rainbowore"), "PerMinute")->activeSelf());

    struct Booster {
        const char* line;
        std::string time;
    };
    const Booster boosters[] = {
        {"info_amplifier_exp", "01Day"},
        {"info_amplifier_mineral", "00:00:00"},
        {"info_amplifier_attack", "00:00:00"},  // never had one: the layout's first text stays
    };
    Frames(70);  // past the first one-second refresh
    for (const auto& b : boosters) {
        SCOPED_TRACE(b.line);
        EXPECT_EQ(TextOf(line(b.line), "Time"), b.time);
    }
    // Two buffs of one kind add up to an hour, and the text follows the time left each second.
    const std::string gold = TextOf(line("info_amplifier_gold"), "Time");
    // The first refresh falls close to the full hour, so either side of it is accepted.
    EXPECT_TRUE(gold.starts_with("00:59:") || gold == "01:00:00") << gold;
    Frames(130);
    const std::string later = TextOf(line("info_amplifier_gold"), "Time");
    EXPECT_TRUE(later.starts_with("00:59:")) << later;
    // Comparing as text works because every part has two digits: "00:59:57" sorts before
    // "00:59:59", and both sort before "01:00:00".
    EXPECT_LT(later, gold);
}

} // namespace
} // namespace lobwintest
