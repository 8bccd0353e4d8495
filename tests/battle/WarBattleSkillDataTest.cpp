/*
 * Checks the skill effect table of the battle from single rows up to the sample pack. Rows built
 * by hand cover the lookup by id and the effect orders derived for the actor and target sides;
 * JSON text covers parsing, and the last test loads the list through the asset system. That last
 * test resets the singletons before and after itself, since it works on shared state.
 */
#include "battle/WarBattleFleet.h"
#include "battle/WarBattleSkillData.h"
#include "core/SingletonRegistry.h"

#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/json/Json.h"
#include "engine/testing/TestWorld.h"
#include "support/SourceTree.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace Norvik::War;

// The caster id serves as a tag here: it tells apart entries that share a skill id, so a test can
// see which one was found.
WarBattleSkillData Entry(int id, int casterId, bool actorSolo = true, bool targetSolo = true) {
    WarBattleSkillDataRow row;
    row.m_skillId = id;
    row.m_casterId = casterId;
    row.m_actorSolo = actorSolo;
    row.m_targetSolo = targetSolo;
    return WarBattleSkillData(row);
}

// Id 44 is in the list twice, with casters 1 and 3; the lookup must return caster 1, so the order
// of the list matters.
TEST(WarBattleSkillData, LookUpTakesTheFirstEntryOfAnIdAndNothingForMissingOrNonPositiveIds) {
    const std::vector<WarBattleSkillData> list{Entry(44, 1), Entry(71, 2), Entry(44, 3)};
    struct Case {
        int skillId;
        int expectedCaster;  // 0: no entry
    } cases[] = {{44, 1}, {71, 2}, {45, 0}, {0, 0}, {-44, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.skillId);
        const auto* found = WarBattleSkillData::FindOrNull(list, c.skillId);
        // Caster 0 can stand for "nothing found" because no entry in this list uses it.
        EXPECT_EQ(found ? found->CasterId() : 0, c.expectedCaster);
        // BuffPropOf takes the lookup's result unchecked: a null entry reads as None.
        EXPECT_EQ(WarBattleSkillData::BuffPropOf(found), found ? found->BuffProp() : WarBattleBuffProperty::None);
    }
    // This list does hold an entry with id 0, so the null result comes from the id itself being
    // refused, not from a failed search.
    const std::vector<WarBattleSkillData> withZero{Entry(0, 9)};
    EXPECT_EQ(WarBattleSkillData::FindOrNull(withZero, 0), nullptr) << "id 0 is never looked up";
}

// The two sides get different values in nearly every field, so an order that read the other side's
// field would show up.
TEST(WarBattleSkillData, EffectOrdersCopyTheirSideAndNeverMoveOrTurnTheEffect) {
    WarBattleSkillDataRow row;
    row.m_skillId = 71;
    row.m_actorVfxTemplate = "a";
    row.m_actorVfxPosKind = WarBattleSkillPosKind::Left;
    row.m_actorVfxPosLength = 3;
    row.m_actorVfxDirKind = WarBattleSkillDirKind::Random;
    row.m_actorVfxDelay = 0.25f;
    row.m_actorVfxLoop = true;
    row.m_targetVfxTemplate = "t";
    row.m_targetVfxPosKind = WarBattleSkillPosKind::Down;
    row.m_targetVfxPosLength = 7;
    row.m_targetVfxDirKind = WarBattleSkillDirKind::Target;
    row.m_targetVfxDelay = 0.5f;
    row.m_actorSolo = true;
    row.m_actorsSametime = false;
    row.m_targetSolo = false;
    row.m_targetsSametime = true;
    const WarBattleSkillData data(row);
    // Each pair is solo first, then same-time; the sides are set to opposite values so that a swap
    // within a pair or between sides fails.
    EXPECT_EQ(data.Attacker(), std::make_pair(true, false));
    EXPECT_EQ(data.Target(), std::make_pair(false, true));

    const auto actor = data.GetVfxAttacker(nullptr);
    EXPECT_EQ(actor.skillId, 71);
    EXPECT_EQ(actor.vfxTemplate, "a");
    EXPECT_EQ(actor.posKind, WarBattleSkillPosKind::Left);
    EXPECT_FLOAT_EQ(actor.posLength, 3);
    EXPECT_EQ(actor.dirKind, WarBattleSkillDirKind::Random);
    EXPECT_FLOAT_EQ(actor.delay, 0.25f);
    EXPECT_TRUE(actor.loop);
    const auto target = data.GetVfxTarget(nullptr);
    EXPECT_EQ(target.vfxTemplate, "t");
    EXPECT_EQ(target.posKind, WarBattleSkillPosKind::Down);
    EXPECT_FLOAT_EQ(target.posLength, 7);
    EXPECT_EQ(target.dirKind, WarBattleSkillDirKind::Target);
    EXPECT_FLOAT_EQ(target.delay, 0.5f);
    // Only the actor's loop flag was set, so the target's order must not pick it up.
    EXPECT_FALSE(target.loop);
    // Left by 3 and Down by 7 are carried in the orders, yet the offset and rotation stay zero,
    // just as for a default order.
    for (const auto& order : {actor, target, WarBattleSkillVfxData{}}) {
        EXPECT_EQ(order.GetPosOffset(), engine::Vector3::Zero());
        EXPECT_EQ(order.GetRot(), engine::Vector3::Zero()) << "the identity: no turn";
    }
    const WarBattleSkillVfxData empty;
    EXPECT_TRUE(empty.vfxTemplate.empty());
    EXPECT_EQ(empty.skillId, 0);
    EXPECT_FALSE(empty.own);
}

