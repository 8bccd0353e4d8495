/*
 * Builds number texts from a few shared steps: `Grouped` for whole amounts with commas, `Plain`
 * for the shortest text and `Fixed` for a set number of decimals. The other texts add signs,
 * suffixes or units to these or format integers directly. No state is kept between calls.
 */
#include "core/HelperNumber.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace Norvik {

namespace {
// Texts are joined by appending: once inlined, GCC 12 reports a false -Wrestrict for `"+" + text`,
// which inserts at the front of the temporary.
std::string Join(std::initializer_list<std::string_view> parts) {
    // The parts are views, so a temporary text passed in the call lives long enough, but the list
    // must not be kept.
    std::string out;
    std::size_t size = 0;
    for (auto part : parts) size += part.size();
    out.reserve(size);
    for (auto part : parts) out.append(part);
    return out;
}

// Expects digits without a sign. A comma goes in where the digits left are a multiple of three:
// 1234567 gets one with 6 left and one with 3 left, giving 1,234,567.
std::string GroupDigits(const std::string& digits) {
    std::string out;
    const size_t n = digits.size();
    out.reserve(n + n / 3);
    for (size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[i]);
    }
    return out;
}

// Drops trailing zeros of a fixed text, and the point when nothing follows it ("0.###").
std::string TrimFraction(std::string text) {
    // Without this test a whole number would lose its own zeros, and 100 would become 1.
    if (text.find('.') == std::string::npos) return text;
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}
} // namespace

std::string HelperNumber::ToLevel(int level) { return fmt::format("Lv{}", level); }

std::string HelperNumber::ToSign(std::int64_t value) {
    if (value > 0) return fmt::format("+{}", value);
    if (value < 0) {
        // The magnitude as unsigned, so the most negative value has one too.
        const auto magnitude = std::uint64_t(0) - static_cast<std::uint64_t>(value);
        return fmt::format("-{}", magnitude);
    }
    return "0";
}

std::string HelperNumber::Grouped(double value) {
    if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
    const double rounded = std::round(value);
    // Catches negative zero as well: -0.4 rounds to -0 and reads 0 without a minus.
    if (rounded == 0) return "0";
    std::string digits = fmt::format("{:.0f}", std::fabs(rounded));
    return Join({rounded < 0 ? "-" : "", GroupDigits(digits)});
}

std::string HelperNumber::Plain(double value) { return fmt::format("{}", value); }
// Kept apart from the double version because a widened float shows its rounding error: 0.1f would
// read 0.10000000149011612.
std::string HelperNumber::Plain(float value) { return fmt::format("{}", value); }

std::string HelperNumber::Fixed(double value, int decimals) {
    if (!std::isfinite(value)) return Plain(value);
    const double scale = std::pow(10.0, decimals);
    // Rounded before formatting, since the formatter sends exact halves to the even digit: 1.25
    // with one decimal gives 1.3 here, not 1.2.
    const double rounded = std::round(value * scale) / scale;
    std::string text = fmt::format("{:.{}f}", rounded, decimals);
    // Drops the minus of a value that rounds to zero: -0.04 with one decimal reads 0.0.
    if (std::round(value * scale) == 0 && text.front() == '-') text.erase(0, 1);
    return text;
}

std::string HelperNumber::ToCurreny(double value, bool sign) {
    if (!sign) return Grouped(value);
    if (value > 0) return Join({"+", Grouped(value)});
    // Negatives keep their double precision (large losses keep every digit).
    if (value < 0) return Join({"-", Grouped(std::fabs(value))});
    return "0";
}

std::string HelperNumber::ToCurrenyAdivideB(double value1, double value2) { return Grouped(value1) + "/" + Grouped(value2); }

std::string HelperNumber::PerHour(double value) { return Join({"+", Plain(value), "/h"}); }
std::string HelperNumber::PerMinute(double value) { return Join({"+", Plain(value), "/m"}); }
std::string HelperNumber::PerSecond(double value) { return Join({"+", Plain(value), "/sec"}); }

std::string HelperNumber::ToCurrenyShort(float value, int decimalPlacesNum) {
    static constexpr const char* kSuffixes[] = {"", "K", "M", "B", "T"};
    double a = value;
    int n = 0;
    // Stops at T, so larger values keep growing in front of it: 2,500 becomes 2.5 with K, while
    // 1.5e15 becomes 1500 with T.
    while (a >= 1000 && n < 4) {
        ++n;
        a /= 1000;
    }
    if (n == 0) return Plain(value);
    const int decimals = decimalPlacesNum == 1 || decimalPlacesNum == 2 ? decimalPlacesNum : 0;
    return Fixed(a, decimals) + kSuffixes[n];
}

std::string HelperNumber::ToFileSizeShort(std::int64_t fileSize) {
    const float s = static_cast<float>(fileSize);
    // A unit is used only above one whole unit, so exactly 1,000 bytes read 1000 byte. GB keeps up
    // to three decimals; MB and KB are cut to whole numbers, so 12,900,000 reads 12 MB.
    if (s / 1.0e9f > 1) return TrimFraction(Fixed(s / 1.0e9f, 3)) + " GB";
    if (s / 1.0e6f > 1) return fmt::format("{} MB", static_cast<std::int64_t>(s / 1.0e6f));
    if (s / 1.0e3f > 1) return fmt::format("{} KB", static_cast<std::int64_t>(s / 1.0e3f));
    return fmt::format("{} byte", static_cast<std::int64_t>(s));
}

std::string HelperNumber::ToUnreadCount(int value) {
    if (value < 1000) return fmt::format("{}", value < 0 ? 0 : value);
    return fmt::format("{}+", value);
}

std::int64_t HelperNumber::ClampSubtract(std::int64_t target, std::int64_t value) {
    std::int64_t left = 0;
    // An overflow with a negative target lies below the range and gives 0; with a positive target,
    // less a very negative value, it lies above and gives the maximum.
    if (__builtin_sub_overflow(target, value, &left)) return target <= 0 ? 0 : INT64_MAX;
    if (target <= 0 || left < 0) return 0;
    return left;
}

} // namespace Norvik
