#pragma once
// Measures labels with the window's fonts, so layouts made for a preferred size fit what is drawn.
// Installed by the front end while its window is open; shares the front end's font cache.
#include "engine/ui/TextMeasurer.h"
#include "engine/window/TextLayout.h"

#include <memory>

namespace engine::window {

class TtfTextMeasurer final : public TextMeasurer {
public:
    explicit TtfTextMeasurer(std::shared_ptr<FontCache> fonts) : m_fonts(std::move(fonts)) {}
    Vector2 Measure(const TextMeasureRequest& request) const override;

private:
    std::shared_ptr<FontCache> m_fonts;
};

} // namespace engine::window
