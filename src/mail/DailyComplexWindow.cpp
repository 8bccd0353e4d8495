/*
 * Runs the daily rewards hub, from loading its data to switching between the four calendar panels.
 * Both ways of opening end in ShowNow, where Init sets the hooks, SetInfo hands the store records
 * to the contract panels, and SetDailyNavi picks the visible tabs and focuses the first. From
 * there the tabs' toggle events drive everything: OnToggle updates the title and label, and
 * ShowPanel opens or closes the matching panel. Close empties the contract lists in the stores, so
 * each opening needs freshly loaded data.
 */
#include "mail/DailyComplexWindow.h"

#include "mail/AttendanceWindow.h"
#include "mail/ContractSubscribeWindow.h"
#include "mail/MailWidgets.h"

#include "core/HelperColor.h"
#include "core/SoundPlayers.h"
#include "lobby/LobbyWidgets.h"
#include "network/actions/HttpActionEvent.h"
#include "player/PlayerMonthlyAttendance.h"
#include "player/PlayerSubscribe.h"
#include "ui/UIButtonOne.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace Norvik::Mail {

using namespace Lobby::widgets;
using widgets::CentreTabLabel;
using widgets::MakeRoomWindowFrame;
using Player::EventKind;

// ---- Tab ----

void DailyComplexOne::SetLabel(const std::string& text) { SetText(m_label.Get(), text); }

// A null sprite hides the icon. The native size is read from the sprite, so it is applied only
// when there is one.
void DailyComplexOne::SetIcon(const engine::Sprite* sprite) {
    auto* icon = m_icon.Get();
    if (!icon) return;
    icon->SetSprite(sprite);
    if (sprite) icon->SetNativeSize();
    icon->gameObject().SetActive(sprite != nullptr);
}

// ---- Hub ----

std::string DailyComplexWindow::TitleOf(EventKind kind) {
    // The default case gives the monthly calendar's title, and any kind without its own case gets
    // it as well.
    switch (kind) {
    case EventKind::NormalSubscribe: return Term("button_market_contract");
    case EventKind::AdvancedSubscribe: return engine::text::Format("{0} {1}", Term("info_contract_premium"), Term("button_market_contract"));
    case EventKind::NewAttendance: return Term("info_event_newlogin");
    default: return Term("button_dailycheck");
    }
}

