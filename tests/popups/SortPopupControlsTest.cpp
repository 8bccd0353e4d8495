/*
 * Runs the controllers that sit between SortPopup and the player's lists, checking both directions
 * of that traffic. Tests put records into the player stores, set a key, a direction and filter
 * bits in the static PlayerSortData classes, and compare the uids a controller loads. Others show
 * the popup, operate its toggles and read back what the handlers wrote into those static fields.
 * Handlers are attached by Init and react once the popup has been shown and the world stepped, so
 * tests that work through toggles keep that order.
 */
#include "popups/SortPopupControls.h"

#include "data/LevelTables.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerSortData.h"
#include "player/TableFixture.h"
#include "ui/ToggleController.h"

#include "PopupFixture.h"

#include "engine/ui/Toggle.h"

using namespace Norvik::Popups;
using namespace Norvik::Player;
using SD = SortData;
using G1 = SD::Group1;

namespace {

// Lets one helper read both kinds of list the loaders return. The branch is chosen at compile
// time: a pointee that has Value() is unwrapped first, and any other must offer GetId() itself.
template <class T> std::int64_t RecordId(const std::shared_ptr<T>& p) {
    if constexpr (requires { p->Value(); }) return p->Value()->GetId();
    else return p->GetId();
}

// Keeps the order of the list, so comparing the result with a vector checks sorting as well as
// filtering.
template <class P> std::vector<std::int64_t> Uids(const std::vector<P>& list) {
    std::vector<std::int64_t> out;
    for (const auto& p : list) out.push_back(RecordId(p));
    return out;
}

struct SortControls : popuptest::PopupFixture {
    SortPopup* popup = nullptr;
    SortControls() { popup = &SortPopup::Create(*canvasObject); }

    // The record goes into the store before it is returned, and callers set further stats through
    // the returned pointer afterwards. The expected orders depend on the store seeing those later
    // writes.
    std::shared_ptr<PlayerHeroInfo> Hero(std::int64_t uid, int grade, int img, std::string status = "N", std::int64_t assign = 0) {
        auto h = std::make_shared<PlayerHeroInfo>();
        h->uid = uid;
        h->grade = grade;
        h->img_idx = img;
        h->status = std::move(status);
        h->assign_id = assign;
        PlayerHero::Instance().AddInfo(h);
        return h;
    }
    std::shared_ptr<PlayerGremlinInfo> Gremlin(std::int64_t uid, int species, int grade, std::string status = "N") {
        auto g = std::make_shared<PlayerGremlinInfo>();
        g->uid = uid;
        g->species_id = species;
        g->grade = grade;
        g->status = std::move(status);
        PlayerGremlin::Instance().AddInfo(g);
        return g;
    }
    std::shared_ptr<PlayerIslandInfo> Island(std::int64_t uid, int env, int degree, int maxSize, std::string status = "N") {
        auto i = std::make_shared<PlayerIslandInfo>();
        i->uid = uid;
        i->env = env;
        i->degree = degree;
        i->max_size = maxSize;
        i->status = std::move(status);
        PlayerIsland::Instance().AddInfo(i);
        return i;
    }
    // Hidden toggles are fetched too, because the popup reuses them between layouts, and are then
    // skipped by activeSelf. A key the current layout does not offer therefore gives nullptr.
    SortToggle* KeyToggle(G1 key) {
        for (auto* one : popup->GetGroup1Array(true)) {
            if (one->Group1Info() == key && one->gameObject().activeSelf()) return one;
        }
        return nullptr;
    }
};

// Filtering gathers heroes grade by grade and sorting then reorders that result. This is why the
// cases without a usable key still show a definite order: grade 5 (11, 14), grade 3 (10, 12),
// grade 1 (13).
TEST_F(SortControls, HeroListFiltersByGradeAndSortsStablyByTheKey) {
    // The shown title raises no stat, so each hero's total attack is its base attack.
    Norvik::Testing::LoadRows<Norvik::TitleTable>(R"([{"id":2006,"type":2,"use":1,"effect_type":"[999]","effect_value":50}])");
    auto empire = std::make_shared<PlayerEmpire::Info>();
    empire->show_title = 2006;
    PlayerEmpire::Instance()->UpdateInfo(empire, true);
    Hero(10, 3, 301);
    Hero(11, 5, 501);
    Hero(12, 3, 302);
    // Heroes 10 and 13 end up with attack 50 and the other three share one lower value, which
    // makes two groups of ties. A stable sort keeps 10 before 13, then 11, 14, 12, as the filter
    // delivered them.
    Hero(13, 1, 101)->attack = 50;
    Hero(14, 5, 502);
    PlayerHero::Instance().GetInfoOrNullById(10)->attack = 50;
    struct Case {
        const char* name;
        G1 key;
        bool ascending;
        int gradeFlag;
        std::vector<std::int64_t> expected;
    };
    // Filter bits add up: 31 is 1+2+4+8+16, the five hero grades, and 4 alone picks the grade 3
    // heroes 12 and 10. Bits 32 and 64 belong to grades no hero here has, so that list is empty.
    const Case cases[] = {
        {"default: newest first", G1::Day, false, 31, {14, 13, 12, 11, 10}},
        {"day ascending", G1::Day, true, 31, {10, 11, 12, 13, 14}},
        {"grade descending, image ties in the same direction", G1::Grade, false, 31, {14, 11, 12, 10, 13}},
        {"grade ascending", G1::Grade, true, 31, {13, 10, 12, 11, 14}},
        {"equal attack keeps filter order (SR, R, S, A, B)", G1::Attack, false, 31, {10, 13, 11, 14, 12}},
        {"a key the list does not offer returns filter order", G1::Level, true, 31, {11, 14, 10, 12, 13}},
        {"no key returns filter order", G1::None, false, 31, {11, 14, 10, 12, 13}},
        {"only S selected", G1::Day, false, 4, {12, 10}},
        {"C and D select no hero", G1::Day, false, 32 | 64, {}},
        {"nothing selected", G1::Day, false, 0, {}},
    };
    SortPopupHero control(*popup);
    control.Init();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // State is written after Init and anew for each case, so neither the layout nor the
        // previous case can influence the result. The loader reads these fields at the moment of
        // the call, with no need to open the popup.
        PlayerSortDataHero::Group1 = c.key;
        PlayerSortDataHero::OrderBy = c.ascending;
        PlayerSortDataHero::GradeFlag = static_cast<SD::GradeFlag>(c.gradeFlag);
        EXPECT_EQ(Uids(control.LoadInfoList()), c.expected);
    }
}

