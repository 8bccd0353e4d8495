/*
 * Tests text measurement against real fonts opened through SDL_ttf: line breaking, the sizes
 * labels report, and how text is divided between a Latin and a Hangul face. Most tests share a
 * fixture that opens one font cache per test; they lay text out and compare the result with widths
 * and heights read from the same cache, so no pixel size is hard-coded. The script-splitting test
 * works on strings alone and needs no font.
 */
#include "engine/window/TtfTextMeasurer.h"

#include "engine/window/FontLocator.h"

#include "engine/core/World.h"
#include "engine/core/Scene.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Text.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;
using namespace engine::window;

namespace {

struct TtfTextMeasurerTest : ::testing::Test {
    void SetUp() override {
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
        file = FindUiFontFile();
        ASSERT_FALSE(file.empty()) << "no font with Hangul and Latin (fonts-nanum or fonts-noto-cjk)";
        fonts = std::make_shared<FontCache>(file, FindUiFontFile(true));
    }
    // The cache goes before TTF_Quit because fonts must be closed while the library is still
    // initialised. Anything else in a test that holds fonts has to be gone by then too; locals of
    // the test body are, since they die before TearDown runs.
    void TearDown() override {
        fonts.reset();
        TTF_Quit();
    }
    TextLayoutResult Lay(std::string_view text, float wrap, float size = 30) {
        // Kept in a member because the request holds only a pointer to the runs. Each call
        // replaces the runs of the one before.
        runs = ui::ParseRichText(text);
        TextLayoutRequest r;
        r.runs = &runs;
        r.fontSize = size;
        r.wrapWidth = wrap;
        return LayOutText(*fonts, r);
    }
    // Measures the string as it stands, without parsing markup, so tags passed here count as
    // visible characters.
    float Width(std::string_view text, int size = 30) { return fonts->Width({size, false, false}, text); }

