/*
 * Splits the island detail display into passive views and a window that does the work. The views
 * hold references to widgets and no island data, while the window keeps the current record in
 * m_info and the subscriptions for selection and alert changes. A new island enters through
 * UpdateSelectIsland; Info and GetId then read that same record, and the private redraw methods
 * divide the view into governor, island, gauges and buttons. Windows this one opens are kept as
 * references to BaseWindow where their concrete type isn't needed here.
 */
#pragma once
// The island detail window of the manage view: the selected island's governor, value, building level,
// environment bonus and harvest gauges, and its actions by status. Every action asks the server for its
// cost first and then sends the change. Owned by the manage window for the scene's lifetime.
#include "island/IslandCosts.h"
#include "ui/BaseWindow.h"

#include "player/PlayerIsland.h"

#include "engine/rx/Subscription.h"
#include "ui/UiForward.h"

#include <array>
#include <cstdint>
#include <string>

namespace Norvik {
class IslandDiscoverButton;
class UIButtonOne;
class UIEquipSlot;
} // namespace Norvik

namespace Norvik::Island {

class IslandScene;
class IslandOwnWindow;
class IslandWorldWindow;
class IslandDesignWindow;
class IslandSellWindow;

struct IslandInfoEffectItem {
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> label;
    engine::Ref<engine::Text> number;
};

// One gauge with its icon, timer, amount and fill. The root covers the whole group, so a gauge can
// be hidden without touching its parts.
struct IslandInfoResItem {
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> timer;
    engine::Ref<engine::Text> current;
    engine::Ref<engine::Image> gage;
    engine::Ref<engine::Slider> slider;
};

// Holds widget references only. The record they are drawn from stays in IslandInfoWindow, so a
// change of island needs no change of view object.
class IslandInfoWindowView : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_title;
    engine::Ref<engine::Button> m_heroButton;
    engine::Ref<engine::Image> m_heroPortrait;
    engine::Ref<engine::Image> m_heroGrade;
    engine::Ref<engine::Text> m_heroLevel;
    engine::Ref<engine::Text> m_heroName;
    engine::Ref<engine::Text> m_heroJob;
    engine::Ref<engine::Text> m_developeLabel;
    engine::Ref<engine::Text> m_effectHeading;
    engine::Ref<engine::Text> m_stockHeading;
    // Island value, building level, environment bonus.
    std::array<IslandInfoEffectItem, 3> m_effects;
    // The size is part of the type: valid indexes are 0 to 4, and a further gauge needs a larger
    // array here as well as a widget.
    std::array<IslandInfoResItem, 5> m_gauges;
    engine::Ref<UIButtonOne> m_harvest;
    engine::Ref<engine::GameObject> m_harvestFullMark;
    engine::Ref<UIButtonOne> m_developeUp;
    engine::Ref<UIButtonOne> m_developeAbandon;
    engine::Ref<UIButtonOne> m_sell;
    engine::Ref<UIButtonOne> m_visit;
    engine::Ref<IslandDiscoverButton> m_discover;

    // These accessors hand out plain pointers that the caller doesn't own. A reference that was
    // not set gives null, so test the result before use.
    UIButtonOne* BtnHarvestOne() const { return m_harvest.Get(); }
    UIButtonOne* BtnDevelopeUpOne() const { return m_developeUp.Get(); }
    UIButtonOne* BtnDevelopeAbandonOne() const { return m_developeAbandon.Get(); }
    UIButtonOne* BtnSellOne() const { return m_sell.Get(); }
    UIButtonOne* BtnVisitOne() const { return m_visit.Get(); }
    IslandDiscoverButton* BtnDiscover() const { return m_discover.Get(); }
    engine::Button* BtnHero() const { return m_heroButton.Get(); }

protected:
    void Start() override;
};

// A balloon with an island's name, wealth and maximum level; any tap closes it.
class IslandInfoBaloonView : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_title;
    engine::Ref<engine::Text> m_point;
    engine::Ref<engine::Text> m_maxLevel;
    engine::Ref<engine::Text> m_pointLabel, m_sizeLabel, m_envLabel;
    engine::Ref<engine::Button> m_closeButton;

protected:
    void Start() override;
};

// Has no member for the record it shows; the caller passes one to each Show.
class IslandInfoBaloon : public engine::Behaviour {
public:
    void Show(const Player::PlayerIsland::InfoPtr& record);
    engine::Ref<IslandInfoBaloonView> m_view;

protected:
    void Start() override;
};

