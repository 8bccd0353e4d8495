/*
 * Checks the current selections of the player and the comparison of costs with what an empire
 * owns. PlayerSelect is a singleton that mixes plain fields with observable values; Clear resets
 * most of them, and observers are told through the same subscriptions. The resource checks take a
 * quotation parsed from JSON or a cost struct, compare it with a PlayerEmpire::Info and report the
 * result as a bool plus a message or a shortfall. The fixture resets the singletons around each
 * test, since a selection would otherwise carry over.
 */
#include "player/PlayerHeroInfo.h"
#include "player/PlayerResponse.h"
#include "player/PlayerSelect.h"

#include "core/SingletonRegistry.h"
#include "data/InfoTermTable.h"

#include "engine/json/JsonMapping.h"

#include <gtest/gtest.h>

using namespace Norvik;
using namespace Norvik::Player;

namespace {
// The selection holds records by identity, so each call gives a distinct hero record.
std::shared_ptr<PlayerHeroInfo> HeroHandle() { return std::make_shared<PlayerHeroInfo>(); }

struct PlayerSelectTest : ::testing::Test {
    void SetUp() override { SingletonRegistry::ResetAllForTests(); }
    void TearDown() override { SingletonRegistry::ResetAllForTests(); }
};
} // namespace

TEST_F(PlayerSelectTest, StartsAtZeroAndClearsBackToASignInState) {
    auto& select = PlayerSelect::Instance();
    EXPECT_EQ(static_cast<int>(select.PrologueEmpire()), 0);
    EXPECT_FALSE(select.PrologueActive());
    EXPECT_EQ(select.Hero.Value(), nullptr);
    EXPECT_EQ(select.FleetFormationId.Value(), 0);

    select.SetPrologueEmpire(EmpireSideKind::Tessal);
    select.SetPrologueActive(true);
    select.EmpireLevel = 12;
    select.HERO_FIRE_MODE = true;
    select.VIEW_MODE_MANAGE = true;
    select.FLEET_VIEW_MODE_MANAGE = true;
    select.WarRaceMapTileId = 44;
    select.Mail_GotoScene = SceneKind::WarRaid;
    select.Inven_GotoScene = SceneKind::Hero;
    select.Advertisement_GotoChild = 3;
    select.HeroSkillId = 9;
    // The id needs more than 32 bits, so the observable must hold a 64-bit value.
    select.IslandId = 123456789012LL;
    select.GremlinRewardItems.push_back({7101, 2});
    auto hero = HeroHandle();
    select.Hero = hero;

    int heroNotices = 0;
    // Subscribing after the hero was assigned keeps that assignment out of the count. The current
    // value isn't reported on subscribing either, so the single notice below belongs to Clear.
    auto sub = select.Hero.SubscribeChanges([&](const auto&) { ++heroNotices; });
    select.Clear();
    EXPECT_EQ(heroNotices, 1);   // observers see the selection go
    EXPECT_EQ(select.PrologueEmpire(), EmpireSideKind::NPC);
    EXPECT_FALSE(select.PrologueActive());
    EXPECT_EQ(select.EmpireLevel, 0);
    EXPECT_FALSE(select.HERO_FIRE_MODE);
    EXPECT_FALSE(select.VIEW_MODE_MANAGE);
    EXPECT_FALSE(select.FLEET_VIEW_MODE_MANAGE);
    EXPECT_EQ(select.WarRaceMapTileId, 0);
    EXPECT_EQ(select.HeroSkillId.Value(), 0);
    EXPECT_EQ(select.IslandId.Value(), 0);
    EXPECT_EQ(select.Hero.Value(), nullptr);
    EXPECT_TRUE(select.GremlinRewardItems.empty());
    // The scene hand-overs survive.
    EXPECT_EQ(select.Mail_GotoScene, SceneKind::WarRaid);
    EXPECT_EQ(select.Inven_GotoScene, SceneKind::Hero);
    EXPECT_EQ(select.Advertisement_GotoChild, 3);

    // The same observables serve the next sign-in.
    select.Hero = hero;
    // The old subscription still receives this assignment, so Clear changed the value inside the
    // observable and didn't replace the observable itself.
    EXPECT_EQ(heroNotices, 2);
}

