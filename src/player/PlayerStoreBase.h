#pragma once
// What the two kinds of player-state store share: the process-wide singleton per store type, the record
// type they hold and the look-ups over sets of ids, which each store answers with its own one-id look-up
// and removal (`Store`).
#include "core/Singleton.h"
#include "player/BaseInfo.h"

#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

namespace Norvik::Player {

template <class TPlayer, class UInfo, class Store>
class PlayerStoreBase : public SingletonPlayer<TPlayer> {
    static_assert(std::is_base_of_v<Model::BaseInfo, UInfo>, "store records derive from BaseInfo");

public:
    using InfoPtr = std::shared_ptr<UInfo>;

    void RemoveInfoByIds(const std::vector<std::int64_t>& ids) {
        for (auto id : ids) AsStore().RemoveInfoById(id);
    }

    bool ExistsInfoById(std::int64_t id) const { return AsStore().FindIndexInfoById(id) >= 0; }
    bool ExistsInfoByIds(const std::vector<std::int64_t>& ids) const {
        for (auto id : ids) {
            if (!ExistsInfoById(id)) return false;
        }
        return true;
    }

protected:
    PlayerStoreBase() = default;

private:
    Store& AsStore() { return static_cast<Store&>(*this); }
    const Store& AsStore() const { return static_cast<const Store&>(*this); }
};

} // namespace Norvik::Player
