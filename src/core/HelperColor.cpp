/*
 * Colour texts pass through TryParseHtmlString, and component values are divided by 255 into
 * floats. The lookup functions map plain integer codes to fixed colours, each with a default for
 * unlisted codes, so an unknown code still yields a colour.
 */
#include "core/HelperColor.h"

namespace Norvik {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kRed{1, 0, 0, 1};
constexpr engine::Color kGreen{0, 1, 0, 1};
} // namespace

HelperColor::Color HelperColor::Make(int r, int g, int b, int a) {
    // Components are not clamped: a value outside 0 to 255 gives a float outside 0 to 1.
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
            static_cast<float>(a) / 255.0f};
}

HelperColor::Color HelperColor::Make(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    // The casts select the int overload; without them this function would call itself forever.
    return Make(static_cast<int>(r), static_cast<int>(g), static_cast<int>(b), static_cast<int>(a));
}

bool HelperColor::TryParseHtmlString(std::string_view text, Color& out) {
    if (text.size() < 2 || text.front() != '#') return false;
    std::string_view hex = text.substr(1);
    int v[8];
    // Stops at 8 digits to stay inside v. Longer texts are then refused by the length switch.
    for (size_t i = 0; i < hex.size() && i < 8; ++i) {
        v[i] = HexDigit(hex[i]);
        if (v[i] < 0) return false;
    }
    // Alpha starts at 255, so the forms without an alpha part come out opaque.
    int c[4] = {255, 255, 255, 255};
    switch (hex.size()) {
    case 3:
    case 4:
        // Multiplying by 17 doubles the digit: "#f80" gives 255, 136, 0, the same as "#ff8800".
        for (size_t i = 0; i < hex.size(); ++i) c[i] = v[i] * 17;
        break;
    case 6:
    case 8:
        // Two digits form one component: "c7" is 12 * 16 + 7 = 199.
        for (size_t i = 0; i < hex.size() / 2; ++i) c[i] = v[2 * i] * 16 + v[2 * i + 1];
        break;
    default:
        return false;
    }
    // Written only after the whole text has passed, so a failed parse leaves the caller's colour
    // as it was.
    out = Make(c[0], c[1], c[2], c[3]);
    return true;
}

HelperColor::Color HelperColor::Make(std::string_view hexColor, float alpha) {
    Color color;
    if (!TryParseHtmlString(hexColor, color)) return kWhite;
    color.a = alpha;
    return color;
}

HelperColor::Color HelperColor::Compare(int value) {
    if (value > 0) return kGreen;
    if (value < 0) return kRed;
    return kWhite;
}

HelperColor::Color HelperColor::Compare(int a, int b) {
    // Green means that b is the larger: (3, 5) is green and (5, 3) is red. Comparing directly
    // avoids the overflow that b - a could cause.
    if (a < b) return kGreen;
    if (a > b) return kRed;
    return kWhite;
}

std::pair<HelperColor::Color, std::int64_t> HelperColor::MakeCost1(std::int64_t cur, std::int64_t goal) {
    // Having exactly the goal is enough and stays white.
    return {cur < goal ? kRed : kWhite, goal};
}

std::tuple<HelperColor::Color, std::int64_t, std::int64_t> HelperColor::MakeCost2(std::int64_t cur, std::int64_t goal) {
    return {cur < goal ? kRed : kWhite, cur, goal};
}

// Hero grades arrive here raised by 1, so hero grade 0 takes case 1 and hero grade 5 takes case 6.
std::string HelperColor::GetGradeStr(int grade) {
    switch (grade) {
    case 1: return "#c7854a";
    case 2: return "#abb4cb";
    case 3: return "#3fb310";
    case 4: return "#1f39ff";
    case 5: return "#e91dff";
    case 6: return "#ff3600";
    default: return "#FFFFFF";
    }
}

std::array<HelperColor::Color, 4> HelperColor::GetFormation(int empireSideKind) {
    // About 0.71; it applies to the fourth colour of each side, while the first three are opaque.
    const float markerAlpha = 180.0f / 255.0f;
    switch (empireSideKind) {
    case 1:
        return {Make("#ff4500", 1.0f), Make("#ff4500", 1.0f), Make("#ef1111", 1.0f), Make("#ff2900", markerAlpha)};
    case 2:
        return {Make("#00aeef", 1.0f), Make("#00aeef", 1.0f), Make("#1fbbf5", 1.0f), Make("#00aeff", markerAlpha)};
    default:
        return {Make("#21c121", 1.0f), Make("#21c121", 1.0f), Make("#21c121", 1.0f), Make("#21c121", markerAlpha)};
    }
}

std::pair<HelperColor::Color, HelperColor::Color> HelperColor::GetBuffProp(int buffProp) {
    switch (buffProp) {
    case 1: return {Make("#ffeb00", 1.0f), Make("#790000", 1.0f)};
    case 2: return {Make("#ef96ff", 1.0f), Make("#36004d", 1.0f)};
    default: return {engine::Color::White(), engine::Color::Black()};
    }
}

HelperColor::Color HelperColor::GetShareBattleOne(int empireSideKind) {
    // Only side 1 has its own colour; every other value shares the second one.
    return Make(empireSideKind == 1 ? "#981717" : "#4570aa", 1.0f);
}

HelperColor::Color HelperColor::GetNoticeSelected(int category) {
    switch (category) {
    case 1: return Make("#71BE71", 1.0f);
    case 2: return Make("#2A91E1", 1.0f);
    case 3: return Make("#EA5A5A", 1.0f);
    case 11: return Make("#EEC856", 1.0f);
    case 12: return Make("#996AB5", 1.0f);
    default: return Make("#534e4e", 1.0f);
    }
}

} // namespace Norvik
