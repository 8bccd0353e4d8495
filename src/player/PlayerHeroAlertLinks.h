#pragma once
// How the hero and gremlin stores and views reach their new-arrival badges before the alert stores
// exist: each link is set by its alert store when that store is made; unset, a badge reads as off and
// switching one on does nothing. One plain record for the run, reset between tests with the singletons.
#include "core/Singleton.h"

#include <cstdint>
#include <functional>

namespace Norvik::Player {

class PlayerHeroAlertLinks final : public Singleton<PlayerHeroAlertLinks> {
public:
    // The hero-own badge store: whether the hero's badge is on, and switching it on (kind `NewArrival`,
    // no toast).
    std::function<bool(std::int64_t heroUid)> isHeroOwnOn;
    std::function<void(std::int64_t heroUid)> setHeroOwnArrived;
    // The hero-collection badge store: whether a gallery entry's badge is on, and its refresh and save.
    std::function<bool(std::int64_t collectionId)> isHeroCollectionOn;
    std::function<void()> refreshAndSaveHeroCollection;
    // The own-gremlin badge store: whether the gremlin's badge is on.
    std::function<bool(std::int64_t gremlinUid)> isGremlinOwnOn;

    bool IsHeroOwnOn(std::int64_t uid) const { return isHeroOwnOn && isHeroOwnOn(uid); }
    void SetHeroOwnArrived(std::int64_t uid) const {
        if (setHeroOwnArrived) setHeroOwnArrived(uid);
    }
    bool IsHeroCollectionOn(std::int64_t id) const { return isHeroCollectionOn && isHeroCollectionOn(id); }
    void RefreshAndSaveHeroCollection() const {
        if (refreshAndSaveHeroCollection) refreshAndSaveHeroCollection();
    }
    bool IsGremlinOwnOn(std::int64_t uid) const { return isGremlinOwnOn && isGremlinOwnOn(uid); }

private:
    friend class Singleton<PlayerHeroAlertLinks>;
    PlayerHeroAlertLinks() = default;
};

} // namespace Norvik::Player
