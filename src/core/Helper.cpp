/*
 * Most text functions here are thin layers over ReplaceAll, which returns a new string and leaves
 * its input alone. The character checks share one UTF-8 walker, while the e-mail check works on
 * bytes and so accepts ASCII only. Parsing and decoding report failure through a fallback value
 * and a warning. The last group reaches into the engine for animation, pointer and label layout;
 * SetClickPointer works out a position from the text itself.
 */
#include "core/Helper.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/crypto/Crypto.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasurer.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <cmath>
#include <limits>

namespace Norvik {

namespace {
const engine::Log s_log("helper");

bool IsAsciiLetterOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// The dot is left out on purpose: VerifyEmail handles it apart, because its place matters.
bool IsLocalChar(char c) {
    static constexpr std::string_view kSigns = "!#$%&'*+/=?^_`{|}~-";
    return IsAsciiLetterOrDigit(c) || kSigns.find(c) != std::string_view::npos;
}

// A letter or digit, optionally letters, digits and hyphens, ending in a letter or digit.
bool IsLabel(std::string_view label) {
    // The empty test must come first, since front and back need at least one character. A single
    // letter passes, "my-host" passes and "-host" fails.
    if (label.empty() || !IsAsciiLetterOrDigit(label.front()) || !IsAsciiLetterOrDigit(label.back())) return false;
    for (char c : label) {
        if (!IsAsciiLetterOrDigit(c) && c != '-') return false;
    }
    return true;
}

// Calls `fn` with each code point; malformed UTF-8 gives a negative value.
template <class F>
bool AnyCodePoint(std::string_view s, F fn) {
    const auto* p = reinterpret_cast<const uint8_t*>(s.data());
    const int32_t length = static_cast<int32_t>(s.size());
    int32_t i = 0;
    while (i < length) {
        UChar32 c;
        // U8_NEXT moves i past what it read, even for malformed bytes, so the loop always ends.
        U8_NEXT(p, i, length, c);
        if (fn(c)) return true;
    }
    return false;
}
} // namespace

bool Helper::VerifyEmail(std::string_view target) {
    const size_t at = target.find('@');
    // The second search makes a text with two "@" fail.
    if (at == std::string_view::npos || target.find('@', at + 1) != std::string_view::npos) return false;
    std::string_view local = target.substr(0, at);
    std::string_view domain = target.substr(at + 1);
    // Local part: runs of allowed characters separated by single dots.
    if (local.empty() || local.front() == '.' || local.back() == '.') return false;
    for (size_t i = 0; i < local.size(); ++i) {
        if (local[i] == '.') {
            // Reading i - 1 is within bounds because a leading dot was refused above.
            if (local[i - 1] == '.') return false;
        } else if (!IsLocalChar(local[i])) {
            return false;
        }
    }
    // Domain: at least two labels.
    int labels = 0;
    size_t start = 0;
    while (true) {
        const size_t dot = domain.find('.', start);
        if (!IsLabel(domain.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start))) return false;
        ++labels;
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return labels >= 2;
}

bool Helper::IsContainHangul(std::string_view s) {
    // The sign test keeps the negative value of malformed input away from the category lookup.
    return AnyCodePoint(s, [](UChar32 c) { return c >= 0 && u_charType(c) == U_OTHER_LETTER; });
}

bool Helper::IsContainSpecialChar(std::string_view s) {
    return AnyCodePoint(s, [](UChar32 c) {
        // The range test must precede the cast to char: U+0141 would otherwise shrink to 0x41 and
        // pass as "A". Malformed input is negative, fails both ranges and counts as special, as do
        // spaces and single jamo such as U+3131.
        if (c >= 0 && c < 0x80 && IsAsciiLetterOrDigit(static_cast<char>(c))) return false;
        return !(c >= 0xAC00 && c <= 0xD7A3);
    });
}

std::string Helper::GetEscapedStringByTraversingCharArray(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        switch (c) {
        case '\r': out += "\\r"; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        default: out.push_back(c);
        }
    }
    return out;
}

