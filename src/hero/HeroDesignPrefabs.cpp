/*
 * Registers the four design and presentation windows and hands a design panel its links to the
 * owned-hero list.
 */
#include "hero/HeroDesignPrefabs.h"

#include "hero/HeroDesignAllWindow.h"
#include "hero/HeroDetailInfoWindow.h"
#include "hero/HeroProfileWindow.h"
#include "hero/HeroPrefabs.h"

#include "engine/core/GameObject.h"

namespace Norvik::Hero {

void RegisterHeroDesignPrefabs() {
    RegisterPrefabs<HeroDesignWindow, HeroDesignAllWindow, HeroDetailInfoWindow, HeroProfileWindow>();
}

void WireHeroDesignPanel(BaseBehaviour* designPanel, HeroDesignWindow::GremlinEquipPopupFn gremlinEquipPopup,
                         HeroDesignWindow::OwnOneHeroFn ownOneHero, engine::GameObject* popupRoot) {
    // The cast gives null for a null panel as well, which is then ignored.
    auto* design = dynamic_cast<HeroDesignWindow*>(designPanel);
    if (!design) return;
    // Each call overwrites all three links, so an omitted argument clears the earlier one.
    design->m_gremlinEquipPopup = std::move(gremlinEquipPopup);
    design->m_ownOneHero = std::move(ownOneHero);
    design->m_popupRoot = popupRoot;
}

} // namespace Norvik::Hero
