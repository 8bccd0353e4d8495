/*
 * Ends a war scene's show, raising the shown flag before the tutorial that waits on it.
 */
#include "war/WarScene.h"

namespace Norvik::War {

void WarScene::MarkShown() {
    RestoreControls();
    m_shown = true;
}

engine::Routine WarScene::DoFinishShow(Callback completed) {
    if (completed) completed();
    MarkShown();
    co_await DoTutorial();
}

} // namespace Norvik::War
