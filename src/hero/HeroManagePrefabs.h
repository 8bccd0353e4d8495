#pragma once
// Registers the prefabs of the hero manage view's own windows by their class names, as the game does at
// start-up: the owned-hero list and its cell, the information window and the upgrade popup.
#include <functional>

namespace engine {
class GameObject;
}
namespace Norvik {
class BaseBehaviour;
}
namespace Norvik::Popups {
class SortPopup;
}

namespace Norvik::Hero {

void RegisterHeroManagePrefabs();

// Ties the information window and the owned-hero list that a scene attached from these prefabs to each
// other and to the scene: the shared sort popup, the root its popups open under and the way back from
// the manage view to the dashboard (run after the last hero was dismissed). A panel that is not one of
// these windows is left alone.
void WireHeroManagePanels(BaseBehaviour* infoPanel, BaseBehaviour* heroOwnPanel, Popups::SortPopup& sortPopup, engine::GameObject& popupRoot,
                          std::function<void()> backToDashBoard);

} // namespace Norvik::Hero
