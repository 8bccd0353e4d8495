/*
 * Exercises four small widgets, each built by hand from panels and components and then driven
 * through its public calls or a click. The badge and the link get a frame after they are added,
 * before anything is checked or clicked. Two of the tests work through shared state, the player
 * singleton and the platform's URL opener, which has to be in place before the widget uses it.
 */
#include "ui/ExpBuff.h"
#include "ui/UIOutline.h"
#include "ui/Vip.h"
#include "ui/WithdrawalPopupWindowView.h"
#include "ui/helpWiki.h"

#include "core/HelperColor.h"
#include "player/PlayerEmpire.h"

#include "WidgetFixture.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/RecordingServices.h"
#include "engine/testing/UiTestHelpers.h"
#include "engine/ui/Button.h"

using namespace Norvik;

namespace {

struct SmallWidgetsTest : widgettest::WidgetFixture {
    // The URL opener is installed process-wide, so without this reset a later test would go on
    // using this test's recorder.
    ~SmallWidgetsTest() override { engine::platform::Platform::Reset(); }

    // Compares red, green and blue and leaves alpha out. The tolerance is far below one 8-bit step
    // (1 / 255, about 0.004), so neighbouring hex colours still count as different.
    bool SameColor(engine::Color a, const char* hex) {
        const engine::Color b = HelperColor::Make(hex, 1.0f);
        return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f;
    }
};

} // namespace

TEST_F(SmallWidgetsTest, ExpBuffStyles) {
    auto& go = Panel("buff");
    auto& layout = go.AddComponent<engine::HorizontalLayoutGroup>();
    auto& image = Panel("icon", {}, {}, &go).AddComponent<engine::Image>();
    auto& text = Panel("text", {}, {}, &go).AddComponent<engine::Text>();
    auto& buff = go.AddComponent<ExpBuff>(&image, &text, &layout);

    buff.SetExpDetailAndSpriteStyle(20, 2, true, 28);
    EXPECT_EQ(text.text(), "EXP + 20%");
    EXPECT_EQ(layout.padding.left, 120);
    EXPECT_EQ(text.fontSize(), 28);
    EXPECT_TRUE(SameColor(text.color(), "#f7e366"));
    EXPECT_FALSE(image.gameObject().activeSelf());

    engine::Sprite sprite;
    sprite.name = "buff_exp";
    sprite.size = {100, 50};
    // Runs on the same widget on purpose: the call above switched the icon off, and this style has
    // to switch it on again.
    buff.SetSemiDetailStyle(&sprite, "+5%", false, 20);
    EXPECT_TRUE(image.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(image.rectTransform().sizeDelta.x, 70);
    EXPECT_EQ(text.text(), "+5%");
    EXPECT_TRUE(SameColor(text.color(), "#73ffc5"));
}

TEST_F(SmallWidgetsTest, VipBadgeHidesForGradeZeroAndSizesItsImage) {
    struct Case { int grade; bool shown; };
    for (const Case& c : {Case{0, false}, Case{3, true}}) {
        SCOPED_TRACE(c.grade);
        auto info = std::make_shared<Player::PlayerEmpire::Info>();
        info->vip = c.grade;
        // The badge takes its grade from the player singleton, so the info goes in before the
        // badge is created. It also stays there after the test case, which is why each case sets
        // its own.
        Player::PlayerEmpire::Instance()->UpdateInfo(info, true);
        auto& badge = Panel("vip");
        auto& image = Panel("image", {}, {}, &badge).AddComponent<engine::Image>();
        engine::Sprite sprite;
        sprite.name = "vip";
        sprite.size = {80, 40};
        image.SetSprite(sprite);
        auto& level = Panel("level", {}, {}, &badge).AddComponent<engine::Text>();
        auto& caption = Panel("caption", {}, {}, &badge).AddComponent<engine::Text>();
        auto& outline = caption.gameObject().AddComponent<UIOutline>();
        // At 50 percent the 80 wide sprite gives an image 40 wide.
        badge.AddComponent<Vip>(Vip::Parts{&level, &caption, nullptr, &image, nullptr},
                                Vip::Settings{.vipSizePercent = 50, .onText = true, .textYellowOutLine = false});
        world.Step();
        EXPECT_EQ(badge.activeSelf(), c.shown);
        // activeSelf reports the caption's own flag, so it stays true under a hidden badge. The
        // caption's colour and outline are checked for grade 0 as well, since the styling does not
        // depend on the badge being shown.
        EXPECT_TRUE(caption.gameObject().activeSelf());
        EXPECT_FALSE(outline.enabled());
        EXPECT_NEAR(caption.color().r, 31 / 255.0f, 1e-4);
        if (c.shown) {
            EXPECT_EQ(level.text(), "3");
            EXPECT_FLOAT_EQ(image.rectTransform().sizeDelta.x, 40);
        }
        // Removes the badge so that the next case does not run beside it.
        engine::DestroyImmediate(&badge);
    }
}

TEST_F(SmallWidgetsTest, HelpLinkOpensItsAddressOrLogs) {
    auto urls = std::make_shared<engine::platform::RecordingUrlOpener>();
    engine::platform::Platform::SetUrls(urls);
    auto& go = Panel("help");
    go.AddComponent<engine::Image>();
    auto& button = go.AddComponent<engine::Button>();
    auto& help = go.AddComponent<helpWiki>("https://help.example.org/fleet");
    world.Step();
    engine::testing::Click(button);
    EXPECT_EQ(urls->LastArgs("Open"), std::vector<std::string>{"https://help.example.org/fleet"});

    engine::LogCapture capture;
    // The address is read at the time of the click, so clearing it now affects a widget that is
    // already set up. The opener's count has to stay at 1.
    help.Url.clear();
    engine::testing::Click(button);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warn, "Empty Url"));
    EXPECT_EQ(urls->CountOf("Open"), 1u);
}

TEST_F(SmallWidgetsTest, WithdrawalViewFillsTitleAndLines) {
    auto& go = Panel("withdrawal");
    auto& titleText = Panel("title", {}, {}, &go).AddComponent<engine::Text>();
    std::vector<engine::Text*> lines;
    // Sixteen labels and fifteen body strings are both more than the view fills, so the empty
    // lines[14] below comes from the view's own limit and not from a lack of input.
    for (int i = 0; i < 16; ++i) lines.push_back(&Panel("line", {}, {}, &go).AddComponent<engine::Text>());
    auto& view = go.AddComponent<WithdrawalPopupWindowView>(&titleText, lines);
    std::vector<std::string> strings{"Title"};
    for (int i = 1; i <= 15; ++i) strings.push_back("line " + std::to_string(i));
    view.SetText(strings);
    EXPECT_EQ(titleText.text(), "Title");
    EXPECT_EQ(lines[0]->text(), "line 1");
    EXPECT_EQ(lines[13]->text(), "line 14");
    EXPECT_EQ(lines[14]->text(), "");  // only fourteen lines take the text
    view.InitText({"a", "b"});
    EXPECT_EQ(lines[0]->text(), "a");
    EXPECT_EQ(lines[1]->text(), "b");
    EXPECT_EQ(lines[2]->text(), "line 3");
}