// The values are chosen so that a key reading the wrong field gives a different order. Image alone
// would rank 21 (503) second, for example, while grade with image as tie-breaker puts it last: 24
// (5, 509), 22 (5, 101), 23, 21.
TEST_F(SortControls, EachHeroKeyOrdersByItselfWhereTheKeysDisagree) {
    // Grades and images rank these heroes differently, and so do the other keys.
    struct HeroRow {
        std::int64_t uid;
        int grade, image, attack, defence, govern;
        std::int64_t assign;
    };
    const HeroRow heroes[] = {
        {21, 1, 503, 40, 10, 20, 900},
        {22, 5, 101, 10, 40, 30, 0},
        {23, 3, 302, 30, 20, 10, 700},
        {24, 5, 509, 20, 30, 40, 800},
    };
    // The shown title raises no stat, so each total is the hero's base stat (a sort recomputes totals).
    Norvik::Testing::LoadRows<Norvik::TitleTable>(R"([{"id":2006,"type":2,"use":1,"effect_type":"[999]","effect_value":50}])");
    auto empire = std::make_shared<PlayerEmpire::Info>();
    empire->show_title = 2006;
    PlayerEmpire::Instance()->UpdateInfo(empire, true);
    for (const auto& h : heroes) {
        // Composition sorts by this assignment id, even though the status stays "N": 900, 800,
        // 700, 0 gives 21, 24, 23, 22.
        auto hero = Hero(h.uid, h.grade, h.image, "N", h.assign);
        hero->attack = h.attack;
        hero->defence = h.defence;
        hero->govern = h.govern;
    }
    struct Case {
        const char* name;
        G1 key;
        bool ascending;
        std::vector<std::int64_t> expected;
    };
    const Case cases[] = {
        {"grade first, then image", G1::Grade, false, {24, 22, 23, 21}},
        {"grade first, then image, ascending", G1::Grade, true, {21, 23, 22, 24}},
        {"day", G1::Day, false, {24, 23, 22, 21}},
        {"attack", G1::Attack, false, {21, 23, 24, 22}},
        {"attack ascending", G1::Attack, true, {22, 24, 23, 21}},
        {"defence", G1::Defence, false, {22, 24, 23, 21}},
        {"govern", G1::Govern, false, {24, 22, 21, 23}},
        {"composition", G1::Composition, false, {21, 24, 23, 22}},
    };
    SortPopupHero control(*popup);
    control.Init();
    // Set once after Init, since the cases vary just the key and the direction; 31 lets grades 1,
    // 3 and 5 through.
    PlayerSortDataHero::GradeFlag = static_cast<SD::GradeFlag>(31);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerSortDataHero::Group1 = c.key;
        PlayerSortDataHero::OrderBy = c.ascending;
        EXPECT_EQ(Uids(control.LoadInfoList()), c.expected);
    }
}

