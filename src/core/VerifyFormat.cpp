/*
 * Judges typed texts and returns a verdict with its colour. Nicknames and preset names share
 * `CheckName`, which joins the blank, banned-word, character and length tests; the other checks
 * apply shorter rules of their own. Lengths come from decoding UTF-8 and counting UTF-16 units, so
 * the limits do not depend on byte counts.
 */
#include "core/VerifyFormat.h"

#include "core/Helper.h"

#include "data/TableText.h"
#include "data/TextTables.h"

#include <vector>

namespace Norvik {

namespace {

// Decodes UTF-8; a malformed byte counts as one replacement character.
std::vector<char32_t> CodePoints(std::string_view s) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the sequence length: 0xEA gives 3, while a stray
        // continuation byte such as 0x80 gives 0.
        int len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        // A sequence cut off by the end of the text counts as malformed; decoding it would read
        // past the view.
        if (len == 0 || i + static_cast<std::size_t>(len) > s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            const unsigned char cc = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((cc & 0xC0) != 0x80) ok = false;
            // Each continuation byte adds six bits: EA B0 80 goes from 0xA to 0x2B0 to 0xAC00.
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            // Skips only the lead byte, so a good character right after it is still decoded.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(len);
    }
    return out;
}

// A name-like check: not blank, no banned word, only letters/digits/Hangul, length by script.
VerifyFormat::Result CheckName(std::string_view text, int minLength, int maxLatin, int maxOtherLetter, int refusedAbove) {
    const int length = VerifyFormat::Utf16Length(text);
    const bool otherLetter = VerifyFormat::IsContainHangul(text);
    // One caseless letter puts the whole text under the shorter limit: nine Latin letters pass as
    // a nickname, but not once one of them is Hangul.
    const bool valid = !TableText::IsNullOrWhiteSpace(text) && !InfoAbuseTable::Exist(text) && !VerifyFormat::IsContainSpecialChar(text) &&
                       length >= minLength && length <= (otherLetter ? maxOtherLetter : maxLatin);
    if (valid) return {true, VerifyFormat::kGreen};
    // For a nickname (`refusedAbove` 1) a lone "a" stays white, while "a!" turns red.
    return {false, length > refusedAbove ? VerifyFormat::kRefused : VerifyFormat::kWhite};
}

} // namespace

int VerifyFormat::Utf16Length(std::string_view text) {
    int n = 0;
    // Code points above 0xFFFF take a surrogate pair, so most emoji count as two.
    for (char32_t c : CodePoints(text)) n += c > 0xFFFF ? 2 : 1;
    return n;
}

bool VerifyFormat::VerifyEmail(std::string_view target) { return Helper::VerifyEmail(target); }

bool VerifyFormat::IsContainSpecialChar(std::string_view s) { return Helper::IsContainSpecialChar(s); }

bool VerifyFormat::IsContainHangul(std::string_view s) { return Helper::IsContainHangul(s); }

VerifyFormat::Result VerifyFormat::CheckEmail(std::string_view email) {
    const bool valid = !TableText::IsNullOrWhiteSpace(email) && Utf16Length(email) >= 3 && VerifyEmail(email);
    return {valid, valid ? kGreen : kWhite};
}

VerifyFormat::Result VerifyFormat::CheckPw(std::string_view password) {
    const bool valid = !TableText::IsNullOrWhiteSpace(password) && Utf16Length(password) >= 2;
    return {valid, valid ? kGreen : kWhite};
}

VerifyFormat::Result VerifyFormat::CheckNickName(std::string_view nickName) { return CheckName(nickName, 2, 10, 8, 1); }

VerifyFormat::Result VerifyFormat::CheckPresetName(std::string_view str) { return CheckName(str, 3, 10, 8, 2); }

VerifyFormat::ChatResult VerifyFormat::CheckChat(std::string_view msg) {
    const int length = Utf16Length(msg);
    if (TableText::IsNullOrWhiteSpace(msg) || length < 2 || length > 60) return {false, kWhite, std::string()};
    // A banned word does not refuse a chat message as it does a name; the text goes through
    // `GetMsg` instead.
    return {true, kGreen, InfoAbuseTable::GetMsg(msg)};
}

VerifyFormat::Result VerifyFormat::CheckStr(std::string_view str) {
    if (!TableText::IsNullOrWhiteSpace(str) && !InfoAbuseTable::Exist(str)) return {true, kGreen};
    return {false, Utf16Length(str) > 1 ? kRefused : kWhite};
}

} // namespace Norvik
