/*
 * Keeps one measurer per world and supplies the default one, which needs no font. Measure first
 * flattens the runs into a list of characters with their own advance and size, then walks that
 * list word by word, closing lines as they fill up. The widest line gives the width and the sum of
 * line heights the height.
 */
#include "engine/ui/TextMeasurer.h"

#include "engine/core/World.h"

#include <algorithm>

namespace engine {

namespace {
struct MeasurerHolder {
    // Filled from the start, so Get has a measurer to dereference before any Install.
    explicit MeasurerHolder(World&) : measurer(std::make_unique<MonospaceTextMeasurer>()) {}
    std::unique_ptr<TextMeasurer> measurer;
};

// The characters of UTF-8 text that take space: zero-width spaces left out.
std::vector<std::string_view> Glyphs(std::string_view s) {
    auto out = ui::Utf8CodePoints(s);
    std::erase(out, ui::kZeroWidthSpace);
    return out;
}
} // namespace

const TextMeasurer& TextMeasurer::Get() { return *World::Current()->Service<MeasurerHolder>().measurer; }

void TextMeasurer::Install(World& world, std::unique_ptr<TextMeasurer> measurer) {
    // A null measurer is ignored and the present one stays. A replacement destroys the old one, so
    // a reference from Get must not be kept across this call.
    if (measurer) world.Service<MeasurerHolder>().measurer = std::move(measurer);
}

size_t VisibleCharacterCount(std::string_view utf8) { return Glyphs(utf8).size(); }

Vector2 MonospaceTextMeasurer::Measure(const TextMeasureRequest& req) const {
    struct Glyph {
        std::string_view text;
        float advance;
        float size;
    };
    std::vector<Glyph> glyphs;
    if (req.runs) {
        for (auto& run : *req.runs) {
            float size = static_cast<float>(run.size > 0 ? run.size : req.fontSize);
            for (auto g : Glyphs(run.text)) glyphs.push_back({g, g == "\n" ? 0 : size * 0.5f, size});
        }
    }
    float width = 0, height = 0;
    float lineWidth = 0, lineSize = 0;
    size_t lines = 0;
    auto endLine = [&] {
        width = std::max(width, lineWidth);
        height += (lineSize > 0 ? lineSize : static_cast<float>(req.fontSize)) * req.lineSpacing;
        ++lines;
        lineWidth = 0;
        lineSize = 0;
    };
    // Greedy word wrap: a line breaks before the word that would overflow it, or inside a word that is
    // wider than a whole line.
    size_t i = 0;
    while (i < glyphs.size()) {
        if (glyphs[i].text == "\n") {
            // A line break has no width but does have a size, which gives a blank line its height.
            lineSize = std::max(lineSize, glyphs[i].size);
            endLine();
            ++i;
            continue;
        }
        size_t end = i;
        float wordWidth = 0, wordSize = 0;
        // A word takes its trailing space with it. At size 20 and wrap width 45, "ab cd" splits
        // into "ab " (30) and "cd" (20); 50 is too wide, so the result is 30 wide and 40 high at
        // line spacing 1.
        while (end < glyphs.size() && glyphs[end].text != "\n" && (end == i || glyphs[end - 1].text != " ")) {
            wordWidth += glyphs[end].advance;
            wordSize = std::max(wordSize, glyphs[end].size);
            ++end;
        }
        if (req.wrapWidth > 0 && lineWidth > 0 && lineWidth + wordWidth > req.wrapWidth + 0.001f) endLine();
        for (size_t k = i; k < end; ++k) {
            // A line must hold something before it may break, so a wrap width below one character
            // still puts one on each line. The small tolerance keeps rounding from breaking text
            // that fits exactly.
            if (req.wrapWidth > 0 && lineWidth > 0 && lineWidth + glyphs[k].advance > req.wrapWidth + 0.001f) endLine();
            lineWidth += glyphs[k].advance;
            lineSize = std::max(lineSize, glyphs[k].size);
        }
        i = end;
    }
    // Closes the unfinished last line. Text ending in a line break gets one more, empty line:
    // "a\n" counts as two.
    if (lineWidth > 0 || lines == 0 || (!glyphs.empty() && glyphs.back().text == "\n")) endLine();
    if (glyphs.empty()) return {0, 0};
    return {width, height};
}

} // namespace engine