TEST_F(PlayerSelectTest, SelectionsNotifyForAnotherValueOrWhenForced) {
    auto& select = PlayerSelect::Instance();
    auto hero = HeroHandle();
    int heroNotices = 0;
    auto heroSub = select.Hero.SubscribeChanges([&](const auto&) { ++heroNotices; });
    select.Hero = hero;
    select.Hero = hero;
    // Assigning the same pointer again is silent, so two assignments give one notice. A forced
    // notification skips that comparison, and a different record counts as a change even though
    // its contents are equal.
    EXPECT_EQ(heroNotices, 1);
    select.Hero.SetValueAndForceNotify(hero);
    EXPECT_EQ(heroNotices, 2);
    select.Hero = HeroHandle();   // another record
    EXPECT_EQ(heroNotices, 3);

    int idNotices = 0;
    auto idSub = select.FleetFormationId.SubscribeChanges([&](const int&) { ++idNotices; });
    select.FleetFormationId = 6001;
    select.FleetFormationId = 6001;
    select.FleetFormationId.SetValueAndForceNotify(6001);
    // The first assignment and the forced one count, the repeated 6001 doesn't. Clear then sets 0,
    // which differs from 6001 and gives the third notice.
    EXPECT_EQ(idNotices, 2);
    select.Clear();
    EXPECT_EQ(idNotices, 3);
    EXPECT_EQ(select.FleetFormationId.Value(), 0);
}

namespace {
// Uses EXPECT because a function that returns a value can't contain ASSERT. If the text can't be
// mapped, the failure is recorded and the caller goes on with whatever the quotation then holds.
ResponsePreset::ResourceShipMax Quote(const char* json) {
    ResponsePreset::ResourceShipMax quote;
    EXPECT_TRUE(engine::json::MapText(json, quote).Ok());
    return quote;
}
} // namespace

TEST_F(PlayerSelectTest, ChecksAShipQuotationAgainstTheEmpire) {
    // The message is put together from these terms. The one for missing resources starts with a
    // space, because it directly follows the list of names and amounts.
    InfoTermTable::SetTerms({{"gold", "Gold"},
                             {"mineral", "Mineral"},
                             {"power", "Power"},
                             {"ap", "AP"},
                             {"popup_msg_enough_resource", "You have enough."},
                             {"popup_msg_notenough_resource", " are missing."}});
    PlayerEmpire::Info empire;
    empire.gold = 120;
    empire.mineral = 1000;
    empire.a_point = 10;

    struct Case {
        const char* name;
        const char* quote;
        bool pass;
        const char* message;
    };
    // Costs are summed over the fleets before they are compared: 100 + 50 - 120 leaves 30 gold
    // missing. Power is used plus cost minus maximum, 90 + 15 - 100 = 5, and these limits come
    // from the quotation, not from the empire. Only resources that fall short are named, and the
    // message is also set when the check passes.
    const Case cases[] = {
        {"gold short by 30",
         R"({"empire":{"max_energy":100,"used_energy":10},"fleet_cost":[{"uid":1,"gold":100},{"uid":2,"gold":50}]})",
         false, "Gold 30 are missing."},
        {"gold and ap short",
         R"({"empire":{"max_energy":100,"used_energy":10},"fleet_cost":[{"uid":1,"gold":130,"a_point":12}]})", false,
         "Gold 10, AP 2 are missing."},
        {"power counts the quotation's own limits",
         R"({"empire":{"max_energy":100,"used_energy":90},"fleet_cost":[{"uid":1,"energy":15,"mineral":1001}]})",
         false, "Mineral 1, Power 5 are missing."},
        {"nothing to pay", R"({"empire":{"max_energy":100,"used_energy":10},"fleet_cost":[],"fleet_gain":[]})", true,
         "You have enough."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string message;
        EXPECT_EQ(PlayerResponse::TryPassResources(Quote(c.quote), empire, message), c.pass);
        EXPECT_EQ(message, c.message);
    }

    ResponseIsland::BuildingUpgradeNextCost cost{100, 2000, 10};
    ResponseIsland::BuildingUpgradeNextCost shortfall{};
    // The shortfall is cost minus stock, so a surplus is negative: gold gives 100 - 120 = -20 and
    // mineral 2000 - 1000 = 1000. One positive entry is enough to fail.
    EXPECT_FALSE(PlayerResponse::TryPassNextCost(cost, empire, shortfall));
    EXPECT_EQ(shortfall.gold, -20);
    EXPECT_EQ(shortfall.mineral, 1000);
    EXPECT_EQ(shortfall.a_point, 0);
    // A cost equal to the stock is still affordable.
    cost.mineral = 1000;
    EXPECT_TRUE(PlayerResponse::TryPassNextCost(cost, empire, shortfall));

    // Nothing fills the building quotation, so its reader sees zeros.
    EXPECT_EQ(PlayerResponse::Instance().buildingUpgradeNextCost.gold, 0);
}