class IslandInfoWindow : public BaseWindow {
public:
    // Addresses of the windows this one opens that other parts of the game build.
    static constexpr const char* kDiscoverWindow = "IslandDiscoverWindow";
    static constexpr const char* kDevelopeWindow = "IslandDevelopeWindow";
    static constexpr const char* kHeroEquipWindow = "HeroEquipWindow";

    // Default arguments follow the static type of the caller's pointer, so a call through
    // BaseWindow uses the defaults declared there, not these.
    void Init(Action completed = {}) override;
    void Show(Action completed = {}, bool ani = true) override;

    void UpdateSelectIsland(Player::PlayerIsland::InfoPtr info);
    // Returns a reference to the member itself, so it reads as another island once the selection
    // changes. Copy the pointer to keep one island across a server call.
    const Player::PlayerIsland::InfoPtr& Info() const { return m_info; }
    // 0 stands for no island, the same value the owned-island list treats as no match.
    std::int64_t GetId() const { return m_info ? m_info->uid : 0; }

    void OnClick_SlotHero();
    void OnClick_VisitButton();
    void OnClick_SellIsland();
    void OnClick_DevelopeButton();
    void OnClick_DevelopeAbandon();
    void OnClick_HarvestResource();
    void OnClick_OpenDiscoverPopUp();

    IslandInfoWindowView* GetView() const { return m_view.Get(); }
    UIEquipSlot* GetEquipSlot() const { return m_equipSlot.Get(); }
    BaseWindow* GetHeroEquipPopup() const { return m_heroEquipPopUp.Get(); }
    BaseWindow* GetDiscoverWindow() const { return m_islandDiscover.Get(); }
    BaseWindow* GetDevelopeWindow() const { return m_islandDevelop.Get(); }
    IslandSellWindow* GetSellWindow() const { return m_islandSellWindow.Get(); }

    // The empire level-up panel for a level a reply carried.
    static void OfferLevelUp(int level);

    engine::Ref<IslandInfoWindowView> m_view;
    engine::Ref<UIEquipSlot> m_equipSlot;
    engine::Ref<IslandScene> m_islandMain;
    engine::Ref<IslandOwnWindow> m_islandOwn;
    engine::Ref<IslandWorldWindow> m_worldOwn;
    engine::Ref<IslandDesignWindow> m_designWindow;
    engine::Ref<BaseWindow> m_islandDiscover;
    engine::Ref<BaseWindow> m_islandDevelop;
    engine::Ref<IslandSellWindow> m_islandSellWindow;
    engine::Ref<BaseWindow> m_heroEquipPopUp;
    engine::Ref<engine::ScrollRect> m_scrollRect;
    engine::Ref<engine::GameObject> m_popupRoot;

protected:
    void Start() override;

private:
    void RefreshAlertMarks();
    void RedrawView();
    void RedrawGovernor();
    void RedrawIsland();
    void RedrawGauges(bool withMark);
    void UpdateGauge(IslandInfoResItem& gauge, std::int64_t min, std::int64_t max, std::int64_t cur);
    void UpdateButtons();
    void UpdateSec();
    IslandSellWindow* SellWindow();
    // Takes the holder by non-const reference, so one routine can serve the different window
    // members, with the address telling which window is meant.
    BaseWindow* OpenByAddress(const char* address, engine::Ref<BaseWindow>& held);
    void OpenSellWindow(int viewKind, const Player::PlayerIsland::InfoPtr& island, const SellCost& cost);
    // The island comes as an argument, so the result can be tied to the one being sold even if
    // m_info has moved on to another.
    void OnSellWindowClosed(bool result, int level, const Player::PlayerIsland::InfoPtr& island);
    // Works from an id passed by value, which a change of selection can't alter while the call is
    // under way.
    void SendHarvest(std::int64_t islandId);
    // Static, so it can present a reply without a live window; all it needs is in the arguments.
    static void ShowReclaim(const IslandReward::Resources& resources, int level);

    // Null while no island is selected; each use has to allow for that.
    Player::PlayerIsland::InfoPtr m_info;
    // Kept as a member so the subscription handle outlasts the method that creates it.
    engine::Subscription m_selectSubscribe;
    engine::Subscription m_alertChanged;
};

} // namespace Norvik::Island
