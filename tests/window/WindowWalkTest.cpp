// The first screens of a first run in a real window on a private Xvfb display, against the in-process
// stand-in server, reached through clicks in the window: the start-up prompt, the terms, tap-to-start and
// the server list. At every stop each visible label that lies on the screen shows its text with letters
// drawn inside its rectangle: some pixels there differ from the colour the rectangle mostly has.
#include "support/StandinWorld.h"
#include "walk/ScreenWalk.h"

#include "support/window/WindowTestSupport.h"

#include "start/AgreementPanel.h"
#include "start/LoginScene.h"
#include "start/ServerOwnPanel.h"
#include "ui/UIButtonOne.h"

#include "engine/testing/UiTestHelpers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

#include <map>
#include <tuple>

namespace {

using namespace windowtest;
using namespace std::chrono_literals;
using engine::Rect;

// The share of pixels inside a screen rectangle that differ from the colour most of them have.
float LetteredShare(const engine::window::WindowFrontEnd& window, const engine::window::FramePixels& frame, Rect screen) {
    const Vector2 a = window.ScreenToWindow({screen.x, screen.yMax()});
    const Vector2 b = window.ScreenToWindow({screen.xMax(), screen.y});
    const float k = frame.width / std::max(1.0f, window.DrawableSize().x);
    std::map<std::tuple<int, int, int>, int> counts;
    int total = 0;
    for (int y = static_cast<int>(a.y * k) + 1; y < static_cast<int>(b.y * k) - 1; ++y) {
        for (int x = static_cast<int>(a.x * k) + 1; x < static_cast<int>(b.x * k) - 1; ++x) {
            const engine::Color c = frame.At(x, y);
            ++counts[{static_cast<int>(c.r * 50), static_cast<int>(c.g * 50), static_cast<int>(c.b * 50)}];
            ++total;
        }
    }
    int most = 0;
    for (const auto& [colour, n] : counts) most = std::max(most, n);
    return total ? static_cast<float>(total - most) / total : 0;
}

class WindowWalkTest : public boottest::StandinWorldTest {
protected:
    void SetUp() override {
        NORVIK_SKIP_WITHOUT_XVFB();
        StandinWorldTest::SetUp();
        std::string why;
        // Opened before the boot, as `norvik --windowed` does, so labels are measured with its fonts.
        window = engine::window::WindowFrontEnd::Open(World(), {"norvik walk", 405, 720}, why);
        ASSERT_NE(window, nullptr) << why;
    }
    void TearDown() override {
        window.reset();
        StandinWorldTest::TearDown();
    }

    bool WindowPump(const std::function<bool()>& pred, std::chrono::milliseconds timeout = 20s) {
        return Pump(
            [&] {
                window->PumpEvents();
                window->Present();
                return pred();
            },
            timeout);
    }
    void Click(const engine::Component* c) {
        ASSERT_NE(c, nullptr);
        ASSERT_TRUE(WindowPump([&] { return !engine::ButtonClickLock::IsLocked() && c->gameObject().activeInHierarchy(); }));
        const auto w = window->ScreenToWindow(c->gameObject().rectTransform()->WorldRect().center());
        PushMouseMotion(w);
        PushMouseButton(w, true);
        PushMouseButton(w, false);
    }
    Norvik::Start::LoginScene* Login() { return World().FindObjectOfType<Norvik::Start::LoginScene>(); }

    // Settles, then checks the letters of every visible label on the screen in one captured frame.
    void Stop(const std::string& screen) {
        WindowPump([] { return false; }, 1s);
        const auto frame = window->Capture();
        const Rect shown = walk::ReferenceScreen();
        int checked = 0;
        World().ForEachLiveObject([&](engine::GameObject& go) {
            if (go.transform().parent() || !go.activeInHierarchy()) return;
            for (auto* label : walk::ScreenAudit::VisibleLabels(go)) {
                const Rect r = label->gameObject().rectTransform()->WorldRect();
                const bool onScreen = r.x >= shown.x && r.y >= shown.y && r.xMax() <= shown.xMax() && r.yMax() <= shown.yMax();
                if (label->text().empty() || label->color().a <= 0 || !onScreen) continue;
                ++checked;
                const float share = LetteredShare(*window, frame, r);
                EXPECT_GT(share, 0.002f) << screen << ": " << walk::PathOf(label->gameObject()) << " (\"" << label->text()
                                         << "\") has no letters drawn in its rectangle";
            }
        });
        EXPECT_GT(checked, 0) << screen << ": no label was checked";
        visited.push_back(screen);
    }

    std::unique_ptr<engine::window::WindowFrontEnd> window;
    std::vector<std::string> visited;
};

TEST_F(WindowWalkTest, TheFirstScreensDrawTheirLabelsLetters) {
    Boot();
    ASSERT_TRUE(WindowPump([&] { return ShownDialog() != nullptr; })) << "the start-up prompt never showed";
    Stop("start-up prompt");
    Click(ShownDialog()->BtnYes());

    Norvik::Start::AgreementPanel* terms = nullptr;
    ASSERT_TRUE(WindowPump([&] {
        terms = LoginActive() && Login() ? Login()->m_agreement.Get() : nullptr;
        return terms && terms->gameObject().activeInHierarchy() && !engine::ButtonClickLock::IsLocked();
    }, 30s)) << "the terms never showed";
    Stop("terms");
    Click(terms->FullOne()->BtnCheck());
    ASSERT_TRUE(WindowPump([&] { return terms->BtnAgree()->Button()->interactable(); }, 5s));
    Click(terms->BtnAgree()->Button());

    ASSERT_TRUE(WindowPump([&] { return Login()->IsTapToStart(); }, 10s)) << "tap-to-start never showed";
    Stop("tap to start");
    Click(Login()->m_btnTapToStart.Get());

    auto* servers = Login()->m_serverOwn.Get();
    ASSERT_TRUE(WindowPump([&] { return servers->gameObject().activeInHierarchy() && !servers->GetOneArray().empty(); }, 10s));
    Stop("server list");
    EXPECT_EQ(visited.size(), 4u);
}

} // namespace
