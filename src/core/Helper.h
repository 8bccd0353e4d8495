#pragma once
// Text, JSON-array, Base64 and random utilities shared by every screen. Stateless; bad input gives the
// stated fallback with a log line, never an exception.
#include "engine/core/Random.h"
#include "engine/json/Json.h"
#include "ui/UiForward.h"

#include <fmt/format.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class SkeletonComponent;
class TrackEntry;
} // namespace engine

namespace Norvik {

class Helper {
public:
    // The platform line break.
    static constexpr std::string_view kNewLine = "\n";

    // The whole text is an e-mail address: dot-separated runs before one "@", then dotted labels that
    // neither start nor end with a hyphen (at least one dot after the "@"). Letters in any case.
    static bool VerifyEmail(std::string_view target);
    // Any character of the Unicode category Other Letter (Hangul, and every other caseless script).
    static bool IsContainHangul(std::string_view s);
    // Any character outside a-z, A-Z, 0-9 and the Hangul syllables U+AC00..U+D7A3.
    static bool IsContainSpecialChar(std::string_view s);

    // CR, LF and tab written as the two-character escapes.
    static std::string GetEscapedStringByTraversingCharArray(std::string_view s);
    // Line feeds, then the two characters backslash-n, become the platform line break.
    static std::string ReplaceNewline(std::string_view str);
    // Line feeds and platform line breaks become one space each.
    static std::string RemoveNewline(std::string_view str);
    // The number of platform line breaks.
    static int CountLines(std::string_view str);
    // A line break before the first "Lv" when it is not at the start.
    static std::string FormatLineBreakBeforeLevel(std::string_view str);
    // dest, a line break and src; src alone when there is no dest.
    static std::string AddStringWithLineBreak(std::optional<std::string_view> dest, std::string_view src);
    // Appends "key : value" (after a line break when `sb` is not empty) when value > 0.
    static std::string& MakeKeyAndValue(std::string& sb, std::string_view key, int value);
    static std::string ReplaceDataTo(std::string_view target, int newValue);
    static std::string ReplaceDataTo(std::string_view target, std::string_view newValue);
    static std::string ReplaceNameTo(std::string_view target, std::string_view newValue);
    static std::string ReplaceToNewLine(std::string_view target, std::string_view oldValue);
    // Every `from` replaced by `to`; an empty `from` leaves the text as it is.
    static std::string ReplaceAll(std::string_view target, std::string_view from, std::string_view to);

    // A decimal number into `result`. Null or empty: 0 and false; malformed: 0, false and a log line.
    static bool TryParse(std::string_view str, float& result);
    static int ToInt(bool value) { return value ? 1 : 0; }
    static bool ToBoolean(int value) { return value > 0; }
    // Member `key` of a JSON object as a 32-bit integer: absent, null, empty or malformed gives 0 (the
    // last two logged).
    static int ToInt(const engine::json::Value& jToken, std::string_view key);
    // The per-second step of a progress animation.
    static float ToAmountPerDelta(float duration);
    // A `value` percent chance on the shared random generator.
    static bool Random_100(int value) { return engine::Random::Range(0, 100) < value; }
    // Eight random characters, a dot and three more ("k3d9qa0x.m2p").
    static std::string GetRandomFileName();
    // On track 0, queues an empty animation behind the current one with no mix and no delay (the default
    // mix is 0 for the call only); the queued entry.
    static std::shared_ptr<engine::TrackEntry> AddEmptyAnimation(engine::SkeletonComponent& skeleton);
    // Pointer 0 is over a UI element.
    static bool IsDetectedUI();
    // Puts the pointer just after the label's last rendered character: x = its cursor x + fontSize / 2,
    // y = its cursor y - fontSize, as the pointer's anchored position. False (pointer untouched) when the
    // label shows no character.
    static bool SetClickPointer(const engine::Text& target, engine::RectTransform& clickPointer);

    static std::string ToBase64String(std::string_view target);
    // Empty (logged) when the text is no standard padded Base64.
    static std::string FromBase64String(std::string_view target);

    template <class T>
    static void Swap(T& a, T& b) {
        std::swap(a, b);
    }
    // Fisher-Yates on the shared random generator.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        int n = static_cast<int>(list.size());
        while (n > 1) {
            int k = engine::Random::Range(0, n);
            --n;
            std::swap(list[k], list[n]);
        }
    }
    // "[3,5,8]": the ids sent to the server.
    template <class T>
    static std::string ToJsonArray(const std::vector<T>& values) {
        return GetEscapedStringByTraversingCharArray(fmt::format("[{}]", fmt::join(values, ",")));
    }
};

} // namespace Norvik
