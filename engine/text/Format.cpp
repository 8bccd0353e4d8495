/*
 * Expands "{index,alignment:format}" items in a text. `FormatArgs` finds the braces, `FormatItem`
 * parses what is between them, and `FormatValue` picks a standard or custom form for the argument.
 * Finite numbers first become a `Decimal`, a string of digits with an exponent, so rounding,
 * grouping and scaling work on decimal digits and not on binary fractions. Failure travels back as
 * false, and `FormatArgs` then copies the item unchanged, so a bad format shows up in the output
 * instead of stopping it.
 */
#include "engine/text/Format.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cmath>
#include <cstdio>
#include <vector>

namespace engine::text {
namespace {

constexpr int kMaxWidth = 256;       // alignment
constexpr int kMaxPrecision = 99;    // digits after the point, or minimum digits for "D"

// A non-negative decimal: value = 0.d1 d2 d3 ... × 10^exponent. No digits means zero.
struct Decimal {
    // The first digit is not zero. 1234 is "1234" with exponent 4, and 0.05 is "5" with exponent
    // -1. Zeros beyond either end are not stored; `DigitAt` supplies them.
    std::string digits;
    int exponent = 0;
    bool negative = false;

    bool IsZero() const { return digits.empty(); }
};

Decimal FromInteger(const FormatArg& a) {
    Decimal d;
    d.negative = a.IsNegative();
    if (a.Magnitude() != 0) {
        // Trailing zeros stay, unlike in `FromDouble`: the default and "D" forms print these
        // digits directly, so 1200 must remain "1200".
        d.digits = std::to_string(a.Magnitude());
        d.exponent = static_cast<int>(d.digits.size());
    }
    return d;
}

Decimal FromDouble(double v, int significantDigits) {
    Decimal d;
    d.negative = std::signbit(v);
    v = std::fabs(v);
    // Negative zero keeps its sign flag, which is why the writers test `IsZero` before they print
    // a minus.
    if (v == 0.0) return d;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", significantDigits - 1, v);
    // buf is "d.dddddddddddddde±XX".
    std::string_view s(buf);
    std::size_t e = s.find('e');
    d.digits.push_back(s[0]);
    d.digits.append(s.substr(2, e - 2));
    // The printed exponent belongs to d.ddd, while `Decimal` puts the point before the first
    // digit, hence the 1: 1500 prints as 1.5e+03 and becomes "15" with exponent 4.
    d.exponent = std::atoi(buf + e + 1) + 1;
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

// Keeps `keep` leading digits, rounding half away from zero on the decimal digits.
void RoundDigits(Decimal& d, int keep) {
    if (d.IsZero() || keep >= static_cast<int>(d.digits.size())) return;
    // The value is below a tenth of the last place kept, so it cannot round up: 0.004 at one
    // decimal has `keep` -1 and becomes zero.
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    // `keep` may be 0 here: 0.6 at no decimals drops its only digit, and the carry below then
    // makes it 1.
    bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        int i = keep - 1;
        for (; i >= 0; --i) {
            if (d.digits[static_cast<std::size_t>(i)] == '9') {
                d.digits[static_cast<std::size_t>(i)] = '0';
            } else {
                ++d.digits[static_cast<std::size_t>(i)];
                break;
            }
        }
        // The carry ran off the front, so the number gains a digit: 0.996 at two decimals goes
        // from "99" to "00", then "100" with exponent 1, which is 1.
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.exponent;
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
}

// The exponent is the number of digits before the point, so 12.345 at two decimals keeps 2 + 2
// digits and becomes 12.35.
void RoundFraction(Decimal& d, int fractionDigits) { RoundDigits(d, d.exponent + fractionDigits); }

char DigitAt(const Decimal& d, int position) {   // position 0 is the first digit after "0."
    // A negative position is a zero between the point and the first digit: for 0.05, position -1
    // gives '0' and position 0 gives '5'.
    return position >= 0 && position < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(position)] : '0';
}

std::string IntegerDigits(const Decimal& d) {
    std::string s;
    for (int i = 0; i < d.exponent; ++i) s.push_back(DigitAt(d, i));
    return s;   // empty when the value is below one
}

std::string Grouped(const std::string& digits) {
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits left are a multiple of three: 1234567 gets one with six
        // left and one with three left.
        if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[i]);
    }
    return out;
}

