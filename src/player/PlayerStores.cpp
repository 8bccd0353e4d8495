#include "player/PlayerStores.h"

namespace Norvik::Player {

// None of the stores these steps name is part of the game yet; each store's own `Clear` (or
// `DeleteSavedData`) is called here, in the order the header gives, as the store is added.
void PlayerStores::DeleteSavedData() {}

void PlayerStores::ClearAll() {}

void PlayerStores::ClearChat() {}

} // namespace Norvik::Player
