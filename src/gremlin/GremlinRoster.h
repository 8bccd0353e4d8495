#pragma once
// The gremlin rosters of the gremlin scene: the gremlin tab of the dashboard (`GremlinAllWindow`, cards
// `GremlinAllOne`) with its slot counter, slot purchase, incubator and sort buttons, and the side list of
// the manage view (`GremlinOwnWindow`, cells `GremlinOwnOne`). Both take their records from the gremlin
// sort controller (eggs first), draw each in a `GremlinOneStateKind`, send the player to the maker scene
// for empty and hatching cells and buy slots with `Gremlin_AddSlot`. Owned by the gremlin scene.
#include "gremlin/GremlinSlot.h"

#include "hero/HeroSlotPurchase.h"
#include "player/PlayerGremlin.h"
#include "popups/SortPopup.h"
#include "ui/BaseOne.h"
#include "ui/BaseOneView.h"
#include "ui/BaseWindow.h"
#include "ui/RecycleVerticalLayoutGroup.h"
#include "ui/UiForward.h"

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/rx/Subscription.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Norvik::Popups {
class SortPopupGremlin;
}

namespace Norvik::Gremlin {

class GremlinAllWindow;
class GremlinDashBoardWindow;
class GremlinOwnWindow;
class GremlinScene;

// One option row of a gremlin card: the row, its number and its stat icon.
struct GremlinOptionRow {
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::Text> num;
    engine::Ref<engine::Image> symbol;
};

// The faces both gremlin roster cells' views hold: a hatched gremlin's hero and pendant marks and level,
// the hatching countdown, a locked slot's price and the new-arrival badge.
struct GremlinCellFace {
    engine::Ref<engine::GameObject> m_assignHero;
    engine::Ref<engine::GameObject> m_assignPendant;
    engine::Ref<engine::Text> m_gremlinLevel;
    engine::Ref<engine::Text> m_hatchTime;
    engine::Ref<engine::Text> m_hatchDesc;
    engine::Ref<engine::Text> m_cost;
    engine::Ref<engine::GameObject> m_newIcon;
};
// A hatching cell's countdown: the time left and `runningDesc` (no words when null) while it runs; once
// the whole seconds ran out, the check words and the new badge.
void DrawHatchCountdown(const GremlinCellFace& face, const Player::PlayerGremlinInfo& info, const char* runningDesc);
// A tap on a cell whose new badge shows clears the gremlin's new-arrival mark and the badge.
void ClearNewArrival(const GremlinCellFace& face, std::int64_t uid);

// What the two gremlin roster cells share: their view and list, the state they draw, the redraw of a
// hatching countdown each second while the cell lives (with the cell's `kHatchingDesc`) and the tap that
// selects it in its list.
template <class Cell, class Base, class View, class Window>
class GremlinRosterCell : public Base {
public:
    static constexpr float kRepeatSec = 1;

    GremlinOneStateKind State() const { return m_state; }
    View* GetView() const { return m_view.Get(); }
    // Redraws the countdown while hatching with time left.
    void UpdateSec() {
        const auto info = this->Info();
        if (m_state != GremlinOneStateKind::Hatching || !info || info->remain_time <= 0) return;
        if (auto* view = m_view.Get()) DrawHatchCountdown(*view, *info, Cell::kHatchingDesc);
    }

    engine::Ref<View> m_view;
    engine::Ref<Window> m_window;

protected:
    engine::Routine DoRepeat() {
        engine::Ref<Cell> self(static_cast<Cell*>(this));
        while (self) {
            co_await engine::Seconds(kRepeatSec);
            if (auto* me = self.Get()) me->UpdateSec();
        }
    }
    // Clears the new badge, then the list takes the cell as its selection.
    void SelectInWindow() {
        if (auto* view = m_view.Get(); view && this->Info()) ClearNewArrival(*view, this->Info()->uid);
        if (auto* window = m_window.Get()) window->SetSelectedOne(static_cast<Cell*>(this));
    }

    GremlinOneStateKind m_state = GremlinOneStateKind::Empty;
};

// What the two gremlin roster windows share: the records they show (none until the first load), the
// gremlin sort controller over their sort popup, its follower and the slot purchase (`GremlinSlotOffer`).
template <class Base, class View>
class GremlinRosterList : public Base, public IRecycleLayoutGroupSourceData {
public:
    using InfoPtr = Player::PlayerGremlin::InfoPtr;

    void OnClick_Sort();
    int GetNumberOfCells() override { return m_infoList ? static_cast<int>(m_infoList->size()) : 0; }

    View* GetView() const { return m_view.Get(); }
    const std::optional<std::vector<InfoPtr>>& GetInfoList() const { return m_infoList; }
    bool IsSlotPurchasePending() const { return m_slotPurchase.IsPending(); }