// Hero 3 has no assignment and so appears in both lists. Hero 1 is bound to an island and hero 2
// to a fleet, and each drops out of the other kind's list; what remains comes newest first.
TEST_F(SortControls, HeroListsForFleetsAndIslandsLeaveOutTheOtherAssignment) {
    Hero(1, 5, 1, "I", 900);
    Hero(2, 5, 2, "F", 800);
    Hero(3, 5, 3);
    SortPopupHero control(*popup);
    EXPECT_EQ(Uids(control.LoadInfoListByFleet()), (std::vector<std::int64_t>{3, 2}));
    EXPECT_EQ(Uids(control.LoadInfoListByIsland()), (std::vector<std::int64_t>{3, 1}));
}

TEST_F(SortControls, TappedTogglesWriteTheirBitsIntoTheListState) {
    SortPopupHero control(*popup);
    control.Init();
    EXPECT_FALSE(control.IsSkip());  // before the first opening the comparison is with false and 0
    control.Show();
    // Toggles report nothing until they have started, so the frames after Show are needed before
    // the first tap.
    world.Step(2);
    // Show has just recorded the current state, and nothing has changed since, so a reload can be
    // skipped.
    EXPECT_TRUE(control.IsSkip());

    auto* attack = KeyToggle(G1::Attack);
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(attack->Index(), 4);
    ASSERT_TRUE(Tap(attack->gameObject()));
    EXPECT_EQ(PlayerSortDataHero::Group1, G1::Attack);  // the radio group switched Day off first
    EXPECT_FALSE(control.IsSkip());

    // With false the array holds the visible toggles, here the five hero grades in bit order. The
    // first one carries bit 1, so switching it off turns 31 into 30.
    auto filters = popup->GetType1Array(false);
    ASSERT_EQ(filters.size(), 5u);
    ASSERT_TRUE(Tap(filters[0]->gameObject()));  // SR off
    EXPECT_EQ(static_cast<int>(PlayerSortDataHero::GradeFlag), 30);
    ASSERT_TRUE(Tap(filters[0]->gameObject()));  // and on again
    EXPECT_EQ(static_cast<int>(PlayerSortDataHero::GradeFlag), 31);
    EXPECT_FALSE(sounds.empty());

    popup->OrderSwitch()->SetToggleMove(true);
    EXPECT_TRUE(PlayerSortDataHero::OrderBy);

    // Opening through the controller again records the state; closing without changes skips the reload.
    int reloads = 0;
    // IsSkip is asked inside the callback, as a list would do on closing. The second Show has
    // taken the changed key and direction as its new starting point, so the count stays 0 although
    // the callback does run.
    popup->AddChanged([&] { reloads += control.IsSkip() ? 0 : 1; });
    control.Show();
    popup->Close();
    EXPECT_EQ(reloads, 0);
    EXPECT_EQ(popup->ChangedCount(), 1u);
}

