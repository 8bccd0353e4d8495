#pragma once
// Tween shortcuts for UI parts: fades and colours of canvas groups and graphics, an image's fill, typing
// into a label.
// Each tween targets and is linked to its component, so `KillTweensOf(&image)` finds it and destroying
// the component kills it without callbacks.
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace engine {

FloatTween& DOFade(CanvasGroup& group, float to, float duration);
ColorTween& DOFade(Graphic& graphic, float toAlpha, float duration);
ColorTween& DOColor(Graphic& graphic, Color to, float duration);
FloatTween& DOFillAmount(Image& image, float to, float duration);
Tween& DOText(Text& label, std::string to, float duration, bool richText = true);

} // namespace engine
