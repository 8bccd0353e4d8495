#pragma once
// Measures laid-out text for labels' preferred sizes. The world keeps one; the default is a monospace
// estimate (each visible character half its font size wide, each line its largest font size times the
// line spacing high) so layouts are stable headless. A front end with real fonts installs its own.
#include "engine/core/Math.h"
#include "engine/ui/RichText.h"

#include <memory>
#include <vector>

namespace engine {

class World;

struct TextMeasureRequest {
    const std::vector<ui::TextRun>* runs = nullptr;
    int fontSize = 14;
    float lineSpacing = 1;
    float wrapWidth = 0;  // 0: no wrapping, lines break only at '\n'
};

class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    virtual Vector2 Measure(const TextMeasureRequest& request) const = 0;

    // The current world's measurer.
    static const TextMeasurer& Get();
    static void Install(World& world, std::unique_ptr<TextMeasurer> measurer);
};

class MonospaceTextMeasurer final : public TextMeasurer {
public:
    Vector2 Measure(const TextMeasureRequest& request) const override;
};

// Number of code points in UTF-8 text, zero-width spaces left out.
size_t VisibleCharacterCount(std::string_view utf8);

} // namespace engine