std::string Helper::ReplaceAll(std::string_view target, std::string_view from, std::string_view to) {
    std::string out(target);
    // An empty search text matches at every position, so the loop below would never end.
    if (from.empty()) return out;
    size_t pos = 0;
    while ((pos = out.find(from, pos)) != std::string::npos) {
        out.replace(pos, from.size(), to);
        // Steps over the inserted text, so a replacement that contains the searched text is not
        // replaced again: "a" to "aa" turns "aba" into "aabaa" and stops.
        pos += to.size();
    }
    return out;
}

std::string Helper::ReplaceNewline(std::string_view str) { return ReplaceAll(ReplaceAll(str, "\n", kNewLine), "\\n", kNewLine); }

std::string Helper::RemoveNewline(std::string_view str) { return ReplaceAll(ReplaceAll(str, "\n", " "), kNewLine, " "); }

int Helper::CountLines(std::string_view str) {
    // The length lost equals the number of breaks only because kNewLine is one character long.
    // "a\nb\nc" gives 5 - 3 = 2, one less than the lines shown.
    return static_cast<int>(str.size() - ReplaceAll(str, kNewLine, "").size());
}

std::string Helper::FormatLineBreakBeforeLevel(std::string_view str) {
    // The search is case-sensitive and stops at the first match. A space before it stays at the
    // end of the upper line.
    const size_t pos = str.find("Lv");
    if (pos == std::string_view::npos || pos == 0) return std::string(str);
    // Built by appending: an insert in the middle draws a false -Wrestrict from GCC 12 once inlined.
    std::string out;
    out.reserve(str.size() + kNewLine.size());
    out.append(str.substr(0, pos)).append(kNewLine).append(str.substr(pos));
    return out;
}

std::string Helper::AddStringWithLineBreak(std::optional<std::string_view> dest, std::string_view src) {
    if (!dest) return std::string(src);
    return std::string(*dest) + std::string(kNewLine) + std::string(src);
}

std::string& Helper::MakeKeyAndValue(std::string& sb, std::string_view key, int value) {
    if (value > 0) {
        // The break is written only together with an entry, so skipped values leave no blank
        // lines.
        if (!sb.empty()) sb += kNewLine;
        sb += fmt::format("{} : {}", key, value);
    }
    return sb;
}

std::string Helper::ReplaceDataTo(std::string_view target, int newValue) { return ReplaceAll(target, "{{data}}", std::to_string(newValue)); }
std::string Helper::ReplaceDataTo(std::string_view target, std::string_view newValue) { return ReplaceAll(target, "{{data}}", newValue); }
std::string Helper::ReplaceNameTo(std::string_view target, std::string_view newValue) { return ReplaceAll(target, "{{name}}", newValue); }
std::string Helper::ReplaceToNewLine(std::string_view target, std::string_view oldValue) { return ReplaceAll(target, oldValue, kNewLine); }

bool Helper::TryParse(std::string_view str, float& result) {
    result = 0;
    if (str.empty()) return false;
    auto value = engine::json::ParseDoubleText(str);
    if (!value) {
        s_log.Warn("not a number: '{}'", str);
        return false;
    }
    result = static_cast<float>(*value);
    return true;
}

int Helper::ToInt(const engine::json::Value& jToken, std::string_view key) {
    const auto* object = jToken.if_object();
    if (!object) return 0;
    const auto* member = object->if_contains(key);
    if (!member || member->is_null()) return 0;
    // Stays empty when no branch below accepts the member, for example a boolean, an array or 3.5;
    // the final test then logs it and gives 0.
    std::optional<std::int64_t> value;
    if (const auto* text = member->if_string()) {
        // An empty text returns before the parse and so writes no warning.
        if (text->empty()) return 0;
        value = engine::json::ParseInt64Text(*text);
    } else if (member->is_int64()) {
        value = member->get_int64();
    } else if (member->is_uint64() && member->get_uint64() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
        value = static_cast<std::int64_t>(member->get_uint64());
    } else if (member->is_double() && std::trunc(member->get_double()) == member->get_double() &&
               std::fabs(member->get_double()) < 1e10) {
        value = static_cast<std::int64_t>(member->get_double());
    }
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max()) {
        s_log.Warn("member '{}' is not a 32-bit integer", key);
        return 0;
    }
    return static_cast<int>(*value);
}

