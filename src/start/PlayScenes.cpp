#include "start/PlayScenes.h"

#include "island/IslandPrefabs.h"

namespace Norvik {

void RegisterPlayScenes() {
    // One line per scene or window family; a scene kind nobody registered fails to load with a log line.
    Island::RegisterIslandPrefabs();
}

} // namespace Norvik
