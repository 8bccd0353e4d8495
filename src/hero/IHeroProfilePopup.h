#pragma once
// The hero profile window as the hero dashboard opens it: a collection entry is handed over, then the
// window is shown through its `BaseWindow` operations. The dashboard finds the window by its prefab
// address and reaches it through this interface only.
#include "player/PlayerHero.h"

namespace Norvik::Hero {

class IHeroProfilePopup {
public:
    static constexpr const char* kAddress = "HeroProfileWindow";

    virtual ~IHeroProfilePopup() = default;
    // The collection entry the window presents from now on; none does nothing.
    virtual void SetProfile(Player::PlayerHeroCollection::InfoPtr entry) = 0;
};

} // namespace Norvik::Hero
