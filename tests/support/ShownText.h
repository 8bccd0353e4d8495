#pragma once
// What a rich-text label shows a player: its runs joined, without the zero-width spaces that keep outside
// text inert, and whether any of its markup took effect. An outside name must read exactly as typed, with
// no run coloured, sized or bold by it.
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

#include <string>

namespace testsupport {

inline std::string ShownText(const engine::Text& label) {
    std::string shown;
    for (const auto& run : engine::ui::ParseRichText(label.text())) shown += run.text;
    for (auto at = shown.find(engine::ui::kZeroWidthSpace); at != std::string::npos; at = shown.find(engine::ui::kZeroWidthSpace))
        shown.erase(at, engine::ui::kZeroWidthSpace.size());
    return shown;
}

inline bool AnyMarkupApplied(const engine::Text& label) {
    for (const auto& run : engine::ui::ParseRichText(label.text()))
        if (run.hasColor || run.size != 0 || run.bold || run.italic) return true;
    return false;
}

// A name a player could pick to colour and blow up every label it reaches.
inline constexpr const char* kHostileName = "<color=#ff0000><size=90><b>Ann</b></size></color>";

} // namespace testsupport
