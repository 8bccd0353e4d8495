#pragma once
// A tap on a line that types itself out, as the talk, the typed tip and the level-up panel take it: the
// first tap shows the whole line at once (or, when the line is whole already, asks for the following one),
// the next asks for the following line, later ones do nothing. `disable` switches the tap button off on
// each tap that counts; the following line switches it on again.
#include "engine/tween/Tween.h"

namespace Norvik {

template <class Disable>
void TapTypedLine(bool& skip, bool& next, bool& completed, engine::TweenHandle& typing, Disable&& disable) {
    if (skip && next) return;
    disable();
    if (skip) {
        next = true;
        return;
    }
    skip = true;
    // The line is whole already (its arrow shows a frame later): this tap is the one for the next.
    if (completed) {
        next = true;
        return;
    }
    // The whole line at once; the tween's completion marks the line complete.
    if (typing) typing.Kill(true);
    else completed = true;
}

} // namespace Norvik