// "F" and "N": fixed point with `precision` decimals.
void Fixed(Decimal d, int precision, bool group, std::string& out) {
    RoundFraction(d, precision);
    // Tested after rounding, so -0.004 at two decimals prints "0.00" without a minus.
    if (d.negative && !d.IsZero()) out.push_back('-');
    std::string whole = IntegerDigits(d);
    if (whole.empty()) whole.push_back('0');   // not `= "0"`: GCC 12 warns falsely on that
    out += group ? Grouped(whole) : whole;
    if (precision > 0) {
        out.push_back('.');
        for (int i = 0; i < precision; ++i) out.push_back(DigitAt(d, d.exponent + i));
    }
}

// "G" and the default form: `precision` significant digits, scientific for very large or small values.
void General(Decimal d, int precision, std::string& out) {
    RoundDigits(d, precision);
    if (d.IsZero()) {
        out.push_back('0');
        return;
    }
    if (d.negative) out.push_back('-');
    // Worked out after rounding, which can raise the exponent: 999999.7 at six digits becomes 1
    // with exponent 7, so `sci` is 6 and the result is "1E+06".
    const int sci = d.exponent - 1;
    if (sci >= precision || sci < -4) {
        out.push_back(d.digits[0]);
        if (d.digits.size() > 1) {
            out.push_back('.');
            out.append(d.digits, 1);
        }
        char buf[16];
        std::snprintf(buf, sizeof buf, "E%c%02d", sci < 0 ? '-' : '+', std::abs(sci));
        out += buf;
        return;
    }
    std::string whole = IntegerDigits(d);
    out += whole.empty() ? "0" : whole;
    if (static_cast<int>(d.digits.size()) > d.exponent) {
        out.push_back('.');
        // Starts below zero for small values, which writes the zeros after the point: 0.0001 has
        // exponent -3 and gets three of them before its 1.
        for (int i = d.exponent; i < static_cast<int>(d.digits.size()); ++i) out.push_back(DigitAt(d, i));
    }
}

