/*
 * Maps a screen's aspect ratio to a match factor from 0.75 to 1.
 */
#include "core/HelperScreen.h"

#include <cmath>

namespace Norvik {

float HelperScreen::CanvasCalculator(int w, int h) {
    if (h <= 0) return 1.0f;
    // Cut to one decimal: 1920 x 1080 gives 1.7, which leads to 1.
    const double r = std::trunc(static_cast<double>(w) * 10.0 / static_cast<double>(h)) / 10.0;
    const double f = ((r - static_cast<double>(1.3f)) / static_cast<double>(0.4f) - 0.75) * 4.0;
    return static_cast<float>(std::clamp(f, 0.75, 1.0));
}

} // namespace Norvik
