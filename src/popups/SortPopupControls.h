#pragma once
// The per-list controllers of the sort popup. Each lays the popup out for its list, writes the popup's
// changes into its list's sort state, syncs the popup from that state when opened, says whether anything
// changed since, and builds the filtered, stably sorted list from the stores. Owned by the list window.
#include "popups/SortPopup.h"

#include "player/PlayerFleet.h"
#include "player/PlayerFleetPart.h"
#include "player/PlayerGremlin.h"
#include "player/PlayerHero.h"
#include "player/PlayerInventory.h"
#include "player/PlayerIsland.h"
#include "player/PlayerPendant.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Norvik::Popups {

// The shared part of the controllers: the state fields it binds and the values recorded at `Show`.
class SortPopupListControl : public SortPopupControl {
public:
    // Installs the state-writing handlers, replacing whatever an earlier controller installed.
    void Init();
    // Lays the popup out for this list and hooks its handlers (the popup serves one list at a time, so the
    // list that opened it last must not keep it), records the state, syncs the popup from it and shows it.
    void Show();
    // Lays the popup out for this list's keys and filters only, leaving its toggles as they are.
    void LayOut();
    // True when the state equals what the last `Show` recorded.
    bool IsSkip() const;

protected:
    enum class Block : int { Single = 0, Left = 1, Right = 2 };
    SortPopupListControl(SortPopup& popup, bool& orderBy, SortData::Group1& group1, SortData::Group1 keys,
                         SortData::Group2 views);
    template <class E> void BindFilter(Block block, E& field) {
        m_filters.push_back({block, [&field] { return static_cast<int>(field); },
                             [&field](int v) { field = static_cast<E>(v); }, 0});
    }
    bool Ascending() const { return *m_orderBy; }
    SortData::Group1 Key() const { return *m_group1; }

    bool orderBy_last = false;
    SortData::Group1 m_group1_last = SortData::Group1::None;

private:
    struct Filter {
        Block block;
        std::function<int()> get;
        std::function<void(int)> set;
        int last;
    };
    std::vector<SortToggle*> TogglesOf(Block block) const;

    bool* m_orderBy;
    SortData::Group1* m_group1;
    SortData::Group1 m_keys;
    SortData::Group2 m_views;
    std::vector<Filter> m_filters;
};

class SortPopupHero : public SortPopupListControl {
public:
    using InfoPtr = std::shared_ptr<Player::PlayerHeroInfo>;
    explicit SortPopupHero(SortPopup& popup);
    std::vector<InfoPtr> LoadInfoList();
    // Without the heroes governing islands, or commanding fleets.
    std::vector<InfoPtr> LoadInfoListByFleet();
    std::vector<InfoPtr> LoadInfoListByIsland();

private:
    std::vector<InfoPtr> Filtered() const;
    void Sort(std::vector<InfoPtr>& list) const;
};

class SortPopupCollection : public SortPopupListControl {
public:
    using InfoPtr = std::shared_ptr<Player::PlayerHeroCollectionInfo>;
    explicit SortPopupCollection(SortPopup& popup);
    std::vector<InfoPtr> LoadInfoList();
};

class SortPopupFleet : public SortPopupListControl {
public:
    using InfoPtr = Player::PlayerFleet::InfoPtr;
    using RxInfoPtr = Player::PlayerFleet::RxInfoPtr;
    explicit SortPopupFleet(SortPopup& popup);
    std::vector<InfoPtr>& LoadInfoList();
    std::vector<RxInfoPtr>& LoadRxInfoList();

private:
    std::vector<InfoPtr> m_infoList;
    std::vector<RxInfoPtr> m_rxInfoList;
};

class SortPopupWeaponEquip : public SortPopupListControl {
public:
    using RxInfoPtr = Player::PlayerFleetPart::RxInfoPtr;
    explicit SortPopupWeaponEquip(SortPopup& popup);
    void Show(std::vector<int> partGroupsInOtherSlots);
    using SortPopupListControl::Show;
    // The part in the slot (`partInfoCur`, 0 for none) always comes first.
    std::vector<RxInfoPtr>& LoadRxInfoList(std::int64_t partInfoCur);

private:
    std::vector<int> m_partGroupsInOtherSlots;
    std::vector<RxInfoPtr> m_rxInfoList;
};

// The gremlin lists: all gremlins (incubating ones lead), combat and support gremlins.
class SortPopupGremlinBase : public SortPopupListControl {
public:
    using InfoPtr = std::shared_ptr<Player::PlayerGremlinInfo>;
    std::vector<InfoPtr> LoadInfoList();

protected:
    SortPopupGremlinBase(SortPopup& popup, bool& orderBy, SortData::Group1& group1, SortData::Group2 view,
                         SortData::GremlinFlag& flag, int offered, bool withTies, bool incubatingFirst);

private:
    SortData::GremlinFlag* m_flag;
    int m_offered;
    bool m_withTies;
    bool m_incubatingFirst;
};

class SortPopupGremlin : public SortPopupGremlinBase {
public:
    explicit SortPopupGremlin(SortPopup& popup);
};
class SortPopupGremlinBattle : public SortPopupGremlinBase {
public:
    explicit SortPopupGremlinBattle(SortPopup& popup);
};
class SortPopupGremlinSupport : public SortPopupGremlinBase {
public:
    explicit SortPopupGremlinSupport(SortPopup& popup);
};

class SortPopupGremlinParts : public SortPopupListControl {
public:
    using InfoPtr = std::shared_ptr<Player::PlayerInventoryInfo>;
    explicit SortPopupGremlinParts(SortPopup& popup);
    std::vector<InfoPtr> LoadInfoList();
};

class SortPopupPendant : public SortPopupListControl {
public:
    using InfoPtr = std::shared_ptr<Player::PlayerPendantInfo>;
    explicit SortPopupPendant(SortPopup& popup);
    std::vector<InfoPtr> LoadInfoList();
    static void SortPendants(std::vector<InfoPtr>& list, SortData::Group1 key, bool ascending);
};

// The pendants one gremlin can wear, with the pendant list's order and key; no filter.
class SortPopupPendantEquip : public SortPopupListControl {
public:
    using InfoPtr = SortPopupPendant::InfoPtr;
    explicit SortPopupPendantEquip(SortPopup& popup);
    void SetGremlinInfo(std::shared_ptr<Player::PlayerGremlinInfo> info);
    std::vector<InfoPtr> LoadInfoList();

private:
    std::shared_ptr<Player::PlayerGremlinInfo> m_gremlinInfo;
};

class SortPopupIsland : public SortPopupListControl {
public:
    using RxInfoPtr = Player::PlayerIsland::RxInfoPtr;
    explicit SortPopupIsland(SortPopup& popup);
    std::vector<RxInfoPtr>& LoadRxInfoList();

private:
    std::vector<RxInfoPtr> m_rxInfoList;
};

} // namespace Norvik::Popups
