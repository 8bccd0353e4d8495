#pragma once
// The hero collection, the second tab of the hero dashboard: a recycled grid of every hero the game
// offers, ordered and filtered through its own sort control, whose owned entries open the hero profile
// through the dashboard. The entries are reloaded on every show and dropped on every close. Owned by the
// dashboard; it ends with the scene.
#include "ui/BaseBehaviour.h"
#include "ui/RecycleVerticalLayoutGroup.h"
#include "ui/UiForward.h"

#include "player/PlayerHero.h"
#include "popups/DashBoardTabList.h"
#include "popups/SortPopup.h"

#include "engine/core/Object.h"

#include <memory>
#include <optional>
#include <vector>

namespace Norvik::Popups {
class SortPopupCollection;
}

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

class HeroCollectionWindow : public DashBoardTabList<HeroCollectionWindowView, HeroDashBoardWindow> {
public:
    using InfoPtr = std::shared_ptr<Player::PlayerHeroCollectionInfo>;

    static constexpr float kCellWidth = 260;
    static constexpr float kCellHeight = 300;

    HeroCollectionWindow();
    ~HeroCollectionWindow() override;

    // Makes the collection sort control over the sort popup once and initialises it.
    void Init(Action completed = {}) override;
    // Activates, enables scrolling and loads the entries unless they are held and the sort is unchanged.
    void Show(Action completed = {}, bool ani = true) override;
    // Drops the entries, deactivates.
    void Close(Action completed = {}, bool ani = true) override;

    int GetNumberOfCells() override;
    void SetupCell(RecycleVerticalLayoutGroup& grid, RecycleCell& cell, int index) override;

    // An entry was touched: the dashboard opens its profile.
    void SetSelectedOne(HeroCollectionOne* one);
    void OnClick_Sort();

    // The rows under the scroll content, in hierarchy order.
    std::vector<HeroCollectionOne*> GetOneArray() const;
    // The entries shown, or none between a close and the next show.
    const std::optional<std::vector<InfoPtr>>& GetInfoList() const { return m_infoList; }

protected:
    void Start() override;

private:
    void Reload();
    // Reloads unless the sort controller says the change left the order as it was.
    void OnSortChanged() override;

    std::optional<std::vector<InfoPtr>> m_infoList;
    std::unique_ptr<Popups::SortPopupCollection> m_sortPopupCollection;
};

} // namespace Norvik::Hero
