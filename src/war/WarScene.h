#pragma once
// The base of the war screens' scenes: a scene that knows when its show has finished. The lobby, the
// tutorial and the tests wait on `IsShown` before they touch the screen.
#include "core/BaseScene.h"

#include "engine/routine/Routine.h"

namespace Norvik::War {

class WarScene : public BaseScene {
public:
    bool IsShown() const { return m_shown; }

protected:
    // The show has finished: buttons, the back key and the status bar's navigation work again, and the
    // scene counts as shown.
    void MarkShown();
    // The usual end of a show: the caller hears of it, `MarkShown`, then the tutorial gets its link.
    engine::Routine DoFinishShow(Callback completed = {});

private:
    bool m_shown = false;
};

} // namespace Norvik::War
