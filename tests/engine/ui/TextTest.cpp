/*
 * Checks text from markup to measured size: the parser that splits rich text into styled runs, the
 * stripping and escaping built on the same rules, and the label that measures the visible result.
 * Sizes rest on a simple estimate, where a character is half the font size wide and a line as high
 * as the font size, until a test installs its own measurer. Markup that is not understood stays
 * visible as plain text, and many of the tables pair accepted tags with near misses to fix that
 * border.
 */
#include "UiFixture.h"

#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasurer.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>

using namespace engine;

namespace {

struct TextTest : uitest::UiFixture {
    // The box is 1000 wide, room for 100 characters at the default size 20, so none of the short
    // texts wrap by accident. Each call makes a new object in the scene, which loops destroy again
    // after use.
    Text& Label(const std::string& text, int size = 20) {
        auto& t = Box("label", nullptr, {0, 0, 1000, 100}).AddComponent<Text>();
        t.SetFontSize(size);
        t.SetText(text);
        return t;
    }
};

TEST_F(TextTest, PreferredSizeOfRichTextIgnoresTags) {
    // Width is that of the longest line and height the sum of the lines. In the mixed case two
    // characters at size 40 and two at size 20 give 2 * 20 + 2 * 10 = 60, and the largest size
    // sets the line height of 40.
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
    // With markup off the tags count as well: eleven characters at 10 each.
    EXPECT_FLOAT_EQ(t.preferredWidth(), 110);

    t.SetSupportRichText(true);
    t.SetText("aaaa bbbb cccc");
    t.rectTransform().sizeDelta.x = 100;  // ten characters a line
    // Wrapping breaks at a space: "aaaa bbbb" has nine characters and fits, "cccc" goes to a
    // second line, which makes 2 * 20.
    EXPECT_FLOAT_EQ(t.preferredHeight(), 40);
    t.SetHorizontalOverflow(HorizontalWrapKind::Overflow);
    EXPECT_FLOAT_EQ(t.preferredHeight(), 20);
}

TEST_F(TextTest, ParsedRunsCarryColourSizeAndStyle) {
    // A new run starts wherever the style changes, and a closing tag brings back the style from
    // before its opening tag. The "c" therefore carries colour, size and bold together, and the
    // "d" none of them.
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
    // Five digits are neither a six digit colour nor an eight digit one with alpha, and G is not a
    // hex digit, so both must be refused.
    EXPECT_FALSE(ui::ParseHtmlColor("#12345", c));
    EXPECT_FALSE(ui::ParseHtmlColor("#GG0000", c));
    EXPECT_TRUE(ui::ParseHtmlColor("#313131", c));
    EXPECT_NEAR(c.r, 0x31 / 255.0f, 1e-6);
}

TEST_F(TextTest, ColourTagsTakeNamesAndQuotedValues) {
    struct Case {
        const char* text;
        bool coloured;          // false: the tag is shown as text
        // Packed as red, green, blue, alpha from the highest byte down; not read when the tag is
        // refused.
        std::uint32_t rgba;
    };
    const Case cases[] = {
        {"<color=green>x</color>", true, 0x008000ff},
        {"<color=red>x</color>", true, 0xff0000ff},
        {"<color=grey>x</color>", true, 0x808080ff},
        {"<color=lime>x</color>", true, 0x00ff00ff},
        {"<color=orange>x</color>", true, 0xffa500ff},
        {"<color=brown>x</color>", true, 0xa52a2aff},
        {"<color=lightblue>x</color>", true, 0xadd8e6ff},
        {"<color=darkblue>x</color>", true, 0x0000a0ff},
        {"<color=aqua>x</color>", true, 0x00ffffff},
        {"<color=cyan>x</color>", true, 0x00ffffff},
        {"<color=fuchsia>x</color>", true, 0xff00ffff},
        {"<color=magenta>x</color>", true, 0xff00ffff},
        {"<color=maroon>x</color>", true, 0x800000ff},
        {"<color=navy>x</color>", true, 0x000080ff},
        {"<color=olive>x</color>", true, 0x808000ff},
        {"<color=purple>x</color>", true, 0x800080ff},
        {"<color=silver>x</color>", true, 0xc0c0c0ff},
        {"<color=teal>x</color>", true, 0x008080ff},
        {"<color=white>x</color>", true, 0xffffffff},
        {"<color=black>x</color>", true, 0x000000ff},
        {"<color=blue>x</color>", true, 0x0000ffff},
        {"<color=yellow>x</color>", true, 0xffff00ff},
        {"<color=\"green\">x</color>", true, 0x008000ff},
        {"<color='red'>x</color>", true, 0xff0000ff},
        {"<color=\"#FF2800\">x</color>", true, 0xff2800ff},
        {"<color=#808080ff>x</color>", true, 0x808080ff},
        {"<color=gray>x</color>", false, 0},       // not one of the names
        {"<color=greenish>x</color>", false, 0},
        {"<color=\"green>x</color>", false, 0},   // an unclosed quote
        {"<color=>x</color>", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto runs = ui::ParseRichText(c.text);
        // Refused tags end here, because the checks below expect exactly one run that has a
        // colour.
        if (!c.coloured) {
            // The opening tag stays text; the lone closing tag is markup that changes nothing.
            EXPECT_EQ(ui::StripRichText(c.text), std::string(c.text).substr(0, std::string(c.text).find("</")));
            for (const auto& r : runs) EXPECT_FALSE(r.hasColor);
            continue;
        }
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_EQ(runs[0].text, "x");
        ASSERT_TRUE(runs[0].hasColor);
        const Color& got = runs[0].color;
        // Each channel is shifted down to the lowest byte and scaled to 0..1: green's 0x008000ff
        // gives 0x80 / 255, about 0.502.
        EXPECT_NEAR(got.r, ((c.rgba >> 24) & 0xFF) / 255.0f, 1e-6);
        EXPECT_NEAR(got.g, ((c.rgba >> 16) & 0xFF) / 255.0f, 1e-6);
        EXPECT_NEAR(got.b, ((c.rgba >> 8) & 0xFF) / 255.0f, 1e-6);
        EXPECT_NEAR(got.a, (c.rgba & 0xFF) / 255.0f, 1e-6);
    }
    // Named and numbered colours nest with the other tags, as the stat rows write them.
    const auto runs = ui::ParseRichText("120(<color=green>+<b>60</b></color>) <size=30><color=red>-5</color></size>");
    EXPECT_EQ(ui::StripRichText("120(<color=green>+<b>60</b></color>) <size=30><color=red>-5</color></size>"), "120(+60) -5");
    // The runs are "120(", "+", "60", ") " and "-5". Bold splits the green part in two, and the
    // colour ends before the bracket.
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_FALSE(runs[0].hasColor);
    EXPECT_TRUE(runs[1].hasColor);
    EXPECT_TRUE(runs[2].hasColor && runs[2].bold);
    EXPECT_NEAR(runs[2].color.g, 0x80 / 255.0f, 1e-6);
    EXPECT_FALSE(runs[3].hasColor);  // ") "
    EXPECT_EQ(runs[4].text, "-5");
    EXPECT_EQ(runs[4].size, 30);
    EXPECT_NEAR(runs[4].color.r, 1, 1e-6);
}

TEST_F(TextTest, SizeTagsAreClampedToTheMaximum) {
    struct Case {
        const char* text;
        int size;
    };
    // A size of 512 must already come out as the maximum. The last number does not fit into 64
    // bits, so it also shows that the digits are read without wrapping round to a small or
    // negative size.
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
    // Zero and negative sizes are not clamped up but refused, so their opening tags stay as text,
    // while the lone closing tag disappears.
    EXPECT_EQ(ui::StripRichText("<size=0>x</size><size=-3>y"), "<size=0>x<size=-3>y");
}

TEST_F(TextTest, LongTextFullOfOpeningMarksParsesInLinearTime) {
    // Ten times the text may take at most forty times as long (searching ahead at every '<' would take a
    // hundred times; a large text's fresh pages and missed caches cost a linear parse up to a few times more
    // per mark). Sizes are compared within one run, so a slow machine or a sanitizer slows both; the
    // quickest of a few tries of each, taken in turn, leaves out a pause that hits one of them.
    enum class Form { Plain, Escaped, TagFarBehind };
    auto make = [](Form form, size_t n) {
        // Each '<' could open a tag, so a parser that looks ahead from every one would walk the
        // rest of the text n times. The third form puts a real tag at the very end, where such a
        // search would find something.
        const std::string plain(n, '<');
        if (form == Form::Escaped) return ui::EscapeRichText(plain);
        if (form == Form::TagFarBehind) return plain + "<b>x</b>";
        return plain;
    };
    for (Form form : {Form::Plain, Form::Escaped, Form::TagFarBehind}) {
        SCOPED_TRACE(static_cast<int>(form));
        const std::string small = make(form, 20000), large = make(form, 200000);
        std::array<std::chrono::steady_clock::duration, 2> times;
        // Starts at the largest duration, so that the first measured time always replaces it.
        times.fill(std::chrono::steady_clock::duration::max());
        for (int attempt = 0; attempt < 7; ++attempt) {
            // Small and large take turns within each attempt, so a slow spell is likely to hit
            // both and not just one.
            for (size_t i = 0; i < 2; ++i) {
                const std::string& text = i == 0 ? small : large;
                const auto started = std::chrono::steady_clock::now();
                const std::string shown = ui::StripRichText(text);
                times[i] = std::min(times[i], std::chrono::steady_clock::now() - started);
                // Only the real tag pair goes away, 3 characters for the opening tag and 4 for the
                // closing one. Escaped text keeps its inserted marks and so its full length.
                EXPECT_EQ(shown.size(), form == Form::TagFarBehind ? text.size() - 7 : text.size());
            }
        }
        // A floor for the small text, so a clock step near zero does not decide.
        const auto floor = std::max<std::chrono::steady_clock::duration>(times[0], std::chrono::microseconds(50));
        // With the floor of 50 microseconds the large text always has at least 40 * 50
        // microseconds = 2 ms.
        EXPECT_LT(times[1], 40 * floor) << "10x the text took " << std::chrono::duration<double, std::milli>(times[1]).count()
                                        << " ms against " << std::chrono::duration<double, std::milli>(times[0]).count() << " ms";
    }
}

TEST_F(TextTest, EscapedOutsideTextCannotApplyTags) {
    // The last text consists of closing tags, which could end the surrounding colour early if they
    // were taken as markup.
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
        // Collects the text of all runs, as the parser may split it; what matters is that each
        // piece has only the outer colour.
        std::string shown;
        for (auto& r : runs) {
            shown += r.text;
            // Size 0 means that no size tag applies to the run.
            EXPECT_EQ(r.size, 0);
            EXPECT_FALSE(r.bold);
            EXPECT_FALSE(r.italic);
            EXPECT_TRUE(r.hasColor);
            EXPECT_FLOAT_EQ(r.color.g, 1) << "the game's colour is kept";
        }
        // The marks added by escaping stay in the parsed text, so the comparison is with the
        // escaped string and not the raw one.
        EXPECT_EQ(shown, escaped);
        // It renders like the raw text shown without markup: the inserted marks have no width.
        auto& t = Label(escaped);
        auto& plain = Label(raw);
        plain.SetSupportRichText(false);
        EXPECT_FLOAT_EQ(t.preferredWidth(), plain.preferredWidth());
        // Counted in visible characters, because the escaped text is longer in bytes.
        EXPECT_EQ(VisibleCharacterCount(t.visibleText()), VisibleCharacterCount(raw));
        DestroyImmediate(&t.gameObject());
        DestroyImmediate(&plain.gameObject());
    }
    // A text without '<' comes back unchanged; a lone '>' needs no escaping.
    EXPECT_EQ(ui::EscapeRichText("no tags, 3 > 2"), "no tags, 3 > 2");
}

// Answers the same size whatever it is asked, which makes its use easy to recognise.
struct FixedMeasurer final : TextMeasurer {
    Vector2 Measure(const TextMeasureRequest&) const override { return {7, 9}; }
};

TEST_F(TextTest, InstalledMeasurerIsUsed) {
    // Installed for the whole world before the label is made. The built-in estimate would give
    // "anything" 8 * 10 = 80 by 20, so 7 by 9 can only come from this measurer.
    TextMeasurer::Install(world, std::make_unique<FixedMeasurer>());
    auto& t = Label("anything");
    EXPECT_FLOAT_EQ(t.preferredWidth(), 7);
    EXPECT_FLOAT_EQ(t.preferredHeight(), 9);
}

} // namespace
