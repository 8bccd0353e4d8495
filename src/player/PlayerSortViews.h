#pragma once
// The sorted views of the owned lists: heroes, the hero gallery, islands, fleets, gremlins, pendants and
// gremlin parts. A view holds nothing; each call reads its store anew and returns a new list ordered by
// one key with a stable sort, so equal keys keep store order and the store's own order stays as it is.
#include "player/PlayerSort.h"

#include "player/PlayerFleet.h"
#include "player/PlayerGremlin.h"
#include "player/PlayerHero.h"
#include "player/PlayerHeroInfo.h"
#include "player/PlayerInventory.h"
#include "player/PlayerIsland.h"
#include "player/PlayerPendant.h"

#include <cstdint>

namespace Norvik::Player {

// The only view that follows `isAscend`, for the main key and the tie-break alike.
class PlayerSortHero : public PlayerSort<PlayerHeroInfo> {
public:
    InfoList GetInfoList() override;
    InfoList GetInfoListByDay(bool isAscend) override;
    // Equal grades by image id.
    InfoList GetInfoListByGrade(bool isAscend) override;
    InfoList GetInfoListByAttack(bool isAscend) override;
    InfoList GetInfoListByDefence(bool isAscend) override;
    InfoList GetInfoListByGovern(bool isAscend) override;
    InfoList GetInfoListByComposition(bool isAscend) override;
};

// Descending whatever `isAscend` says.
class PlayerSortCollection : public PlayerSort<PlayerHeroCollectionInfo> {
public:
    InfoList GetInfoList() override;
    // Equal grades by id.
    InfoList GetInfoListByGrade(bool isAscend) override;
    // Equal jobs by grade.
    InfoList GetInfoListByType(bool isAscend) override;
};

// Over the owned and colonising islands, descending whatever `isAscend` says.
class PlayerSortIsland : public PlayerSort<PlayerIslandInfo> {
public:
    // Islands of no status at all: always empty.
    RxInfoList GetRxInfoList() override;
    RxInfoList GetRxInfoListByDay(bool isAscend) override;
    RxInfoList GetRxInfoListByGrade(bool isAscend) override;
    RxInfoList GetRxInfoListByEnv(bool isAscend) override;
    // Governed islands first, in reverse store order, then the others in store order.
    RxInfoList GetRxInfoListByComposition(bool isAscend) override;
};

// Descending whatever `isAscend` says. The observable lists hold only the fleets ready for battle.
class PlayerSortFleet : public PlayerSort<PlayerFleetInfo> {
public:
    InfoList GetInfoList() override;
    InfoList GetInfoListByDay(bool isAscend) override;
    InfoList GetInfoListByType(bool isAscend) override;
    // Commanded fleets first, in reverse store order, then the others in store order.
    InfoList GetInfoListByComposition(bool isAscend) override;
    RxInfoList GetRxInfoList() override;
    // The ready fleets, unsorted.
    RxInfoList GetRxInfoListByGrade(bool isAscend) override;
    RxInfoList GetRxInfoListByDay(bool isAscend) override;
    RxInfoList GetRxInfoListByType(bool isAscend) override;
    // The ready fleets of the preset `uid` first, in reverse order, then the others in order.
    RxInfoList GetRxInfoListByComposition(std::int64_t uid, bool isAscend) override;
    using PlayerSort::GetRxInfoListByComposition;

    // Whether the fleet is one of the fleets of the preset `uid`.
    static bool CompareByUid(std::int64_t uid, const PlayerFleetInfo& fleet);
};

// The gremlins and the pendants sort alike: by `uid`, `grade`, the record's own type member `TypeKey` and
// `assign_id` (the wearer), descending whatever `isAscend` says.
template <class Store, auto TypeKey>
class PlayerSortWorn : public PlayerSort<typename Store::Info> {
public:
    using typename PlayerSort<typename Store::Info>::InfoList;
    InfoList GetInfoList() override;
    InfoList GetInfoListByDay(bool isAscend) override;
    InfoList GetInfoListByGrade(bool isAscend) override;
    InfoList GetInfoListByType(bool isAscend) override;
    InfoList GetInfoListByComposition(bool isAscend) override;
};

// The gremlin's type is its main option.
using PlayerSortGremlin = PlayerSortWorn<PlayerGremlin, &PlayerGremlinInfo::option_type1>;
using PlayerSortPendant = PlayerSortWorn<PlayerPendant, &PlayerPendantInfo::main_type>;
extern template class PlayerSortWorn<PlayerGremlin, &PlayerGremlinInfo::option_type1>;
extern template class PlayerSortWorn<PlayerPendant, &PlayerPendantInfo::main_type>;

// Over the gremlin parts of the inventory, descending whatever `isAscend` says.
class PlayerSortInventory : public PlayerSort<PlayerInventoryInfo> {
public:
    InfoList GetInfoList() override;
    InfoList GetInfoListByDay(bool isAscend) override;
    // By the grade digit of the item id.
    InfoList GetInfoListByGrade(bool isAscend) override;
    InfoList GetInfoListByType(bool isAscend) override;
};

} // namespace Norvik::Player