// All is 0x7FFFFFFF, far more bits than the six toggles stand for. A handler must clear or set
// just its own bit; rebuilding the value from the toggles would give 63, which no longer equals
// All.
TEST_F(SortControls, AFilterOfAllSwitchedOffAndOnGivesAllBack) {
    PlayerSortDataGremlin::GremlinFlag = SD::GremlinFlag::All;
    SortPopupGremlin control(*popup);
    control.Init();
    control.Show();
    world.Step(2);
    auto filters = popup->GetType1Array(false);
    ASSERT_EQ(filters.size(), 6u);
    for (auto* one : filters) EXPECT_TRUE(one->Toggle()->isOn());
    filters[2]->Toggle()->SetIsOn(false);
    // The third toggle carries bit 4, so the value becomes 0x7FFFFFFB and the bits that no toggle
    // shows stay set.
    EXPECT_EQ(static_cast<int>(PlayerSortDataGremlin::GremlinFlag), 0x7FFFFFFF & ~4);
    filters[2]->Toggle()->SetIsOn(true);
    EXPECT_EQ(PlayerSortDataGremlin::GremlinFlag, SD::GremlinFlag::All);
}

// Three controllers take over one popup in turn and all of them stay alive to the end. If an
// earlier controller's handlers remained attached, a single click would also write into the battle
// list's state.
TEST_F(SortControls, InitReplacesTheHandlersOfAnEarlierController) {
    auto battle = std::make_unique<SortPopupGremlinBattle>(*popup);
    battle->Init();
    battle->Show();
    world.Step(2);
    popup->Close();
    auto support = std::make_unique<SortPopupGremlinSupport>(*popup);
    support->Init();
    auto support2 = std::make_unique<SortPopupGremlinSupport>(*popup);
    support2->Init();
    support2->Show();
    world.Step(2);
    // A known value, so that the last expectation can tell whether a leftover battle handler
    // reacted to the Grade toggle.
    PlayerSortDataGremlinBattle::Group1 = G1::Day;
    auto filters = popup->GetType1Array(false);
    ASSERT_EQ(filters.size(), 3u);  // Lafra, Fiyo, Luu
    filters[0]->Toggle()->SetIsOn(false);
    // The support filter goes from 7 to 6 as its bit 1 is cleared, while the battle filter keeps
    // 56, which is 8+16+32.
    EXPECT_EQ(static_cast<int>(PlayerSortDataGremlinSupport::GremlinSupportFlag), 6);
    EXPECT_EQ(static_cast<int>(PlayerSortDataGremlinBattle::GremlinBattleFlag), 56);
    KeyToggle(G1::Grade)->Toggle()->SetIsOn(true);
    EXPECT_EQ(PlayerSortDataGremlinSupport::Group1, G1::Grade);
    EXPECT_EQ(PlayerSortDataGremlinBattle::Group1, G1::Day);
}

// Species ascending with grade ascending inside a species gives 6, 2 (species 11) and 3, 1
// (species 22). The two incubating gremlins stand ahead of these and do not follow the species
// order, which would put 4 before 5.
TEST_F(SortControls, GremlinListPutsIncubatingFirstAndOrdersTypeWithGradeTies) {
    Gremlin(1, 22, 3);
    Gremlin(2, 11, 2);
    Gremlin(3, 22, 1);
    Gremlin(4, 11, 4, "I");
    Gremlin(5, 13, 1, "I");
    Gremlin(6, 11, 1);
    SortPopupGremlin control(*popup);
    PlayerSortDataGremlin::Group1 = G1::Type;
    PlayerSortDataGremlin::OrderBy = true;
    EXPECT_EQ(Uids(control.LoadInfoList()), (std::vector<std::int64_t>{5, 4, 6, 2, 3, 1}));
    // An empty filter removes the ordinary gremlins but not the incubating ones, which are added
    // regardless of it.
    PlayerSortDataGremlin::GremlinFlag = SD::GremlinFlag::None;
    EXPECT_EQ(Uids(control.LoadInfoList()), (std::vector<std::int64_t>{5, 4}));

    // The battle and support lists split the gremlins by species: 22 goes to battle, 11 to
    // support. Incubating gremlin 4 is of species 11 and is still absent from the support list.
    SortPopupGremlinBattle battle(*popup);
    PlayerSortDataGremlinBattle::Group1 = G1::Day;
    EXPECT_EQ(Uids(battle.LoadInfoList()), (std::vector<std::int64_t>{3, 1}));
    SortPopupGremlinSupport support(*popup);
    EXPECT_EQ(Uids(support.LoadInfoList()), (std::vector<std::int64_t>{6, 2}));
}

