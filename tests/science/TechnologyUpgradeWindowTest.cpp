// The research window, its stat rows and comparison drop-down, the alien window and the comparison
// window over the sample research table: what they show for a technology and the empire's amounts,
// when research can be pressed, and how the comparison block opens.
#include "science/TechnologyFixture.h"

#include "science/TechnologyAlienUpgradeWindow.h"
#include "science/TechnologyCompare.h"
#include "science/TechnologyOne.h"
#include "science/TechnologyUpgradeWindow.h"

#include "core/HelperColor.h"
#include "data/ShipDeviceTable.h"
#include "data/ShipFormationTable.h"
#include "data/ShipTables.h"
#include "player/PlayerSelect.h"
#include "ui/UIButtonOne.h"

#include "engine/testing/UiTestHelpers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace sciencetest {
namespace {

using namespace Norvik::Science;
using Norvik::HelperColor;
using State = Norvik::Player::ScienceTechnologyStateKind;

// The shortage colour of the cost helpers.
const engine::Color kRed = HelperColor::MakeCost1(0, 1).first;
// Grey has two uses here: the button's background whenever research is not possible, and its label
// only when an open technology lacks points.
const engine::Color kGrey = HelperColor::Make("#AEAEAE", 1.0f);
const engine::Color kBlue = HelperColor::Make("#448DF2", 1.0f);

// A fraction is cut off, so 12.9 shows as 12. The plus sign is for percentages above zero: 12
// gives "+12%", 0 gives "0%" and -3 keeps its minus. Values that are no finite number show as 0,
// so a bad table value cannot reach the label.
TEST(TechnologyBaloonRow, NumbersAreRoundedDownGroupedAndSignedForPercentages) {
    struct Case {
        float number;
        bool percent;
        std::string shown;
    } cases[] = {{12, true, "+12%"},  {1500, false, "1,500"}, {12.9f, false, "12"}, {0, true, "0%"},
                 {-3, true, "-3%"},   {1234567, false, "1,234,567"}, {std::numeric_limits<float>::quiet_NaN(), false, "0"},
                 {std::numeric_limits<float>::infinity(), true, "0%"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(TechnologyBaloonRow::NumberText(c.number, c.percent), c.shown);
    }
}

// The cases follow (n - 1) / 4 + 1 in whole numbers, held between 1 and 5: 8 gives 7 / 4 + 1 = 2,
// 9 gives 8 / 4 + 1 = 3, and 40 would give 10 but stays at 5. Empty text counts like 0 and gives
// one star.
TEST(TechnologyBaloonRow, StarsGrowOnePerFourUpToFive) {
    const std::pair<std::string, int> cases[] = {{"", 1}, {"0", 1}, {"4", 1}, {"5", 2}, {"8", 2}, {"9", 3},
                                                 {"12", 3}, {"13", 4}, {"16", 4}, {"17", 5}, {"40", 5}};
    for (const auto& [text, stars] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(TechnologyBaloonRow::StarsOf(text), stars);
    }
}

class TechnologyUpgradeWindowTest : public TechnologyFixture {
protected:
    // The window is built and then switched off, so each test begins with a closed window and
    // Show() has to bring it up.
    void SetUp() override {
        TechnologyFixture::SetUp();
        window = TechnologyUpgradeWindow::Build(*scene, canvas).GetComponent<TechnologyUpgradeWindow>();
        window->gameObject().SetActive(false);
        world.Step();
    }
    TechnologyUpgradeWindowView& View() { return *window->GetView(); }
    // May be called again while the window is open; it then shows the new technology, which the
    // case loops rely on. The record comes from the store, so the id must be in the loaded table.
    void Open(int id) {
        window->Show(TreeKind::Tech_Weapon_Repeater, Record(id), {});
        world.Step(2);
    }
    static std::string Text(const engine::Ref<engine::Text>& label) { return label->text(); }

    TechnologyUpgradeWindow* window = nullptr;
};

TEST_F(TechnologyUpgradeWindowTest, AnOpenTechnologyShowsItsRowsNeedsAndCosts) {
    // All three elements are set to 8. That is short of the 10 needed of the first and enough for
    // the 6 of the second, so one window shows both colours.
    SetEmpire(500, 8);
    Open(2111);
    auto& v = View();
    EXPECT_EQ(Text(v.m_title), "Repeater");
    EXPECT_EQ(Text(v.m_techLabelCur), "Repeater Lv 2");
    // Stat rows: the last row of the block is the percentage row.
    EXPECT_EQ(v.m_rowArrayCur[0]->m_title->text(), "Damage");
    EXPECT_EQ(v.m_rowArrayCur[0]->m_number->text(), "1,500");
    EXPECT_EQ(v.m_rowArrayCur[3]->m_number->text(), "+12%");
    // Technology points and elements: own / required, the requirement red when short (elements: 8 of 10).
    EXPECT_EQ(Text(v.m_researchPoint.cur), "500");
    EXPECT_EQ(Text(v.m_researchPoint.need), "50");
    EXPECT_EQ(v.m_researchPoint.need->color(), engine::Color::White());
    EXPECT_EQ(Text(v.m_elemnet_1.cur), "8");
    EXPECT_EQ(Text(v.m_elemnet_1.need), "10");
    EXPECT_EQ(v.m_elemnet_1.need->color(), kRed);
    EXPECT_EQ(Text(v.m_elemnet_2.need), "6");
    EXPECT_EQ(v.m_elemnet_2.need->color(), engine::Color::White());
    EXPECT_EQ(Text(v.m_cost.gold), "1,000");
    EXPECT_EQ(Text(v.m_cost.ap), "4");
    EXPECT_EQ(Text(v.m_cost.mineral), "600");
    // The first element is short here, yet the button stays usable: the window checks technology
    // points and state and nothing else.
    EXPECT_TRUE(window->IsResearchInteractable()) << "other shortages are the server's to refuse";
    EXPECT_EQ(v.m_okButton->Label()->text(), "Research");
    EXPECT_EQ(v.m_okButton->Label()->color(), engine::Color::White());
    EXPECT_EQ(v.m_compareButton->Label()->text(), "Compare");
}

// Label and background follow different rules. The background is grey whenever research is not
// possible, while the label turns grey only when an open technology lacks points. 2111 needs 50,
// so 50 is enough and 49 is not.
TEST_F(TechnologyUpgradeWindowTest, OnlyAnOpenTechnologyWithEnoughPointsCanBeResearched) {
    struct Case {
        int id;
        int points;
        bool enabled;
        engine::Color label;
    } cases[] = {
        {2111, 50, true, engine::Color::White()},    // open, exactly enough
        {2111, 49, false, kGrey},                    // open, one short
        {2112, 500, false, engine::Color::White()},  // locked: white label, grey button
        {2101, 500, false, engine::Color::White()},  // done
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // The amounts are set before the window opens, so each case is judged on its own points
        // and not on those of the case before.
        SetEmpire(c.points);
        Open(c.id);
        EXPECT_EQ(window->IsResearchInteractable(), c.enabled);
        EXPECT_EQ(View().m_okButton->Label()->color(), c.label);
        EXPECT_EQ(View().m_okButton->Background().GetComponent<engine::Image>()->color(), c.enabled ? kBlue : kGrey);
    }
    // A done technology needs and costs nothing.
    EXPECT_EQ(Text(View().m_researchPoint.need), "0");
    // The window still shows 2101 from the last case. Its own amount reads 0 as well, although the
    // empire has 500 points: both numbers are blanked for a done technology.
    EXPECT_EQ(Text(View().m_researchPoint.cur), "0");
    EXPECT_EQ(Text(View().m_cost.gold), "0");
}

// There is no second Open and no frame after SetEmpire(20): the open window listens to the empire
// and redraws within the update. 20 is below the 50 that 2111 needs.
TEST_F(TechnologyUpgradeWindowTest, APointShortageWhileOpenGreysTheButtonAtTheNextEmpireChange) {
    SetEmpire(500);
    Open(2111);
    ASSERT_TRUE(window->IsResearchInteractable());
    SetEmpire(20);
    EXPECT_FALSE(window->IsResearchInteractable());
    EXPECT_EQ(View().m_okButton->Label()->color(), kGrey);
    EXPECT_EQ(Text(View().m_researchPoint.cur), "20");
    EXPECT_EQ(View().m_researchPoint.need->color(), kRed);
}

// Opening takes the width from 945 to 661 in 0.1 s and leaves the height at 356. The comparison
// block appears only once there is room for it, whereas the flag and the hidden button change at
// the click.
TEST_F(TechnologyUpgradeWindowTest, TheComparisonBlockNarrowsTheCurrentBlockIn01Seconds) {
    Open(2111);
    auto& v = View();
    EXPECT_EQ(v.m_currentRoot->rectTransform()->sizeDelta, (engine::Vector2{945, 356}));
    EXPECT_FALSE(v.m_compareRoot->activeSelf());
    ASSERT_TRUE(engine::testing::Click(*v.m_compareButton->Button()));
    EXPECT_TRUE(window->m_onCompare);
    EXPECT_FALSE(v.m_compareButton->IsVisible());
    world.StepBy(0.05f);
    // Half-way a steady tween would stand at 803. The test only asks for a value between the two
    // ends, so the easing is left open.
    const float half = v.m_currentRoot->rectTransform()->sizeDelta.x;
    EXPECT_LT(half, 945);
    EXPECT_GT(half, 661);
    EXPECT_FALSE(v.m_compareRoot->activeSelf()) << "the block shows when the tween ends";
    // 0.05 and 0.06 make 0.11 s, just past the tween's end; the extra frame leaves time for what
    // happens when it finishes.
    world.StepBy(0.06f);
    world.Step();
    EXPECT_FLOAT_EQ(v.m_currentRoot->rectTransform()->sizeDelta.x, 661);
    EXPECT_FLOAT_EQ(v.m_currentRoot->rectTransform()->sizeDelta.y, 356);
    EXPECT_TRUE(v.m_compareRoot->activeSelf());
    // Closing from the window's own code path (the button is hidden while open).
    window->OnClick_Compare();
    EXPECT_FALSE(window->m_onCompare);
    EXPECT_TRUE(v.m_compareButton->IsVisible());
    // Twice the length of the tween, so the block is back at full width and the comparison is
    // hidden again.
    world.Advance(0.2);
    EXPECT_FLOAT_EQ(v.m_currentRoot->rectTransform()->sizeDelta.x, 945);
    EXPECT_FALSE(v.m_compareRoot->activeSelf());
}

class TechnologyCompareSelectTest : public TechnologyUpgradeWindowTest {
protected:
    // The window is already built when the rows are replaced. That works because it reads the
    // table when it is opened, and the store is cleared so that Open() gets records of the new
    // rows.
    void SetUp() override {
        TechnologyUpgradeWindowTest::SetUp();
        // 2111 compares with (empty, 2102, 2103); 2104 with itself first; 2105 lists an entry that is no number.
        Norvik::Testing::LoadRows<Norvik::TechResearchTable>(R"([
            {"id": 2101, "name": "Repeater I", "show": 1, "next1": 2111},
            {"id": 2111, "name": "Repeater II", "show": 1, "rprequired": 10, "compares": {"data": ["", "2102", "2103"]},
             "tagdatas": {"tagdata": [{"t_name": "Damage", "t_num": 100}]}},
            {"id": 2102, "name": "Old repeater", "show": 1, "tagdatas": {"tagdata": [{"t_name": "Damage", "t_num": 80}, {"t_name": "Range", "t_num": 2}]}},
            {"id": 2103, "name": "Long repeater", "show": 1, "tagdatas": {"tagdata": [{"t_name": "Damage", "t_num": 70}]}},
            {"id": 2104, "name": "Heavy repeater", "show": 1, "compares": {"data": ["2103", "x21", "2102"]}, "tagdatas": {"tagdata": [{"t_name": "Damage", "t_num": 300}]}}])");
        Norvik::Player::PlayerScienceTechnology::Instance().Clear();
    }
    // The drop-down belongs to the window and is filled by Open(); before that its rows stand for
    // no technology.
    TechnologyCompareSelect& Select() { return *window->m_compareSelect.Get(); }
    // Asks for the rows that are switched on, so a folded list gives an empty result although the
    // rows keep their ids.
    std::vector<std::int64_t> ListedIds() {
        std::vector<std::int64_t> ids;
        for (auto& one : Select().m_oneArray)
            if (one->gameObject().activeSelf()) ids.push_back(one->id);
        return ids;
    }
};

// With an empty first entry the drop-down already names 2102 while the comparison block still
// shows 2111 itself; a comparison starts only when an entry is picked. The list leaves out the
// selected entry, so it first offers 2103 and, once 2103 is picked, 2102.
TEST_F(TechnologyCompareSelectTest, AnEmptyFirstEntryIsSkippedAndTheNextEntryLabelsTheDropDown) {
    Open(2111);
    auto& s = Select();
    EXPECT_TRUE(s.m_view.m_icon->gameObject().activeSelf());
    EXPECT_EQ(s.m_view.m_label->text(), "Old repeater");
    EXPECT_EQ(s.GetSelectedId(), 2102);
    EXPECT_EQ(View().m_techLabelCf->text(), "Repeater II") << "no comparison at once without a first entry";
    EXPECT_TRUE(ListedIds().empty());
    ASSERT_TRUE(engine::testing::Click(*s.m_view.m_button.Get()));
    EXPECT_EQ(ListedIds(), (std::vector<std::int64_t>{2103}));
    EXPECT_TRUE(s.m_view.m_panel->activeSelf());
    world.Step();
    // Picking 2103 compares with it and hides it from the list until another is picked.
    ASSERT_TRUE(engine::testing::Click(*s.m_oneArray[2]->m_view.m_button.Get()));
    EXPECT_EQ(s.m_view.m_label->text(), "Long repeater");
    EXPECT_EQ(View().m_techLabelCf->text(), "Long repeater");
    EXPECT_EQ(View().m_rowArrayCf[0]->m_number->text(), "70");
    // 2103 has a single stat row, so the second row of the comparison has to be hidden and not
    // left with old text.
    EXPECT_FALSE(View().m_rowArrayCf[1]->gameObject().activeSelf());
    EXPECT_TRUE(ListedIds().empty()) << "picking folds the list";
    ASSERT_TRUE(engine::testing::Click(*s.m_view.m_button.Get()));
    EXPECT_EQ(ListedIds(), (std::vector<std::int64_t>{2102}));
}

// The list of 2104 is 2103, "x21", 2102. The first entry is a number, so its comparison is shown
// as soon as the window opens, without a tap.
TEST_F(TechnologyCompareSelectTest, ANumericFirstEntryComparesAtOnceAndAnEntryThatIsNoNumberIsSkipped) {
    Open(2104);
    EXPECT_EQ(View().m_techLabelCf->text(), "Long repeater");
    EXPECT_EQ(View().m_rowArrayCf[0]->m_number->text(), "70");
    EXPECT_EQ(Select().m_view.m_label->text(), "Long repeater");
    // Rows keep the positions of the entries: the bad entry leaves row 1 without a technology
    // instead of moving 2102 up. Likewise row 2 is the third entry in the test above.
    EXPECT_EQ(Select().m_oneArray[1]->id, 0) << "\"x21\" is no technology";
    ASSERT_TRUE(engine::testing::Click(*Select().m_view.m_button.Get()));
    EXPECT_EQ(ListedIds(), (std::vector<std::int64_t>{2102}));
}

// True when nothing but the first entry is filled, since there is then nothing to choose from;
// trailing empty entries do not count. ParseId wants the whole text to be a number, so "21x" gives
// nothing instead of 21.
TEST(TechnologyCompareSelect, TheIconHidesWhenOnlyTheFirstEntryIsFilled) {
    EXPECT_TRUE(TechnologyCompareSelect::IsOnlyOneComparesItem({"2101"}));
    EXPECT_TRUE(TechnologyCompareSelect::IsOnlyOneComparesItem({"2101", "", ""}));
    EXPECT_FALSE(TechnologyCompareSelect::IsOnlyOneComparesItem({"", "2102", "2103"}));
    EXPECT_EQ(TechnologyCompareSelect::ParseId("2102"), 2102);
    EXPECT_EQ(TechnologyCompareSelect::ParseId(""), std::nullopt);
    EXPECT_EQ(TechnologyCompareSelect::ParseId("21x"), std::nullopt);
    EXPECT_EQ(TechnologyCompareSelect::ParseId("x"), std::nullopt);
}

class TechnologyAlienTest : public TechnologyFixture {
protected:
    // The abilities come from one table per category, so these are loaded on top of the research
    // table. They are reset with the other singletons in the base TearDown.
    void SetUp() override {
        TechnologyFixture::SetUp();
        LoadSample<Norvik::WeaponDataTable>("weapon_data");
        LoadSample<Norvik::ShipDataTable>("ship_data");
        LoadSample<Norvik::ShipEngineTable>("ship_engine");
        LoadSample<Norvik::ShipArmorTable>("ship_armor");
        LoadSample<Norvik::ShipDeviceTable>("ship_device");
        LoadSample<Norvik::ShipFormationTable>("ship_formation");
    }
};

// The category picks the table and the id picks the row. An unknown category (7) and an unknown id
// (9999) both give empty texts instead of failing. A formation joins its two effects with two
// spaces, so 6003, which has neither, gives the two spaces alone.
TEST_F(TechnologyAlienTest, MakeAbilityReadsTheTableOfTheCategory) {
    struct Case {
        int category;
        std::int64_t id;
        std::string main, sub;
    } cases[] = {
        {3, 3001, "Sail", "Wind driven\nQuiet"},
        {4, 4001, "Iron plate", "Sturdy\nheavy\ncheap"},
        {5, 5002, "Jet booster", "Speed +5"},
        {6, 6004, "Arrow", "Speed +5%  Evasion +3%"},
        {6, 6003, "Empty", "  "},
        {7, 3001, "", ""},
        {3, 9999, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.category << "/" << c.id);
        const auto [icon, main, sub] = TechnologyCompareWindow::MakeAbility(c.category, c.id);
        EXPECT_FALSE(icon.has_value());
        EXPECT_EQ(main, c.main);
        EXPECT_EQ(sub, c.sub);
    }
    // Ships and weapons give their ability texts.
    const auto* weapon = Norvik::WeaponDataTable::Instance().GetInfoById(2101);
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(std::get<1>(TechnologyCompareWindow::MakeAbility(2, 2101)), weapon->GetMainAbilityString());
    EXPECT_EQ(std::get<2>(TechnologyCompareWindow::MakeAbility(2, 2101)), weapon->GetSubAbilityString());
    const auto* ship = Norvik::ShipDataTable::Instance().GetInfoById(1101);
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(std::get<1>(TechnologyCompareWindow::MakeAbility(1, 1101)), ship->GetMainAbilityString());
}

TEST_F(TechnologyAlienTest, SixStatRowsGiveFourMainAndTwoSubLinesAndTheComparisonListsTheEntries) {
    // In order: 500 points, 30 of each element, 80 action points, 20000 gold, 10000 mineral and 25
    // dark matter, which the window shows as essence.
    SetEmpire(500, 30, 80, 20000, 10000, 25);
    auto* alien = TechnologyAlienUpgradeWindow::Build(*scene, canvas).GetComponent<TechnologyAlienUpgradeWindow>();
    world.Step(2);
    alien->SetInfo(2171);
    auto& v = *alien->GetView();
    EXPECT_EQ(v.m_title->text(), "Void lance");
    // The first four stat rows go into the main text and the rest into the sub text, one line
    // each, with name and number separated by a space.
    EXPECT_EQ(v.m_mainAbilityNote->text(), "Alien power 1 10\nAlien power 2 20\nAlien power 3 30\nAlien power 4 40");
    EXPECT_EQ(v.m_subAbilityNote->text(), "Alien power 5 50\nAlien power 6 60");
    EXPECT_FALSE(v.m_blueprintIcon->gameObject().activeSelf());
    EXPECT_EQ(v.m_blueprintTitle->text(), "Void lance");
    // Essence 25 of 60: the own amount red. Elements 30 of 50, 30 of 30.
    EXPECT_EQ(v.m_essence.current->text(), "25");
    EXPECT_EQ(v.m_essence.need->text(), "60");
    // Here the own amount turns red, while in the research window it is the requirement. Having
    // exactly what is needed counts as enough: 30 of 30 stays white.
    EXPECT_EQ(v.m_essence.current->color(), kRed);
    EXPECT_EQ(v.m_elemnet_1.current->color(), kRed);
    EXPECT_EQ(v.m_elemnet_2.current->color(), engine::Color::White());
    EXPECT_EQ(v.m_costGoldNumber->text(), "5,000");
    EXPECT_EQ(v.m_costGoldNumber->color(), engine::Color::White());

    // The comparison window of the tapped cell: 2171 lists weapons 2101 and 2201 (with a gap).
    auto& cell = TechnologyOne::Build(*scene, canvas, {0, 0, 150, 150});
    // The cell needs its technology before it is put into PlayerSelect, because the comparison
    // takes the technology from the selected cell and not from the alien window.
    cell.SetData(2171);
    Norvik::Player::PlayerSelect::Instance().TechnologyOne.SetValue(engine::Ref<TechnologyOne>(&cell));
    ASSERT_TRUE(engine::testing::Click(*v.m_compareButton.Get()));
    auto* compare = alien->GetCompare();
    EXPECT_TRUE(compare->IsShow());
    auto& rows = compare->m_view->m_rowArray;
    EXPECT_TRUE(rows[0]->m_root->activeSelf());
    EXPECT_TRUE(rows[1]->m_root->activeSelf());
    // The empty entry takes no row: the two weapons fill rows 0 and 1, and the third row is
    // switched off.
    EXPECT_FALSE(rows[2]->m_root->activeSelf());
    EXPECT_EQ(rows[0]->m_mainNote->text(), Norvik::WeaponDataTable::Instance().GetInfoById(2101)->GetMainAbilityString());
    EXPECT_FALSE(rows[0]->m_icon->gameObject().activeSelf());
    // Cancel closes it and forgets the tapped cell, so the same tap opens it again.
    alien->OnClick_Cancel();
    EXPECT_EQ(Norvik::Player::PlayerSelect::Instance().TechnologyOne.Value().Get(), nullptr);
}

// One cell is used for all three cases, so SetData must also switch off the marks the case before
// has set.
TEST_F(TechnologyAlienTest, TheNavigatorCellShowsNameStateAndPicture) {
    auto& cell = TechnologyOne::Build(*scene, canvas, {0, 0, 150, 150});
    struct Case {
        int id;
        const char* background;
        bool done, locked;
    } cases[] = {{2101, "frm_science_01", true, false}, {2111, "frm_science_02", false, false}, {2112, "frm_science_03", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        ASSERT_NE(cell.SetData(c.id), nullptr);
        EXPECT_EQ(cell.TechId, c.id);
        EXPECT_EQ(cell.m_view->m_done->activeSelf(), c.done);
        EXPECT_EQ(cell.m_view->m_locked->activeSelf(), c.locked);
        // Locked and done cells can be tapped as well; the state changes the look, not the button.
        EXPECT_TRUE(cell.m_view->m_button->interactable());
    }
    EXPECT_EQ(cell.m_view->m_title->text(), "Repeater \nLv 3");
    // An unknown id gives null, but the cell still takes the id, so TechId alone does not prove
    // that a technology was found.
    EXPECT_EQ(cell.SetData(9999), nullptr);
    EXPECT_EQ(cell.TechId, 9999);
    world.Step(2);
    cell.SetData(2111);
    ASSERT_TRUE(engine::testing::Click(*cell.m_view->m_button.Get()));
    // The tap stores the cell itself and not its id. Windows that follow the selection read the
    // technology from it, as the comparison window does above.
    EXPECT_EQ(Norvik::Player::PlayerSelect::Instance().TechnologyOne.Value().Get(), &cell);
}

} // namespace
} // namespace sciencetest
