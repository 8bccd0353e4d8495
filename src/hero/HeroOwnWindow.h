#pragma once
// The owned-hero list of the hero scene's manage view: one recycled cell per owned hero, filtered and
// sorted through the scene's shared sort popup, with the selection that makes a hero the scene's current
// hero (`PlayerSelect.Hero`), a lock per hero, the counter of owned heroes against the limit and the
// purchase of one more slot. It holds no list between `Close` and the next `Show`. Owned by its scene.
#include "hero/HeroSlotPurchase.h"
#include "ui/BaseWindow.h"
#include "ui/RecycleVerticalLayoutGroup.h"
#include "ui/UiForward.h"

#include "player/PlayerHero.h"

#include "popups/OwnedSideList.h"
#include "popups/SortPopup.h"
#include "engine/rx/Subscription.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Norvik {
class BaseScene;
} // namespace Norvik
namespace Norvik::Popups {
class SortPopupHero;
}

namespace Norvik::Hero {

class HeroOwnOne;

class HeroOwnWindowView : public engine::Behaviour {
public:
    engine::Ref<UIButtonOne> m_sortPopupBtn;
    engine::Ref<engine::Text> m_sortText;
    engine::Ref<engine::Button> m_slotButton;
    engine::Ref<engine::Text> m_slotCount;

protected:
    void Start() override;
};

class HeroOwnWindow : public OwnedSideList<HeroOwnWindowView> {
public:
    using InfoPtr = Player::PlayerHero::InfoPtr;

    static constexpr const char* kPrefabAddress = "HeroOwnWindow";
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);

    HeroOwnWindow();
    ~HeroOwnWindow() override;

    // Creates the hero sort control once over the scene's sort popup, then closes the window.
    void Init(Action completed = {}) override;
    // Loads the list when it has none or the sort settings changed, then appears; after that the current
    // hero's cell is selected and scrolled to and the counter drawn. Always animated.
    void Show(Action completed = {}, bool ani = true) override;
    // Clears the current hero's cell, drops the list and disappears.
    void Close(Action completed = {}, bool ani = true) override;

    int GetNumberOfCells() override;
    void SetupCell(RecycleVerticalLayoutGroup& recycleVerticalLayout, RecycleCell& cell, int cellIndex) override;

    // The touch of a cell: an empty one offers the recruitment scene, a hero becomes the current hero, a
    // locked slot offers the slot purchase. Nothing without a cell.
    void SetSelectedOne(HeroOwnOne* one);
    // Locks or unlocks the cell's hero against dismissal.
    void FlipLockedSell(HeroOwnOne* one);
    // Takes the hero out of the list (after it was dismissed).
    void RemoveId(std::int64_t heroId);
    // Selects the first listed hero; returns it, or none for an empty list.
    InfoPtr SelectFirstOne();
    InfoPtr GetFirstInfo() const;
    // The active cell showing that hero.
    HeroOwnOne* FindOne(std::int64_t uid) const;
    HeroOwnOne* FindOwnOne(std::int64_t heroId) const;
    bool FindOneInChildren(HeroOwnOne*& one, const std::function<bool(const HeroOwnOne&)>& predicate, bool includeInactive) const;
    std::vector<HeroOwnOne*> GetOneArray(bool includeInactive) const;

    // On while the gremlin equipment popup borrows the sort popup: its changes must not reorder this list.
    void GremlinEquipPopup(bool onOff);
    bool IsGremlinEquipPopupOn() const { return m_sortFollow.IsCovered(); }

    // The shared slot dialog; its OK buys one more hero slot (`Hero_AddSlot`), one purchase at a time.
    void ShowExtendSlot();
    void OnClicl_Slot() { ShowExtendSlot(); }
    void OnClick_Sort();
    void Request_Hero_Locked_Sell(std::int64_t heroId, bool lockedOn);
    // The counter "{0}/{1}": heroes owned over the empire's hero limit.
    void UpdateView();

    // The records the grid shows; none between `Close` and `Show`.
    const std::vector<InfoPtr>* InfoList() const { return m_infoList ? &*m_infoList : nullptr; }
    Popups::SortPopupHero* SortControl() const { return m_sortPopupHero.get(); }
    bool IsSlotPurchasePending() const { return m_slotPurchase.IsPending(); }

    // The hero scene; found above the window, or as the active scene, when not set.
    engine::Ref<BaseScene> m_main;

protected:
    void Awake() override;
    void Start() override;

private:
    void LoadInfoList();
    void ReloadGrid();
    void ScrollToSelected();
    void GoRecruit();
    static std::int64_t SelectedHeroUid();

    std::unique_ptr<Popups::SortPopupHero> m_sortPopupHero;
    std::optional<std::vector<InfoPtr>> m_infoList;
    HeroSlotPurchase m_slotPurchase;
    engine::Subscription m_empireSubscribe;
    engine::Subscription m_heroAddSubscribe;
    engine::Subscription m_heroRemoveSubscribe;
};

} // namespace Norvik::Hero
