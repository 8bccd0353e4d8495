/*
 * Closes without any presentation, calling back one frame later.
 */
#include "core/FakeScene.h"

namespace Norvik {

engine::Routine FakeScene::DoClose(SceneKind nextScene, Callback completed) {
    (void)nextScene;
    co_await engine::NextFrame();
    if (completed) completed();
}

} // namespace Norvik
