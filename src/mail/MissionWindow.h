#pragma once
// The mission window: daily, weekly, main and commander tabs over the four
// mission stores, one cell per mission with its progress, rewards and claim
// button, and the point bar of the daily and weekly tabs. The lobby
// instantiates it by address from its side menu and releases it when it closes.
#include "mail/MissionCommanderWindow.h"
#include "mail/MissionMainWindow.h"
#include "mail/MissionOne.h"
#include "mail/MissionOneWindow.h"
#include "mail/MissionPointedWindow.h"
#include "mail/MissionRewardKindUtil.h"

#include "ui/BaseWindow.h"

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "ui/UiForward.h"

#include <array>

namespace Norvik::Mail {

class MissionWindowView {
public:
    static constexpr int kTabs = 4;
    std::array<engine::Ref<engine::Toggle>, kTabs> m_toggles;
    std::array<engine::Ref<engine::Text>, kTabs> m_labels;
    std::array<engine::Ref<engine::GameObject>, kTabs> m_roots, m_badges;
    engine::Ref<engine::Text> m_caption;
    engine::Ref<UIButtonOne> m_closeButton;
};

class MissionWindow : public BaseNaviWindow {
public:
    static constexpr const char* kPrefabAddress = "MissionWindow";
    static MissionWindow& Build(engine::Scene& scene, engine::GameObject* parent);

    void Show(Action completed = {}, bool ani = true) override;
    void Close(Action completed = {}, bool ani = true) override;
    void OnToggle_Day(bool on);
    void OnToggle_Weekly(bool on);
    void OnToggle_Main(bool on);
    void OnToggle_Commander(bool on);
    void RefreshVisibleAlertAtTaps();
    // Whether the opening lists have arrived and the tabs are filled.
    bool IsFilled() const { return m_filled; }

    MissionWindowView m_view;
    engine::Ref<MissionDayWindow> m_dayWindow;
    engine::Ref<MissionWeeklyWindow> m_weeklyWindow;
    engine::Ref<MissionMainWindow> m_mainWindow;
    engine::Ref<MissionCommanderWindow> m_commanderWindow;

protected:
    void Start() override;

private:
    engine::Routine DoShow(Action completed);
    void OnToggle(int tab, bool on);
    MissionOneWindow* Tab(int tab) const;

    bool m_filled = false;
    bool m_wired = false;
};

}   // namespace Norvik::Mail