// A custom numeric section such as "#,##0.00" or "00": digit placeholders, point, grouping, "%",
// quoted literals and backslash escapes. `writeSign` is false when a negative section supplies its own.
void CustomSection(Decimal d, std::string_view section, bool writeSign, std::string& out) {
    // A first pass over the section counts the placeholders and a second one prints. Both must
    // skip escapes and quotes alike, or digits would land on the wrong placeholders.
    int intPlaces = 0, minInt = 0, minFrac = 0, maxFrac = 0, scaleCommas = 0;
    bool seenPoint = false, group = false, percent = false, seenZero = false;
    int pendingCommas = 0;   // commas after the last integer placeholder: scaling unless a digit follows
    for (std::size_t i = 0; i < section.size(); ++i) {
        char c = section[i];
        if (c == '\\') {
            ++i;
            continue;
        }
        if (c == '\'' || c == '"') {
            std::size_t close = section.find(c, i + 1);
            i = close == std::string_view::npos ? section.size() : close;
            continue;
        }
        if (c == '0' || c == '#') {
            if (!seenPoint) {
                // A comma between integer placeholders turns grouping on, as in "#,##0". Commas
                // with no such placeholder after them scale instead: "0,," shows 1234567 as 1.
                if (pendingCommas > 0 && intPlaces > 0) group = true;
                pendingCommas = 0;
                ++intPlaces;
                if (c == '0') seenZero = true;
                // From the first '0' on, each integer placeholder is mandatory, '#' included:
                // "0##" prints at least three digits.
                if (seenZero) ++minInt;
            } else {
                ++maxFrac;
                // The last '0' sets the minimum: "0.0##" prints one to three decimals, "0.0#0"
                // always three.
                if (c == '0') minFrac = maxFrac;
            }
        } else if (c == ',' && !seenPoint) {
            ++pendingCommas;
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
            scaleCommas = pendingCommas;
            pendingCommas = 0;
        } else if (c == '%') {
            percent = true;
        }
    }
    if (!seenPoint) scaleCommas = pendingCommas;
    if (intPlaces == 0 && scaleCommas > 0) scaleCommas = 0;
    // Moving the exponent multiplies by 100 for "%" and divides by 1000 per scaling comma, before
    // the rounding: 0.256 with "0%" gives "26%". Zero keeps its exponent, as a raised one would
    // make `IntegerDigits` write extra zeros.
    if (!d.IsZero()) d.exponent += (percent ? 2 : 0) - 3 * scaleCommas;
    maxFrac = std::min(maxFrac, kMaxPrecision);
    RoundFraction(d, maxFrac);

    std::string whole = IntegerDigits(d);
    if (static_cast<int>(whole.size()) < minInt) whole.insert(0, static_cast<std::size_t>(minInt) - whole.size(), '0');
    std::string frac;
    for (int i = 0; i < maxFrac; ++i) frac.push_back(DigitAt(d, d.exponent + i));
    while (static_cast<int>(frac.size()) > minFrac && frac.back() == '0') frac.pop_back();

    // The minus goes ahead of the whole section, literals too: -5 with "(0)" gives "-(5)".
    if (writeSign && d.negative && !d.IsZero()) out.push_back('-');
    // Negative when there are more placeholders than digits. For 12 with "#,##0" it is -2, so the
    // first two placeholders get a negative index and print nothing.
    const int extra = static_cast<int>(whole.size()) - intPlaces;   // digits beyond the placeholders
    int intSeen = 0, fracSeen = 0;
    bool inFraction = false;
    auto emitDigit = [&](int index) {
        out.push_back(whole[static_cast<std::size_t>(index)]);
        int fromRight = static_cast<int>(whole.size()) - 1 - index;
        if (group && fromRight > 0 && fromRight % 3 == 0) out.push_back(',');
    };
    for (std::size_t i = 0; i < section.size(); ++i) {
        char c = section[i];
        if (c == '\\') {
            if (i + 1 < section.size()) out.push_back(section[++i]);
            continue;
        }
        if (c == '\'' || c == '"') {
            std::size_t close = section.find(c, i + 1);
            std::size_t end = close == std::string_view::npos ? section.size() : close;
            out.append(section.substr(i + 1, end - i - 1));
            i = end;
            continue;
        }
        if ((c == '0' || c == '#') && !inFraction) {
            // The first placeholder also prints the surplus digits: 12345 with "00-00" gives
            // "123-45".
            if (intSeen == 0)
                for (int k = 0; k < extra; ++k) emitDigit(k);
            int index = extra + intSeen;   // this placeholder's digit, counted from the left of `whole`
            if (index >= 0) emitDigit(index);
            ++intSeen;
        } else if ((c == '0' || c == '#') && inFraction) {
            if (fracSeen < static_cast<int>(frac.size())) out.push_back(frac[static_cast<std::size_t>(fracSeen)]);
            ++fracSeen;
        } else if (c == '.' && !inFraction) {
            inFraction = true;
            // Without integer placeholders the whole part is printed at the point: 12.5 with ".00"
            // gives "12.50".
            if (intPlaces == 0 && !whole.empty())
                for (int k = 0; k < static_cast<int>(whole.size()); ++k) emitDigit(k);
            // The point vanishes with the last decimal: 3 with "0.##" gives "3".
            if (!frac.empty()) out.push_back('.');
        } else if (c == ',') {
            // grouping and scaling marks are not printed
        } else {
            // '%' ends up here too and is printed where it stands.
            out.push_back(c);
        }
    }
}

std::vector<std::string_view> SplitSections(std::string_view pattern) {
    std::vector<std::string_view> sections;
    std::size_t start = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c == '\\') {
            ++i;
        } else if (c == '\'' || c == '"') {
            std::size_t close = pattern.find(c, i + 1);
            i = close == std::string_view::npos ? pattern.size() : close;
        } else if (c == ';' && sections.size() < 2) {
            sections.push_back(pattern.substr(start, i - start));
            start = i + 1;
        }
    }
    sections.push_back(pattern.substr(std::min(start, pattern.size())));
    return sections;
}