// Creates the tabs and all four panels up front; later steps only show, hide and fill them. Tabs
// start hidden until SetDailyNavi decides which apply.
DailyComplexWindow& DailyComplexWindow::Build(engine::Scene& scene, engine::GameObject* parent) {
    const auto frame = MakeRoomWindowFrame(scene, kPrefabAddress, parent, kPanelSize);
    auto& root = *frame.root;
    auto& panel = *frame.panel;
    auto& w = root.AddComponent<DailyComplexWindow>();
    w.m_view.m_title = &MakeLabel(scene, "Title", &panel, {0, 400, 900, 80}, Popups::widgets::TextRole::Title);
    w.m_view.m_btnClose = &MakeButton(scene, "BtnClose", &panel, {690, 400, 90, 90});
    auto& scroll = MakeScroll(scene, "Tabs", &panel, {-590, -40, 280, 780});
    w.m_scollRect = &scroll;
    auto* content = &scroll.content()->gameObject();
    auto& group = content->AddComponent<engine::ToggleGroup>();
    // Lets all tabs be off together, which SetInfo relies on when it resets them before a new one
    // is focused.
    group.allowSwitchOff = true;
    auto tab = [&](const char* name, EventKind kind, int index) {
        // Tabs stand 150 apart from y 300 downwards: index 0 lies at 300, index 1 at 150 and index
        // 3 at -150. The places are fixed, so a hidden tab leaves its gap.
        auto& go = MakeRect(scene, name, content, {0, 300.0f - 150.0f * static_cast<float>(index), 240, 130});
        auto& one = go.AddComponent<DailyComplexOne>();
        one.m_eventKind = kind;
        auto& toggle = MakeToggle(scene, "Toggle", &go, {0, 0, 240, 130});
        toggle.SetGroup(&group);
        CentreTabLabel(toggle);
        one.m_toggle = &toggle;
        one.m_label = toggle.gameObject().GetComponentInChildren<engine::Text>(true);
        one.m_icon = &MakeImage(scene, "Icon", &go, {0, 30, 60, 60});
        one.m_icon->gameObject().SetActive(false);
        one.SetLabel(TitleOf(kind));
        go.SetActive(false);
        return &one;
    };
    w.m_view.m_attedanceOne = tab("AttendanceOne", EventKind::Attendance, 0);
    w.m_view.m_newAttendanceOne = tab("NewAttendanceOne", EventKind::NewAttendance, 1);
    w.m_view.m_normalSubscribeOne = tab("NormalSubscribeOne", EventKind::NormalSubscribe, 2);
    w.m_view.m_advSubscribeOne = tab("AdvSubscribeOne", EventKind::AdvancedSubscribe, 3);
    // The four panels share this one area and overlap, so the toggles must keep no more than one
    // of them open.
    auto& area = MakeRect(scene, "Content", &panel, {150, -40, kCalendarSize.x, kCalendarSize.y});
    w.m_attendanceWindow = &AttendanceWindow::Build(scene, &area);
    w.m_newAttendanceWindow = &NewAttendanceWindow::Build(scene, &area);
    w.m_normalSubscribeWindow = &SubscribeWindow::Build(scene, &area, "NormalSubscribeWindow");
    w.m_advSubscribeWindow = &SubscribeWindow::Build(scene, &area, "AdvSubscribeWindow");
    // Only a starting title; OnToggle replaces it as soon as a tab is turned on.
    w.m_view.m_title->SetText(TitleOf(EventKind::AdvancedSubscribe));
    w.m_view.m_btnClose->SetLabel("X");
    // Wired here: a hub opened from the menu fills its tabs before its first
    // frame.
    w.Wire();
    return w;
}

// Needs the scroll content and its tabs to exist already, since it subscribes to whatever Tabs()
// finds. It runs once, from Build; a second run would make each tap act twice.
void DailyComplexWindow::Wire() {
    engine::Ref<DailyComplexWindow> self(this);
    OnClick(m_view.m_btnClose.Get(), *this, [self] {
        if (auto* me = self.Get()) me->Close({}, true);
    });
    // The handlers look up the hub and the tab again on each event, and AddTo ties the
    // subscriptions to the hub.
    for (auto* tab : Tabs()) {
        engine::Ref<DailyComplexOne> ref(tab);
        if (auto* toggle = tab->Toggle())
            toggle->onValueChanged
                .Subscribe([self, ref](bool on) {
                    auto* me = self.Get();
                    if (me && ref.Get()) me->OnToggle(*ref.Get(), on);
                })
                .AddTo(*this);
    }
}

// Passing true includes inactive objects. The tabs are built hidden, so without it Wire would find
// none to subscribe to. An absent scroll or content gives an empty list.
std::vector<DailyComplexOne*> DailyComplexWindow::Tabs() const {
    auto* scroll = m_scollRect.Get();
    if (!scroll || !scroll->content()) return {};
    return scroll->content()->gameObject().GetComponentsInChildren<DailyComplexOne>(true);
}

// With skipRequest the hub uses what the stores already hold, after a short delay. Otherwise it
// loads first and opens only on success; a failed load closes the hub and does not run
// `completed`.
void DailyComplexWindow::Show(bool skipRequest, std::function<void()> completed, bool ani) {
    if (skipRequest) {
        // The entry check has just loaded the calendars.
        gameObject().SetActive(true);
        StartRoutine(DoShowSkipped(std::move(completed), ani));
        return;
    }
    engine::Ref<DailyComplexWindow> self(this);
    Request_Event_MultiQuery([self, completed = std::move(completed), ani](bool ok) {
        auto* me = self.Get();
        if (!me) return;
        if (ok)
            me->ShowNow(completed, ani);
        else
            me->Close({}, true);
    });
}

