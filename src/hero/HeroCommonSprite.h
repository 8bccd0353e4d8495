#pragma once
// A common-atlas sprite by name, for the hero panels' widget steps.
#include "core/ResourceAtlas.h"

#include "engine/ui/Sprite.h"

#include <optional>
#include <string>

namespace Norvik::Hero::widgets {

// None while the atlases are not loaded or the atlas lacks it.
inline std::optional<engine::Sprite> Common(const std::string& name) {
    return ResourceAtlas::FindCommon(name);
}

} // namespace Norvik::Hero::widgets
