#include "data/TableText.h"

#include <charconv>

namespace Norvik::TableText {

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    if (from.empty()) return text;
    std::size_t pos = text.find(from);
    if (pos == std::string::npos) return text;
    std::string out;
    out.reserve(text.size());
    std::size_t last = 0;
    while (pos != std::string::npos) {
        out.append(text, last, pos - last);
        out.append(to);
        last = pos + from.size();
        pos = text.find(from, last);
    }
    out.append(text, last, std::string::npos);
    return out;
}

std::string ReplaceNewline(std::string text) { return ReplaceAll(std::move(text), "\\n", "\n"); }

std::string ReplaceToNewLine(std::string text, std::string_view oldValue) { return ReplaceAll(std::move(text), oldValue, "\n"); }

std::string ReplaceDataTo(std::string text, int value) { return ReplaceAll(std::move(text), "{{data}}", std::to_string(value)); }

std::string AddStringWithLineBreak(const std::optional<std::string>& dest, std::string_view src) {
    if (!dest) return std::string(src);
    std::string out = *dest;
    out += '\n';
    out.append(src);
    return out;
}

std::string RemoveQuotes(std::string text) { return ReplaceAll(std::move(text), "\"", ""); }

std::string FloatText(float value) {
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

std::string RemoveMarkers(std::string text) { return ReplaceAll(ReplaceAll(std::move(text), "[!]", ""), "[?]", ""); }

bool IsNullOrWhiteSpace(std::string_view text) {
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\v' && c != '\f') return false;
    return true;
}

} // namespace Norvik::TableText