// An entry whose id is a string is dropped alone: the entries before and after it survive in their
// order, so three entries give a list of two.
TEST(WarBattleSkillData, ParsingLeavesOutEntriesThatDoNotMap) {
    const auto doc = engine::json::Parse(
        R"({"skill_datas":[{"m_skillId":44,"m_buffProp":2,"m_actorSolo":true},{"m_skillId":"x"},{"m_skillId":71}]})");
    ASSERT_TRUE(doc);
    const auto list = WarBattleSkillData::ParseList(*doc);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].SkillId(), 44);
    EXPECT_EQ(list[0].BuffProp(), WarBattleBuffProperty::Debuff);
    EXPECT_EQ(list[1].SkillId(), 71);
    // A document without the skill_datas member gives an empty list, not a failure.
    EXPECT_TRUE(WarBattleSkillData::ParseList(*engine::json::Parse("{}")).empty());
}

TEST(WarBattleSkillData, TheSamplePackListLoadsWithEverySkillOfTheSampleBattles) {
    Norvik::SingletonRegistry::ResetAllForTests();
    engine::testing::TestWorld world{0.02f};
    const auto content = ::testsupport::SourceDir() / "content";
    engine::AssetSettings settings;
    settings.contentFolder = content;
    settings.cacheFolder = std::filesystem::temp_directory_path() / "norvik-skilldata-cache";
    // The content folder has to be configured before LoadList, which reads the list through this
    // asset system.
    ASSERT_TRUE(world.Service<engine::AssetSystem>().Configure(settings));
    std::vector<WarBattleSkillData> list;
    bool done = false;
    // The result arrives through a callback that writes to the locals above, so the world is
    // stepped until done is set before the list is read.
    WarBattleSkillData::LoadList([&](std::vector<WarBattleSkillData> loaded) {
        list = std::move(loaded);
        done = true;
    });
    ASSERT_TRUE(world.RunUntil([&] { return done; }, 100));
    for (int id : {44, 71, 144, 171}) {
        SCOPED_TRACE(id);
        const auto* data = WarBattleSkillData::FindOrNull(list, id);
        ASSERT_NE(data, nullptr);
        // A skill that is present but has no target effect template would fail here, not just a
        // missing one.
        EXPECT_FALSE(data->GetVfxTarget(nullptr).vfxTemplate.empty());
    }
    EXPECT_EQ(WarBattleSkillData::FindOrNull(list, 71)->BuffProp(), WarBattleBuffProperty::Buff);
    EXPECT_EQ(WarBattleSkillData::FindOrNull(list, 44)->BuffProp(), WarBattleBuffProperty::None);
    Norvik::SingletonRegistry::ResetAllForTests();
}

} // namespace
