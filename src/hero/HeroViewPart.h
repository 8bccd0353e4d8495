#pragma once
// A cell's widget reached through its view, for the accessors the tutorials and the cell's own presses
// use: null while the cell has no view or the view lacks the widget.
#include "engine/core/Object.h"

namespace Norvik::Hero {

template <class View, class Widget>
Widget* ViewPart(const engine::Ref<View>& view, engine::Ref<Widget> View::*part) {
    auto* v = view.Get();
    return v ? (v->*part).Get() : nullptr;
}

} // namespace Norvik::Hero