    std::string file;
    std::shared_ptr<FontCache> fonts;
    std::vector<ui::TextRun> runs;
};

TEST_F(TtfTextMeasurerTest, TheFoundFaceHasHangulAndLatin) {
    TTF_Font* font = fonts->Get({30, false, false});
    ASSERT_NE(font, nullptr);
    for (Uint32 c : {0xAC00u, 0xD55Cu, static_cast<Uint32>('A'), static_cast<Uint32>('z')}) {
        SCOPED_TRACE(c);
        EXPECT_TRUE(TTF_GlyphIsProvided32(font, c));
    }
}

TEST_F(TtfTextMeasurerTest, LinesBreakAtNewlinesAndBeforeWordsThatDoNotFit) {
    struct Case {
        const char* name;
        std::string text;
        float wrap;
        size_t lines;
    };
    // Wide enough for either pair of words but not for a third, so four words give two lines
    // whichever pair is wider.
    const float twoWords = std::max(Width("alpha beta"), Width("gamma delta")) + 4;
    // Nine syllables without a space at three per line make the three lines expected below.
    const float threeSyllables = Width("가나다") + 1;
    const Case cases[] = {
        {"one line", "alpha beta gamma", 0, 1},
        {"new lines", "alpha\nbeta\n\ngamma", 0, 4},
        {"wrapped at spaces", "alpha beta gamma delta", twoWords, 2},
        {"a word wider than the line breaks between its characters", "가나다라마바사아자", threeSyllables, 3},
        {"styles on one line", "<b>Gold</b> <color=#ff0000>120</color>", 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto layout = Lay(c.text, c.wrap);
        EXPECT_EQ(layout.lines.size(), c.lines);
        for (const auto& line : layout.lines) {
            // A wrap of 0 means no limit, so there is no width to check against.
            if (c.wrap > 0) {
                EXPECT_LE(line.width, c.wrap + 0.5f);
            }
            // Holds for the blank line between two newlines as well, which counts as one of the
            // four lines in its case.
            EXPECT_GT(line.height, 0);
        }
        // Works for all the cases because each is laid out at the default size of 30, the bold one
        // included.
        EXPECT_NEAR(layout.size.y, c.lines * fonts->LineHeight({30, false, false}), 1.0f);
    }
    // A wrapped line does not start with the space it broke at.
    const auto wrapped = Lay("alpha beta gamma delta", twoWords);
    ASSERT_FALSE(wrapped.lines[1].spans.empty());
    EXPECT_EQ(wrapped.lines[1].spans.front().text.front(), 'g');
}

TEST_F(TtfTextMeasurerTest, LabelsMeasureWhatIsDrawn) {
    engine::testing::TestWorld world;
    TextMeasurer::Install(world, std::make_unique<TtfTextMeasurer>(fonts));
    // The scene needs no content, but its name must be registered before LoadScene asks for it.
    engine::SceneRegistry::Register("MeasureTest", [](engine::Scene&) {});
    auto* scene = world.Scenes().LoadScene("MeasureTest");
    auto& text = scene->CreateUIObject("Label").AddComponent<engine::Text>();
    text.SetFontSize(30);
    text.SetHorizontalOverflow(HorizontalWrapKind::Overflow);
    // Escaped markup shows as typed: the zero-width spaces add nothing.
    text.SetText(ui::EscapeRichText("<b>한글</b> Latin"));
    EXPECT_NEAR(text.preferredWidth(), Width("<b>한글</b> Latin"), 1.0f);
    // A larger run sets the height of its line.
    text.SetText("<size=60>Big</size> small");
    EXPECT_NEAR(text.preferredHeight(), fonts->LineHeight({60, false, false}), 1.0f);
    // Each run is measured at its own size, and the space after the closing tag belongs to the
    // small run.
    EXPECT_NEAR(text.preferredWidth(), Width("Big", 60) + Width(" small"), 1.0f);
}

// Latin runs are cut from the others, so each is set in the face that draws it as its script means it.
TEST(TextScriptRunsTest, LatinRunsAreCutFromTheOtherScripts) {
    struct Case {
        const char* name;
        std::string text;
        // Expected pieces in order, each with whether it counts as Latin. Digits, ASCII
        // punctuation and spaces next to Latin text go with it, so " A " keeps both its spaces.
        std::vector<std::pair<std::string, bool>> runs;
    };
    const std::vector<Case> cases = {
        {"plain ASCII", "C:\\path 12", {{"C:\\path 12", true}}},
        {"Hangul then digits", "레벨10", {{"레벨", false}, {"10", true}}},
        {"Latin with accents and a won sign", "Café ₩500", {{"Café ", true}, {"₩", false}, {"500", true}}},
        {"Latin between Hangul", "한 A 글", {{"한", false}, {" A ", true}, {"글", false}}},
        {"Greek is not Latin", "αβ", {{"αβ", false}}},
        {"nothing", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto runs = SplitLatinRuns(c.text);
        // Stops here on a mismatch, since the loop below indexes both lists by the same i.
        ASSERT_EQ(runs.size(), c.runs.size());
        for (size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].text, c.runs[i].first) << "run " << i;
            EXPECT_EQ(runs[i].latin, c.runs[i].second) << "run " << i;
        }
    }
}

// The window's fonts: Latin spans are set in a Latin face without Hangul, the rest in the Hangul face.
TEST_F(TtfTextMeasurerTest, LatinSpansUseTheLatinFaceAndHangulSpansTheHangulFace) {
    const FontFiles files = FindUiFontFiles();
    ASSERT_FALSE(files.latin.empty()) << "no Latin face (fonts-dejavu-core)";
    // With one file for both, the FileOf checks below could not tell which face was chosen.
    EXPECT_NE(files.latin, files.regular);
    // A separate cache, as the fixture's is built from the Hangul face's files and not from this
    // set.
    FontCache windowFonts(files);
    runs = ui::ParseRichText("Max \\ 최대");
    TextLayoutRequest r;
    r.runs = &runs;
    r.fontSize = 30;
    const auto laid = LayOutText(windowFonts, r);
    ASSERT_EQ(laid.lines.size(), 1u);
    const auto& spans = laid.lines[0].spans;
    ASSERT_EQ(spans.size(), 2u);
    EXPECT_EQ(spans[0].text, "Max \\ ");
    EXPECT_EQ(windowFonts.FileOf(spans[0].font), files.latin);
    EXPECT_EQ(spans[1].text, "최대");
    EXPECT_EQ(windowFonts.FileOf(spans[1].font), files.regular);
    EXPECT_NEAR(spans[1].x, spans[0].width, 0.01f) << "the Hangul span starts where the Latin one ends";
    TTF_Font* latin = windowFonts.Get(spans[0].font);
    ASSERT_NE(latin, nullptr);
    EXPECT_FALSE(TTF_GlyphIsProvided32(latin, 0xAC00));
    EXPECT_TRUE(TTF_GlyphIsProvided32(latin, '\\'));
}

} // namespace
