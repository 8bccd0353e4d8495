#include "hero/HeroDesignPrefabs.h"

#include "hero/HeroDesignAllWindow.h"
#include "hero/HeroDetailInfoWindow.h"
#include "hero/HeroProfileWindow.h"

#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"

namespace Norvik::Hero {

void RegisterHeroDesignPrefabs() {
    engine::PrefabRegistry::Register(HeroDesignWindow::kPrefabAddress, &HeroDesignWindow::Build);
    engine::PrefabRegistry::Register(HeroDesignAllWindow::kPrefabAddress, &HeroDesignAllWindow::Build);
    engine::PrefabRegistry::Register(HeroDetailInfoWindow::kPrefabAddress, &HeroDetailInfoWindow::Build);
    engine::PrefabRegistry::Register(HeroProfileWindow::kPrefabAddress, &HeroProfileWindow::Build);
}

void WireHeroDesignPanel(BaseBehaviour* designPanel, HeroDesignWindow::GremlinEquipPopupFn gremlinEquipPopup,
                         HeroDesignWindow::OwnOneHeroFn ownOneHero, engine::GameObject* popupRoot) {
    auto* design = dynamic_cast<HeroDesignWindow*>(designPanel);
    if (!design) return;
    design->m_gremlinEquipPopup = std::move(gremlinEquipPopup);
    design->m_ownOneHero = std::move(ownOneHero);
    design->m_popupRoot = popupRoot;
}

} // namespace Norvik::Hero
