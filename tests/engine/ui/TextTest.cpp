#include "UiFixture.h"

#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasurer.h"

#include <chrono>

using namespace engine;

namespace {

struct TextTest : uitest::UiFixture {
    Text& Label(const std::string& text, int size = 20) {
        auto& t = Box("label", nullptr, {0, 0, 1000, 100}).AddComponent<Text>();
        t.SetFontSize(size);
        t.SetText(text);
        return t;
    }
};

TEST_F(TextTest, PreferredSizeOfRichTextIgnoresTags) {
    struct Case {
        const char* text;
        const char* visible;
        float width, height;
    };
    // Monospace estimate at size 20: 10 per character, 20 per line.
    const Case cases[] = {
        {"Hello", "Hello", 50, 20},
        {"<color=#FF0000>Hello</color>", "Hello", 50, 20},
        {"<b>He</b><i>llo</i>", "Hello", 50, 20},
        {"<color=#00FF0080><b>Hi</b></color> there", "Hi there", 80, 20},
        {"<size=40>AB</size>cd", "ABcd", 60, 40},
        {"two\nlines", "two\nlines", 50, 40},
        {"<colour=#FF0000>x", "<colour=#FF0000>x", 170, 20},  // not a tag of ours: shown as is
        {"a < b > c", "a < b > c", 90, 20},
        {"ü€", "ü€", 20, 20},  // characters, not bytes
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto& t = Label(c.text);
        EXPECT_EQ(t.visibleText(), c.visible);
        EXPECT_FLOAT_EQ(t.preferredWidth(), c.width);
        EXPECT_FLOAT_EQ(t.preferredHeight(), c.height);
        DestroyImmediate(&t.gameObject());
    }
}

TEST_F(TextTest, RichTextOffShowsTagsAndWrappingUsesTheRectWidth) {
    auto& t = Label("<b>bold</b>");
    t.SetSupportRichText(false);
    EXPECT_EQ(t.visibleText(), "<b>bold</b>");
    EXPECT_FLOAT_EQ(t.preferredWidth(), 110);

    t.SetSupportRichText(true);
    t.SetText("aaaa bbbb cccc");
    t.rectTransform().sizeDelta.x = 100;  // ten characters a line
    EXPECT_FLOAT_EQ(t.preferredHeight(), 40);
    t.SetHorizontalOverflow(HorizontalWrapKind::Overflow);
    EXPECT_FLOAT_EQ(t.preferredHeight(), 20);
}

TEST_F(TextTest, ParsedRunsCarryColourSizeAndStyle) {
    auto runs = ui::ParseRichText("a<color=#FF000080>b<size=30><b>c</b></size></color>d");
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_FALSE(runs[0].hasColor);
    EXPECT_TRUE(runs[1].hasColor);
    EXPECT_FLOAT_EQ(runs[1].color.r, 1);
    EXPECT_NEAR(runs[1].color.a, 128.0f / 255, 1e-6);
    EXPECT_EQ(runs[2].text, "c");
    EXPECT_TRUE(runs[2].bold);
    EXPECT_EQ(runs[2].size, 30);
    EXPECT_EQ(runs[3].text, "d");
    EXPECT_FALSE(runs[3].hasColor);
    EXPECT_FALSE(runs[3].bold);

    Color c;
    EXPECT_FALSE(ui::ParseHtmlColor("#12345", c));
    EXPECT_FALSE(ui::ParseHtmlColor("#GG0000", c));
    EXPECT_TRUE(ui::ParseHtmlColor("#313131", c));
    EXPECT_NEAR(c.r, 0x31 / 255.0f, 1e-6);
}

TEST_F(TextTest, SizeTagsAreClampedToTheMaximum) {
    struct Case {
        const char* text;
        int size;
    };
    const Case cases[] = {{"<size=30>x</size>", 30},
                          {"<size=512>x</size>", ui::kMaxRichTextSize},
                          {"<size=100000>x</size>", ui::kMaxRichTextSize},
                          {"<size=99999999999999999999>x</size>", ui::kMaxRichTextSize}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto runs = ui::ParseRichText(c.text);
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_EQ(runs[0].text, "x");
        EXPECT_EQ(runs[0].size, c.size);
    }
    EXPECT_EQ(ui::StripRichText("<size=0>x</size><size=-3>y"), "<size=0>x<size=-3>y");
}

TEST_F(TextTest, LongTextFullOfOpeningMarksParsesInLinearTime) {
    const std::string plain(400000, '<');
    const std::string escaped = ui::EscapeRichText(plain);
    const std::string tail = plain + "<b>x</b>";   // one tag far behind every '<'
    for (const std::string* text : {&plain, &escaped, &tail}) {
        const auto started = std::chrono::steady_clock::now();
        const std::string shown = ui::StripRichText(*text);
        const auto took = std::chrono::steady_clock::now() - started;
        EXPECT_LT(took, std::chrono::milliseconds(500)) << "searching ahead at every '<' is quadratic";
        EXPECT_EQ(shown.size(), text == &tail ? plain.size() + 1 : text->size());
    }
}

TEST_F(TextTest, EscapedOutsideTextCannotApplyTags) {
    const std::string attacks[] = {
        "<color=#FF0000>admin</color>",
        "<size=200>HUGE</size>",
        "<b>loud</b> and <i>slanted</i>",
        "</color></size></b>closing the game's own tags",
    };
    for (const auto& raw : attacks) {
        SCOPED_TRACE(raw);
        std::string escaped = ui::EscapeRichText(raw);
        // Inside the game's own markup, the player's text stays literal and unstyled.
        auto runs = ui::ParseRichText("<color=#00FF00>" + escaped + "</color>");
        std::string shown;
        for (auto& r : runs) {
            shown += r.text;
            EXPECT_EQ(r.size, 0);
            EXPECT_FALSE(r.bold);
            EXPECT_FALSE(r.italic);
            EXPECT_TRUE(r.hasColor);
            EXPECT_FLOAT_EQ(r.color.g, 1) << "the game's colour is kept";
        }
        EXPECT_EQ(shown, escaped);
        // It renders like the raw text shown without markup: the inserted marks have no width.
        auto& t = Label(escaped);
        auto& plain = Label(raw);
        plain.SetSupportRichText(false);
        EXPECT_FLOAT_EQ(t.preferredWidth(), plain.preferredWidth());
        EXPECT_EQ(VisibleCharacterCount(t.visibleText()), VisibleCharacterCount(raw));
        DestroyImmediate(&t.gameObject());
        DestroyImmediate(&plain.gameObject());
    }
    EXPECT_EQ(ui::EscapeRichText("no tags, 3 > 2"), "no tags, 3 > 2");
}

struct FixedMeasurer final : TextMeasurer {
    Vector2 Measure(const TextMeasureRequest&) const override { return {7, 9}; }
};

TEST_F(TextTest, InstalledMeasurerIsUsed) {
    TextMeasurer::Install(world, std::make_unique<FixedMeasurer>());
    auto& t = Label("anything");
    EXPECT_FLOAT_EQ(t.preferredWidth(), 7);
    EXPECT_FLOAT_EQ(t.preferredHeight(), 9);
}

} // namespace
