#include "core/VerifyFormat.h"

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
        int len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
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
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(len);
    }
    return out;
}

bool IsHangulSyllable(char32_t c) { return c >= 0xAC00 && c <= 0xD7A3; }

bool IsOtherLetter(char32_t c) {
    struct Range {
        char32_t from, to;
    };
    static constexpr Range kRanges[] = {
        {0x05D0, 0x05EA}, {0x0620, 0x064A}, {0x0E01, 0x0E30}, {0x1100, 0x11FF}, {0x3041, 0x3096}, {0x30A1, 0x30FA},
        {0x3131, 0x318E}, {0x3400, 0x4DBF}, {0x4E00, 0x9FFF}, {0xA960, 0xA97C}, {0xAC00, 0xD7A3}, {0xF900, 0xFAFF},
    };
    for (const auto& r : kRanges)
        if (c >= r.from && c <= r.to) return true;
    return false;
}

bool IsAsciiAlnum(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

bool IsLocalChar(char c) {
    c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || std::string_view("!#$%&'*+/=?^_`{|}~-").find(c) != std::string_view::npos;
}

bool IsLabel(std::string_view label) {
    if (label.empty() || !IsAsciiAlnum(label.front()) || !IsAsciiAlnum(label.back())) return false;
    for (char c : label)
        if (!IsAsciiAlnum(c) && c != '-') return false;
    return true;
}

// A name-like check: not blank, no banned word, only letters/digits/Hangul, length by script.
VerifyFormat::Result CheckName(std::string_view text, int minLength, int maxLatin, int maxOtherLetter, int refusedAbove) {
    const int length = VerifyFormat::Utf16Length(text);
    const bool otherLetter = VerifyFormat::IsContainHangul(text);
    const bool valid = !TableText::IsNullOrWhiteSpace(text) && !InfoAbuseTable::Exist(text) && !VerifyFormat::IsContainSpecialChar(text) &&
                       length >= minLength && length <= (otherLetter ? maxOtherLetter : maxLatin);
    if (valid) return {true, VerifyFormat::kGreen};
    return {false, length > refusedAbove ? VerifyFormat::kRefused : VerifyFormat::kWhite};
}

} // namespace

int VerifyFormat::Utf16Length(std::string_view text) {
    int n = 0;
    for (char32_t c : CodePoints(text)) n += c > 0xFFFF ? 2 : 1;
    return n;
}

bool VerifyFormat::VerifyEmail(std::string_view target) {
    const std::size_t at = target.find('@');
    if (at == std::string_view::npos || target.find('@', at + 1) != std::string_view::npos) return false;
    const std::string_view local = target.substr(0, at);
    const std::string_view domain = target.substr(at + 1);
    // Local part: runs of allowed characters separated by single dots.
    if (local.empty() || local.front() == '.' || local.back() == '.' || local.find("..") != std::string_view::npos) return false;
    for (char c : local)
        if (c != '.' && !IsLocalChar(c)) return false;
    // Domain: at least two labels, each neither starting nor ending with a hyphen.
    std::size_t start = 0;
    int labels = 0;
    while (true) {
        const std::size_t dot = domain.find('.', start);
        const std::string_view label = domain.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        if (!IsLabel(label)) return false;
        ++labels;
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return labels >= 2;
}

bool VerifyFormat::IsContainSpecialChar(std::string_view s) {
    for (char32_t c : CodePoints(s)) {
        const bool ascii = c < 0x80 && IsAsciiAlnum(static_cast<char>(c));
        if (!ascii && !IsHangulSyllable(c)) return true;
    }
    return false;
}

bool VerifyFormat::IsContainHangul(std::string_view s) {
    for (char32_t c : CodePoints(s))
        if (IsOtherLetter(c)) return true;
    return false;
}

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
    return {true, kGreen, InfoAbuseTable::GetMsg(msg)};
}

VerifyFormat::Result VerifyFormat::CheckStr(std::string_view str) {
    if (!TableText::IsNullOrWhiteSpace(str) && !InfoAbuseTable::Exist(str)) return {true, kGreen};
    return {false, Utf16Length(str) > 1 ? kRefused : kWhite};
}

} // namespace Norvik
