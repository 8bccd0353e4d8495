/*
 * Tests the colour and text rules against tables of known answers, then runs the whole look check
 * over one screen assembled in memory. The rule tests call free functions and need no world. The
 * screen test builds its objects through `Label`, steps the world, lets the checker look once and
 * sorts the findings by object name through `For`. The checker is created before the first object,
 * and the code is compiled only with NORVIK_WALK_LOOK defined.
 */
#ifdef NORVIK_WALK_LOOK
// The look check itself: its colour arithmetic, its reading of shown texts, and a small screen with one
// fault of each kind it finds, beside a label that has none.
#include "walk/LookAudit.h"

#include "engine/ui/UiFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

// Each pair is measured in both orders, so the function has to put the lighter colour on top by
// itself. Black and white give (1 + 0.05) / (0 + 0.05) = 21; a 0.5 channel linearises to about
// 0.214, and 1.05 / 0.264 gives 3.98.
TEST(LookAuditRules, ContrastFollowsRelativeLuminance) {
    struct Case {
        engine::Color a, b;
        float ratio;
    } cases[] = {
        {{0, 0, 0, 1}, {1, 1, 1, 1}, 21.0f},
        {{1, 1, 1, 1}, {1, 1, 1, 1}, 1.0f},
        {{0.5f, 0.5f, 0.5f, 1}, {1, 1, 1, 1}, 3.98f},  // mid grey on white fails 4.5:1
        {{49 / 255.0f, 49 / 255.0f, 49 / 255.0f, 1}, {0.91f, 0.93f, 0.95f, 1}, 11.06f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ratio);
        EXPECT_NEAR(walk::ContrastRatio(c.a, c.b), c.ratio, 0.05f);
        EXPECT_NEAR(walk::ContrastRatio(c.b, c.a), c.ratio, 0.05f);
    }
}

// Both predicates are asked of each text. `3/5` and `12,000` are the near misses: a slash or
// digits alone don't make a picture name.
TEST(LookAuditRules, TellsMarkupAndPictureNamesFromWords) {
    struct Case {
        const char* text;
        bool markup, asset;
    } cases[] = {
        {"120(<color=green>+60</color>)", true, false},
        {"<size=30>big", true, false},
        {"icon_item_06", false, true},
        {"img/img_chapter_01", false, true},
        {"#851", false, true},
        {"OK", false, false},
        {"Level 12", false, false},
        {"12,000", false, false},
        {"#1", false, true},
        {"3/5", false, false},
        {"전투 시작", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(walk::ShowsMarkup(c.text), c.markup);
        EXPECT_EQ(walk::LooksLikeAssetName(c.text), c.asset);
    }
}

struct LookAuditScreen : uitest::UiFixture {
    // Returns the component, so a caller can spoil one property of an otherwise good label.
    engine::Text& Label(const std::string& name, engine::GameObject* parent, engine::Rect r, const std::string& text, int size,
                        engine::Color color = {0.1f, 0.1f, 0.1f, 1}) {
        auto& t = Box(name, parent, r).AddComponent<engine::Text>();
        t.SetText(text);
        t.SetFontSize(size);
        t.SetColor(color);
        t.SetAlignment(engine::TextAnchorKind::MiddleCenter);
        return t;
    }
    // Matches the end of the path without asking for a slash before it, so no object name in the
    // test may end in another one's. The size test keeps the subtraction from wrapping.
    std::vector<walk::LookFinding> For(const std::vector<walk::LookFinding>& all, const std::string& name) {
        std::vector<walk::LookFinding> out;
        for (const auto& f : all)
            if (f.path.size() >= name.size() && f.path.compare(f.path.size() - name.size(), name.size(), name) == 0) out.push_back(f);
        return out;
    }
};

TEST_F(LookAuditScreen, FindsEachFaultOnItsObjectAndNothingOnAGoodLabel) {
    walk::LookAudit look(world);
    ASSERT_TRUE(look.Error().empty()) << look.Error();
    auto& panel = ImageBox("WhitePanel", nullptr, {0, 1000, 1000, 600});  // a sprite-less image left white
    auto& dark = ImageBox("DarkPanel", nullptr, {0, 0, 1000, 900});
    dark.GetComponent<engine::Image>()->SetColor({0.13f, 0.16f, 0.2f, 1});
    Label("Good", &dark, {20, 700, 600, 60}, "Fleet", 26, {0.95f, 0.96f, 0.97f, 1});
    Label("Faint", &panel, {20, 20, 600, 60}, "Faint", 30, {0.8f, 0.8f, 0.8f, 1});
    Label("Tiny", &dark, {20, 600, 600, 60}, "Tiny", 14, {0.95f, 0.96f, 0.97f, 1});
    Label("Tagged", &dark, {20, 500, 600, 60}, "1<color=green>+6", 26, {0.95f, 0.96f, 0.97f, 1}).SetSupportRichText(false);
    Label("Named", &dark, {20, 400, 600, 60}, "icon_item_06", 26, {0.95f, 0.96f, 0.97f, 1});
    Label("Spill", &dark, {300, 300, 60, 60}, "A caption far too long", 26, {0.95f, 0.96f, 0.97f, 1})
        .SetHorizontalOverflow(engine::HorizontalWrapKind::Overflow);
    Label("Under", &dark, {650, 700, 300, 60}, "First", 26, {0.95f, 0.96f, 0.97f, 1});
    // Covers y 690 to 750 against 700 to 760 of `Under`, 50 units in common. The finding belongs
    // to the later label, so `Under` expects none.
    Label("Over", &dark, {650, 690, 300, 60}, "Second", 26, {0.95f, 0.96f, 0.97f, 1});
    auto& button = MakeButton("Button", &dark, {650, 100, 300, 120});
    button.GetComponent<engine::Image>()->SetColor({0.78f, 0.84f, 0.9f, 1});
    auto& caption = Label("Caption", &button.gameObject(), {0, 0, 300, 120}, "OK", 28);
    // Moves the caption out of the button's middle, its one fault.
    caption.SetAlignment(engine::TextAnchorKind::UpperLeft);
    world.Step(2);

    const auto all = look.Check();
    struct Case {
        const char* object;
        const char* problem;  // the start of the one finding expected; empty: none
    } cases[] = {
        {"Good", ""},
        {"WhitePanel", "image without a picture drawn as a white box"},
        {"Faint", "text #CCCCCC on #FFFFFF: contrast"},
        {"Tiny", "text set at 14 px"},
        {"Tagged", "shows markup"},
        {"Named", "shows a picture's name"},
        {"Spill", "text"},
        {"Under", ""},
        {"Over", "overlaps the label Canvas/DarkPanel/Under"},
        {"Caption", "caption stands"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.object);
        const auto found = For(all, c.object);
        if (!*c.problem) {
            EXPECT_TRUE(found.empty()) << found.front().problem;
            continue;
        }
        // Asserted before element 0 is read; a second finding on the same object fails too.
        ASSERT_EQ(found.size(), 1u) << (found.empty() ? "nothing" : found.back().problem);
        EXPECT_EQ(found[0].problem.rfind(c.problem, 0), 0u) << found[0].problem;
    }
    // The table pins just `text` for this object, which other problems also begin with, so the
    // wording is checked here.
    EXPECT_NE(For(all, "Spill")[0].problem.find("runs out of its rectangle"), std::string::npos);
}

} // namespace
#endif // NORVIK_WALK_LOOK
