#pragma once
// Small widget steps the hero manage view's panels share: a common-atlas sprite by name and a label that
// hides rather than show nothing; `manage` gathers them with the lobby's and the fleet panels' steps the
// panels write with.
#include "fleet/FleetInfoWindowWidgets.h"
#include "hero/HeroCommonSprite.h"
#include "lobby/LobbyWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

#include <optional>
#include <string>

namespace Norvik::Hero::widgets {

// Writes the text; the label is shown exactly when it has one.
inline void SetOptionalLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (auto* l = label.Get()) {
        l->SetText(text);
        l->gameObject().SetActive(!text.empty());
    }
}

} // namespace Norvik::Hero::widgets

namespace Norvik::Hero::manage {

using namespace Lobby::widgets;
using Fleet::widgets::SetActive;
using Fleet::widgets::SetSprite;
using widgets::Common;
using widgets::SetOptionalLabel;

} // namespace Norvik::Hero::manage