// Islands 2 and 5 stay out of each list below, one for its degree and one for its status. Status
// "O" does not exclude island 6, which is listed beside those with "N".
TEST_F(SortControls, IslandsOfUnselectedGradesOrEnvironmentsAreLeftOut) {
    Island(1, 1, 5, 10);
    Island(2, 1, 1, 30);       // degree 1 is never offered
    Island(3, 2, 3, 20);
    Island(4, 2, 4, 20);
    Island(5, 1, 4, 20, "F");  // not owned
    Island(6, 5, 2, 5, "O");
    SortPopupIsland control(*popup);
    PlayerSortDataIsland::Group1 = G1::None;
    EXPECT_EQ(Uids(control.LoadRxInfoList()), (std::vector<std::int64_t>{3, 4, 1, 6}));
    PlayerSortDataIsland::Group1 = G1::Grade;
    PlayerSortDataIsland::OrderBy = true;
    EXPECT_EQ(Uids(control.LoadRxInfoList()), (std::vector<std::int64_t>{6, 3, 4, 1}));
    // The key and direction from the step before still apply, so the two islands of environment 2
    // come by rising degree: 3, then 4.
    PlayerSortDataIsland::Flag = SD::IslandFlag::Desert;
    EXPECT_EQ(Uids(control.LoadRxInfoList()), (std::vector<std::int64_t>{3, 4}));
    // The governor's uid orders by composition; two heroes naming one island: the first wins.
    PlayerSortDataIsland::Flag = SD::IslandFlag::All;
    PlayerSortDataIsland::Group1 = G1::Composition;
    PlayerSortDataIsland::OrderBy = false;
    // Island 1 gets governor 70 and island 3 gets 90, so descending order starts with 3. Had the
    // later hero 95 replaced 70, island 1 would lead. Islands 4 and 6 have no governor and come
    // last.
    Hero(70, 5, 1, "I", 1);
    Hero(90, 5, 2, "I", 3);
    Hero(95, 5, 3, "I", 1);
    EXPECT_EQ(Uids(control.LoadRxInfoList()), (std::vector<std::int64_t>{3, 1, 4, 6}));
}

// Two filter views at once use the two-sided block in place of the single one, and each side
// writes its own field.
TEST_F(SortControls, IslandPopupLaysEnvironmentsLeftAndGradesRight) {
    SortPopupIsland control(*popup);
    control.Init();
    control.Show();
    world.Step(2);
    EXPECT_FALSE(popup->Type1Root()->activeSelf());
    EXPECT_TRUE(popup->Type2Root()->activeSelf());
    EXPECT_EQ(popup->GetType2LeftArray(false).size(), 5u);
    auto right = popup->GetType2RightArray(false);
    ASSERT_EQ(right.size(), 4u);  // S, A, B, C
    EXPECT_EQ(right.front()->Index(), 2);
    // The right side starts at bit index 2, so its four toggles stand for 4+8+16+32 = 60.
    // Switching off the last one, index 5, takes away 32 and leaves 28; the environment filter
    // must not move.
    right.back()->Toggle()->SetIsOn(false);  // C
    EXPECT_EQ(static_cast<int>(PlayerSortDataIsland::GradeFlag), 28);
    EXPECT_EQ(PlayerSortDataIsland::Flag, SD::IslandFlag::All);
}

TEST_F(SortControls, FleetCompositionTakesTheCommandersUid) {
    auto fleet = [](std::int64_t uid, int body) {
        auto f = std::make_shared<PlayerFleetInfo>();
        f->uid = uid;
        f->body_type = body;
        PlayerFleet::Instance().AddInfo(f);
    };
    fleet(1, 101);
    fleet(2, 201);
    fleet(3, 102);
    // A hero's assignment id names the fleet. Fleet 2 ranks by hero 50 or 60, fleet 3 by 40, and
    // fleet 1 has nobody, which gives 2, 3, 1.
    Hero(50, 5, 1, "F", 2);
    Hero(40, 5, 2, "F", 3);
    Hero(60, 5, 3, "F", 2);
    SortPopupFleet control(*popup);
    PlayerSortDataFleet::Group1 = G1::Composition;
    EXPECT_EQ(Uids(control.LoadInfoList()), (std::vector<std::int64_t>{2, 3, 1}));
    // The Cog filter keeps body types 101 and 102 and drops 201, so fleets 3 and 1 remain.
    PlayerSortDataFleet::Flag = SD::FleetFlag::Cog;
    PlayerSortDataFleet::Group1 = G1::Day;
    EXPECT_EQ(Uids(control.LoadRxInfoList()).size(), 2u);
    EXPECT_EQ(Uids(control.LoadInfoList()), (std::vector<std::int64_t>{3, 1}));
}

