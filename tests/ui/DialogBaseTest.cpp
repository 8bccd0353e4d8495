/*
 * Drives a dialog with simulated taps and frames and checks which buttons it shows, which
 * callbacks run and what state they find it in. The fixture builds the layout, adds the component,
 * hands it the parts and steps one frame before a test begins. A test then sets callbacks, calls
 * Show, taps a button and reads the log, the sounds and the dialog stack that come with the base
 * fixture. The last two tests leave that dialog aside: one compares number formats, the other
 * covers a simpler dialog whose callback runs before it hides, not after.
 */
#include "UiBaseFixture.h"

#include "ui/DialogBase.h"
#include "ui/DialogSimple.h"
#include "ui/UIButtonOne.h"
#include "ui/UiSfxKind.h"

#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

using namespace Norvik;
using engine::testing::Tap;

namespace {

struct DialogBaseTest : uibasetest::UiBaseFixture {
    DialogBase* dialog = nullptr;

    DialogBaseTest() {
        auto& root = scene->CreateUIObject("Dialog", canvasObject);
        auto* rt = root.rectTransform();
        // Anchors in opposite corners with a zero size delta stretch the root over the whole
        // canvas, whatever size the canvas has.
        rt->anchorMin = {0, 0};
        rt->anchorMax = {1, 1};
        rt->sizeDelta = {0, 0};
        auto parts = DialogBase::BuildLayout(*scene, root);
        dialog = &root.AddComponent<DialogBase>();
        // The parts are handed over before the first Step, so the first frame already finds the
        // component with its buttons and labels.
        dialog->SetParts(parts);
        world.Step();
    }

