/*
 * Checks `Format` against tables of format strings and expected texts: number formats, default
 * text of doubles, malformed placeholders and extreme widths. Each table row calls `Format` while
 * the table is being built, and `Check` then compares the results row by row under the row's name.
 * The rules that run through it are that a placeholder which can't be applied stays in the output
 * as written, and that output size is bounded whatever the format asks for. The last test adds
 * random formats to the fixed rows.
 */
#include "engine/text/Format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

using engine::text::Format;

namespace {

struct Case {
    const char* name;
    std::string actual;
    std::string expected;
};

// Uses `EXPECT_EQ`, so a failing row does not hide the rows after it.
void Check(const std::vector<Case>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.actual, c.expected);
    }
}

} // namespace

// Halves round away from zero: 2.5 gives 3 and -1234.5 gives -1,235. Decimals are rounded from the
// 15-digit text of the value, which is why 1.005, stored slightly below that, still gives 1.01.
// Sections split by `;` serve positive, negative and zero values in that order.
TEST(TextFormat, FormatsTheNumberFormsOfGameTexts) {
    // Some rows need more than one step. A comma after the last digit place divides by 1000, so
    // 1234567 becomes 1234.567 and then "1,235K". Alignment pads the formatted text, so 7 becomes
    // "07" and then " 07" in width 3. The 64-bit rows are the ends of the range: the minimum has
    // no positive counterpart in its own type, and the unsigned maximum does not fit a signed one.
    Check({
        {"plain", Format("{0} and {1}", "gold", 250), "gold and 250"},
        {"reordered", Format("{1}{0}{1}", "a", "b"), "bab"},
        {"D3", Format("Lv.{0:D3}", 7), "Lv.007"},
        {"D3 negative", Format("{0:D3}", -7), "-007"},
        {"D3 wider value", Format("{0:D3}", 12345), "12345"},
        {"N0", Format("{0:N0}", 1234567), "1,234,567"},
        {"N0 rounds half away from zero", Format("{0:N0}", -1234.5), "-1,235"},
        {"N2", Format("{0:N2}", 1234.5), "1,234.50"},
        {"N default", Format("{0:N}", 1), "1.00"},
        {"F1", Format("{0:F1}", 2.25), "2.3"},
        {"F1 of an integer", Format("{0:F1}", 3), "3.0"},
        {"F0", Format("{0:F0}", 2.5), "3"},
        {"F2 from 15 digits", Format("{0:F2}", 1.005), "1.01"},
        {"#,###0", Format("{0:#,###0}", 1234567), "1,234,567"},
        {"#,###0 zero", Format("{0:#,###0}", 0), "0"},
        {"#,###0 short", Format("{0:#,###0}", 999), "999"},
        {"#,###0 negative", Format("{0:#,###0}", -1234), "-1,234"},
        {"#,###0 double", Format("{0:#,###0}", 1234.6), "1,235"},
        {"0.0", Format("{0:0.0}", 1.25), "1.3"},
        {"0.0 small", Format("{0:0.0}", 0.04), "0.0"},
        {"00", Format("{0:00}", 5), "05"},
        {"00 wider", Format("{0:00}", 123), "123"},
        {"00 double", Format("{0:00}", 5.5), "06"},
        {"#.##", Format("{0:#.##}", 0.5), ".5"},
        {"0.## drops zeros", Format("{0:0.##}", 1.0), "1"},
        {"0.00 of an integer", Format("{0:0.00}", 1), "1.00"},
        {"percent", Format("{0:0%}", 0.256), "26%"},
        {"thousands scaling", Format("{0:#,##0,K}", 1234567), "1,235K"},
        {"sections positive", Format("{0:+0;-0;zero}", 5), "+5"},
        {"sections negative", Format("{0:+0;-0;zero}", -5), "-5"},
        {"sections zero", Format("{0:+0;-0;zero}", 0), "zero"},
        {"quoted literal", Format("{0:'#'0}", 5), "#5"},
        {"escaped literal", Format("{0:\\#0}", 5), "#5"},
        {"G3", Format("{0:G3}", 1234.5), "1.23E+03"},
        {"hex", Format("{0:X}", 255), "FF"},
        {"hex lower padded", Format("{0:x4}", 255), "00ff"},
        {"right aligned", Format("[{0,5}]", 42), "[   42]"},
        {"left aligned", Format("[{0,-5}]", 42), "[42   ]"},
        {"aligned with format", Format("[{0,3:D2}]", 7), "[ 07]"},
        {"empty format", Format("{0:}", 5), "5"},
        {"64-bit minimum", Format("{0:N0}", std::numeric_limits<std::int64_t>::min()), "-9,223,372,036,854,775,808"},
        {"unsigned maximum", Format("{0}", std::numeric_limits<std::uint64_t>::max()), "18446744073709551615"},
        {"escapes", Format("{{0}} {{{0}}} }}", 5), "{0} {5} }"},
        {"text ignores numeric format", Format("{0:N0}", "abc"), "abc"},
        {"flag", Format("{0}", true), "True"},
    });
}

