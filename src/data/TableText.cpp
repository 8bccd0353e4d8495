#include "data/TableText.h"

#include "core/Helper.h"

#include <charconv>

namespace Norvik::TableText {

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) { return Helper::ReplaceAll(text, from, to); }

std::string ReplaceNewline(std::string text) { return Helper::ReplaceNewline(text); }

std::string ReplaceToNewLine(std::string text, std::string_view oldValue) { return Helper::ReplaceToNewLine(text, oldValue); }

std::string ReplaceDataTo(std::string text, int value) { return Helper::ReplaceDataTo(text, value); }

std::string AddStringWithLineBreak(const std::optional<std::string>& dest, std::string_view src) {
    return Helper::AddStringWithLineBreak(dest ? std::optional<std::string_view>(*dest) : std::nullopt, src);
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