    // Taps the button through the event system; false when the tap did not reach it.
    bool Press(UIButtonOne* button) { return button && Tap(world, button->gameObject()); }
};

TEST_F(DialogBaseTest, AnswerRunsItsCallbackOnceAfterTheDialogClosedAndClearsAllFour) {
    struct Case {
        const char* name;
        BoxButton box;
        // A getter instead of a button pointer lets the table name a button, which the loop then
        // fetches from the fixture's dialog.
        UIButtonOne* (DialogBase::*button)() const;
        int sound;
    };
    const Case cases[] = {
        {"Ok", BoxButton::OK, &DialogBase::GetBtnOk, UiSfxKind::ui_btn_common},
        {"Cancel", BoxButton::OKCancel, &DialogBase::GetBtnCancel, UiSfxKind::ui_btn_back},
        {"Yes", BoxButton::YesNo, &DialogBase::GetBtnYes, UiSfxKind::ui_btn_common},
        {"No", BoxButton::YesNoCancel, &DialogBase::GetBtnNo, UiSfxKind::ui_btn_common},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The four cases share one dialog, one log and one sound list, so what the previous case
        // left must go before the exact comparisons below.
        log.clear();
        sounds.clear();
        auto record = [this](std::string name) {
            // The suffix turns the order of events into text: a callback that ran before the
            // dialog closed would log "Ok while shown" and fail the comparison with "Ok". The name
            // is captured by value because the returned lambda outlives this call.
            return [this, name] { log.push_back(name + (dialog->IsShow() ? " while shown" : "")); };
        };
        // All four are set although one button is pressed, so a wrong or repeated callback would
        // add an entry to the log, and the last check of the loop has something to find cleared.
        dialog->onOkAfterClosed = record("Ok");
        dialog->onCancelAfterClosed = record("Cancel");
        dialog->onYesAfterClosed = record("Yes");
        dialog->onNoAfterClosed = record("No");
        dialog->Show(c.box, Done("shown"));
        EXPECT_EQ(log, std::vector<std::string>{"shown"}) << "no scale pop: shown before Show returns";
        ASSERT_EQ(Stack().Count(), 1);

        ASSERT_TRUE(Press((dialog->*c.button)()));
        EXPECT_EQ(log, (std::vector<std::string>{"shown", c.name}));
        EXPECT_EQ(sounds, std::vector<int>{c.sound});
        EXPECT_FALSE(dialog->IsShow());
        EXPECT_EQ(Stack().Count(), 0);
        // The expression is false only when all four are empty, including the three that did not
        // run. One left behind could answer a later showing that never set it.
        EXPECT_FALSE(dialog->onOkAfterClosed || dialog->onCancelAfterClosed || dialog->onYesAfterClosed || dialog->onNoAfterClosed);
    }
}

TEST_F(DialogBaseTest, BoxButtonChoosesTheButtonsAndAnUnknownValueKeepsThem) {
    dialog->Show(BoxButton::YesNoCancel);
    EXPECT_FALSE(dialog->GetBtnOk()->gameObject().activeSelf());
    EXPECT_TRUE(dialog->GetBtnYes()->gameObject().activeSelf());
    EXPECT_TRUE(dialog->GetBtnNo()->gameObject().activeSelf());
    EXPECT_TRUE(dialog->GetBtnCancel()->gameObject().activeSelf());
    EXPECT_FALSE(dialog->GetBtnNext()->gameObject().activeSelf());
    dialog->Close();
    // Closing leaves the buttons' active flags as they were. A value that names no set of buttons
    // changes none of them, so Yes is still on and Ok still off from the YesNoCancel showing.
    dialog->Show(static_cast<BoxButton>(9));
    EXPECT_TRUE(dialog->GetBtnYes()->gameObject().activeSelf()) << "buttons of the previous showing";
    EXPECT_FALSE(dialog->GetBtnOk()->gameObject().activeSelf());
}

TEST_F(DialogBaseTest, EachRowOfButtonsStandsApartInsideThePanelAndEachTapReachesItsOwnButton) {
    struct Case {
        const char* name;
        BoxButton box;
        // The order matters, since the loop below compares a button with the one listed before it:
        // Cancel stands left of OK, and No left of Yes.
        std::vector<UIButtonOne* (DialogBase::*)() const> shown;  // left to right
    };
    const Case cases[] = {
        {"OK alone", BoxButton::OK, {&DialogBase::GetBtnOk}},
        {"OK beside Cancel", BoxButton::OKCancel, {&DialogBase::GetBtnCancel, &DialogBase::GetBtnOk}},
        {"Yes beside No", BoxButton::YesNo, {&DialogBase::GetBtnNo, &DialogBase::GetBtnYes}},
        {"three in a row", BoxButton::YesNoCancel, {&DialogBase::GetBtnCancel, &DialogBase::GetBtnNo, &DialogBase::GetBtnYes}},
        {"Next alone", BoxButton::Next, {&DialogBase::GetBtnNext}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialog->Show(c.box);
        // A frame passes before the rectangles are read, so they belong to the row chosen by this
        // Show.
        world.Step();
        const engine::Rect panel = dialog->GetPanel()->rectTransform()->WorldRect();
        std::vector<engine::Rect> rects;
        for (auto getter : c.shown) {
            UIButtonOne* one = (dialog->*getter)();
            ASSERT_TRUE(one->gameObject().activeSelf());
            rects.push_back(one->gameObject().rectTransform()->WorldRect());
        }
        // Both edges of a button must lie within the panel, where touching the border is allowed.
        // Neighbours need a real gap, as the comparison is strict; three buttons give two such
        // comparisons, at i = 1 and i = 2.
        for (size_t i = 0; i < rects.size(); ++i) {
            EXPECT_GE(rects[i].x, panel.x);
            EXPECT_LE(rects[i].xMax(), panel.xMax());
            if (i > 0) {
                EXPECT_LT(rects[i - 1].xMax(), rects[i].x) << "button " << i << " overlaps the one on its left";
            }
        }
        if (rects.size() == 1) {
            EXPECT_NEAR(rects[0].x + rects[0].width / 2, panel.x + panel.width / 2, 0.5f) << "a lone button is centred";
        }
        // A tap at the centre of each reaches that button: nothing lies over it.
        for (auto getter : c.shown) {
            UIButtonOne* one = (dialog->*getter)();
            // An answer closes the dialog, so it is shown again before every tap. On the first
            // pass it is still open from above, which means Show must also work on an open dialog.
            dialog->Show(c.box);
            world.Step();
            EXPECT_TRUE(Press(one)) << one->gameObject().GetName();
        }
        // The Next case needs this, because its button leaves the dialog open. After an answer the
        // dialog has closed already.
        dialog->Close();
        world.Step();
    }
}

TEST_F(DialogBaseTest, NextRunsEveryPressAndLeavesTheDialogOpen) {
    int pages = 0;
    // Set so that the last check can see it cleared; no Ok button is pressed in this test.
    dialog->onOkAfterClosed = Done("Ok");
    dialog->onNextAfterClosed = [&] { ++pages; };
    dialog->Show(BoxButton::Next);
    EXPECT_EQ(dialog->GetBtnNext()->Button()->GetComponentInChildren<engine::Text>()->text(), "Next");
    // Three taps follow one Show, which works only while the dialog stays open and keeps its Next
    // callback between presses.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Press(dialog->GetBtnNext()));
    EXPECT_EQ(pages, 3);
    EXPECT_TRUE(dialog->IsShow());
    EXPECT_TRUE(dialog->onNextAfterClosed) << "Next stays set";
    EXPECT_FALSE(dialog->onOkAfterClosed) << "Next clears the four answer callbacks";
}

TEST_F(DialogBaseTest, NextThatArmsTheLastPageKeepsItsOkCallback) {
    dialog->onNextAfterClosed = [&] {
        // The press has to clear the answer callbacks before it runs this handler. Cleared
        // afterwards, the Ok callback set here would be lost and the count at the end would be 0.
        // Show then swaps the Next button for Ok on a dialog that is still open.
        dialog->onOkAfterClosed = Done("Ok after last page");
        dialog->Show(BoxButton::OK);
    };
    dialog->Show(BoxButton::Next);
    ASSERT_TRUE(Press(dialog->GetBtnNext()));
    ASSERT_TRUE(Press(dialog->GetBtnOk()));
    EXPECT_EQ(Count("Ok after last page"), 1);
}

TEST_F(DialogBaseTest, BackKeyAndCloseButtonAreCancel) {
    dialog->onCancelAfterClosed = Done("Cancel");
    dialog->onOkAfterClosed = Done("Ok");
    dialog->Show(BoxButton::OKCancel);
    // Play stands for a press of the back key. Both callbacks are set and the box has an OK
    // button, yet the log must hold Cancel alone.
    Stack().Play();
    EXPECT_EQ(log, std::vector<std::string>{"Cancel"});
    EXPECT_EQ(sounds, std::vector<int>{UiSfxKind::ui_btn_back});
    EXPECT_FALSE(dialog->IsShow());

    world.Advance(0.4);  // the back key rests 0.3 s between actions
    dialog->onCancelAfterClosed = Done("Closed by the corner");
    // This box is the one for OK alone, yet the corner button still answers through the Cancel
    // callback and not through Ok.
    dialog->Show(BoxButton::OK);
    ASSERT_TRUE(Tap(world, dialog->GetBtnClose()->gameObject()));
    EXPECT_EQ(Count("Closed by the corner"), 1);
    EXPECT_EQ(Count("Ok"), 0);
}

TEST_F(DialogBaseTest, DialogShownAgainFromItsCallbackKeepsItsNewCallbacks) {
    // Runs once the dialog has closed and its callbacks are cleared, so what it sets belongs to
    // the second showing. If the clearing came after the call, it would wipe the two new callbacks
    // and the second question would go unanswered.
    dialog->onOkAfterClosed = [&] {
        log.push_back("first");
        dialog->SetNote(std::string("second question"));
        dialog->onYesAfterClosed = Done("second yes");
        dialog->onNoAfterClosed = Done("second no");
        dialog->Show(BoxButton::YesNo);
    };
    dialog->Show(BoxButton::OK);
    ASSERT_TRUE(Press(dialog->GetBtnOk()));
    EXPECT_TRUE(dialog->IsShow());
    // The first showing left the stack before this one entered it, so the count is 1 and not 2.
    EXPECT_EQ(Stack().Count(), 1);
    ASSERT_TRUE(dialog->onYesAfterClosed && dialog->onNoAfterClosed);
    ASSERT_TRUE(Press(dialog->GetBtnYes()));
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second yes"}));
    EXPECT_FALSE(dialog->IsShow());
}

TEST_F(DialogBaseTest, TypingTakesAtLeastASecondAndOneTwentiethOfASecondPerCharacter) {
    std::string hangul;
    for (int i = 0; i < 30; ++i) hangul += "\uD55C";   // three UTF-8 bytes each
    struct Case {
        const char* name;
        std::string text;
        float seconds;
    };
    // The time is the larger of one second and characters / 20. Two characters give 0.1 s, raised
    // to 1; 60 give 3; 30 Hangul characters give 1.5, whereas counting their 90 bytes would give
    // 4.5.
    const Case cases[] = {{"short", "Hi", 1.0f}, {"latin", std::string(60, 'a'), 3.0f}, {"hangul", hangul, 1.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialog->SetNoteTyping(c.text);
        engine::Text* note = dialog->GetNoteLabel();
        // The two checks lie 0.1 s either side of the expected end: for the latin text the tween
        // still runs at 2.9 s and is over by 3.1 s.
        world.Advance(c.seconds - 0.1f);
        EXPECT_TRUE(engine::IsTweening(note));
        world.Advance(0.2f);
        EXPECT_FALSE(engine::IsTweening(note));
        EXPECT_EQ(note->text(), c.text);
    }
}

TEST_F(DialogBaseTest, EmptyTitleKeepsTheLabelAndNoTextHidesIt) {
    auto* title = dialog->GetPanel()->transform().Find("Title")->gameObject().GetComponent<engine::Text>();
    // An empty string still counts as a title and leaves the label enabled; the missing value is
    // what switches the label off.
    dialog->SetTitle(std::string());
    EXPECT_TRUE(title->enabled());
    dialog->SetTitle(std::nullopt);
    EXPECT_FALSE(title->enabled());
}

TEST(DialogItems, NumberFormsOfTheSmallDialogs) {
    engine::testing::TestWorld world;
    // LoadScene finds a scene by its registered name; the empty builder leaves the scene for the
    // test to fill.
    engine::SceneRegistry::Register("DialogItemsTest", [](engine::Scene&) {});
    auto* scene = world.Scenes().LoadScene("DialogItemsTest");
    auto& root = scene->CreateUIObject("Root");
    auto& number = scene->CreateUIObject("Number", &root).AddComponent<engine::Text>();
    auto& slot = root.AddComponent<DialogExtendSlot>();
    slot.SetParts({}, nullptr, &number);
    slot.SetItemNumber(1234567);
    EXPECT_EQ(number.text(), "1,234,567");
    // Both components write to the same label, one after the other. The slot groups the digits
    // with commas, while this one replaces that text with plain digits.
    auto& items = scene->CreateUIObject("Items").AddComponent<DialogItems>();
    items.SetParts({}, nullptr, &number, nullptr);
    items.SetNumValue(1234567);
    EXPECT_EQ(number.text(), "1234567");
}

struct DialogSimpleTest : uibasetest::UiBaseFixture {};

TEST_F(DialogSimpleTest, CallbackRunsFirstAndFindsTheDialogHiddenWithoutCallbacksAfterwards) {
    auto& simple = DialogSimple::Create(*canvasObject);
    bool shownInCallback = false;
    // This handler runs while the dialog is still active, and the hiding comes after it. The Show
    // call and the new onNo are therefore both undone: the object ends inactive and onNo empty.
    // DialogBase works the other way round and keeps what its callback sets.
    simple.onYes = [&] {
        shownInCallback = simple.gameObject().activeSelf();
        simple.Show(DialogSimple::ButtonKind::YesNo);
        simple.onNo = Done("lost");
    };
    simple.Show(DialogSimple::ButtonKind::YesNo);
    EXPECT_FALSE(simple.BtnOk()->gameObject().activeSelf());
    ASSERT_TRUE(Tap(world, simple.BtnYes()->gameObject()));
    EXPECT_TRUE(shownInCallback) << "the callback runs before the dialog hides";
    EXPECT_FALSE(simple.gameObject().activeSelf());
    EXPECT_FALSE(simple.onNo) << "hiding clears all three";
}

} // namespace