// Without a format a double shows at most 15 significant digits, so 0.1 + 0.2 reads "0.3". From
// 1e15 upward and at 0.00001 the text takes exponent form, while 0.0001 and a 15-digit whole
// number stay plain.
TEST(TextFormat, FormatsDoublesLikeTheirDefaultText) {
    // A float needs its own shorter precision: 0.7f widened to double would read 0.699999988079071
    // with 15 digits. NaN and infinity ignore the number format and give their names.
    Check({
        {"fraction", Format("{0}", 1.5), "1.5"},
        {"15 digits hide binary noise", Format("{0}", 0.1 + 0.2), "0.3"},
        {"whole", Format("{0}", -2.0), "-2"},
        {"large", Format("{0}", 1e15), "1E+15"},
        {"15 digits", Format("{0}", 123456789012345.0), "123456789012345"},
        {"small", Format("{0}", 0.0001), "0.0001"},
        {"tiny", Format("{0}", 0.00001), "1E-05"},
        {"float argument", Format("{0}", 0.7f), "0.7"},
        {"float with F2", Format("{0:F2}", 0.125f), "0.13"},
        {"not a number", Format("{0:N0}", std::nan("")), "NaN"},
        {"infinity", Format("{0:F2}", -std::numeric_limits<double>::infinity()), "-Infinity"},
    });
}

// A bad placeholder is copied through unchanged and does not stop the rest, so "{0} {1" still
// fills its first item. This covers wrong syntax, an index without an argument, and a format that
// does not suit the argument's type, such as D on a double.
TEST(TextFormat, LeavesMalformedPlaceholdersAsWritten) {
    // In "{0{1}" the first brace turns out to open nothing valid, so it is kept as text and
    // scanning goes on behind it; that is how `{1}` still becomes "b".
    Check({
        {"no arguments", Format("a {0} b"), "a {0} b"},
        {"index out of range", Format("{5}", 1), "{5}"},
        {"negative index", Format("{-1}", 1), "{-1}"},
        {"empty", Format("{}", 1), "{}"},
        {"not a number", Format("{a}", 1), "{a}"},
        {"unclosed", Format("gold {0", 1), "gold {0"},
        {"unclosed after an item", Format("{0} {1", 1, 2), "1 {1"},
        {"brace inside", Format("{0{1}", "a", "b"), "{0b"},
        {"lone closing brace", Format("a}b {0}", 1), "a}b 1"},
        {"unknown standard format", Format("{0:Q}", 1), "{0:Q}"},
        {"unsupported exponent format", Format("{0:E2}", 1.5), "{0:E2}"},
        {"D on a double", Format("{0:D2}", 1.5), "{0:D2}"},
        {"X on a negative", Format("{0:X}", -1), "{0:X}"},
        {"bad alignment", Format("{0,abc}", 1), "{0,abc}"},
        {"missing alignment", Format("{0,}", 1), "{0,}"},
        {"junk after index", Format("{0 x}", 1), "{0 x}"},
        {"huge index", Format("{99999999999999}", 1), "{99999999999999}"},
        {"server mail arguments", Format("::{0}::{2}", "x"), "::x::{2}"},
    });
}

TEST(TextFormat, ClampsHostileWidthsAndPrecisions) {
    // Widths are capped at 256 characters on either side. The negative row uses the lowest 32-bit
    // int, whose sign can't simply be flipped in that type.
    EXPECT_EQ(Format("{0,999999999}", 1).size(), 256u);
    EXPECT_EQ(Format("{0,-2147483648}", 1).size(), 256u);
    // Precision is capped at 99. The N row asks for a number too large even for 64 bits and still
    // ends at the cap: "1." plus 99 decimals is 101 characters.
    EXPECT_EQ(Format("{0:D999999999}", 1).size(), 99u);
    EXPECT_EQ(Format("{0:F999}", 1.0).size(), 101u);   // "1." and 99 decimals
    EXPECT_EQ(Format("{0:N99999999999999999999}", 1).size(), 101u);
    // 1e300 has 301 digits before the point and 100 group commas, 401 characters in all.
    EXPECT_LT(Format("{0:#,##0}", 1e300).size(), 420u);

    // Random formats built from the characters that matter: never a crash, output bounded by the input.
    std::mt19937 rng(12345);
    const std::string alphabet = "{}0123456789:,-#.;%'\\DNFXGdnfx ";
    for (int i = 0; i < 20000; ++i) {
        std::string fmt;
        // Lengths run from 0 to 23. The generator has a fixed seed and is used without a
        // distribution, so the same formats come up in every run.
        const int len = static_cast<int>(rng() % 24);
        for (int j = 0; j < len; ++j) fmt.push_back(alphabet[rng() % alphabet.size()]);
        // A negative double, an int and a text, so a random index can meet each kind of argument.
        const std::string out = Format(fmt, -1234567.891, 42, "text");
        // The added 16 keeps the bound meaningful for an empty format. The format is printed on
        // failure, and `ASSERT` stops at the first bad one.
        ASSERT_LE(out.size(), fmt.size() * 400 + 16) << fmt;
    }
}
