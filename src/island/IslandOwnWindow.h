#pragma once
// The owned-island list of the manage view: one cell per colonised or colonising island, filtered and
// sorted through the shared sort popup, with the slot count; a tap on a cell picks the managed island.
// Cells are reused across reloads and never destroyed. Owned by the island scene's manage window.
#include "island/IslandLinks.h"
#include "island/IslandWidgets.h"
#include "ui/BaseOne.h"
#include "ui/BaseOneView.h"
#include "ui/BaseOneWindow.h"

#include "player/PlayerIsland.h"

#include "popups/SortPopup.h"
#include "engine/rx/Subscription.h"
#include "ui/UiForward.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Norvik::Popups {
class SortPopupIsland;
} // namespace Norvik::Popups

namespace Norvik::Island {

class IslandScene;

class IslandOwnOneView : public BaseOneView {
public:
    engine::Ref<engine::RectTransform> m_content;
    engine::Ref<engine::Image> m_decoNormal;
    engine::Ref<engine::Image> m_decoDevelope;
    IslandAlertMarks m_marks;
    engine::Ref<engine::GameObject> m_stateDevelope;
    engine::Ref<engine::GameObject> m_stateLocked;
    engine::Ref<engine::Image> m_normalPicture;
    engine::Ref<engine::Image> m_gradeImage;
    engine::Ref<engine::Text> m_level;
    engine::Ref<engine::GameObject> m_heroRoot;
    engine::Ref<engine::Image> m_developePicture;
    engine::Ref<engine::Text> m_developeTitle;
    engine::Ref<engine::Text> m_requireLevel;

    void SetRequireLevel(int level);

protected:
    void Start() override;
};

class IslandOwnOne : public BaseOwnOne<Player::PlayerIslandInfo> {
public:
    static constexpr const char* kPrefabAddress = "IslandOwnOne";
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);

    IslandOwnOneView* View() const { return m_view.Get(); }
    bool IsEmpty() const { return !Info(); }
    void OnClick_Selected();

    engine::Ref<IslandOwnOneView> m_view;

protected:
    void Start() override;
    void UpdateInfo(const InfoPtr& infoOrNull) override;
};

class IslandOwnWindowView : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_slotCount;
    engine::Ref<UIButtonOne> m_sortButton;
    engine::Ref<engine::Text> m_sortLabel;

protected:
    void Start() override;
};

class IslandOwnWindow : public BaseOneWindow<Player::PlayerIslandInfo, IslandOwnOne>, public IIslandOwnWindow {
public:
    using RxInfoPtr = Player::PlayerIsland::RxInfoPtr;

    IslandOwnWindow();
    ~IslandOwnWindow() override;

    void Init(Action completed = {}) override;
    void Show(Action completed = {}, bool ani = true) override;
    void Close(Action completed = {}, bool ani = true) override;

    void ReloadOnes() override;
    void RemoveIsland(const Player::PlayerIsland::InfoPtr& info);
    // On: the hero-assignment popup borrows the sort popup, so its changes must not reload this list.
    void EquipPopupOnOff(bool on);
    void OnClicked_One(IslandOwnOne& one);
    void OnClick_Sort();
    using BaseOneWindow::FindOne;
    IslandOwnOne* FindOne(std::int64_t islandUID) const;
    IslandOwnOne* FindEmptyOne() const;
    std::vector<IslandOwnOne*> GetOneArray(bool includeInactive) const { return includeInactive ? GetAllOnes(true) : ShownOnes(); }
    // The cells in list order that are not closed.
    std::vector<IslandOwnOne*> ShownOnes() const;
    using BaseOneWindow::CreateOne;
    void AddRxIsland(RxInfoPtr rxInfo);
    void UpdateSlotFull();
    void RefreshSlotCount();

    IslandOwnOne* SelectedOne() const { return m_selectedOne.Get(); }
    Popups::SortPopupIsland* SortControl() const { return m_sortPopupIsland.get(); }

    engine::Ref<IslandOwnWindowView> m_view;
    engine::Ref<IslandScene> m_islandMain;
    engine::Ref<Popups::SortPopup> m_sortPopup;

protected:
    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateOnes(const std::vector<RxInfoPtr>& list);
    void UpdateSelectedSlot();
    void RefreshAlert();
    void FollowSortPopup(bool on);

    engine::Ref<IslandOwnOne> m_selectedOne;
    std::unique_ptr<Popups::SortPopupIsland> m_sortPopupIsland;
    Popups::SortPopupFollower m_sortFollower;
    bool m_equipPopupOpen = false;
    engine::Subscription m_alertChanged;
};

} // namespace Norvik::Island
