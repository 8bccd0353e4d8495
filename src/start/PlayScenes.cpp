#include "start/PlayScenes.h"

#include "island/IslandScene.h"

namespace Norvik {

void RegisterPlayScenes() {
    // One line per scene or window family; a scene kind nobody registered fails to load with a log line.
    Island::IslandScene::Register();
}

} // namespace Norvik
