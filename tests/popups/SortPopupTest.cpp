/*
 * Tests the popup's own layout and events, without a controller in between. SetGroup1 lays out the
 * row of sort keys and SetGroup2 the filter blocks, while SetViewByGroup does both. Show and Close
 * then frame one use of the popup, with the Changed callbacks raised on closing. Toggles start to
 * report clicks once the popup has been shown and the world stepped.
 */
#include "popups/SortPopup.h"

#include "ui/ToggleController.h"
#include "ui/UISound.h"

#include "PopupFixture.h"

#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

using namespace Norvik::Popups;
using SD = Norvik::Player::SortData;
using G1 = SD::Group1;
using G2 = SD::Group2;

namespace {

struct SortPopupTest : popuptest::PopupFixture {
    SortPopup* popup = nullptr;
    // The captions go to the base class before the popup is created in the body, so labels filled
    // during a layout can find them.
    SortPopupTest()
        : PopupFixture({{"info_sort_high", "High"}, {"info_sort_low", "Low"}, {"island_sort_get", "Got"},
                        {"slot_gremlin_combat", "Combat"}, {"slot_gremlin_support", "Support"},
                        {"gremlin_sort_type", "Type"}, {"popup_info_gremlin_grade", "Grade"}}) {
        popup = &SortPopup::Create(*canvasObject);
    }
    // Index is the toggle's bit position, which stays the same whichever other toggles are shown.
    static std::vector<int> Indices(const std::vector<SortToggle*>& toggles) {
        std::vector<int> out;
        for (auto* t : toggles) out.push_back(t->Index());
        return out;
    }
};

TEST_F(SortPopupTest, KeyRowShowsTheOfferedKeysByPositionWithDayOn) {
    popup->SetGroup1(static_cast<G1>(SD::Group1Composition::_Hero));
    // With false the hidden positions are left out. The gap between 1 and 4 shows that keys the
    // hero list does not offer keep their place in the row.
    auto shown = popup->GetGroup1Array(false);
    EXPECT_EQ(Indices(shown), (std::vector<int>{0, 1, 4, 5, 6, 7}));
    EXPECT_EQ(popup->GetGroup1Array(true).size(), 9u);  // positions None to Composition, by child order
    // Exactly one key may be on after a layout, and it is Day whatever else is offered.
    for (auto* t : shown) EXPECT_EQ(t->Toggle()->isOn(), t->Group1Info() == G1::Day);
    EXPECT_EQ(shown[0]->Label()->text(), "Got");

    // Laid out again for fewer keys, toggles are reused and the rest hidden.
    popup->SetGroup1(static_cast<G1>(SD::Group1Composition::_Pendant));
    // The row reaches as far as the highest key in use. Heroes need None plus indices 0 to 7,
    // which is 9 toggles; pendants need index 8, so one more is created and the unused ones are
    // hidden.
    EXPECT_EQ(Indices(popup->GetGroup1Array(false)), (std::vector<int>{0, 1, 8}));
    EXPECT_EQ(popup->GetGroup1Array(true).size(), 10u);
}

TEST_F(SortPopupTest, FilterBlocksFollowTheViewSet) {
    struct Case {
        const char* name;
        int views;
        bool single, two;
        std::vector<int> singleIdx, leftIdx, rightIdx;
        std::string caption;
    };
    // The views are bits: none hides both blocks, one fills the single block, and several fill the
    // two-sided block. The lowest bit goes left and the highest right, so of 2, 16 and 256 the
    // middle view is not shown.
    const Case cases[] = {
        {"none", 0, false, false, {}, {}, {}, ""},
        {"hero grades", 1, true, false, {0, 1, 2, 3, 4}, {}, {}, "Grade"},
        {"combat gremlins", 128, true, false, {3, 4, 5}, {}, {}, "Combat"},
        {"islands: environment left, grade right", 514, false, true, {}, {0, 1, 2, 3, 4}, {2, 3, 4, 5}, "Type"},
        {"three views: first left, last right", 2 | 16 | 256, false, true, {}, {0, 1, 2, 3, 4}, {0, 1, 2}, "Support"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new popup for each case, so that toggles and captions of the previous layout cannot
        // satisfy the checks.
        auto& p = SortPopup::Create(*canvasObject);
        p.SetGroup2(static_cast<G2>(c.views));
        EXPECT_EQ(p.Type1Root()->activeSelf(), c.single);
        EXPECT_EQ(p.Type2Root()->activeSelf(), c.two);
        if (c.single) {
            EXPECT_EQ(Indices(p.GetType1Array(false)), c.singleIdx);
            EXPECT_EQ(p.Type1Label()->text(), c.caption);
            for (auto* t : p.GetType1Array(false)) EXPECT_TRUE(t->Toggle()->isOn());
        }
        if (c.two) {
            EXPECT_EQ(Indices(p.GetType2LeftArray(false)), c.leftIdx);
            EXPECT_EQ(Indices(p.GetType2RightArray(false)), c.rightIdx);
            if (c.views == 514) EXPECT_EQ(p.Type2LeftLabel()->text(), c.caption);
            else EXPECT_EQ(p.Type2RightLabel()->text(), c.caption);
            // Filter toggles belong to no radio group, because several of them must be able to
            // stay on together.
            for (auto* t : p.GetType2RightArray(false)) EXPECT_EQ(t->Toggle()->group(), nullptr);
        }
    }
}

// Listeners hear of each closing and have to find out themselves whether anything changed. Both
// ways of closing count, and a second Show must not need another layout call.
TEST_F(SortPopupTest, ClosingRaisesChangedEvenWithoutChangesAndShowKeepsTheLayout) {
    popup->SetViewByGroup(static_cast<G1>(SD::Group1Composition::_Gremlin), G2::Gremlin);
    int changed = 0;
    // The id is the handle for RemoveChanged; after removal, showing and closing leaves the count
    // at 2.
    int id = popup->AddChanged([&] { ++changed; });
    popup->Show();
    world.Step(2);
    EXPECT_EQ(popup->OrderSwitch()->OnOff(), false);
    EXPECT_EQ(engine::testing::FindByName(popup->gameObject(), "On")->GetComponent<engine::Text>()->text(), "High");
    popup->Close();
    EXPECT_FALSE(popup->gameObject().activeSelf());
    EXPECT_EQ(changed, 1);
    popup->Show();
    EXPECT_EQ(popup->GetType1Array(false).size(), 6u);
    popup->UIAutoClose_Close();
    EXPECT_EQ(changed, 2);
    popup->RemoveChanged(id);
    popup->Show();
    popup->Close();
    EXPECT_EQ(changed, 2);
}

TEST_F(SortPopupTest, StartedTogglesPlayTheirSoundAndReportEveryChange) {
    popup->SetViewByGroup(G1::Day | G1::Grade, G2::Grade);
    std::vector<std::string> changes;
    auto keys = popup->GetGroup1Array(false);
    ASSERT_EQ(keys.size(), 2u);
    keys[0]->onChanged = [&](bool on) { changes.push_back(on ? "day on" : "day off"); };
    keys[1]->onChanged = [&](bool on) { changes.push_back(on ? "grade on" : "grade off"); };
    keys[1]->Toggle()->SetIsOn(true);  // not started yet: nothing is reported
    EXPECT_TRUE(changes.empty());
    // Day goes back on before the popup starts, so that the tap below moves the choice from Day to
    // Grade and causes two changes.
    keys[0]->Toggle()->SetIsOn(true);
    changes.clear();
    popup->Show();
    world.Step(2);
    ASSERT_TRUE(Tap(keys[1]->gameObject()));
    // The radio group switches the old key off before the new one goes on, and handlers see the
    // changes in that order. One sound is played per changed toggle, so a single tap gives two.
    EXPECT_EQ(changes, (std::vector<std::string>{"day off", "grade on"}));
    EXPECT_EQ(sounds, (std::vector<int>{Norvik::UISound::ui_btn_toggle, Norvik::UISound::ui_btn_toggle}));
    EXPECT_TRUE(popup->gameObject().activeSelf());  // a tap inside does not close it
}

// Unlike AddChanged, which collects listeners, this setter holds one callback, and a later
// controller pushes out the earlier one.
TEST_F(SortPopupTest, OrderSwitchCallbackIsReplaced) {
    std::vector<std::string> seen;
    popup->SetChangedOrderBy([&](bool v) { seen.push_back(v ? "a on" : "a off"); });
    popup->SetChangedOrderBy([&](bool v) { seen.push_back(v ? "b on" : "b off"); });
    popup->OrderSwitch()->SetToggleMove(true);
    EXPECT_EQ(seen, (std::vector<std::string>{"b on"}));
}

} // namespace
