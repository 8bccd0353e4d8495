// The client in a window on a private Xvfb display, against the in-process stand-in server: the boot
// reaches the login scene drawn where its rectangles are, clicks and the Escape key arrive through the
// window's event queue.
#include "window/WindowFixture.h"

#include "core/BackButtonStack.h"
#include "core/SoundPackLoader.h"
#include "start/AgreementPanel.h"
#include "ui/UIButtonOne.h"
#include "ui/UIEffects.h"

#include "engine/fs/Paths.h"

#include "engine/ui/Text.h"

#include <SDL_image.h>

#include <cmath>
#include <cstring>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <unistd.h>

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

// A short Escape press, down and up between two frames as a quick tap arrives, is one back press: it
// closes the term document opened over the terms panel, and only that (a second press would quit from the
// terms panel).
TEST_F(WindowGameTest, AnEscapePressedAndReleasedWithinOneFrameClosesTheOpenDocumentOnce) {
    BootToTermsThroughTheWindow();
    Norvik::Start::AgreeMentOne* term = nullptr;
    for (auto* one : Terms()->gameObject().GetComponentsInChildren<Norvik::Start::AgreeMentOne>())
        if (!one->Url.empty() && one->BtnMoreInfo() && one->BtnMoreInfo()->gameObject().activeInHierarchy()) term = one;
    ASSERT_NE(term, nullptr) << "no term with a document to open";
    Click(term->BtnMoreInfo());
    auto shownDocument = [&]() -> Norvik::Start::AgreementDetailPanel* {
        auto* panel = World().FindObjectOfType<Norvik::Start::AgreementDetailPanel>();
        return panel && panel->gameObject().activeInHierarchy() ? panel : nullptr;
    };
    ASSERT_TRUE(WindowPump([&] { return shownDocument() != nullptr; }, 10s)) << "the term's document never opened";
    auto* stack = Norvik::BackButtonStack::Instance();
    ASSERT_TRUE(WindowPump([&] { return stack->CanPlay() && !engine::ButtonClickLock::IsLocked(); }, 5s));

    PushKey(SDLK_ESCAPE, true);
    PushKey(SDLK_ESCAPE, false);
    EXPECT_TRUE(WindowPump([&] { return shownDocument() == nullptr; }, 5s)) << "the short Escape press was lost";
    WindowPump([] { return false; }, 1s);
    EXPECT_FALSE(Quit()) << "one short press acted twice";
    EXPECT_NE(Terms(), nullptr);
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

// The window's sound on SDL's disk driver, which writes what the device would play into a file: the login
// scene is silent until a tap on a button plays its click.
class WindowSoundTest : public WindowGameTest {
protected:
    void SetUp() override {
        out = std::filesystem::temp_directory_path() / ("norvik_disk_audio_" + std::to_string(::getpid()) + ".raw");
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
        WindowGameTest::SetUp();
    }
    void TearDown() override {
        WindowGameTest::TearDown();
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        unsetenv("SDL_DISKAUDIOFILE");
        std::error_code ec;
        std::filesystem::remove(out, ec);
    }

    // Frames at the client's pace for `time`: the device plays in real time, and a frame clock that ran
    // ahead would end each clip before the device had mixed it.
    void PacedFrames(std::chrono::milliseconds time) {
        const auto end = std::chrono::steady_clock::now() + time;
        while (std::chrono::steady_clock::now() < end) {
            window->PumpEvents();
            World().Step();
            window->Present();
            std::this_thread::sleep_for(16ms);
        }
    }

    // The loudest sample written since `from` bytes (the device plays 32-bit floats); `from` moves on.
    float LoudestSince(std::uintmax_t& from) {
        std::ifstream in(out, std::ios::binary);
        in.seekg(static_cast<std::streamoff>(from));
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        from += bytes.size() - bytes.size() % sizeof(float);
        float loudest = 0;
        for (size_t i = 0; i + sizeof(float) <= bytes.size(); i += sizeof(float)) {
            float v = 0;
            std::memcpy(&v, bytes.data() + i, sizeof v);
            if (std::isfinite(v)) loudest = std::max(loudest, std::fabs(v));
        }
        return loudest;
    }

    std::filesystem::path out;
};

TEST_F(WindowSoundTest, ATapOnAButtonIsHeardAfterSilence) {
    BootToTermsThroughTheWindow();
    auto* loader = World().FindObjectOfType<Norvik::SoundPackLoader>();
    ASSERT_NE(loader, nullptr);
    ASSERT_TRUE(WindowPump([&] { return loader->IsDone(); }, 10s)) << "the sound pack never loaded";
    auto* check = Terms()->FullOne()->BtnCheck();
    ASSERT_TRUE(WindowPump([&] { return !engine::ButtonClickLock::IsLocked(); }, 5s));
    // Whatever the prompt's click played has ended by now.
    PacedFrames(1500ms);
    std::uintmax_t read = 0;
    LoudestSince(read);
    PacedFrames(500ms);
    const std::uintmax_t before = read;
    EXPECT_LT(LoudestSince(read), 1e-4f) << "the login scene is not silent";
    EXPECT_GT(read, before) << "the device wrote nothing: no sound device was opened";

    ClickThroughWindow(check->gameObject());
    PacedFrames(600ms);
    EXPECT_GT(LoudestSince(read), 0.02f) << "the tap on the check button was not heard";
}

} // namespace
