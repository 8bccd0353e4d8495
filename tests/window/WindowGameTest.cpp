// The client in a window on a private Xvfb display, against the in-process stand-in server: the boot
// reaches the login scene drawn where its rectangles are, clicks and the Escape key arrive through the
// window's event queue.
#include "window/WindowFixture.h"

#include "core/BackButtonStack.h"
#include "start/AgreementPanel.h"
#include "ui/UIButtonOne.h"
#include "ui/UIEffects.h"

#include "engine/fs/Paths.h"

#include "engine/ui/Text.h"

#include <SDL_image.h>

namespace {

using namespace windowtest;
using engine::Rect;
using namespace std::chrono_literals;

// A back handler of the test's own on top of the stack; it leaves the stack when it runs.
struct BackProbe : Norvik::IBackButtonStack {
    int played = 0;
    void PlayBackButton() override {
        ++played;
        if (auto* stack = Norvik::BackButtonStack::Instance()) stack->Pop(this);
    }
};

class WindowGameTest : public WindowFixture {
protected:
    void TearDown() override {
        Norvik::SaveScreenshot::SetCapture(nullptr);
        WindowFixture::TearDown();
    }

    Norvik::Start::AgreementPanel* Terms() {
        auto* panel = World().FindObjectOfType<Norvik::Start::AgreementPanel>();
        return panel && panel->gameObject().activeInHierarchy() ? panel : nullptr;
    }

    // Boots, answers the start-up download prompt with a click in the window, and waits for the terms.
    void BootToTermsThroughTheWindow() {
        Boot();
        ASSERT_TRUE(WindowPump([&] { return ShownDialog() != nullptr; })) << "the start-up prompt never showed";
        auto* yes = ShownDialog()->BtnYes();
        ASSERT_TRUE(WindowPump([&] { return !engine::ButtonClickLock::IsLocked(); }));
        ClickThroughWindow(yes->gameObject());
        ASSERT_TRUE(WindowPump([&] { return LoginActive() && Terms() && !engine::ButtonClickLock::IsLocked(); }, 30s))
            << "the click on the prompt's button did not lead to the login scene";
        // The panel slides and fades in; a second lets it settle.
        WindowPump([] { return false; }, 1s);
    }
};

TEST_F(WindowGameTest, TheLoginSceneIsDrawnWhereItsRectanglesAreAndTakesClicks) {
    BootToTermsThroughTheWindow();
    auto* terms = Terms();
    auto* title = engine::testing::FindByName(terms->gameObject(), "Title");
    ASSERT_NE(title, nullptr);
    auto* check = terms->FullOne()->BtnCheck();
    ASSERT_FALSE(terms->BtnAgree()->Button()->interactable());

    const auto frame = window->Capture();
    const Rect titleRect = title->rectTransform()->WorldRect();
    const Rect checkRect = check->gameObject().rectTransform()->WorldRect();
    // The panel's own colour, just left of the title, is what the title's and the button's drawing stands on.
    const engine::Color panel = PixelAt(*window, frame, {titleRect.x - 20, titleRect.center().y});
    const float titleShare = DrawnShare(*window, frame, titleRect, panel);
    EXPECT_GT(titleShare, 0.01f) << "no title text was drawn in its rectangle";
    EXPECT_LT(titleShare, 0.6f) << "the title's rectangle is filled, not lettered";
    EXPECT_GT(DrawnShare(*window, frame, checkRect, panel), 0.9f) << "the button was not drawn over its rectangle";
    EXPECT_TRUE(Near(PixelAt(*window, frame, {checkRect.xMax() + 15, checkRect.center().y}), panel))
        << "the button was drawn beyond its rectangle";

    ClickThroughWindow(check->gameObject());
    EXPECT_TRUE(WindowPump([&] { return terms->BtnAgree()->Button()->interactable(); }, 5s))
        << "the click through the window did not reach the button's handler";
}

TEST_F(WindowGameTest, EscapeReachesTheBackButtonStack) {
    BootToTermsThroughTheWindow();
    auto* stack = Norvik::BackButtonStack::Instance();
    ASSERT_NE(stack, nullptr);
    BackProbe probe;
    stack->Push(&probe, true);
    ASSERT_TRUE(WindowPump([&] { return stack->CanPlay(); }, 5s));

    PushKey(SDLK_ESCAPE, true);
    WindowPump([] { return false; }, 100ms);
    PushKey(SDLK_ESCAPE, false);
    EXPECT_TRUE(WindowPump([&] { return probe.played > 0; }, 5s)) << "Escape never reached the back handler";
    WindowPump([] { return false; }, 300ms);
    EXPECT_EQ(probe.played, 1);
    stack->Pop(&probe);
}

// The C key saves the window as the client wires it at start-up: numbered pictures in the data folder,
// and a prefix that would leave the folder saves nothing.
TEST_F(WindowGameTest, TheScreenshotKeySavesTheWindowIntoTheDataFolder) {
    BootToTermsThroughTheWindow();
    Norvik::SaveScreenshot::SetCapture(window->ScreenshotsInto(engine::fs::DataFolder()));
    // The persistent scene's own screenshot key, as the client runs it.
    auto* found = World().FindObjectOfType<Norvik::SaveScreenshot>();
    ASSERT_NE(found, nullptr) << "no scene made the screenshot key";
    auto& shooter = *found;
    const auto press = [&] {
        PushKey(SDLK_c, true);
        WindowPump([] { return false; }, 100ms);
        PushKey(SDLK_c, false);
        WindowPump([] { return false; }, 100ms);
    };
    press();
    press();
    const engine::Vector2 size = window->DrawableSize();
    for (const char* name : {"screenshot_0.png", "screenshot_1.png"}) {
        SCOPED_TRACE(name);
        const auto file = engine::fs::DataFolder() / name;
        std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> picture(IMG_Load(file.c_str()), SDL_FreeSurface);
        ASSERT_NE(picture, nullptr) << IMG_GetError();
        EXPECT_EQ(picture->w, static_cast<int>(size.x));
        EXPECT_EQ(picture->h, static_cast<int>(size.y));
    }
    EXPECT_FALSE(std::filesystem::exists(engine::fs::DataFolder() / "screenshot_2.png"));

    shooter.screenFilePrefix = "../outside_";
    press();
    EXPECT_FALSE(std::filesystem::exists(engine::fs::DataFolder().parent_path() / "outside_2.png"));
    EXPECT_EQ(shooter.screenshotId, 3);
}

} // namespace