void Custom(const Decimal& d, std::string_view pattern, std::string& out) {
    auto sections = SplitSections(pattern);
    if (sections.size() == 1) {
        CustomSection(d, sections[0], true, out);
        return;
    }
    if (d.IsZero() && sections.size() == 3 && !sections[2].empty()) {
        CustomSection(d, sections[2], false, out);
    } else if (d.negative && !d.IsZero() && !sections[1].empty()) {
        // The second section brings its own sign: -5 with "0;(0)" gives "(5)". If it is empty, the
        // first section is used with a minus.
        CustomSection(d, sections[1], false, out);
    } else {
        CustomSection(d, sections[0], d.negative, out);
    }
}

// A standard format is one letter and an optional precision ("D3", "n0", "F").
bool IsStandard(std::string_view pattern, char& letter, int& precision) {
    if (pattern.empty() || !std::isalpha(static_cast<unsigned char>(pattern[0]))) return false;
    precision = -1;
    for (std::size_t i = 1; i < pattern.size(); ++i) {
        if (pattern[i] < '0' || pattern[i] > '9') return false;
        // The cap keeps a long run of digits from overflowing the int. Without digits `precision`
        // stays -1, which tells the caller to use its default.
        precision = std::min((precision < 0 ? 0 : precision) * 10 + (pattern[i] - '0'), 1000000);
    }
    letter = static_cast<char>(std::toupper(static_cast<unsigned char>(pattern[0])));
    precision = std::min(precision, kMaxPrecision);
    return true;
}

} // namespace

bool FormatValue(const FormatArg& arg, std::string_view pattern, std::string& out) {
    if (arg.GetKind() == FormatArg::Kind::String) {
        out += arg.Text();   // texts ignore numeric formats, as .NET's composite formatting does
        return true;
    }
    const bool isInteger = arg.GetKind() == FormatArg::Kind::Integer;
    // Handled before the conversion, as infinities and NaN have no digits for `FromDouble` to
    // split. The pattern is ignored for them.
    if (!isInteger && !std::isfinite(arg.Double())) {
        out += std::isnan(arg.Double()) ? "NaN" : arg.Double() > 0 ? "Infinity" : "-Infinity";
        return true;
    }
    const Decimal d = isInteger ? FromInteger(arg) : FromDouble(arg.Double(), arg.SignificantDigits());
    if (pattern.empty()) {
        if (isInteger) {
            if (d.negative && !d.IsZero()) out.push_back('-');
            out += d.IsZero() ? "0" : d.digits;
        } else {
            General(d, arg.SignificantDigits(), out);
        }
        return true;
    }
    char letter;
    int precision;
    if (!IsStandard(pattern, letter, precision)) {
        Custom(d, pattern, out);
        return true;
    }
    switch (letter) {
    case 'D': {
        if (!isInteger) return false;
        if (d.negative && !d.IsZero()) out.push_back('-');
        std::string digits = d.IsZero() ? "0" : d.digits;
        // The sign does not count towards the precision: -7 with "D3" gives "-007".
        if (static_cast<int>(digits.size()) < precision) out.append(static_cast<std::size_t>(precision) - digits.size(), '0');
        out += digits;
        return true;
    }
    case 'F': Fixed(d, precision < 0 ? 2 : precision, false, out); return true;
    case 'N': Fixed(d, precision < 0 ? 2 : precision, true, out); return true;
    // "G0" means the same as "G". An integer of up to 20 digits is then printed whole, without an
    // exponent.
    case 'G': General(d, precision <= 0 ? (isInteger ? 20 : arg.SignificantDigits()) : precision, out); return true;
    case 'X': {
        // Negative values would need the argument's width; they stay as written.
        if (!isInteger || arg.IsNegative()) return false;
        char buf[32];
        // `letter` is already upper case, so the case of the digits comes from the pattern: 255
        // gives "00ff" with "x4" and "00FF" with "X4".
        std::snprintf(buf, sizeof buf, pattern[0] == 'x' ? "%llx" : "%llX", static_cast<unsigned long long>(arg.Magnitude()));
        std::string_view digits(buf);
        if (static_cast<int>(digits.size()) < precision) out.append(static_cast<std::size_t>(precision) - digits.size(), '0');
        out += digits;
        return true;
    }
    default: return false;
    }
}

