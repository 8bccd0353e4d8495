/*
 * Checks the colour helper against tables of inputs: parsing colour texts, looking up colours by
 * grade, side or kind, and choosing colours for comparisons and costs. The functions under test
 * take plain values and return colours, so no world or fixture is needed. Expected colours are
 * given as channel values or built with Make, whose parsing the first test covers.
 */
#include "core/HelperColor.h"

#include <gtest/gtest.h>

#include <cstdint>

using Norvik::HelperColor;
using engine::Color;

namespace {
// Compares channel by channel, so a failure names the one that is wrong. The float comparison
// allows the small rounding differences that come from dividing by 255.
void ExpectColor(Color actual, Color expected) {
    EXPECT_FLOAT_EQ(actual.r, expected.r);
    EXPECT_FLOAT_EQ(actual.g, expected.g);
    EXPECT_FLOAT_EQ(actual.b, expected.b);
    EXPECT_FLOAT_EQ(actual.a, expected.a);
}
} // namespace

// A text that cannot be parsed gives white with alpha 1, and the alpha argument is ignored as
// well: the failing rows pass 0.2 and still expect 1.
TEST(HelperColor, HexTextsParseOrGiveOpaqueWhite) {
    struct Case { const char* text; float alpha; Color expected; };
    const Case cases[] = {
        {"#FF0000", 1.0f, {1, 0, 0, 1}},
        {"#ff8000", 0.5f, {1, 128 / 255.0f, 0, 0.5f}},
        {"#1595FF", 1.0f, {0x15 / 255.0f, 0x95 / 255.0f, 1, 1}},
        {"#F00", 0.25f, {1, 0, 0, 0.25f}},
        {"#00FF0080", 1.0f, {0, 1, 0, 1}},  // the alpha argument replaces the text's own
        {"FF0000", 0.2f, {1, 1, 1, 1}},     // no number sign
        {"#GG0000", 0.2f, {1, 1, 1, 1}},
        {"#FF00", 0.2f, {1, 1, 0, 0.2f}},   // #RGBA form
        {"#FF000", 0.2f, {1, 1, 1, 1}},
        {"", 0.2f, {1, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ExpectColor(HelperColor::Make(c.text, c.alpha), c.expected);
    }
    // A whole-number alpha is read on the 0 to 255 scale, so 51 becomes 51 / 255 = 0.2, while the
    // float calls above use 0 to 1.
    ExpectColor(HelperColor::Make("#000000", 51), {0, 0, 0, 0.2f});
    ExpectColor(HelperColor::Make(255, 0, 51, 255), {1, 0, 0.2f, 1});
    ExpectColor(HelperColor::Make(std::uint8_t(0), std::uint8_t(255), std::uint8_t(0), std::uint8_t(0)), {0, 1, 0, 0});
    ExpectColor(HelperColor::Text_Basic(), HelperColor::Make("#F3EAE1", 1.0f));
    ExpectColor(HelperColor::ChapterbyDistance4(), {0, 0, 0, 1});
}

TEST(HelperColor, GradesAndSides) {
    // Grades 0 and 7 both give white here, whereas hero grades start at 0 with a colour of their
    // own.
    EXPECT_EQ(HelperColor::GetGradeStr(0), "#FFFFFF");
    EXPECT_EQ(HelperColor::GetGradeStr(7), "#FFFFFF");
    EXPECT_EQ(HelperColor::GetGradeStr(3), "#3fb310");
    EXPECT_EQ(HelperColor::GetHeroGradeStr(0), "#c7854a");
    EXPECT_EQ(HelperColor::GetHeroGradeStr(5), "#ff3600");
    ExpectColor(HelperColor::GetHeroGrade(1), HelperColor::Make("#abb4cb", 1.0f));

    // Each side has four colours; the first three are opaque and the last is the same colour at
    // alpha 180 / 255, about 0.706.
    auto npc = HelperColor::GetFormation(3);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        ExpectColor(npc[i], HelperColor::Make("#21c121", i == 3 ? 180 / 255.0f : 1.0f));
    }
    EXPECT_NEAR(npc[3].a, 0.7058824f, 1e-6f);
    ExpectColor(HelperColor::GetFormation(1)[2], HelperColor::Make("#ef1111", 1.0f));
    ExpectColor(HelperColor::GetFormation(2)[3], HelperColor::Make("#00aeff", 180 / 255.0f));

    ExpectColor(HelperColor::GetBuffProp(1).second, HelperColor::Make("#790000", 1.0f));
    ExpectColor(HelperColor::GetBuffProp(0).first, Color::White());
    ExpectColor(HelperColor::GetBuffProp(0).second, Color::Black());
    ExpectColor(HelperColor::GetShareBattleOne(2), HelperColor::Make("#4570aa", 1.0f));
    ExpectColor(HelperColor::GetNoticeSelected(7), HelperColor::Make("#534e4e", 1.0f));
    ExpectColor(HelperColor::GetNoticeSelected(12), HelperColor::Make("#996AB5", 1.0f));
}

TEST(HelperColor, ComparisonsAndCosts) {
    ExpectColor(HelperColor::Compare(1), {0, 1, 0, 1});
    ExpectColor(HelperColor::Compare(-1), {1, 0, 0, 1});
    ExpectColor(HelperColor::Compare(0), Color::White());
    // With two arguments the meaning turns round: a first value below the second gives green. With
    // one argument, a negative number gives red.
    ExpectColor(HelperColor::Compare(1, 2), {0, 1, 0, 1});
    ExpectColor(HelperColor::Compare(3, 2), {1, 0, 0, 1});
    ExpectColor(HelperColor::Require(false), {1, 0, 0, 1});
    // The held amount comes first and the need second. MakeCost1 hands back the need beside the
    // colour, MakeCost2 both amounts.
    auto [color, goal] = HelperColor::MakeCost1(5, 10);
    ExpectColor(color, {1, 0, 0, 1});
    EXPECT_EQ(goal, 10);
    auto [color2, cur2, goal2] = HelperColor::MakeCost2(10, 10);
    ExpectColor(color2, Color::White());
    EXPECT_EQ(cur2, 10);
    EXPECT_EQ(goal2, 10);
    ExpectColor(HelperColor::Transparency(), {1, 1, 1, 0});
    ExpectColor(HelperColor::ToAlpha({0.1f, 0.2f, 0.3f, 1}, 0.5f), {0.1f, 0.2f, 0.3f, 0.5f});
}

// Each cost colour at its boundary: red only while the held amount is below the need, so holding
// exactly the need shows the plain colour; the comparisons turn at equality in the same way.
TEST(HelperColor, CostsTurnRedOnlyBelowTheNeed) {
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, white = Color::White();
    struct Case {
        const char* name;
        // 64-bit amounts, since two rows go beyond 32 bits and differ by 1. As floats both would
        // round to 5'000'000'000, and the short row would wrongly come out white.
        std::int64_t held, needed;
        Color expected;
    };
    const Case cases[] = {
        {"one short", 99, 100, red},  {"exactly enough", 100, 100, white}, {"one more", 101, 100, white},
        {"nothing of nothing", 0, 0, white}, {"nothing held", 0, 1, red},   {"beyond 32 bits", 5'000'000'000, 4'999'999'999, white},
        {"short beyond 32 bits", 4'999'999'999, 5'000'000'000, red},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [color1, shown] = HelperColor::MakeCost1(c.held, c.needed);
        ExpectColor(color1, c.expected);
        // The amounts must come back whole: cut to 32 bits, 5'000'000'000 would turn into
        // 705'032'704.
        EXPECT_EQ(shown, c.needed);
        const auto [color2, held, needed] = HelperColor::MakeCost2(c.held, c.needed);
        ExpectColor(color2, c.expected);
        EXPECT_EQ(held, c.held);
        EXPECT_EQ(needed, c.needed);
    }

    struct CompareCase {
        int a, b;
        Color single, pair;   // Compare(a - b) and Compare(a, b)
    };
    // For 4 against 5 the difference is -1, so the single form gives red while the pair form gives
    // green. At 5 against 5 both are white.
    const CompareCase compares[] = {{4, 5, red, green}, {5, 5, white, white}, {6, 5, green, red}};
    for (const auto& c : compares) {
        SCOPED_TRACE(::testing::Message() << c.a << " against " << c.b);
        ExpectColor(HelperColor::Compare(c.a - c.b), c.single);
        ExpectColor(HelperColor::Compare(c.a, c.b), c.pair);
    }
}
