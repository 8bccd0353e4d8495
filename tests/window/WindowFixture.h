#pragma once
// A client world against the in-process stand-in server with a real window on the private Xvfb display:
// the window opens before the boot, as `norvik --windowed` does, so labels are measured with its fonts;
// frames run as the windowed client runs them, and clicks go through the window's event queue.
#include "support/StandinWorld.h"

#include "support/window/WindowTestSupport.h"

#include "engine/testing/UiTestHelpers.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace windowtest {

class WindowFixture : public boottest::StandinWorldTest {
protected:
    // Landscape like the reference screen: the client's own window is the screen at half size.
    static constexpr int kWindowWidth = 960;
    static constexpr int kWindowHeight = 540;

    void SetUp() override {
        NORVIK_SKIP_WITHOUT_XVFB();
        StandinWorldTest::SetUp();
        std::string why;
        window = engine::window::WindowFrontEnd::Open(World(), {"norvik test", kWindowWidth, kWindowHeight}, why);
        ASSERT_NE(window, nullptr) << why;
    }
    void TearDown() override {
        window.reset();
        StandinWorldTest::TearDown();
    }

    // Frames as the windowed client runs them, until `pred` holds.
    bool WindowPump(const std::function<bool()>& pred, std::chrono::milliseconds timeout = std::chrono::seconds(20)) {
        return Pump(
            [&] {
                window->PumpEvents();
                window->Present();
                return pred();
            },
            timeout);
    }

    // Presses and releases the left button over the middle of `object` through the window.
    void ClickThroughWindow(const engine::GameObject& object) {
        const auto w = window->ScreenToWindow(object.rectTransform()->WorldRect().center());
        PushMouseMotion(w);
        PushMouseButton(w, true);
        PushMouseButton(w, false);
    }

    // Waits until no click lock holds and `c` is shown, then clicks it through the window.
    void Click(const engine::Component* c) {
        ASSERT_NE(c, nullptr);
        ASSERT_TRUE(WindowPump([&] { return !engine::ButtonClickLock::IsLocked() && c->gameObject().activeInHierarchy(); }))
            << c->gameObject().GetName() << " never became clickable";
        ClickThroughWindow(c->gameObject());
    }

    std::unique_ptr<engine::window::WindowFrontEnd> window;
};

} // namespace windowtest
