#pragma once
// Colours of the game: from components or from "#RRGGBB" texts (an unparsable text gives opaque white),
// the grade, formation, buff and notice colours, and the named text colours.
#include "engine/core/Math.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

namespace Norvik {

class HelperColor {
public:
    using Color = engine::Color;

    static Color Make(int r, int g, int b, int a);
    static Color Make(float r, float g, float b, float a) { return {r, g, b, a}; }
    static Color Make(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);
    // The colour of an HTML colour text with its alpha replaced; opaque white (alpha not applied) when
    // the text does not parse.
    static Color Make(std::string_view hexColor, float alpha);
    static Color Make(std::string_view hexColor, int alpha) { return Make(hexColor, static_cast<float>(alpha) / 255.0f); }
    // "#RGB", "#RGBA", "#RRGGBB" and "#RRGGBBAA"; false for anything else.
    static bool TryParseHtmlString(std::string_view text, Color& out);

    static Color ToAlpha(Color color, float alpha) { return {color.r, color.g, color.b, alpha}; }
    static Color Transparency() { return {1, 1, 1, 0}; }
    static Color Require(bool value) { return value ? Color(0, 1, 0, 1) : Color(1, 0, 0, 1); }
    static Color Compare(int value);
    static Color Compare(int a, int b);
    static std::pair<Color, std::int64_t> MakeCost1(std::int64_t cur, std::int64_t goal);
    static std::tuple<Color, std::int64_t, std::int64_t> MakeCost2(std::int64_t cur, std::int64_t goal);

    static std::string GetGradeStr(int grade);
    static Color GetGrade(int grade) { return Make(GetGradeStr(grade), 1.0f); }
    static std::string GetHeroGradeStr(int grade) { return GetGradeStr(grade + 1); }
    static Color GetHeroGrade(int grade) { return GetGrade(grade + 1); }
    // The four formation marker colours of a side (`EmpireSideKind`: Arvon 1, Tessal 2, other).
    static std::array<Color, 4> GetFormation(int empireSideKind);
    // (tint, black point) of a battle effect (`WarBattleBuffProperty`: Buff 1, Debuff 2, other).
    static std::pair<Color, Color> GetBuffProp(int buffProp);
    static Color GetShareBattleOne(int empireSideKind);
    // A selected notice's colour by `NoticeCategoryKind`.
    static Color GetNoticeSelected(int category);

    static Color Text_Basic() { return Make("#F3EAE1", 1.0f); }
    static Color Text_TopLevel() { return Make("#1595FF", 1.0f); }
    static Color Text_Brown() { return Make("#532E1C", 1.0f); }
    static Color Text_Damege() { return Make("#DF2420", 1.0f); }
    static Color ChapterbyOriginal() { return Make("#FFFFFF", 1.0f); }
    static Color ChapterbyDistance1() { return Make("#C8C8C8", 1.0f); }
    static Color ChapterbyDistance2() { return Make("#969696", 1.0f); }
    static Color ChapterbyDistance3() { return Make("#555555", 1.0f); }
    static Color ChapterbyDistance4() { return Make("#000000", 1.0f); }
    static Color DifficultyByGreen() { return Make("#00FF65", 1.0f); }
    static Color DifficultyByOrange() { return Make("#FFDD00", 1.0f); }
    static Color DifficultyByRed() { return Make("#FF3700", 1.0f); }
    static Color GetNoticeNormal() { return Make("#B7B7CA", 1.0f); }
};

} // namespace Norvik
