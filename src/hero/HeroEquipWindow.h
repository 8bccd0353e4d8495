#pragma once
// The popup that puts a hero in command of one fleet or in charge of one island, or replaces the hero
// who holds that post: the offered heroes in a recycled grid, the chosen hero beside the current holder,
// Deploy for an empty post and Switch for a held one. Each action is one server call; a fleet switch
// asks the fleet hero change confirmation first. Opened by the fleet and island information windows,
// which keep the instance and reuse it; it keeps no choice between openings.
#include "fleet/FleetInfoWindowPopups.h"
#include "ui/EquipPopupWindow.h"
#include "ui/RecycleVerticalLayoutGroup.h"
#include "ui/WithView.h"

#include "player/PlayerHero.h"
#include "popups/SortPopup.h"

#include "engine/core/Object.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Norvik::Popups {
class SortPopupHero;
}
namespace Norvik::Fleet {
class FleetHeroConfirmWindow;
class FleetOwnWindow;
} // namespace Norvik::Fleet
namespace Norvik::Island {
class IslandOwnWindow;
}

namespace Norvik::Hero {

class HeroEquipOne;

class HeroEquipWindowView : public engine::Behaviour {
public:
    // One stat row: attack, defence, govern or leadership.
    struct OptionData {
        engine::Ref<engine::GameObject> root;
        engine::Ref<engine::Image> icon;
        engine::Ref<engine::Text> title;
        engine::Ref<engine::Text> value;
    };
    // One hero's panel: the current holder's or the chosen hero's.
    struct HeroPanel {
        engine::Ref<engine::GameObject> root;
        engine::Ref<engine::Text> name;
        engine::Ref<engine::Text> jobName;
        engine::Ref<engine::Text> level;
        engine::Ref<engine::Image> skillIcon;
        engine::Ref<engine::Text> skillLevel;
        engine::Ref<engine::GameObject> skillRare;
        std::array<OptionData, 4> options;
    };

    HeroPanel m_cur;
    HeroPanel m_next;
    engine::Ref<UIButtonOne> m_deploy;
    engine::Ref<UIButtonOne> m_switch;
    engine::Ref<UIButtonOne> m_unequip;
    engine::Ref<UIButtonOne> m_sort;
    engine::Ref<engine::Button> m_close;

    UIButtonOne* DeployButtonOne() const { return m_deploy.Get(); }
    UIButtonOne* SwitchButtonOne() const { return m_switch.Get(); }
    UIButtonOne* UnEquipButtonOne() const { return m_unequip.Get(); }
    UIButtonOne* SortButtonOne() const { return m_sort.Get(); }
    engine::Button* CloseButton() const { return m_close.Get(); }

protected:
    void Start() override;
};

class HeroEquipWindow : public EquipPopupWindow, public IRecycleLayoutGroupSourceData, public Fleet::IHeroEquipFleetPopup, public WithView<HeroEquipWindowView> {
public:
    using InfoPtr = std::shared_ptr<Player::PlayerHeroInfo>;
    using SceneKind = Fleet::IHeroEquipFleetPopup::SceneKind;

    static constexpr const char* kPrefabAddress = "HeroEquipWindow";
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);
    ~HeroEquipWindow() override;

    // Creates the hero sort control over the window's sort popup on first use and hooks it up.
    void Init(Action completed = {}) override;
    // Builds the offered list afresh, picks the first choice and shows; the grid fills once shown.
    void Show(Action completed = {}, bool ani = true) override;
    // Drops the choice and the list; once closed: the owned lists follow their sort popup again, the
    // grid scrolls to the top, `onClosed`, the slot widget goes back, then the successful action's callback.
    void Close(Action completed = {}, bool ani = true) override;

