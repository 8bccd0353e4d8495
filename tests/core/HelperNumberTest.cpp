/*
 * Checks the number formatting and clamping helpers, mostly as tables of input and expected text.
 * The tables hold values on both sides of rounding and unit changes, where a different comparison
 * or rounding mode would show.
 */
#include "core/HelperNumber.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

using Norvik::HelperNumber;

TEST(HelperNumber, CurrencyTextsGroupThousandsAndSign) {
    struct Case { double value; bool sign; const char* expected; };
    // Halves round away from zero, so 2.5 gives 3 and -1234.5 gives -1,235. The sign flag adds a
    // plus to positive values; zero stays bare, and -0.4 must not become -0.
    const Case cases[] = {
        {-1234.4, true, "-1,234"},  {0, true, "0"},           {-5, false, "-5"},
        {1234567, false, "1,234,567"}, {1234567, true, "+1,234,567"}, {999, false, "999"},
        {1000, false, "1,000"},      {0.5, false, "1"},        {2.5, false, "3"},
        {-0.4, false, "0"},          {-1234.5, false, "-1,235"}, {100000, false, "100,000"},
        // Negatives with the sign keep every digit (no single-precision rounding).
        {-123456789, true, "-123,456,789"}, {-9007199254740992.0, true, "-9,007,199,254,740,992"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(HelperNumber::ToCurreny(c.value, c.sign), c.expected);
    }
    EXPECT_EQ(HelperNumber::ToCurrenyAdivideB(1200, 5000), "1,200/5,000");
}

TEST(HelperNumber, ShortAmounts) {
    struct Case { float value; int decimals; const char* expected; };
    // The unit is chosen before rounding: 999,999 is below a million, so it takes K and rounds to
    // 1000K. T is the last unit, negatives are not shortened, and 7 decimals act like none.
    const Case cases[] = {
        {999, 2, "999"},     {12.5f, 1, "12.5"},  {1000, 0, "1K"},       {2500, 1, "2.5K"},
        {2500, 2, "2.50K"},  {2500, 0, "3K"},     {2500, 7, "3K"},        {1500000, 1, "1.5M"},
        {3.2e9f, 1, "3.2B"}, {4e12f, 0, "4T"},    {1.5e15f, 0, "1500T"},  {0, 0, "0"},
        {999999, 0, "1000K"}, {-5000, 0, "-5000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + "/" + std::to_string(c.decimals));
        EXPECT_EQ(HelperNumber::ToCurrenyShort(c.value, c.decimals), c.expected);
    }
}

TEST(HelperNumber, FileSizesInPowersOfThousand) {
    struct Case { std::int64_t size; const char* expected; };
    // A unit begins just above its power: 1000 is still byte, 1001 is 1 KB. KB and MB drop the
    // fraction; GB rounds to at most three decimals and drops trailing zeros.
    const Case cases[] = {
        {0, "0 byte"},         {999, "999 byte"},          {1000, "1000 byte"},        {1001, "1 KB"},
        {999999, "999 KB"},    {1000000, "1000 KB"},       {2500000, "2 MB"},          {1000000000, "1000 MB"},
        {1500000000, "1.5 GB"}, {1234567890, "1.235 GB"},  {3000000001, "3 GB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        EXPECT_EQ(HelperNumber::ToFileSizeShort(c.size), c.expected);
    }
}

TEST(HelperNumber, SignsLevelsRatesAndBadges) {
    EXPECT_EQ(HelperNumber::ToSign(5), "+5");
    EXPECT_EQ(HelperNumber::ToSign(-5), "-5");
    EXPECT_EQ(HelperNumber::ToSign(0), "0");
    // The smallest 64-bit value has no positive counterpart, so negating it to build the text
    // would overflow.
    EXPECT_EQ(HelperNumber::ToSign(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(HelperNumber::ToSign(5'000'000'000LL), "+5000000000");
    EXPECT_EQ(HelperNumber::ToLevel(3), "Lv3");
    EXPECT_EQ(HelperNumber::PerHour(12), "+12/h");
    EXPECT_EQ(HelperNumber::PerMinute(1.5), "+1.5/m");
    EXPECT_EQ(HelperNumber::PerSecond(0), "+0/sec");

    struct Case { int value; const char* expected; };
    const Case badges[] = {{-3, "0"}, {0, "0"}, {999, "999"}, {1000, "1000+"}, {1234, "1234+"}};
    for (const auto& c : badges) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(HelperNumber::ToUnreadCount(c.value), c.expected);
    }
}

TEST(HelperNumber, Clamps) {
    EXPECT_EQ(HelperNumber::ClampSubtract(5, 7), 0);
    EXPECT_EQ(HelperNumber::ClampSubtract(7, 5), 2);
    // A zero start gives 0 although 0 - (-5) is 5.
    EXPECT_EQ(HelperNumber::ClampSubtract(0, -5), 0);
    // The true difference does not fit 64 bits, so the result stops at the maximum.
    EXPECT_EQ(HelperNumber::ClampSubtract(5, std::numeric_limits<std::int64_t>::min()), std::numeric_limits<std::int64_t>::max());
    // With the bounds reversed, the lower one wins.
    EXPECT_EQ(HelperNumber::Clamp(5, 10, 1), 10);
    EXPECT_EQ(HelperNumber::Clamp(std::int64_t(50), std::int64_t(1), std::int64_t(10)), 10);
    EXPECT_EQ(HelperNumber::ClampPositive(-2), 0);
    EXPECT_EQ(HelperNumber::ClampPositive(-2.5f), 0.0f);
    EXPECT_EQ(HelperNumber::ClampPositive(std::int64_t(7)), 7);
    EXPECT_EQ(HelperNumber::Min(3, -4), -4);
}
