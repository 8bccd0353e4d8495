/*
 * Checks the popup that offers more slots: the title with the slot count, the price label and what
 * its two buttons do. OK closes the window and then runs the action passed to Show, while Cancel
 * drops it. The slot count lives in the window and outlasts a single Show, so the order of kinds
 * shown matters.
 */
#include "popups/SlotExpend.h"

#include "core/BackButtonStack.h"

#include "PopupFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

using namespace Norvik::Popups;

namespace {

struct SlotExpendTest : popuptest::PopupFixture {
    SlotExpend* window = nullptr;
    SlotExpendTest()
        : PopupFixture({{"popup_title_buy_slot", "More slots"}, {"button_confirm", "OK"}, {"button_cancel", "Cancel"}}) {
        window = &SlotExpend::Create(*canvasObject);
    }
    // Finds a child by name and reads its label, so the names passed in must exist in the window.
    std::string Text(const char* name) {
        return engine::testing::FindByName(window->gameObject(), name)->GetComponent<engine::Text>()->text();
    }
};

TEST_F(SlotExpendTest, HeroKindOffersFiveSlotsAndOkClosesBeforeRunningTheActionOnce) {
    int runs = 0;
    bool closedFirst = false;
    window->Show(SlotExpend::Kind::Hero, [&] {
        ++runs;
        // Records the window state at the moment the action runs, which proves that closing came
        // first.
        closedFirst = !window->gameObject().activeSelf();
    });
    world.Step(2);
    EXPECT_TRUE(window->gameObject().activeSelf());
    EXPECT_EQ(Text("Title"), "More slots <size=31> (+5)</size>");
    EXPECT_EQ(Text("Price"), "200");
    EXPECT_EQ(window->SlotCount(), 5);
    EXPECT_EQ(window->Price(), 200);
    EXPECT_EQ(engine::testing::FindByName(window->gameObject(), "BtnOk")->GetComponentInChildren<engine::Text>()->text(), "OK");
    ASSERT_TRUE(Tap(*engine::testing::FindByName(window->gameObject(), "BtnOk")));
    world.Advance(1.0);
    EXPECT_FALSE(window->gameObject().activeSelf());
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(closedFirst);
}

TEST_F(SlotExpendTest, CancelClosesWithoutTheAction) {
    int runs = 0;
    window->Show(SlotExpend::Kind::Pendant, [&] { ++runs; });
    world.Step(2);
    ASSERT_TRUE(Tap(*engine::testing::FindByName(window->gameObject(), "BtnCancel")));
    world.Advance(1.0);
    EXPECT_FALSE(window->gameObject().activeSelf());
    EXPECT_EQ(runs, 0);
}

TEST_F(SlotExpendTest, OtherKindsShowTheCountTheWindowHolds) {
    window->Show(SlotExpend::Kind::Gremlin, {});
    world.Step(2);
    // The Hero kind is what sets the count to 5. Before it has been shown the window still holds
    // 0, so the title reads (+0).
    EXPECT_EQ(Text("Title"), "More slots <size=31> (+0)</size>");
    EXPECT_EQ(Text("Price"), "200");
    EXPECT_EQ(window->Price(), 0);
    window->Show(SlotExpend::Kind::Hero, {});
    // The count stays at 5 from the Hero call above, and the kind value 7 below leaves it alone
    // too.
    window->Show(SlotExpend::Kind::Pendant, {});
    EXPECT_EQ(Text("Title"), "More slots <size=31> (+5)</size>");
    window->Show(static_cast<SlotExpend::Kind>(7), {});
    EXPECT_EQ(Text("Title"), "More slots <size=31> (+5)</size>");
}

} // namespace
