/*
 * Drives the fleet test scene through its dropdowns and buttons and checks the weapon and skill
 * chosen, which figures act, and when a weapon is equipped. A choice in a dropdown changes the
 * scene component's state, and the attack and skill buttons then play an action with that state.
 * Since an action runs over several frames, the tests pump the world until IsPlaying is false
 * before they check its result.
 */
#include "DevScenesFixture.h"

#include "battle/WarBattleFleet.h"
#include "devtools/InhouseBattleFleet.h"

#include <algorithm>

namespace devtest {
namespace {

using Norvik::FleetWeaponFlag;
using Norvik::InHosue::InhouseBattleFleet;

// Copies the option texts in display order, so a whole list can be compared at once.
std::vector<std::string> Texts(const engine::Dropdown& dropdown) {
    std::vector<std::string> out;
    for (const auto& option : dropdown.options()) out.push_back(option.text);
    return out;
}

// Counts lines that contain the fragment. The captured log keeps growing through a test, so a
// count covers everything since the capture began and not just the latest tap.
int CountLines(const engine::LogCapture& log, std::string_view fragment) {
    const auto lines = log.Lines();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const auto& l) { return l.message.find(fragment) != std::string::npos; }));
}

TEST_F(DevScenesTest, FleetTestOffersEachKindsWeaponIdsAndSelectsTheFirst) {
    auto* test = StartScene<InhouseBattleFleet>("fleet");
    ASSERT_NE(test, nullptr);
    EXPECT_TRUE(Norvik::Player::PlayerSetting::IsTestMode);
    EXPECT_EQ(test->WeaponFlag(), FleetWeaponFlag::Repeater);
    EXPECT_EQ(test->WeaponId(), 2101);
    EXPECT_EQ(test->SkillId(), 11);
    auto& ids = DropdownNamed("WeaponId");
    EXPECT_EQ(Texts(ids), (std::vector<std::string>{"2101", "2111", "2121", "2136", "2151", "2161", "2171", "9011", "9012"}));
    const auto skills = Texts(DropdownNamed("SkillId"));
    ASSERT_EQ(skills.size(), 48u);
    EXPECT_EQ(skills.front(), "11");
    EXPECT_EQ(skills.back(), "173");
    EXPECT_EQ(Texts(DropdownNamed("WeaponFlag")), (std::vector<std::string>{"Repeater", "Ballista", "Beam", "Railgun"}));

    struct Case {
        int index;
        FleetWeaponFlag flag;
        std::string first, fourth, last;
    };
    // The order starts away from Repeater, which is selected when the scene opens, and returns to
    // it last. Each case thus makes a real change of kind. Choosing index 3, for example, refills
    // the ids from 2401 to 9042 and selects 2401.
    const Case cases[] = {{3, FleetWeaponFlag::Railgun, "2401", "2436", "9042"}, {1, FleetWeaponFlag::Ballista, "2201", "2236", "9022"},
                          {2, FleetWeaponFlag::Beam, "2301", "2336", "9032"}, {0, FleetWeaponFlag::Repeater, "2101", "2136", "9012"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        ids.SetValue(5);   // a later id first, so the refill's own selection shows
        DropdownNamed("WeaponFlag").SetValue(c.index);
        const auto texts = Texts(ids);
        ASSERT_EQ(texts.size(), 9u);
        EXPECT_EQ(texts.front(), c.first);
        EXPECT_EQ(texts[3], c.fourth);
        EXPECT_EQ(texts.back(), c.last);
        // The refill goes back to the first entry even though index 5 was chosen before, and the
        // component's weapon id has to follow it.
        EXPECT_EQ(ids.value(), 0);
        EXPECT_EQ(test->WeaponFlag(), c.flag);
        EXPECT_EQ(test->WeaponId(), std::stoi(c.first));
        // Choosing an id keeps the kind.
        ids.SetValue(3);
        EXPECT_EQ(test->WeaponId(), std::stoi(c.fourth));
        EXPECT_EQ(test->WeaponFlag(), c.flag);
    }
}

TEST_F(DevScenesTest, FleetTestIgnoresAnOptionThatIsNotANumber) {
    auto* test = StartScene<InhouseBattleFleet>("fleet");
    ASSERT_NE(test, nullptr);
    auto& skills = DropdownNamed("SkillId");
    skills.SetValue(4);
    EXPECT_EQ(test->SkillId(), 25);
    // The three texts are appended after the 48 existing options and so take the indexes 48 to 50.
    // "31 " shows that the whole text must be a number: the trailing space is enough to refuse it,
    // and skill 25 stays chosen.
    skills.AddOptions({"x25", "", "31 "});
    for (int i = 48; i < 51; ++i) {
        skills.SetValue(i);
        EXPECT_EQ(test->SkillId(), 25) << i;
    }
}

TEST_F(DevScenesTest, FleetAttackFiresAtTheOtherSideAndEquipsOnlyAChangedWeapon) {
    auto* test = StartScene<InhouseBattleFleet>("fleet");
    ASSERT_NE(test, nullptr);
    engine::LogCapture log;
    DropdownNamed("Front").SetValue(1);
    // The dropdown value is the index in the row, while fleet ids count from 1 within it: index 1
    // of the front row is fleet 102, and index 2 of the back row is fleet 203.
    auto* attacker = test->m_frontArray[1].Get();
    ASSERT_NE(attacker, nullptr);
    EXPECT_EQ(attacker->FleetId(), 102);
    EXPECT_EQ(test->m_backArray[2]->FleetId(), 203);

    Tap("BtnFrontAttack");
    // The log gives the numeric value of the weapon flag, not its dropdown index: 1 for Repeater
    // here, and 8 for Railgun below, which is index 3 in the list.
    EXPECT_TRUE(log.Contains("m_weapon: 1 : 2101"));
    ASSERT_TRUE(Pump([&] { return !test->IsPlaying(); }));
    EXPECT_TRUE(attacker->IsEqualWeapon(FleetWeaponFlag::Repeater, 2101));
    EXPECT_EQ(CountLines(log, "SetWeapon: 1 : 2101 (fleet 102)"), 1);
    EXPECT_FALSE(attacker->IsMoving());

    // The same weapon again: no re-equip.
    Tap("BtnFrontAttack");
    ASSERT_TRUE(Pump([&] { return !test->IsPlaying(); }));
    EXPECT_EQ(CountLines(log, "SetWeapon:"), 1);

    // Another id: equipped once more; the other figures keep none.
    DropdownNamed("WeaponFlag").SetValue(3);
    // Only the kind was changed. Its refill already selected 2401, so this attack needs no
    // separate choice of an id.
    Tap("BtnFrontAttack");
    ASSERT_TRUE(Pump([&] { return !test->IsPlaying(); }));
    EXPECT_TRUE(attacker->IsEqualWeapon(FleetWeaponFlag::Railgun, 2401));
    EXPECT_EQ(CountLines(log, "SetWeapon: 8 : 2401 (fleet 102)"), 1);
    EXPECT_FALSE(test->m_frontArray[0]->IsEqualWeapon(FleetWeaponFlag::Railgun, 2401));

    // The back row fires with the chosen weapon as well.
    Tap("BtnBackAttack");
    ASSERT_TRUE(Pump([&] { return !test->IsPlaying(); }));
    EXPECT_TRUE(test->m_backArray[0]->IsEqualWeapon(FleetWeaponFlag::Railgun, 2401));
}

TEST_F(DevScenesTest, FleetFrontSkillPlaysThroughTheBattlesActionPlayer) {
    auto* test = StartScene<InhouseBattleFleet>("fleet");
    ASSERT_NE(test, nullptr);
    DropdownNamed("Front").SetValue(2);
    DropdownNamed("Back").SetValue(1);
    DropdownNamed("SkillId").SetValue(2);
    ASSERT_EQ(test->SkillId(), 22);
    engine::LogCapture log;
    Tap("BtnFrontSkill");
    // The map is read right after the tap, before the world is pumped, so the click itself has to
    // put the chosen figures on their sides.
    auto* map = test->m_warMap.Get();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->MyFleet.Get(), test->m_frontArray[2].Get());
    EXPECT_EQ(map->EnemyFleet.Get(), test->m_backArray[1].Get());
    // The map answers the action's fleets by side, whatever their ids.
    EXPECT_EQ(map->GetFleetOrNull(1, 1), test->m_frontArray[2].Get());
    EXPECT_EQ(map->GetFleetOrNull(2, 201), test->m_backArray[1].Get());
    Norvik::War::WarBattleFleet* found = nullptr;
    // Id 999 belongs to no figure here, yet the lookup succeeds, because side 2 alone decides the
    // answer.
    EXPECT_TRUE(map->TryFleet(2, 999, found));
    EXPECT_EQ(found, test->m_backArray[1].Get());
    // The target mark is on only while the action plays. The wait therefore remembers whether it
    // was ever seen; a check after the end would find it off again.
    bool targetMarked = false;
    ASSERT_TRUE(Pump([&] {
        targetMarked = targetMarked || test->m_backArray[1]->IsFxTargetEnabled();
        return !test->IsPlaying();
    }));
    EXPECT_TRUE(log.Contains("front skill 22 of fleet 103"));
    EXPECT_TRUE(targetMarked);
    EXPECT_FALSE(test->m_backArray[1]->IsFxTargetEnabled());
}

} // namespace
} // namespace devtest
