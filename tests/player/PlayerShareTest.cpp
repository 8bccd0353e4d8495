/*
 * Checks the cards that players share in chat: battles, heroes and gremlins. Create builds a share
 * record from game data, ToChat writes it as "#share " followed by JSON, and
 * PlayerShareReader::Read turns such text back into a card with a title and the record. Hero and
 * gremlin cards also draw on the gremlin and pendant stores and the name tables, so these must be
 * filled before Create or GetDisplayName runs. The fixture signs in an empire, whose side the
 * battle card uses.
 */
#include "player/PlayerShare.h"

#include "player/PlayerEmpire.h"
#include "player/PlayerGremlin.h"
#include "player/PlayerPendant.h"

#include "TableFixture.h"

#include "core/SingletonRegistry.h"
#include "data/GremlinTables.h"
#include "data/HeroTables.h"

#include "engine/testing/TestWorld.h"

#include "StoreTestSupport.h"

#include <gtest/gtest.h>

using namespace Norvik;
using namespace Norvik::Player;
using Norvik::Testing::LoadRows;
using Norvik::Testing::ParseJson;

namespace {

struct PlayerShareTest : ::testing::Test {
    engine::testing::TestWorld world;

    void SetUp() override {
        SingletonRegistry::ResetAllForTests();
        // Has to follow the reset, which would otherwise discard the empire that was just signed
        // in.
        storetest::SignInEmpire(world, [](PlayerEmpire::Info& e) {
            e.side = 2;
        });
    }
    void TearDown() override { SingletonRegistry::ResetAllForTests(); }

    static ResponseShare::Battle Summary(std::string attacker, std::string defender, int win) {
        ResponseShare::Battle summary;
        summary.attacker_empire_name = std::move(attacker);
        summary.defender_empire_name = std::move(defender);
        summary.win = win;
        // The empty slot in the middle stands between two fleets on purpose: the share must skip
        // it and keep two fleets.
        summary.attacker_fleets = {ResponseShareBattleFleet{101, 10, 4, 301012, 5}, std::nullopt, ResponseShareBattleFleet{102, 8, 8, 0, 1}};
        summary.defender_fleets = {ResponseShareBattleFleet{201, 5, 1, 0, 2}};
        return summary;
    }
};

TEST_F(PlayerShareTest, BattleRoundTripKeepsHostileNamesAsText) {
    // The names contain what could break the JSON or the title: a quote and a backslash, colour
    // tags, characters outside ASCII, and nothing at all.
    const char* names[] = {R"(Quote"d \ name)", "<color=red>Evil</color><b>", "Søren 北方 🚀", ""};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        const auto share = PlayerShareBattleInfo::Create(Summary(name, "Nordholm", 1));
        const std::string text = share.ToChat();
        // Searching backwards from position 0 can only match at the very start, so this is a
        // prefix test.
        ASSERT_EQ(text.rfind("#share {", 0), 0u) << text;

        std::optional<PlayerShareCard> card;
        ASSERT_EQ(PlayerShareReader::Read(text, card), PlayerShareReader::Result::Card);
        const auto& read = std::get<PlayerShareBattleInfo>(card->record);
        // The record keeps the name exactly as it was given, tags included. Only the title must
        // not contain them as markup.
        EXPECT_EQ(read.attackEmpire.nickName, name);
        EXPECT_EQ(read.attackFleets.size(), 2u);
        EXPECT_EQ(card->title, share.GetDisplayName());
        // The other player's name never becomes markup of the title.
        EXPECT_EQ(card->title.find("<color=red>Evil"), std::string::npos);
        EXPECT_EQ(card->title.find("<b>"), std::string::npos);
        EXPECT_EQ(card->title.rfind("[<color=red>", 0), 0u);
        EXPECT_NE(card->title.find("</color>] vs [<color=green>Nordholm</color>]"), std::string::npos);
    }
}

TEST_F(PlayerShareTest, BattleSidesAndShipTotals) {
    const auto share = PlayerShareBattleInfo::Create(Summary("Südmark", "Nordholm", 0));
    EXPECT_FALSE(share.isWin);
    EXPECT_EQ(share.kind, PlayerShareKind::Battle);
    EXPECT_EQ(share.attackEmpire.shipCur, 6);
    // The total is 10 + 8 = 18; the empty slot adds nothing.
    EXPECT_EQ(share.attackEmpire.shipMax, 18);
    EXPECT_EQ(share.defenseEmpire.side, 2) << "the signed-in empire keeps its own side";
    EXPECT_EQ(share.attackEmpire.side, 1);
    // With win at 0 the attacker is green and the defender red. With win at 1, as in the round
    // trip, the colours are the other way round.
    EXPECT_EQ(share.GetDisplayName(), "[<color=green>Südmark</color>] vs [<color=red>Nordholm</color>]");
}

