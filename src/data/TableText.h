#pragma once
// The text operations the tables apply to their rows' texts: line-break markers, placeholders and the
// joining of stat lines (the shared `Helper` rules, plus the markers only tables use).
#include "engine/json/Json.h"

#include <optional>
#include <string>
#include <string_view>

namespace Norvik::TableText {

// Replaces every `from` in `text` by `to`.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
// Line feeds stay line feeds; every backslash-n pair becomes a line feed.
std::string ReplaceNewline(std::string text);
// `ReplaceNewline` on every text of a table document, at any depth: the tables write their line breaks
// as backslash-n, and every text a screen shows from a row breaks its lines there.
void ReplaceNewlinesIn(engine::json::Value& document);
// Every `oldValue` becomes a line feed.
std::string ReplaceToNewLine(std::string text, std::string_view oldValue);
// Every "{{data}}" becomes the decimal text of `value`.
std::string ReplaceDataTo(std::string text, int value);
// dest + line feed + src; `src` alone when there is no `dest`.
std::string AddStringWithLineBreak(const std::optional<std::string>& dest, std::string_view src);
// Removes every double-quote character.
std::string RemoveQuotes(std::string text);
// The shortest decimal text that reads back as the same float ("1.5", "12").
std::string FloatText(float value);
// Removes the "[!]" and "[?]" markers.
std::string RemoveMarkers(std::string text);
bool IsNullOrWhiteSpace(std::string_view text);

} // namespace Norvik::TableText
