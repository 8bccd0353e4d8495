/*
 * Edits the texts of table rows and documents, largely by passing them on to Helper so that the
 * replacement rules stay in one place. What is written out here is the walk over a whole JSON
 * document, the float formatting and the blank test.
 */
#include "data/TableText.h"

#include "core/Helper.h"

#include <charconv>
#include <vector>

namespace Norvik::TableText {

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) { return Helper::ReplaceAll(text, from, to); }

std::string ReplaceNewline(std::string text) { return Helper::ReplaceNewline(text); }

void ReplaceNewlinesIn(engine::json::Value& document) {
    // A work list rather than recursion: a deep document cannot run the stack out.
    std::vector<engine::json::Value*> open{&document};
    // The stored pointers stay valid during the walk because it only rewrites strings in place and
    // never adds or removes an array entry or object member. Object keys are left as they are.
    while (!open.empty()) {
        engine::json::Value* v = open.back();
        open.pop_back();
        if (auto* s = v->if_string()) {
            // The literal is a backslash followed by n; texts without that pair skip the copy and
            // the rewrite.
            if (std::string_view(*s).find("\\n") != std::string_view::npos) *s = ReplaceNewline(std::string(*s));
        } else if (auto* arr = v->if_array()) {
            for (auto& item : *arr) open.push_back(&item);
        } else if (auto* obj = v->if_object()) {
            for (auto& member : *obj) open.push_back(&member.value());
        }
    }
}

std::string ReplaceToNewLine(std::string text, std::string_view oldValue) { return Helper::ReplaceToNewLine(text, oldValue); }

std::string ReplaceDataTo(std::string text, int value) { return Helper::ReplaceDataTo(text, value); }

std::string AddStringWithLineBreak(const std::optional<std::string>& dest, std::string_view src) {
    return Helper::AddStringWithLineBreak(dest ? std::optional<std::string_view>(*dest) : std::nullopt, src);
}

std::string RemoveQuotes(std::string text) { return ReplaceAll(std::move(text), "\"", ""); }

std::string FloatText(float value) {
    char buf[32];
    // Without a precision, to_chars writes the shortest form that reads back as the same value. It
    // adds no terminating zero, so the length comes from res.ptr.
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

// "[!]" goes first, so "[[!]?]" turns into "[?]" and then into an empty text.
std::string RemoveMarkers(std::string text) { return ReplaceAll(ReplaceAll(std::move(text), "[!]", ""), "[?]", ""); }

// An empty text counts as blank. Bytes outside the six ASCII white-space characters count as
// content.
bool IsNullOrWhiteSpace(std::string_view text) {
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\v' && c != '\f') return false;
    return true;
}

} // namespace Norvik::TableText