// The callback is taken by value so that it lives in the routine across the delay.
engine::Routine DailyComplexWindow::DoShowSkipped(std::function<void()> completed, bool ani) {
    co_await engine::Seconds(kSkipRequestDelay);
    ShowNow(std::move(completed), ani);
}

// The order matters: Init and SetInfo prepare the hooks, records and open tab before the base
// window starts to show.
void DailyComplexWindow::ShowNow(std::function<void()> completed, bool ani) {
    Init();
    SetInfo();
    BaseWindow::Show(std::move(completed), ani);
}

// Sends one request for the hub's data and reports the outcome as a bool. A bad HTTP status is
// also toasted, while the last handler reports failure without a toast here.
void DailyComplexWindow::Request_Event_MultiQuery(std::function<void(bool)> completed) {
    std::make_shared<Network::HttpAction_Event_MultiQuery>(this)
        ->OnCompleted(
            [completed](const Network::HttpResponse&) {
                if (completed) completed(true);
            },
            [completed](Network::HttpStatusCode status) {
                ToastStatus(status);
                if (completed) completed(false);
            },
            [completed](int) {
                if (completed) completed(false);
            })
        ->RequestAsync();
}

// Must run on each opening, because Close clears the contract panels' hooks. The event list is
// read again here for the same opening.
void DailyComplexWindow::Init() {
    if (auto* p = m_attendanceWindow.Get()) p->Init({});
    if (auto* p = m_advSubscribeWindow.Get()) {
        // The hook writes to the store's own LatestDate, the same record SetInfo hands to the
        // panel, so panel and store agree on whether today was taken.
        p->onAlreay = [] { Player::PlayerAdvancedSubscribe::Instance().LatestDate.already = true; };
        p->Init({});
    }
    if (auto* p = m_normalSubscribeWindow.Get()) {
        p->onAlreay = [] { Player::PlayerNormalSubscribe::Instance().LatestDate.already = true; };
        p->Init({});
    }
    if (auto* p = m_newAttendanceWindow.Get()) p->Init({});
    m_eventList = Player::PlayerEvent::Instance().GetInfoList();
}

// Contracts that are not visible get no records here, and their tabs are left out by
// GetActiveDailyComplexKind.
void DailyComplexWindow::SetInfo() {
    auto& adv = Player::PlayerAdvancedSubscribe::Instance();
    if (adv.IsVisible)
        if (auto* p = m_advSubscribeWindow.Get()) p->SetInfo(&adv.InfoList, &adv.LatestDate, &adv.TodayReward);
    auto& normal = Player::PlayerNormalSubscribe::Instance();
    if (normal.IsVisible)
        if (auto* p = m_normalSubscribeWindow.Get()) p->SetInfo(&normal.InfoList, &normal.LatestDate, &normal.TodayReward);
    // Toggles left on from an earlier opening are turned off first, so their panels close before
    // SetDailyNavi opens one with the new records.
    for (auto* tab : Tabs())
        if (auto* toggle = tab->Toggle()) toggle->SetIsOn(false);
    SetDailyNavi();
}

// Works on its arguments alone, without touching the stores. For example, the categories
// NormalSubscribe, 0 and NewAttendance, with the normal contract not visible and new-player days
// present, give NewAttendance and then Attendance.
std::vector<int> DailyComplexWindow::GetActiveDailyComplexKind(const std::vector<int>& categories, bool normalVisible, bool advancedVisible,
                                                               bool newAttendanceHasDays) {
    std::vector<int> kinds;
    for (int category : categories)
        if (category > 0) kinds.push_back(category);
    auto removeOne = [&](EventKind kind) {
        auto it = std::find(kinds.begin(), kinds.end(), static_cast<int>(kind));
        if (it != kinds.end()) kinds.erase(it);
    };
    if (!normalVisible) removeOne(EventKind::NormalSubscribe);
    if (!advancedVisible) removeOne(EventKind::AdvancedSubscribe);
    if (!newAttendanceHasDays) removeOne(EventKind::NewAttendance);
    // Added whatever the server lists, so the result is never empty and the monthly calendar keeps
    // its tab.
    kinds.push_back(static_cast<int>(EventKind::Attendance));
    return kinds;
}