namespace {

// Parses the inside of "{index[,alignment][:format]}" and writes the formatted argument.
bool FormatItem(std::string_view item, std::span<const FormatArg> args, std::string& out) {
    std::size_t i = 0;
    auto skipSpaces = [&] {
        while (i < item.size() && item[i] == ' ') ++i;
    };
    std::size_t index = 0;
    const std::size_t indexStart = i;
    while (i < item.size() && item[i] >= '0' && item[i] <= '9') {
        // At most six digits are read, so `index` cannot overflow.
        if (i - indexStart >= 6) return false;
        index = index * 10 + static_cast<std::size_t>(item[i] - '0');
        ++i;
    }
    // Rejects "{}", "{name}" and "{ 0}", as the index must come first, and any index without an
    // argument.
    if (i == indexStart || index >= args.size()) return false;
    skipSpaces();
    int width = 0;
    bool left = false;
    if (i < item.size() && item[i] == ',') {
        ++i;
        skipSpaces();
        if (i < item.size() && item[i] == '-') {
            left = true;
            ++i;
        }
        const std::size_t widthStart = i;
        long long w = 0;
        while (i < item.size() && item[i] >= '0' && item[i] <= '9') {
            // Stops growing at a million but still consumes the digits; the clamp to `kMaxWidth`
            // follows below.
            if (w < 1000000) w = w * 10 + (item[i] - '0');
            ++i;
        }
        if (i == widthStart) return false;
        width = static_cast<int>(std::min<long long>(w, kMaxWidth));
        skipSpaces();
    }
    std::string_view pattern;
    if (i < item.size()) {
        if (item[i] != ':') return false;
        pattern = item.substr(i + 1);
    }
    // Built apart from `out`, since its length decides the padding and a failed item must leave no
    // trace. A value longer than the width is not cut: 42 gets three spaces for "{0,5}", in front,
    // or behind with "-5".
    std::string value;
    if (!FormatValue(args[index], pattern, value)) return false;
    const std::size_t pad = value.size() < static_cast<std::size_t>(width) ? width - value.size() : 0;
    if (!left) out.append(pad, ' ');
    out += value;
    if (left) out.append(pad, ' ');
    return true;
}

} // namespace

std::string FormatArgs(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 16);
    std::size_t i = 0;
    while (i < format.size()) {
        char c = format[i];
        if (c == '{') {
            if (i + 1 < format.size() && format[i + 1] == '{') {
                out.push_back('{');
                i += 2;
                continue;
            }
            // The first '}' ends the item, even inside quotes, so a pattern cannot contain one.
            std::size_t close = format.find('}', i + 1);
            if (close == std::string_view::npos) {
                out.append(format.substr(i));
                break;
            }
            std::string_view item = format.substr(i + 1, close - i - 1);
            if (item.find('{') != std::string_view::npos) {
                out.push_back('{');   // "{0{1}": the first brace is text, the second may start an item
                ++i;
                continue;
            }
            // A failed item is copied with its braces: "{5}" with two arguments stays "{5}".
            if (!FormatItem(item, args, out)) out.append(format.substr(i, close - i + 1));
            i = close + 1;
        } else if (c == '}') {
            out.push_back('}');
            // A lone '}' is printed as it is, and a doubled one gives a single brace.
            i += (i + 1 < format.size() && format[i + 1] == '}') ? 2 : 1;
        } else {
            // Copies plain text up to the next brace in one go. `c` is no brace here, so `next`
            // lies beyond `i` and the loop moves on.
            std::size_t next = format.find_first_of("{}", i);
            if (next == std::string_view::npos) next = format.size();
            out.append(format.substr(i, next - i));
            i = next;
        }
    }
    return out;
}

} // namespace engine::text
