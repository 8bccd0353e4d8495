/*
 * Takes addresses apart and escapes or decodes their text, working on the arguments alone with no
 * shared state. ParseMailto builds on UrlScheme and PercentDecode.
 */
#include "engine/net/Url.h"

namespace engine::net {

std::string UrlScheme(std::string_view url) {
    auto colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return {};
    std::string scheme;
    for (size_t i = 0; i < colon; ++i) {
        char c = url[i];
        bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        bool other = (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
        // A scheme starts with a letter; digits, '+', '-' and '.' count from the second character
        // on. A colon that comes after some other character, as in "/a:b", therefore gives no
        // scheme.
        if (!letter && !(i > 0 && other)) return {};
        scheme.push_back(static_cast<char>((c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c));
    }
    return scheme;
}

std::string UrlForLog(std::string_view url) {
    std::string_view head = url.substr(0, url.find_first_of("?#"));
    auto scheme = head.find("://");
    if (scheme == std::string_view::npos) return std::string(head);
    auto start = scheme + 3;
    auto slash = head.find('/', start);
    auto at = head.rfind('@', slash == std::string_view::npos ? head.size() : slash);
    if (at != std::string_view::npos && at >= start) {
        return std::string(head.substr(0, start)) + std::string(head.substr(at + 1));
    }
    return std::string(head);
}

namespace {
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
} // namespace

std::string PercentDecode(std::string_view text, bool plusIsSpace) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Both digits must lie inside the text, so "%41%4" gives "A%4". Decoded bytes are not
        // looked at again: "%2541" gives "%41", and "%2B" gives a '+' even when plusIsSpace is
        // set.
        if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
            out.push_back(static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2])));
            i += 2;
            continue;
        }
        out.push_back(plusIsSpace && text[i] == '+' ? ' ' : text[i]);
    }
    return out;
}

std::string FormEscape(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    // The byte must be unsigned: a signed one of 0x80 or more would shift to a negative index into
    // kHex. The bytes C3 A9 become "%C3%A9".
    for (unsigned char c : text) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '*' || c == '-' || c == '.' || c == '_';
        if (plain) out.push_back(static_cast<char>(c));
        else if (c == ' ') out.push_back('+');
        else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0xF]);
        }
    }
    return out;
}

std::optional<MailtoParts> ParseMailto(std::string_view url) {
    if (UrlScheme(url) != "mailto") return std::nullopt;
    std::string_view rest = url.substr(7);
    rest = rest.substr(0, rest.find('#'));
    const size_t question = rest.find('?');
    MailtoParts parts;
    // A '+' stays a plus here, since plusIsSpace is left off.
    parts.to = PercentDecode(rest.substr(0, question));
    if (parts.to.find_first_not_of(' ') == std::string::npos) return std::nullopt;
    if (question == std::string_view::npos) return parts;
    std::string_view query = rest.substr(question + 1);
    while (!query.empty()) {
        const size_t amp = query.find('&');
        const std::string_view field = query.substr(0, amp);
        const size_t eq = field.find('=');
        const std::string name = PercentDecode(field.substr(0, eq));
        const std::string value = eq == std::string_view::npos ? std::string() : PercentDecode(field.substr(eq + 1));
        // Names are compared after decoding; when one repeats, the last value wins, and other
        // fields are skipped. A field without '=' has an empty value.
        if (name == "subject") parts.subject = value;
        else if (name == "body") parts.body = value;
        query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
    }
    return parts;
}

} // namespace engine::net
