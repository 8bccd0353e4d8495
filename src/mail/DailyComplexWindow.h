#pragma once
// The daily rewards hub: a column of tabs (monthly attendance, new-player
// attendance, the normal and the premium contract) and one calendar panel at a
// time. Which tabs show follows the server's event list and the stores. The
// lobby opens it from its side menu (with a fresh request) or from its entry
// check (without one), and releases it when it closes.
#include "lobby/ILobbyWindows.h"
#include "ui/BaseWindow.h"

#include "player/PlayerEvent.h"
#include "ui/OwnOverloads.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "ui/UiForward.h"

#include <functional>
#include <vector>

namespace Norvik::Mail {

class AttendanceWindow;
class NewAttendanceWindow;
class SubscribeWindow;

class DailyComplexOne : public engine::Behaviour {
public:
    void Show() { gameObject().SetActive(true); }
    void Close() { gameObject().SetActive(false); }
    void SetLabel(const std::string& text);
    void SetIcon(const engine::Sprite* sprite);
    engine::Toggle* Toggle() const { return m_toggle.Get(); }
    Player::EventKind Kind() const { return m_eventKind; }

    Player::EventKind m_eventKind = Player::EventKind::Attendance;
    engine::Ref<engine::Image> m_icon;
    engine::Ref<engine::Text> m_label;
    engine::Ref<engine::Toggle> m_toggle;
};

struct DailyComplexWindowView {
    engine::Ref<engine::Text> m_title;
    engine::Ref<UIButtonOne> m_btnClose;
    engine::Ref<DailyComplexOne> m_attedanceOne, m_newAttendanceOne, m_normalSubscribeOne, m_advSubscribeOne;
};

class DailyComplexWindow : public BaseWindow, public Lobby::IDailyComplexWindow {
public:
    static constexpr const char* kPrefabAddress = "DailyComplexWindow";
    static constexpr float kSkipRequestDelay = 0.1f;
    // The panel at the reference screen: the tab column beside a calendar room, under the title.
    static constexpr engine::Vector2 kPanelSize{1500, 900};
    static DailyComplexWindow& Build(engine::Scene& scene, engine::GameObject* parent);

    using BaseWindow::Show;
    void Show(bool skipRequest, std::function<void()> completed, bool ani) override;
    void Close(Action completed = {}, bool ani = true) override;
    void Request_Event_MultiQuery(std::function<void(bool)> completed);
    // The hub's own set-up (it takes the event list), beside the panel's Init(completed).
    NORVIK_OWN_OVERLOADS_BEGIN
    void Init();
    NORVIK_OWN_OVERLOADS_END
    void SetInfo();
    void SetDailyNavi();
    // Opens the tab of `cell`'s kind, as a tap on it does.
    void SetDailyWindow(const DailyComplexOne& cell);
    // The tabs to show, in this order: the store's event categories above 0 (less
    // the contracts that are not visible and the new-player calendar without
    // days), then the monthly attendance.
    static std::vector<int> GetActiveDailyComplexKind(const std::vector<int>& categories, bool normalVisible, bool advancedVisible,
                                                      bool newAttendanceHasDays);
    static std::vector<int> GetActiveDailyComplexKind();
    // The tab cells in layout order.
    std::vector<DailyComplexOne*> Tabs() const;
    // The title of a tab kind.
    static std::string TitleOf(Player::EventKind kind);

    DailyComplexWindowView m_view;
    engine::Ref<engine::ScrollRect> m_scollRect;
    engine::Ref<AttendanceWindow> m_attendanceWindow;
    engine::Ref<NewAttendanceWindow> m_newAttendanceWindow;
    engine::Ref<SubscribeWindow> m_normalSubscribeWindow, m_advSubscribeWindow;
    std::vector<Player::PlayerEvent::InfoPtr> m_eventList;

private:
    void Wire();
    engine::Routine DoShowSkipped(std::function<void()> completed, bool ani);
    void ShowNow(std::function<void()> completed, bool ani);
    void OnToggle(DailyComplexOne& tab, bool on);
    // Turns a tab's toggle on, or raises its change again when it is on, so its panel opens.
    static void Focus(DailyComplexOne& tab);
    void ShowPanel(Player::EventKind kind, bool on);
};

}   // namespace Norvik::Mail
