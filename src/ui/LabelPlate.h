#pragma once
// The ground laid under a label that stands on a picture or on a coloured frame.
#include "engine/core/Math.h"

namespace Norvik {

// Near black, so a label's own colour (even a saturated one of its screen) reads on it.
inline constexpr engine::Color kLabelPlate{11 / 255.0f, 17 / 255.0f, 24 / 255.0f, 1};  // #0B1118

} // namespace Norvik
