#pragma once
// The rich-text tags of labels: <b>, <i>, <size=N>, <color=#RRGGBB>, <color=#RRGGBBAA> and <color=name>
// (the names of `ParseNamedColor`; any value may stand in single or double quotes), each with its
// closing tag. Anything else that looks like a tag is shown as it stands. A size beyond
// `kMaxRichTextSize` is clamped to it, so one tag cannot blow a label up past any screen.
#include "engine/core/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

inline constexpr int kMaxRichTextSize = 512;

// A stretch of visible text with one style.
struct TextRun {
    std::string text;
    int size = 0;  // 0: the label's font size
    bool bold = false;
    bool italic = false;
    bool hasColor = false;
    Color color;
};

std::vector<TextRun> ParseRichText(std::string_view text);
// The text as the player sees it, without markup.
std::string StripRichText(std::string_view text);
// Makes outside text (other players' names, chat, server messages) inert in a rich-text label: every '<'
// is followed by a zero-width space, so no tag can form while the text looks the same.
std::string EscapeRichText(std::string_view text);
// "#RRGGBB" or "#RRGGBBAA"; false (and `out` untouched) for anything else.
bool ParseHtmlColor(std::string_view text, Color& out);
// A colour name in lower case (aqua, black, blue, brown, cyan, darkblue, fuchsia, green, grey,
// lightblue, lime, magenta, maroon, navy, olive, orange, purple, red, silver, teal, white, yellow);
// false (and `out` untouched) for any other word.
bool ParseNamedColor(std::string_view name, Color& out);

// Splits UTF-8 into its characters (code points); a broken byte stands alone.
std::vector<std::string_view> Utf8CodePoints(std::string_view utf8);

// The zero-width space that `EscapeRichText` inserts; measurers give it no width.
inline constexpr std::string_view kZeroWidthSpace = "\u200B";

} // namespace engine::ui