    engine::Ref<View> m_view;
    engine::Ref<Popups::SortPopup> m_sortPopup;

protected:
    GremlinRosterList();
    // Creates the sort controller over the sort popup once.
    void CreateSortControl();
    // True when the sort changed since the list was last loaded.
    bool IsSortChanged() const;

    std::optional<std::vector<InfoPtr>> m_infoList;
    std::unique_ptr<Popups::SortPopupGremlin> m_sortPopupGremlin;
    Popups::SortPopupFollower m_sortFollower;
    Hero::HeroSlotPurchase m_slotPurchase;
};

class GremlinAllOneView : public BaseOneView, public GremlinCellFace {
public:
    engine::Ref<engine::Image> m_gremlinIcon;
    engine::Ref<engine::Image> m_gremlinGrade;
    engine::Ref<engine::GameObject> m_stateLock;
    engine::Ref<engine::GameObject> m_stateHatch;
    engine::Ref<engine::Text> m_gremlinName;
    engine::Ref<engine::Text> m_gremlinType;
    engine::Ref<engine::Image> m_coverDeco;
    engine::Ref<engine::Image> m_slotDeco;
    GremlinOptionRow m_mainOption;
    GremlinOptionRow m_subOption1;
    GremlinOptionRow m_subOption2;
    GremlinOptionRow m_subOption3;
};

// A card of the dashboard's gremlin list.
class GremlinAllOne : public GremlinRosterCell<GremlinAllOne, BaseOneInfo<Player::PlayerGremlinInfo>, GremlinAllOneView, GremlinAllWindow> {
public:
    static constexpr const char* kPrefabAddress = "GremlinAllOne";
    static constexpr float kWidth = 410;
    static constexpr float kHeight = 250;
    static constexpr const char* kHatchingDesc = nullptr;
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);

    // Keeps the record, takes its state (none or uid ≤ 0 `Empty`, "I" `Hatching`, else `Normal`) and draws.
    void SetInfo(InfoPtr info) override;
    void OnClick_One();

protected:
    void Start() override;
    void UpdateInfo(const InfoPtr& infoOrNull) override;
};

class GremlinAllWindowView : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_sortLabel;
    engine::Ref<UIButtonOne> m_slotButton;
    engine::Ref<engine::Text> m_slotLabel;
    engine::Ref<UIButtonOne> m_incubatorButton;
    engine::Ref<engine::Text> m_incubatorLabel;

protected:
    void Start() override;
};

class GremlinAllWindow : public GremlinRosterList<BaseBehaviour, GremlinAllWindowView> {
public:
    GremlinAllWindow();
    ~GremlinAllWindow() override;

    // Creates the gremlin sort controller once; runs `completed`.
    void Init(Action completed = {}) override;
    // Activates, enables scrolling, reloads when the sort changed or no list is held, then the empty
    // icon, the counter and the incubator button. `ani` is not used.
    void Show(Action completed = {}, bool ani = true) override;
    // Drops the list and deactivates.
    void Close(Action completed = {}, bool ani = true) override;

    // The tap rule of a card.
    void SetSelectedOne(GremlinAllOne* one);
    std::vector<GremlinAllOne*> GetGremlinOneArray(bool includeInactive) const;
    bool FindGremlinOneInChildren(GremlinAllOne*& one, const std::function<bool(const GremlinAllOne&)>& predicate,
                                  bool includeInactive) const;
    void SetSelectedOneByIndex(int index);
    GremlinAllOne* GetOneOrNullByIndex(int index) const;
    // The first active card, not hatching, whose main option's pendant type is among the owned pendants.
    GremlinAllOne* GetOneOrNullByCanEquip() const;
    static std::int64_t GetSelectedGremlinUID();

    // The incubator button shows exactly while a slot is free (eggs count).
    void CheckSlotFull();
    // The counter "{0}/{1}" and the incubator button.
    void UpdateView();
    void OnClick_ExtendSlot();
    void OnClick_Make();

    void SetupCell(RecycleVerticalLayoutGroup& recycleVerticalLayout, RecycleCell& cell, int cellIndex) override;

    engine::Ref<engine::ScrollRect> m_gremlinScrollView;
    engine::Ref<RecycleVerticalLayoutGroup> m_recycleVerticalLayout;
    engine::Ref<engine::Button> m_sortPopupBtn;
    engine::Ref<GremlinDashBoardWindow> m_dashBoard;
    engine::Ref<engine::GameObject> m_emptyIcon;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void LoadList();
    void OnValueChanged_SortPopup();
    void EmptyIconVisible();
    void UpdateAddRxGremlinInfo(const InfoPtr& info);
    void UpdateRemoveRxGremlinInfo(const InfoPtr& info);
};

