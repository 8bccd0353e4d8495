/*
 * Measures a label by copying its request into a layout request and returning only the size
 * LayOutText reports.
 */
#include "engine/window/TtfTextMeasurer.h"

namespace engine::window {

Vector2 TtfTextMeasurer::Measure(const TextMeasureRequest& request) const {
    TextLayoutRequest r;
    r.runs = request.runs;
    r.fontSize = static_cast<float>(request.fontSize);
    r.lineSpacing = request.lineSpacing;
    r.wrapWidth = request.wrapWidth;
    return LayOutText(*m_fonts, r).size;
}

} // namespace engine::window
