/*
 * Writes one string as a one-element XML document and reads such a document back. Writing puts the
 * declaration and the tags around the escaped text; reading peels off byte order mark, declaration
 * and element in that order, then walks the body once, copying plain bytes and handing each "&" to
 * the entity resolver. Reading is all or nothing: one bad entity or nested tag discards the text
 * gathered so far.
 */
#include "engine/text/XmlString.h"

#include <cstdint>

namespace engine::text {

namespace {

constexpr std::string_view kDeclaration = R"(<?xml version="1.0" encoding="utf-8"?>)";

// The lead byte holds the top bits and each following byte six more, so 0x20AC becomes E2 82 AC.
// Surrogates and values above 0x10FFFF must be ruled out by the caller.
void AppendUtf8(std::uint32_t cp, std::string& out) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// Resolves one entity starting after "&"; false for an unknown or malformed one.
bool Entity(std::string_view text, std::size_t& i, std::string& out) {
    const auto end = text.find(';', i);
    // The limit keeps a stray "&" from pairing with a distant semicolon; the longest code points,
    // "#x10FFFF" and "#1114111", need only eight characters.
    if (end == std::string_view::npos || end - i > 10) return false;
    const std::string_view name = text.substr(i, end - i);
    i = end + 1;
    if (name == "amp") out.push_back('&');
    else if (name == "lt") out.push_back('<');
    else if (name == "gt") out.push_back('>');
    else if (name == "quot") out.push_back('"');
    else if (name == "apos") out.push_back('\'');
    else if (name.size() > 1 && name[0] == '#') {
        const bool hex = name[1] == 'x' || name[1] == 'X';
        std::uint32_t cp = 0;
        const std::string_view digits = name.substr(hex ? 2 : 1);
        if (digits.empty()) return false;
        for (char c : digits) {
            int d = -1;
            if (c >= '0' && c <= '9') d = c - '0';
            else if (hex && c >= 'a' && c <= 'f') d = c - 'a' + 10;
            else if (hex && c >= 'A' && c <= 'F') d = c - 'A' + 10;
            if (d < 0) return false;
            cp = cp * (hex ? 16 : 10) + static_cast<std::uint32_t>(d);
            // Checked after each digit, so `cp` stays small enough that the next multiplication
            // cannot overflow 32 bits.
            if (cp > 0x10FFFF) return false;
        }
        // XML allows neither character zero nor lone surrogate halves, even when written as
        // references.
        if (cp == 0 || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        AppendUtf8(cp, out);
    } else {
        return false;
    }
    return true;
}

} // namespace

std::string ToXmlString(std::string_view value) {
    std::string out;
    out.reserve(kDeclaration.size() + value.size() + 24);
    out += kDeclaration;
    out += "<string>";
    for (char c : value) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        // XML parsers turn a raw CR or CRLF into a single LF, so line breaks are written as
        // references to survive: "a\r\nb" becomes "a&#xD;&#xA;b".
        case '\r': out += "&#xD;"; break;
        case '\n': out += "&#xA;"; break;
        default: out.push_back(c);
        }
    }
    out += "</string>";
    return out;
}

std::optional<std::string> FromXmlString(std::string_view document) {
    std::string_view rest = document;
    if (rest.substr(0, 3) == "\xEF\xBB\xBF") rest.remove_prefix(3);
    if (rest.substr(0, 5) == "<?xml") {
        const auto end = rest.find("?>");
        if (end == std::string_view::npos) return std::nullopt;
        rest.remove_prefix(end + 2);
    }
    while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\r' || rest.front() == '\n' || rest.front() == '\t')) rest.remove_prefix(1);
    if (rest.substr(0, 7) != "<string") return std::nullopt;
    const auto tagEnd = rest.find('>');
    // Index 7 exists because the ">" was found after the seven characters of "<string". The test
    // on it turns away longer names such as "<strings>".
    if (tagEnd == std::string_view::npos || (rest[7] != '>' && rest[7] != ' ' && rest[7] != '/')) return std::nullopt;
    if (rest[tagEnd - 1] == '/') {
        // `<string />`: an empty value, with nothing after it.
        return rest.substr(tagEnd + 1).find_first_not_of(" \r\n\t") == std::string_view::npos ? std::optional<std::string>("") : std::nullopt;
    }
    rest.remove_prefix(tagEnd + 1);
    // Taking the last closing tag leaves any earlier one inside the body, where its "<" makes the
    // read fail.
    const auto close = rest.rfind("</string>");
    if (close == std::string_view::npos) return std::nullopt;
    if (rest.substr(close + 9).find_first_not_of(" \r\n\t") != std::string_view::npos) return std::nullopt;
    const std::string_view body = rest.substr(0, close);
    std::string out;
    out.reserve(body.size());
    for (std::size_t i = 0; i < body.size();) {
        const char c = body[i];
        if (c == '<') return std::nullopt;   // markup inside a plain string value
        if (c == '&') {
            ++i;
            if (!Entity(body, i, out)) return std::nullopt;
            continue;
        }
        out.push_back(c);
        ++i;
    }
    return out;
}

} // namespace engine::text
