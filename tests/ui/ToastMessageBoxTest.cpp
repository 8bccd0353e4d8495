/*
 * Follows toasts from the static Put calls through the queue into a fixed pool of cells, and on to
 * their fade and return to the pool. The box tests share a fixture that fills the pool first, then
 * advance the world frame by frame or by seconds and read the used cells, the counts and the
 * sounds played. Timing is part of what they check, so the expected values follow from the frame
 * length and the length of each animation phase. A separate test runs the simple one-at-a-time
 * notice box in a world of its own.
 */
#include "UiBaseFixture.h"

#include "ui/ToastMessageBox.h"
#include "ui/ToastMessageOne.h"
#include "ui/ToastSimpleBox.h"
#include "ui/UiSfxKind.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

using namespace Norvik;

namespace {

struct ToastMessageBoxTest : uibasetest::UiBaseFixture {
    ToastMessageBox* box = nullptr;

    // Six frames cover the five cells, which arrive one per frame, so a test never starts with a
    // half-filled pool.
    ToastMessageBoxTest() {
        auto& holder = Screen("PersistentUi");
        box = &ToastMessageBox::Create(holder);
        box->SetOneCapacity(5);
        world.Step(6);  // the pool fills one cell per frame
    }

    // The cells that popped in, in the order they were shown, by their text.
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (auto* one : box->UsedOnes()) out.push_back(one->View()->m_message->text());
        return out;
    }
};

TEST_F(ToastMessageBoxTest, ThreeToastsInOneFramePopInOneAfterAnotherAndStackNewestLowest) {
    // The three calls only queue their toasts: no cell is in use until a frame has run.
    ToastMessageBox::Put("first", 0);
    ToastMessageBox::Put("second", 0);
    ToastMessageBox::PutFailed("third");
    ASSERT_EQ(box->UsedOnes().size(), 0u);

    // Frame by frame: when does each toast take a cell?
    std::vector<double> shownAt;
    double start = engine::Time::time();
    // Sixty frames of 0.02 s are 1.2 s, well past the roughly 0.46 s at which the third toast is
    // due. The limit keeps a toast that never shows from hanging the test.
    for (int frame = 0; frame < 60 && shownAt.size() < 3; ++frame) {
        world.Step();
        while (shownAt.size() < box->UsedOnes().size()) shownAt.push_back(engine::Time::time() - start);
    }
    ASSERT_EQ(shownAt.size(), 3u);
    EXPECT_NEAR(shownAt[0], 0.02, 1e-6) << "the router's next frame";
    // Each pop-in lasts 0.2 s; the next one starts on the frame after it ended.
    EXPECT_NEAR(shownAt[1] - shownAt[0], 0.22, 0.021);
    // The tolerance is one 0.02 s frame and a little slack, since a start can only be seen on a
    // frame.
    EXPECT_NEAR(shownAt[2] - shownAt[1], 0.22, 0.021);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_EQ(sounds, (std::vector<int>{UiSfxKind::msg_toast_common, UiSfxKind::msg_toast_common, UiSfxKind::msg_toast_error}));

    world.Advance(0.3);
    auto used = box->UsedOnes();
    ASSERT_EQ(used.size(), 3u);
    // Cells stack in multiples of one cell's height, and with three in use cell i is bound for (3
    // - i) * h.
    float h = used[2]->GetSize().y;
    EXPECT_FLOAT_EQ(used[2]->DestLocalPosition().y, h) << "the newest sits lowest";
    EXPECT_FLOAT_EQ(used[1]->DestLocalPosition().y, 2 * h);
    EXPECT_FLOAT_EQ(used[0]->DestLocalPosition().y, 3 * h) << "the first highest";

    // Each lives 0.2 + 0.3 + 0.3 + 2 + 0.5 s and then goes back to the idle cells.
    world.Advance(4.0);
    EXPECT_TRUE(box->UsedOnes().empty());
    EXPECT_EQ(box->UnusedCount(), 5u);
}