TEST_F(PlayerShareTest, HeroAndGremlinCards) {
    LoadRows<HeroNameTable>(R"([{"heroId": 301012, "heroname": "Asta"}])");
    LoadRows<GremlinDataTable>(R"([{"tid": 3, "name": "Mossback"}])");

    PlayerHeroInfo hero;
    hero.uid = 8;
    hero.img_idx = 301012;
    hero.grade = 3;
    hero.leadership = 12;
    auto support = std::make_shared<PlayerGremlinInfo>();
    support->uid = 1;
    // Equals the hero's uid, which is how Create finds the gremlin in the store. Type 1 fills the
    // support slot, so the combat image stays 0.
    support->assign_id = 8;
    support->type = 1;
    support->option_type1 = 3;
    support->grade = 2;
    PlayerGremlin::Instance().AddInfo(support);

    const auto heroShare = PlayerShareHeroInfo::Create(hero);
    EXPECT_EQ(heroShare.statLeader, 12);
    EXPECT_EQ(heroShare.gremlinSupportImageId, 33);
    EXPECT_EQ(heroShare.gremlinCombatImageId, 0);
    // Drops the seven characters of "#share " so that only the JSON is parsed.
    const auto json = ParseJson(heroShare.ToChat().substr(7));
    EXPECT_EQ(json.at("kind").as_int64(), 0);
    EXPECT_EQ(heroShare.GetDisplayName(), "[<color=\"#3fb310\">Asta</color>]");
    PlayerShareHeroInfo unknown = heroShare;
    // No hero name row has this id, so the title falls back to "none".
    unknown.imageId = 5;
    EXPECT_EQ(unknown.GetDisplayName(), "none");

    auto pendant = std::make_shared<PlayerPendantInfo>();
    pendant->uid = 70;
    // The uid of the gremlin above, which links the pendant to its card.
    pendant->assign_id = 1;
    pendant->main_value = 9;
    PlayerPendant::Instance().AddInfo(pendant);
    const auto gremlinShare = PlayerShareGremlinInfo::Create(*support);
    EXPECT_EQ(gremlinShare.kind, PlayerShareKind::Gremlin);
    EXPECT_EQ(gremlinShare.pendantMainValue, 9);
    EXPECT_EQ(gremlinShare.GetDisplayName(), "[<color=\"#abb4cb\">Mossback</color>]");
    // No pendant is assigned to uid 2, so each pendant member stays 0. The name is looked up by
    // option_type1, and the table has a row for 3 but none for 4.
    PlayerGremlinInfo bare;
    bare.uid = 2;
    bare.option_type1 = 4;
    const auto bareShare = PlayerShareGremlinInfo::Create(bare);
    EXPECT_EQ(bareShare.pendantGrade + bareShare.pendantLevel + bareShare.pendantMainType + bareShare.pendantMainValue, 0);
    EXPECT_EQ(bareShare.GetDisplayName(), "none");
}

TEST_F(PlayerShareTest, ReadingChatTexts) {
    struct Case {
        const char* text;
        PlayerShareReader::Result expected;
    };
    // The prefix includes the space, so "#shared" is ordinary text, and an unknown kind such as 7
    // also counts as no share. Broken JSON, an array or a member of the wrong type is unreadable
    // instead. Absent members don't matter: a kind and an imageId are enough for a card.
    const Case cases[] = {
        {"hello there", PlayerShareReader::Result::NotShare},
        {"#shared {\"kind\":0}", PlayerShareReader::Result::NotShare},
        {"#share {\"kind\":7}", PlayerShareReader::Result::NotShare},
        {"#share {not json", PlayerShareReader::Result::Unreadable},
        {"#share [1,2]", PlayerShareReader::Result::Unreadable},
        {"#share {\"kind\":1,\"grade\":\"high\"}", PlayerShareReader::Result::Unreadable},
        {"#share {\"kind\":1,\"imageId\":33}", PlayerShareReader::Result::Card},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Created anew for each case, so a card from an earlier text can't satisfy the check
        // below.
        std::optional<PlayerShareCard> card;
        EXPECT_EQ(PlayerShareReader::Read(c.text, card), c.expected);
        EXPECT_EQ(card.has_value(), c.expected == PlayerShareReader::Result::Card);
    }
}

} // namespace
