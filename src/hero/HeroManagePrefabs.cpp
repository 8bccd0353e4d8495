/*
 * Registers the four manage-view prefab types and hands the information window and the owned-hero
 * list their links to each other and to the scene.
 */
#include "hero/HeroManagePrefabs.h"

#include "hero/HeroInfoWindow.h"
#include "hero/HeroOwnOne.h"
#include "hero/HeroOwnWindow.h"
#include "hero/HeroPrefabs.h"
#include "hero/HeroSkillUpgradeWindow.h"

#include "popups/SortPopup.h"

#include "engine/core/GameObject.h"

namespace Norvik::Hero {

void RegisterHeroManagePrefabs() {
    RegisterPrefabs<HeroOwnOne, HeroOwnWindow, HeroInfoWindow, HeroSkillUpgradeWindow>();
}

void WireHeroManagePanels(BaseBehaviour* infoPanel, BaseBehaviour* heroOwnPanel, Popups::SortPopup& sortPopup, engine::GameObject& popupRoot,
                          std::function<void()> backToDashBoard) {
    auto* own = dynamic_cast<HeroOwnWindow*>(heroOwnPanel);
    // Each panel is wired independently. If the list is of another type, `own` is null and the
    // information window still gets its root and way back, but no list to pick the next hero from.
    if (own) own->m_sortPopup = &sortPopup;
    if (auto* info = dynamic_cast<HeroInfoWindow*>(infoPanel)) {
        info->m_heroOwn = own;
        info->m_popupRoot = &popupRoot;
        info->m_backToDashBoard = std::move(backToDashBoard);
    }
}

} // namespace Norvik::Hero
