#pragma once
// The hero roster, the first tab of the hero dashboard: a recycled grid of every owned hero the hero sort
// popup lets through, in its order, with the slot counter that buys a slot, the sort button and the
// dismiss mode that marks several heroes and dismisses them in one call. The list is rebuilt on every show
// and dropped on every close. Owned by the dashboard; it ends with the scene.
#include "hero/HeroSlotPurchase.h"
#include "ui/BaseBehaviour.h"
#include "ui/RecycleVerticalLayoutGroup.h"
#include "ui/UiForward.h"

#include "hero/HeroDashBoardTab.h"

#include "player/PlayerHeroInfo.h"

#include "engine/core/Object.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Norvik::Hero {

class HeroAllOne;
class HeroDashBoardWindow;
class HeroScene;

class HeroAllWindowView : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_sortLabel;
    engine::Ref<UIButtonOne> m_slotButton;
    engine::Ref<engine::Text> m_slotNumber;
    engine::Ref<UIButtonOne> m_sortButton;
    engine::Ref<engine::Text> m_sortTitle;
    engine::Ref<UIButtonOne> m_fireOn;
    engine::Ref<UIButtonOne> m_fireOK;
    engine::Ref<UIButtonOne> m_fireCancel;

protected:
    void Start() override;
};

class HeroAllWindow : public HeroDashBoardTab<HeroAllWindowView, Popups::SortPopupHero, Player::PlayerHeroInfo> {
public:
    static constexpr float kCellWidth = 560;
    static constexpr float kCellHeight = 230;

    HeroAllWindow();
    ~HeroAllWindow() override;

    // Activates, enables scrolling, rebuilds the list (unless one is held and the sort is unchanged) and
    // redraws the slot count; no animation of its own.
    void Show(Action completed = {}, bool ani = true) override;
    // Drops the list, leaves dismiss mode, deactivates.
    void Close(Action completed = {}, bool ani = true) override;

    void SetupCell(RecycleVerticalLayoutGroup& recycleVerticalLayout, RecycleCell& cell, int cellIndex) override;

    // The dismissal list, in marking order, each hero once; OK is pressable exactly while it is not empty.
    void AddFireList(std::int64_t heroId);
    void RemoveFireList(std::int64_t heroId);
    bool IsInFireList(std::int64_t heroId) const;
    const std::vector<std::int64_t>& GetFireList() const { return m_fireHeroIds; }
    // Locks or unlocks the row's hero through the server; the row redraws and a toast tells the result.
    void FlipLockedSell(HeroAllOne* one);
    // A row was tapped outside dismiss mode.
    void SetSelectedOne(HeroAllOne* one);

    void FireModeOn();
    void FireModeOff();
    void Onclick_FireApply();
    void OnClick_Slot();
    void OnClick_Sort();

    // The rows under the scroll content, in hierarchy order (null out of range).
    HeroAllOne* GetOneByIndex(int idx) const;
    std::vector<HeroAllOne*> GetOneArray() const;
    bool IsRequestingSlot() const { return m_slotPurchase.IsPending(); }

    std::string m_onePrefab;
    engine::Ref<engine::Button> m_sortPopupBtn;
    engine::Ref<HeroScene> m_scene;

protected:
    void Start() override;

private:
    void OnSortChanged() override;
    // The slot count "heroes / capacity".
    void UpdateView();
    // OK pressable exactly while something is marked.
    void UpdateFireOk();
    void SendFireList();
    void SetFireButtons(bool modeOn);
    // The dismiss buttons, the mode flag and the shown rows in or out of dismiss mode, with nothing marked.
    void SwitchFireMode(bool modeOn);

    std::vector<std::int64_t> m_fireHeroIds;
    HeroSlotPurchase m_slotPurchase;
};

} // namespace Norvik::Hero