TEST_F(ToastMessageBoxTest, AToastStaysFullyShownForItsTwoSecondsBeforeItFades) {
    ToastMessageBox::Put("hold", 0);
    double start = -1, fadeAt = -1, goneAt = -1;
    // Polls each frame for three moments: a cell comes into use, its alpha first drops below 1,
    // and it is given back. The limit of 400 frames is 8 s against an expected life of 3.3 s.
    for (int frame = 0; frame < 400 && goneAt < 0; ++frame) {
        world.Step();
        const double now = engine::Time::time();
        auto used = box->UsedOnes();
        if (start < 0 && !used.empty()) start = now;
        if (start < 0) continue;
        if (used.empty()) {
            goneAt = now - start;
            break;
        }
        const float alpha = used[0]->View()->m_canvasGroup->alpha();
        // Checked from the first shown frame on, so a toast that was transparent during its pop-in
        // would also be caught, as a fade far too early.
        if (fadeAt < 0 && alpha < 1.0f) fadeAt = now - start;
    }
    ASSERT_GE(start, 0);
    // Pop-in 0.2 s, slide 0.3 s, 0.3 s before the marquee, then the full 2 s; the fade takes 0.5 s.
    EXPECT_NEAR(fadeAt, 2.8, 0.05);
    // 0.2 + 0.3 + 0.3 + 2 = 2.8 s to the start of the fade, plus its 0.5 s.
    EXPECT_NEAR(goneAt, 3.3, 0.07);
}

TEST_F(ToastMessageBoxTest, BlankIsIgnoredBreaksBecomeBlanksAndNewArrivalsGetTheirIcon) {
    ToastMessageBox::Put("   ", 0);
    ToastMessageBox::Put("", 0);
    world.Step(3);
    EXPECT_TRUE(sounds.empty());
    EXPECT_TRUE(box->UsedOnes().empty());

    ToastMessageBox::PutNewArrival("line one\nline two", 0);
    world.Step(2);
    ASSERT_EQ(box->UsedOnes().size(), 1u);
    EXPECT_EQ(Texts()[0], "line one line two");
    EXPECT_TRUE(box->UsedOnes()[0]->IsNewArrivalIcon());
    EXPECT_EQ(box->UsedOnes()[0]->View()->m_icon->sprite()->name, "toast_icon_new");

    ToastMessageBox::Put("{0} of {1}", std::vector<std::string>{"3", "5"});
    // Longer than the 0.2 s pop-in of the toast before, which has to end before this one takes a
    // cell. Both are then in use, so the new text is the last one.
    world.Advance(0.3);
    EXPECT_EQ(Texts().back(), "3 of 5");
}

TEST_F(ToastMessageBoxTest, DelayedToastWaitsForTwoFurtherToasts) {
    // The 2 counts toasts, not seconds: a whole second with nothing else shown leaves it waiting.
    ToastMessageBox::Put("late", 2);
    world.Advance(1.0);
    EXPECT_TRUE(box->UsedOnes().empty()) << "while nothing is shown the delay does not run down";
    EXPECT_EQ(box->DelayedCount(), 1u);

    ToastMessageBox::Put("a", 0);
    ToastMessageBox::Put("b", 0);
    // Long enough for three pop-ins of about 0.22 s each, "late" following once "a" and "b" have
    // been shown.
    world.Advance(1.0);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"a", "b", "late"}));
}

TEST_F(ToastMessageBoxTest, AllCellsInUseDropsTheMessageAfterItsSound) {
    for (int i = 0; i < 6; ++i) ToastMessageBox::Put("m" + std::to_string(i), 0);
    // Two seconds let all six messages have their turn (6 * 0.22 = 1.32 s) and end before the
    // first cell is given back at about 3.3 s. The sixth therefore finds no free cell: its sound
    // has played, and it is dropped instead of waiting in the queue.
    world.Advance(2.0);
    EXPECT_EQ(box->UsedOnes().size(), 5u);
    EXPECT_EQ(sounds.size(), 6u);
    EXPECT_EQ(box->QueuedCount(), 0u);
}

