#pragma once
// Registers the prefabs of the hero design and presentation windows by their class names, as the game
// does at start-up: the design panel of the manage view, its full view, the hero detail window and the
// hero profile window (`IHeroProfilePopup::kAddress`). Also ties a design panel attached from its prefab
// to the owned-hero list beside it.
#include "hero/HeroDesignWindow.h"

namespace engine {
class GameObject;
}
namespace Norvik {
class BaseBehaviour;
}

namespace Norvik::Hero {

void RegisterHeroDesignPrefabs();

// `gremlinEquipPopup` is the owned-hero list's `GremlinEquipPopup(bool)`; `ownOneHero` gives the hero of
// an owned-hero list cell (the slots' hero when none is selected); `popupRoot` is where the panel's
// popups open (the panel's canvas without one). A panel that is not the design window is left alone.
void WireHeroDesignPanel(BaseBehaviour* designPanel, HeroDesignWindow::GremlinEquipPopupFn gremlinEquipPopup,
                         HeroDesignWindow::OwnOneHeroFn ownOneHero = {}, engine::GameObject* popupRoot = nullptr);

} // namespace Norvik::Hero