    // The opener's hand-over. The current holder of the post; a list given alongside is not used.
    void SetInfoList(InfoPtr heroInfoCur) override { m_heroInfoCur = std::move(heroInfoCur); }
    void SetInfoList(InfoPtr heroInfoCur, const std::vector<InfoPtr>&) { SetInfoList(std::move(heroInfoCur)); }
    void SetSceneKind(SceneKind kind) override { m_sceneKind = kind; }
    void SetFleetUId(std::int64_t fleetUid) override { FleetUId = fleetUid; }
    void SetIslandUId(std::int64_t islandUid) { IslandUId = islandUid; }
    void SetOnDeployed(std::function<void()> deployed) override { onDeployed = std::move(deployed); }
    void SetOnSwitched(std::function<void()> switched) override { onSwitched = std::move(switched); }
    void SetFleetOwnWindow(Fleet::FleetOwnWindow* own) override;
    void SetIslandOwnWindow(Island::IslandOwnWindow* own);

    engine::RectTransform* GetEquipSlotPostion() override;

    // The cell tap; also the tutorials' way to choose.
    void SetSelectedOne(HeroEquipOne* one);
    void SetSelectedOneByIndex(int index);
    // The first shown cell whose hero has no post; the tutorials point at it.
    HeroEquipOne* GetOneOrNullWithNotAssign() const;
    HeroEquipOne* FindOne(const InfoPtr& heroInfo) const;
    HeroEquipOne* FindOne(std::int64_t heroId) const;

    void OnClick_Deploy();
    void OnClick_Switch();
    void OnClick_Cancel();
    void OnClick_Sort();

    int GetNumberOfCells() override;
    void SetupCell(RecycleVerticalLayoutGroup& group, RecycleCell& cell, int index) override;

    SceneKind GetSceneKind() const { return m_sceneKind; }
    const InfoPtr& GetHeroInfoCur() const { return m_heroInfoCur; }
    const InfoPtr& GetHeroInfoNext() const { return m_heroInfoNext; }
    std::int64_t GetSelectedInfoId() const { return m_selectedHeroInfoId; }
    const std::vector<InfoPtr>& GetInfoList() const { return m_infoList; }
    // Whether an assignment waits for its reply; Deploy and Switch take no press meanwhile.
    bool IsRequestPending() const { return m_requestPending; }
    Popups::SortPopup* GetSortPopup() const { return m_sortPopup.Get(); }
    Fleet::FleetHeroConfirmWindow* GetConfirmWindow() const { return m_fleetHeroEquipConfirm.Get(); }

    std::int64_t IslandUId = 0;
    std::int64_t FleetUId = 0;
    Action onDeployed;
    Action onSwitched;

    engine::Ref<RecycleVerticalLayoutGroup> m_recycleLayoutGroup;
    engine::Ref<engine::ScrollRect> m_scrollRect;
    engine::Ref<engine::RectTransform> m_equippedSlot;
    engine::Ref<Popups::SortPopup> m_sortPopup;
    engine::Ref<Fleet::FleetOwnWindow> m_fleetOwnWindow;
    engine::Ref<Island::IslandOwnWindow> m_islandOwnWindow;
    engine::Ref<Fleet::FleetHeroConfirmWindow> m_fleetHeroEquipConfirm;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    Popups::SortPopup* FollowedSortPopup() const override { return m_sortPopup.Get(); }
    void OnSortChanged() override { OnValueChanged_SortPopup(); }

private:
    void SetInfoListByKind();
    void NextHero();
    void GetSelected();
    void UpdateView();
    void UpdateButtons();
    void OnValueChanged_SortPopup();
    Fleet::FleetHeroConfirmWindow* ConfirmWindow();
    // After an assignment: the opener's callback of that action is kept for the close, and the window closes.
    void CloseAssigned(Action HeroEquipWindow::*onSucceeded);
    // Each sends its call for the chosen hero; a success makes `onSucceeded` (`onDeployed` or
    // `onSwitched`) the callback run after the close.
    void Request_Hero_Assign_To_Fleet(std::int64_t heroId, Action HeroEquipWindow::*onSucceeded);
    void Request_Hero_Assign_To_Island(std::int64_t heroId, Action HeroEquipWindow::*onSucceeded);

    SceneKind m_sceneKind = SceneKind::Island;
    InfoPtr m_heroInfoCur;
    InfoPtr m_heroInfoNext;
    std::int64_t m_selectedHeroInfoId = -1;
    std::vector<InfoPtr> m_infoList;
    std::unique_ptr<Popups::SortPopupHero> m_sortPopupHero;
};

} // namespace Norvik::Hero