class GremlinOwnOneView : public engine::Behaviour, public GremlinCellFace {
public:
    engine::Ref<engine::RectTransform> m_root;   // the part that slides when the cell is selected
    engine::Ref<engine::GameObject> m_normalState;
    engine::Ref<engine::GameObject> m_hatchingState;
    engine::Ref<engine::GameObject> m_emptyState;
    engine::Ref<engine::GameObject> m_lockState;
    engine::Ref<engine::Image> m_gremlin;
    engine::Ref<engine::Image> m_grade;
    engine::Ref<engine::Button> m_clickbutton;
    engine::Ref<engine::Image> m_normalBackground;
    engine::Ref<engine::Image> m_etcBackground;
};

// A cell of the manage view's side list, bound to the observable record.
class GremlinOwnOne : public GremlinRosterCell<GremlinOwnOne, BaseOwnOne<Player::PlayerGremlinInfo>, GremlinOwnOneView, GremlinOwnWindow> {
public:
    static constexpr const char* kPrefabAddress = "GremlinOwnOne";
    static constexpr float kWidth = 340;
    static constexpr float kHeight = 150;
    static constexpr const char* kHatchingDesc = "info_gremlin_hatching";
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);

    // A record draws it; none (or a record that left the store) draws `Empty`.
    void SetRxInfo(RxInfoPtr rxInfo) override;
    void OnClick_Selected();

protected:
    void Start() override;
    void UpdateInfo(const InfoPtr& infoOrNull) override;

private:
    void SetState(GremlinOneStateKind state);
};

class GremlinOwnWindowView : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_slotNumber;
    engine::Ref<engine::Button> m_slotButton;
    engine::Ref<engine::Text> m_sortText;
    engine::Ref<engine::Button> m_sortPopupBtn;

protected:
    void Start() override;
};

class GremlinOwnWindow : public GremlinRosterList<BaseWindow, GremlinOwnWindowView> {
public:
    GremlinOwnWindow();
    ~GremlinOwnWindow() override;

    // Creates the sort controller once, then closes without animation.
    void Init(Action completed = {}) override;
    // Reloads only when the sort changed (it keeps its list while closed), appears, then scrolls to and
    // selects the selected gremlin's cell and redraws the counter.
    void Show(Action completed = {}, bool ani = true) override;
    // Deselects the selected gremlin's cell and disappears.
    void Close(Action completed = {}, bool ani = true) override;

    // The tap rule of a cell (the cell has already handled its badge).
    void SetSelectedOne(GremlinOwnOne* one);
    GremlinOwnOne* GetOneInChildren(const std::function<bool(const GremlinOwnOne&)>& predicate) const;
    GremlinOwnOne* FindOwnOne(std::int64_t gremlinId) const;
    static std::int64_t GetSelectedGremlinId();
    // Takes the gremlin out of the shown list, reloads and redraws the counter.
    void RemoveId(std::int64_t gremlinId);
    // Selects the first hatched gremlin ("N" or "H") that has a cell; none when there is none.
    GremlinOwnOne* GetFirstOneExceptIncubation();
    // True while the pendant popup is open: the list does not follow its sort popup.
    void PendantPopup(bool onOff);
    bool IsPendantPopupOn() const { return m_pendantPopupOn; }
    void ShowExtendSlot();
    void OnClick_Slot() { ShowExtendSlot(); }
    void UpdateView();

    void SetupCell(RecycleVerticalLayoutGroup& recycleVerticalLayout, RecycleCell& cell, int cellIndex) override;

    engine::Ref<engine::ScrollRect> m_scrollView;
    engine::Ref<RecycleVerticalLayoutGroup> m_recycleVerticalLayout;
    engine::Ref<GremlinScene> m_main;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void LoadInfoList();
    void ReloadGrid();
    void FollowSortPopup(bool on);
    void SelectShown();

    bool m_pendantPopupOn = false;
    engine::Subscription m_empireSubscribe;
};

// The label of a gremlin sort button.
class GremlinSort : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_SortTitle;

protected:
    void Start() override;
};

// The text on the label, which shows only while the text is not empty.
void SetShownText(engine::Text* label, const std::string& text);
// The slot offer of the gremlin rosters: the next slot's price from `gremlin_slot_max`, `Gremlin_AddSlot`.
Hero::SlotOffer GremlinSlotOffer();
// The confirmation before the maker scene for a hatching cell: "hatched" once its time ran out.
void AskGoMakerForHatching(const std::shared_ptr<Player::PlayerGremlinInfo>& info, std::function<void()> onOk);
// Changes from the active gremlin scene to the maker scene.
void GoMakerScene(GremlinScene* scene);

} // namespace Norvik::Gremlin
