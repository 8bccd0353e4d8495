#pragma once
// A widget of a hero cell or window reached through its view, for the accessors the tutorials use and for
// hooking the presses: null while there is no view or the view lacks the widget.
#include "engine/core/Object.h"

namespace Norvik::Hero {

template <class View, class Widget>
Widget* ViewPart(const engine::Ref<View>& view, engine::Ref<Widget> View::*part) {
    auto* v = view.Get();
    return v ? (v->*part).Get() : nullptr;
}

} // namespace Norvik::Hero
