#pragma once
// Number texts shown everywhere: levels, signed and thousands-grouped amounts, short amounts with K, M, B
// and T, rates, file sizes in powers of 1000 and unread badges, plus the small clamps that go with them.
#include <cstdint>
#include <string>

namespace Norvik {

class HelperNumber {
public:
    static std::string ToLevel(int level);                          // "Lv3"
    static std::string ToSign(std::int64_t value);                  // "+5", "-5", "0"
    static std::string ToCurreny(double value, bool sign);          // "1,234", "+1,234", "-1,234"
    static std::string ToCurrenyAdivideB(double value1, double value2);  // "1,200/5,000"
    static std::string PerHour(double value);                       // "+12/h"
    static std::string PerMinute(double value);                     // "+12/m"
    static std::string PerSecond(double value);                     // "+12/sec"
    static std::string ToCurrenyShort(float value, int decimalPlacesNum);  // "999", "2.5K", "1500T"
    static std::string ToFileSizeShort(std::int64_t fileSize);      // "1.5 GB", "12 MB", "1 KB", "0 byte"
    static std::string ToUnreadCount(int value);                    // "0".."999", "1234+"

    static int ClampPositive(int value) { return value < 0 ? 0 : value; }
    static float ClampPositive(float value) { return value < 0 ? 0 : value; }
    static std::int64_t ClampPositive(std::int64_t value) { return value < 0 ? 0 : value; }
    static int Clamp(int value, int min, int max) { return value < min ? min : (value > max ? max : value); }
    static std::int64_t Clamp(std::int64_t value, std::int64_t min, std::int64_t max) {
        return value < min ? min : (value > max ? max : value);
    }
    static std::int64_t ClampSubtract(std::int64_t target, std::int64_t value);
    static std::int64_t Min(std::int64_t value1, std::int64_t value2) { return value1 < value2 ? value1 : value2; }

    // "{0:#,###0}": rounded half away from zero, thousands grouped with commas, a minus kept.
    static std::string Grouped(double value);
    // "{0}" of a number: its shortest text ("999", "12.5").
    static std::string Plain(double value);
    static std::string Plain(float value);
    // "{0:Fn}": n decimals, rounded half away from zero.
    static std::string Fixed(double value, int decimals);
};

} // namespace Norvik
