/*
 * Declares the chooser window, its list cell and the cell's view. The window is the data source of
 * its own list: it holds the records and the selection, while a cell holds just the record it
 * draws and a link back for clicks. SetInfoList must precede Show, and Close discards the list
 * again.
 */
#pragma once
// The portrait chooser: a recycled list of the heroes the player has unlocked, the chosen hero's name
// and job, and the apply button that makes it the commander's portrait. Under the profile holder; it
// keeps no choice between openings.
#include "ui/BaseOne.h"
#include "ui/BaseWindow.h"
#include "ui/RecycleVerticalLayoutGroup.h"

#include "player/PlayerHero.h"

#include "engine/core/Object.h"
#include "ui/UiForward.h"

#include <cstdint>
#include <vector>

namespace Norvik::Lobby {

class MyInfoWindow;
class MyInfoHeroEquipWindow;

class MyInfoHeroOneView : public engine::Behaviour {
public:
    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::GameObject> m_selected;
    engine::Ref<engine::Image> m_heroImage;
    engine::Ref<engine::GameObject> m_assigned;
    engine::Ref<engine::Text> m_assignedLabel;
};

// One hero of the chooser; lives on a recycled cell.
class MyInfoHeroOne : public BaseOneInfo<Player::PlayerHeroCollection::Info> {
public:
    // The key under which the window's list is given its cell; it must match the address the cell
    // is provided under.
    static constexpr const char* kPrefabAddress = "MyInfoHeroOne";
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);

    void SetInfo(InfoPtr info) override;
    void SetSelected(bool value, bool ani = false) override;
    void IsAssign(bool value);
    // A cell without a record answers 0, which differs from the window's -1 for no selection.
    std::int64_t GetId() const override { return m_info ? m_info->id : 0; }

    engine::Ref<MyInfoHeroOneView> m_view;
    // Set by SetupCell each time the cell is given a hero; a click before that does nothing.
    engine::Ref<MyInfoHeroEquipWindow> m_window;

protected:
    void Start() override;
    void UpdateInfo(const InfoPtr& infoOrNull) override;
};

class MyInfoHeroEquipWindow : public BaseWindow, public IRecycleLayoutGroupSourceData {
public:
    using InfoPtr = Player::PlayerHeroCollection::InfoPtr;

    static MyInfoHeroEquipWindow& Build(engine::Scene& scene, engine::GameObject* parent);

    void SetInfoList(InfoPtr current, std::vector<InfoPtr> list);
    int GetNumberOfCells() override;
    void SetupCell(RecycleVerticalLayoutGroup& list, RecycleCell& cell, int index) override;

    void Show(Action completed = {}, bool ani = true) override;
    void Close(Action completed = {}, bool ani = true) override;
    void SetSelectedOne(MyInfoHeroOne* cell);
    MyInfoHeroOne* FindOne(std::int64_t id) const;
    void UpdateView(const InfoPtr& record);
    void UpdateInteract();
    void Onclick_ApplyHeroProfile();
    void Request_Empire_HeroIcon(Action completed);

    std::int64_t SelectedInfoId() const { return m_selectedInfoId; }
    const InfoPtr& InfoCur() const { return m_infoCur; }

    engine::Ref<engine::ScrollRect> m_scrollRect;
    engine::Ref<RecycleVerticalLayoutGroup> m_recycleLayoutGroup;
    engine::Ref<engine::RectTransform> m_recycleContainer;
    engine::Ref<engine::Text> m_heroName, m_heroLevel, m_jobName;
    engine::Ref<UIButtonOne> m_apply;
    engine::Ref<MyInfoWindow> m_myInfo;
    // Called after the window has closed on an accepted change. It is copied for each use, so it
    // stays set for later changes.
    Action onSwitched;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    // Filled only by a successful request and emptied by Close or the next Show.
    Action m_selectedOnClicked;
    // The hero with the frame, or -1 for none.
    std::int64_t m_selectedInfoId = -1;
    // The hero who is the portrait now; SetupCell draws the assigned mark from it.
    InfoPtr m_infoCur;
    // The hero picked but not yet applied; null until a click selects one.
    InfoPtr m_infoNext;
    std::vector<InfoPtr> m_infoList;
};

} // namespace Norvik::Lobby