std::vector<int> DailyComplexWindow::GetActiveDailyComplexKind() {
    return GetActiveDailyComplexKind(Player::PlayerEvent::Instance().GetCatergoyList(), Player::PlayerNormalSubscribe::Instance().IsVisible,
                                     Player::PlayerAdvancedSubscribe::Instance().IsVisible, !Player::PlayerWeeklyAttendance::Instance().IsEmpty());
}

// Visits the tabs in layout order, so the order of `kinds` has no effect on which one opens. The
// monthly tab is built first and its kind is always in the list, so the hub opens on it.
void DailyComplexWindow::SetDailyNavi() {
    const auto kinds = GetActiveDailyComplexKind();
    auto active = [&](const DailyComplexOne& tab) { return std::find(kinds.begin(), kinds.end(), static_cast<int>(tab.Kind())) != kinds.end(); };
    DailyComplexOne* first = nullptr;
    for (auto* tab : Tabs()) {
        if (active(*tab)) {
            tab->Show();
            if (!first) first = tab;
        } else {
            tab->Close();
        }
    }
    if (first) Focus(*first);
}

// Setting a toggle that is already on would change nothing and raise no event, so the event is
// raised by hand to refill the panel.
void DailyComplexWindow::Focus(DailyComplexOne& tab) {
    auto* toggle = tab.Toggle();
    if (!toggle) return;
    if (!toggle->isOn())
        toggle->SetIsOn(true);
    else
        toggle->onValueChanged.Invoke(true);
}

// Matches by kind, so `cell` need not be one of this hub's own tabs. Without a match the open tab
// stays.
void DailyComplexWindow::SetDailyWindow(const DailyComplexOne& cell) {
    for (auto* tab : Tabs())
        if (tab->Kind() == cell.Kind()) {
            Focus(*tab);
            return;
        }
}

// Called for the tab being turned on and for the one being turned off. Sound and title belong to
// the first only, so the closing tab cannot overwrite the new title. Focus comes through here too,
// so opening the hub also plays the sound.
void DailyComplexWindow::OnToggle(DailyComplexOne& tab, bool on) {
    if (on) {
        SfxManager::Play(SfxKind::ui_btn_toggle);
        SetText(m_view.m_title.Get(), TitleOf(tab.Kind()));
    }
    if (auto* label = tab.m_label.Get()) label->SetColor(on ? HelperColor::Make(245, 169, 36, 255) : engine::Color{0, 0, 0, 1});
    ShowPanel(tab.Kind(), on);
}

// Opening a panel makes it read its records again, so a tab switch also refreshes what it shows. A
// kind without a panel is ignored.
void DailyComplexWindow::ShowPanel(EventKind kind, bool on) {
    switch (kind) {
    case EventKind::Attendance:
        if (auto* p = m_attendanceWindow.Get()) on ? p->Show({}, true) : p->Close({}, true);
        break;
    case EventKind::NewAttendance:
        if (auto* p = m_newAttendanceWindow.Get()) on ? p->Show({}, true) : p->Close({}, true);
        break;
    case EventKind::NormalSubscribe:
        if (auto* p = m_normalSubscribeWindow.Get()) on ? p->Show({}) : p->Close({});
        break;
    case EventKind::AdvancedSubscribe:
        if (auto* p = m_advSubscribeWindow.Get()) on ? p->Show({}) : p->Close({});
        break;
    default: break;
    }
}

// Clears the contract panels before the base window closes: their store lists are emptied and
// their hooks dropped. This is also the path of a failed load, when the panels may hold no records
// yet; Clear copes with that. The two attendance stores are not touched here.
void DailyComplexWindow::Close(Action completed, bool ani) {
    if (auto* p = m_normalSubscribeWindow.Get()) p->Clear();
    if (auto* p = m_advSubscribeWindow.Get()) p->Clear();
    BaseWindow::Close(std::move(completed), ani);
}

}   // namespace Norvik::Mail