TEST_F(ToastMessageBoxTest, NoLiveBoxKeepsNothing) {
    // With the box gone Instance() is null, and Put neither plays a sound nor keeps the message
    // for a later box.
    engine::DestroyImmediate(&box->gameObject());
    EXPECT_EQ(ToastMessageBox::Instance(), nullptr);
    ToastMessageBox::Put("lost", 0);
    world.Step(2);
    EXPECT_TRUE(sounds.empty());
}

TEST_F(ToastMessageBoxTest, MarqueeSwingsAtTheOverflowSpeedClamped) {
    struct Case {
        int overflow;
        float speed;
    };
    // The speed equals the overflow in pixels, held between 10 and 150: 40 stays 40, 400 is cut to
    // 150 and 5 is raised to 10.
    for (Case c : {Case{40, 40}, Case{400, 150}, Case{5, 10}}) {
        SCOPED_TRACE(c.overflow);
        auto& cellObject = ToastMessageOne::Build(*scene, canvasObject);
        auto* marquee = cellObject.GetComponent<ToastMessageOneMarquee>();
        auto* text = cellObject.GetComponent<ToastMessageOneView>()->m_message.Get();
        // Widen the text until it overflows the 680 px mask by the case's amount.
        std::string s;
        while (static_cast<int>(text->preferredWidth()) < 680 + c.overflow) {
            s += "x";
            text->SetText(s);
        }
        // The text grows by whole letters and can pass the target by part of one, so the overflow
        // is measured again. The tolerance of 20 below allows for that; the 400 case needs none
        // because it is far above the upper limit.
        int overflow = static_cast<int>(text->preferredWidth()) - 680;
        marquee->Play();
        EXPECT_EQ(marquee->m_length, overflow);
        EXPECT_FLOAT_EQ(marquee->Speed(), std::clamp(static_cast<float>(overflow), 10.0f, 150.0f));
        EXPECT_NEAR(marquee->Speed(), c.speed, c.speed == 150 ? 0 : 20);
    }
}

TEST(ToastSimpleBox, EachNoticeShowsItsSecondsWithAPauseAfter) {
    engine::testing::TestWorld world(0.1f);
    engine::SceneRegistry::Register("ToastSimpleBoxTest", [](engine::Scene&) {});
    auto* scene = world.Scenes().LoadScene("ToastSimpleBoxTest");
    auto& canvas = scene->CreateUIObject("Canvas");
    auto& box = ToastSimpleBox::Create(canvas);
    world.Step();
    ToastSimpleBox::Put("a", 3);
    ToastSimpleBox::Put("b", 2);
    ToastSimpleBox::Put(" ", 2);
    std::vector<std::string> timeline;  // one entry per 0.1 s frame: the notice shown, or "-"
    // Eighty frames are 8 s, enough for 3 s, a pause, 2 s and another pause.
    for (int i = 0; i < 80; ++i) {
        world.Step();
        timeline.push_back(box.Panel()->activeSelf() ? box.Note()->text() : "-");
    }
    auto count = [&](const std::string& what) { return std::count(timeline.begin(), timeline.end(), what); };
    EXPECT_NEAR(count("a"), 31, 1) << "3 s";
    EXPECT_NEAR(count("b"), 21, 1) << "2 s";
    auto firstB = std::find(timeline.begin(), timeline.end(), "b") - timeline.begin();
    // Counting from the reverse end gives the position just after the last "a", so the difference
    // is the number of frames between the notices. With "a" last at 2 and "b" first at 5 it is 5 -
    // 3 = 2.
    auto lastA = timeline.rend() - std::find(timeline.rbegin(), timeline.rend(), "a");
    EXPECT_NEAR(firstB - lastA, 10, 1) << "a 1 s pause between notices";
}

} // namespace
