#pragma once
// The hero collection, the second tab of the hero dashboard: a recycled grid of every hero the game
// offers, ordered and filtered through its own sort control, whose owned entries open the hero profile
// through the dashboard. The entries are reloaded on every show and dropped on every close. Owned by the
// dashboard; it ends with the scene.
#include "hero/HeroDashBoardTab.h"
#include "ui/BaseBehaviour.h"
#include "ui/RecycleVerticalLayoutGroup.h"
#include "ui/UiForward.h"

#include "player/PlayerHero.h"

#include "engine/core/Object.h"

#include <memory>
#include <optional>
#include <vector>

namespace Norvik::Hero {

class HeroCollectionOne;
class HeroDashBoardWindow;

class HeroCollectionWindowView : public engine::Behaviour {
public:
    engine::Ref<UIButtonOne> m_sortButton;
    engine::Ref<engine::Text> m_sortLabel;

protected:
    void Start() override;
};

class HeroCollectionWindow
    : public HeroDashBoardTab<HeroCollectionWindowView, Popups::SortPopupCollection, Player::PlayerHeroCollectionInfo> {
public:
    static constexpr float kCellWidth = 260;
    static constexpr float kCellHeight = 300;

    HeroCollectionWindow();
    ~HeroCollectionWindow() override;

    // Activates, enables scrolling and loads the entries unless they are held and the sort is unchanged.
    void Show(Action completed = {}, bool ani = true) override;
    // Drops the entries, deactivates.
    void Close(Action completed = {}, bool ani = true) override;

    void SetupCell(RecycleVerticalLayoutGroup& grid, RecycleCell& cell, int index) override;

    // An entry was touched: the dashboard opens its profile.
    void SetSelectedOne(HeroCollectionOne* one);
    void OnClick_Sort();

    // The rows under the scroll content, in hierarchy order.
    std::vector<HeroCollectionOne*> GetOneArray() const;

protected:
    void Start() override;

private:
    // Reloads unless the sort controller says the change left the order as it was.
    void OnSortChanged() override;
};

} // namespace Norvik::Hero