// The id passed to the loader is the part now in the slot. It is put in front of the filtered list
// and must not appear a second time further down.
TEST_F(SortControls, ThePartInTheSlotIsListedFirstWhateverTheFilter) {
    auto part = [](int id, int group) {
        auto p = std::make_shared<PlayerFleetPartInfo>();
        p->id = id;
        p->group = group;
        p->partKind = Norvik::FleetPartKind::Weapon;
        p->unlocked = true;
        PlayerFleetPart::Instance().AddInfo(p);
    };
    // The store is emptied first so that the expected lists hold nothing but the four parts added
    // below.
    PlayerFleetPart::Instance().Clear();
    part(101, 1);
    part(205, 2);
    part(310, 3);
    part(420, 4);
    SortPopupWeaponEquip control(*popup);
    // Groups given to Show are left out of the list, which is why part 420 of group 4 is absent
    // from the next result. It still appears when it is itself the part in the slot.
    control.Show({4});
    EXPECT_EQ(Uids(control.LoadRxInfoList(205)), (std::vector<std::int64_t>{205, 310, 101}));
    PlayerSortDataWeapon::Flag = SD::FleetWeaponFlag::Repeater;
    EXPECT_EQ(Uids(control.LoadRxInfoList(420)), (std::vector<std::int64_t>{420, 101}));
    // With no filter bit set, the part in the slot is all that is left.
    PlayerSortDataWeapon::Flag = SD::FleetWeaponFlag::None;
    EXPECT_EQ(Uids(control.LoadRxInfoList(310)), (std::vector<std::int64_t>{310}));
}

TEST_F(SortControls, PendantListsShareOrderAndKey) {
    auto pendant = [](std::int64_t uid, int type, int level) {
        auto p = std::make_shared<PlayerPendantInfo>();
        p->uid = uid;
        p->main_type = type;
        p->level = level;
        PlayerPendant::Instance().AddInfo(p);
    };
    pendant(1, 7, 3);
    pendant(2, 2, 9);
    pendant(3, 7, 1);
    SortPopupPendant list(*popup);
    list.Init();
    list.Show();
    world.Step(2);
    // Level descending gives 9, 3, 1, which is pendants 2, 1, 3. The click goes through the first
    // popup's handler into state that the equip list reads as well.
    KeyToggle(G1::Level)->Toggle()->SetIsOn(true);
    EXPECT_EQ(Uids(list.LoadInfoList()), (std::vector<std::int64_t>{2, 1, 3}));
    // The equip controller gets a popup of its own. Laying out a fresh popup, which carries no
    // handlers yet, leaves the shared key at Level.
    auto& equipPopup = SortPopup::Create(*canvasObject);
    SortPopupPendantEquip equip(equipPopup);
    EXPECT_EQ(PlayerSortDataPendant::Group1, G1::Level);
    EXPECT_FALSE(equipPopup.Type1Root()->activeSelf());
    // Laying the first popup out again runs the handlers it carries: its list's key goes back to Day.
    SortPopupPendantEquip relaid(*popup);
    EXPECT_EQ(PlayerSortDataPendant::Group1, G1::Day);
    // Skill keeps the two pendants of main type 7. The key is Day again by now, so the newer one
    // comes first.
    PlayerSortDataPendant::PendantFlag = SD::PendantFlag::Skill;
    EXPECT_EQ(Uids(list.LoadInfoList()), (std::vector<std::int64_t>{3, 1}));
    EXPECT_TRUE(equip.LoadInfoList().empty());  // no gremlin given
}

} // namespace
