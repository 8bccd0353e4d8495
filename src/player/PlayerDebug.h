#pragma once
// An empty marker component left on the player-state scene object.
#include "engine/core/Component.h"

namespace Norvik::User {

class PlayerDebug : public engine::Behaviour {};

} // namespace Norvik::User