float Helper::ToAmountPerDelta(float duration) {
    // A duration of 4 gives 0.25. Zero, negative and NaN durations fail the comparison and take
    // the large step of 1000, which avoids dividing by zero.
    return duration > std::numeric_limits<float>::denorm_min() ? 1.0f / duration : 1000.0f;
}

std::string Helper::GetRandomFileName() {
    static constexpr std::string_view kChars = "abcdefghijklmnopqrstuvwxyz012345";
    std::string name;
    for (int i = 0; i < 11; ++i) {
        if (i == 8) name.push_back('.');
        // The table holds 32 characters, and the index relies on Range leaving out its upper
        // bound.
        name.push_back(kChars[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(kChars.size())))]);
    }
    return name;
}

std::shared_ptr<engine::TrackEntry> Helper::AddEmptyAnimation(engine::SkeletonComponent& skeleton) {
    engine::AnimationState& state = skeleton.AnimationState();
    // The default mix belongs to the state's data, not to this one entry, so it is put back right
    // after the call; otherwise later animations would lose their blending.
    const float defaultMix = state.Data().DefaultMix;
    state.Data().DefaultMix = 0;
    engine::TrackEntryPtr entry = state.AddEmptyAnimation(0, 0, 0);
    state.Data().DefaultMix = defaultMix;
    return entry;
}

bool Helper::IsDetectedUI() {
    // Without a world the answer is false, and the event system is not touched.
    if (!engine::World::Current()) return false;
    return engine::EventSystem::current().IsPointerOverGameObject(0);
}

std::string Helper::ToBase64String(std::string_view target) { return engine::crypto::Base64Encode(target); }

std::string Helper::FromBase64String(std::string_view target) {
    auto bytes = engine::crypto::Base64Decode(target);
    // Callers see the same empty text for a failed decode and for an encoded empty text; only the
    // log tells them apart. The warning gives the length, not the content.
    if (!bytes) {
        s_log.Warn("not a Base64 text ({} characters)", target.size());
        return {};
    }
    return engine::crypto::ToString(*bytes);
}

// Cursor positions follow the headless layout: lines start at the label's left edge and stack down from
// its top, each fontSize x lineSpacing high. A character's cursor x is the measured width of the text
// before it on its line; its cursor y is the top of its line. Both are in the label's local space.
bool Helper::SetClickPointer(const engine::Text& target, engine::RectTransform& clickPointer) {
    // For "ab\ncd\n" the last drawn character is "d" at index 4, so line is 1 and the text before
    // it is "c". With font size 20 and line spacing 1, y is the label's top - 20 - 20 = top - 40,
    // and x is the left edge plus the width of "c" plus 10.
    auto* labelRect = target.gameObject().rectTransform();
    if (!labelRect) return false;
    const std::string visible = target.visibleText();
    const auto chars = engine::ui::Utf8CodePoints(visible);
    // The last character that draws something: line breaks and zero-width spaces draw nothing.
    size_t last = chars.size();
    for (size_t i = chars.size(); i-- > 0;) {
        if (chars[i] != "\n" && chars[i] != engine::ui::kZeroWidthSpace) {
            last = i;
            break;
        }
    }
    // The size serves as the "nothing found" mark, as no index can equal it. The pointer has not
    // been written yet.
    if (last == chars.size()) return false;

    int line = 0;
    std::string before;  // the text of the last character's line before it
    for (size_t i = 0; i < last; ++i) {
        if (chars[i] == "\n") {
            ++line;
            // Only the last line's text counts for the width, so earlier lines are dropped.
            before.clear();
        } else {
            before.append(chars[i]);
        }
    }
    std::vector<engine::ui::TextRun> runs(1);
    runs[0].text = before;
    const int fontSize = target.fontSize();
    const float cursorX = engine::TextMeasurer::Get().Measure({&runs, fontSize, target.lineSpacing(), 0}).x;
    const engine::Rect rect = labelRect->rect();
    const float x = rect.x + cursorX;
    const float y = rect.yMax() - static_cast<float>(line) * static_cast<float>(fontSize) * target.lineSpacing();
    // The half is an integer division: font size 25 shifts x by 12.
    clickPointer.SetAnchoredPosition({x + static_cast<float>(fontSize / 2), y - static_cast<float>(fontSize)});
    return true;
}

} // namespace Norvik
