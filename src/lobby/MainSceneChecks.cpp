// The lobby's entry checks, run one after another each time it is shown: the completion toasts, the
// notices, the daily hub, the race war's result and offline report, the promotional popup and the event
// booster icon.
#include "lobby/MainScene.h"

#include "lobby/AdvertisementPopupWindow.h"
#include "lobby/BuffIcon.h"
#include "lobby/MainSceneCalls.h"

#include "core/PlayerUtil.h"
#include "network/HttpStatusCode.h"
#include "network/actions/HttpActionWarRace.h"
#include "player/PlayerAlertStores.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerEmpireBuff.h"
#include "player/PlayerMissionMain.h"
#include "player/PlayerNotice.h"
#include "player/PlayerTitle.h"
#include "player/PlayerWarRace.h"
#include "ui/ToastMessageComplete.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/routine/CallFlag.h"
#include "engine/routine/Routine.h"

namespace Norvik::Lobby {

using mainscene::MakeCall;

// ---- The entry checks ----

engine::Routine MainScene::DoOpenAndWait(std::function<void(Callback)> open) {
    // The callback handed to open raises the flag, and the routine stays suspended until that
    // happens. The lobby's openers pass this same callback both as the window's follow-up and as
    // its failure handler, so a window that could not be created also ends the wait and the next
    // check can run.
    engine::CallFlag closed;
    open(closed.Raise());
    co_await engine::UntilCalled(closed);
}

namespace {

// Shows, one at a time, the completion banner of every item whose toast `TAlerts` holds and marks each
// toast seen once its banner has run out; `show` finds the item's record and shows it, false where there
// is none.
template <class TAlerts, class TShow>
engine::Routine DoCompletionToasts(TShow show) {
    for (const auto& item : TAlerts::Instance().GetToastItems().second) {
        auto* banner = ToastMessageComplete::Instance();
        // An item without a banner or without a record is passed over with its toast still set, so
        // a later check can try it again.
        if (!banner || !show(*banner, item)) continue;
        // The banner is looked up afresh at each poll instead of being captured, because it may be
        // destroyed while the routine waits. A missing banner counts as finished.
        auto running = engine::While([] {
            auto* b = ToastMessageComplete::Instance();
            return b && b->IsRunning();
        });
        co_await running;
        // The toast is cleared only after the wait, so an item whose banner was still running when
        // the routine was stopped keeps its toast.
        TAlerts::Instance().SetToast(item.id, false);
    }
    // Saving once after the loop covers every toast cleared above instead of writing after each
    // banner.
    TAlerts::Instance().Save();
}

} // namespace

engine::Routine MainScene::DoCheck_ToastComplete() {
    // Missions are awaited to the end before the titles start, since both passes show their items
    // through the one shared ToastMessageComplete instance and would otherwise overwrite each
    // other.
    engine::Routine missions = DoCompletionToasts<Player::PlayerAlertMission>([](ToastMessageComplete& banner, const Player::PlayerAlertItem& item) {
        std::shared_ptr<Player::PlayerMissionInfo> mission;
        // A mission is looked up by category and id together, while a title below needs its id
        // alone.
        if (!Player::PlayerMissionUtil::FindInfo(item.category, item.id, mission) || !mission) return false;
        banner.Show(*mission);
        return true;
    });
    co_await std::move(missions);
    engine::Routine titles = DoCompletionToasts<Player::PlayerAlertTitle>([](ToastMessageComplete& banner, const Player::PlayerAlertItem& item) {
        Player::PlayerTitle::InfoPtr title;
        if (!Player::PlayerTitle::Instance().FindInfoByTypeFromId(item.id, title) || !title) return false;
        banner.Show(*title);
        return true;
    });
    co_await std::move(titles);
}

engine::Routine MainScene::DoCheck_Notices() {
    if (Player::PlayerNotice::Instance().IsNotSeeingForDay()) co_return;
    engine::Ref<MainScene> self(this);
    engine::Routine open = DoOpenAndWait([self](Callback closed) {
        if (auto* me = self.Get()) me->OpenNoticeWindow(std::move(closed));
    });
    co_await std::move(open);
}

engine::Routine MainScene::DoCheck_DailyComplex() {
    // The outcome lives on the heap and is shared with the answer handler, so an answer arriving
    // after this routine's frame has gone still writes to valid memory.
    auto outcome = std::make_shared<int>(0);   // 0 waiting, 1 success, 2 failure
    Request_Event_MultiQuery([outcome](bool ok) { *outcome = ok ? 1 : 2; });
    {
        auto wait = engine::Until([outcome] { return *outcome != 0; });
        co_await wait;
    }
    if (*outcome != 1) co_return;
    // One true condition is enough to open the hub. They are read only after the query has
    // succeeded, and the hub is then opened with skipRequest set to true.
    if (!Check_EventMonthlyAttendance() && !Check_NormalSubscribe() && !Check_AdvancedSubscribe() && !Check_NewAttendance()) co_return;
    engine::Ref<MainScene> self(this);
    engine::Routine open = DoOpenAndWait([self](Callback closed) {
        if (auto* me = self.Get()) me->OpenDailyComplexWindow(true, std::move(closed));
    });
    co_await std::move(open);
}

engine::Routine MainScene::DoCheck_WarRaceResult() {
    auto outcome = std::make_shared<int>(0);
    // The call is made here and not through Request_WarRace_MapInfo, because that method calls
    // back alike on success and failure and shows a toast on failure. This check has to tell the
    // two apart and stays silent.
    auto call = MakeCall<Network::HttpAction_WarRace_MapInfo>(this);
    call->OnCompleted([outcome](const Network::HttpResponse&) { *outcome = 1; }, [outcome](Network::HttpStatusCode) { *outcome = 2; });
    call->RequestAsync();
    {
        auto wait = engine::Until([outcome] { return *outcome != 0; });
        co_await wait;
    }
    if (*outcome != 1) co_return;
    auto reward = Player::PlayerWarRaceResult::Instance().RxInfoElement().Value();
    // A missing reward or a round of 0 or below means there is no result to present, so the check
    // ends without opening a window.
    if (!reward || reward->round <= 0) co_return;
    engine::Ref<MainScene> self(this);
    // Capturing the shared pointer keeps this reward alive while the window loads, even if the
    // store's value is replaced meanwhile.
    engine::Routine open = DoOpenAndWait([self, reward](Callback closed) {
        if (auto* me = self.Get()) me->OpenWarRaceResult(reward, std::move(closed));
    });
    co_await std::move(open);
}

engine::Routine MainScene::DoCheck_WarRaceOfflineReport() {
    auto outcome = std::make_shared<int>(0);
    Request_WarRace_OffLineReport([outcome](bool ok) { *outcome = ok ? 1 : 2; });
    {
        auto wait = engine::Until([outcome] { return *outcome != 0; });
        co_await wait;
    }
    if (*outcome != 1) co_return;
    auto& race = Player::PlayerWarRace::Instance();
    // The automatic report needs a recent date as well as a non-empty list. OnClick_Report tests
    // only the list, so the player can still open by hand a report that this check passes over.
    if (!race.IsRecentlyDate()) co_return;
    if (race.OfflineReportList().empty()) co_return;
    engine::Ref<MainScene> self(this);
    engine::Routine open = DoOpenAndWait([self](Callback closed) {
        if (auto* me = self.Get()) me->OpenWarRaceOfflineReport(std::move(closed));
    });
    co_await std::move(open);
}

engine::Routine MainScene::DoCheck_Advertisement() {
    auto* popup = m_adPopupWindow.Get();
    // Init decides whether there is something to show, so it has to run before Show, and a false
    // result ends the check.
    if (!popup || !popup->Init()) co_return;
    popup->Show();
    engine::Ref<AdvertisementPopupWindow> window(popup);
    // The wait ends when the popup is hidden and also when it is destroyed, since the reference
    // then yields null.
    auto active = engine::While([window] {
        auto* w = window.Get();
        return w && w->IsActive();
    });
    co_await active;
}

// ---- Event booster icon ----

engine::Routine MainScene::DoCheck_Buff() {
    std::vector<Player::PlayerEmpireBuff::Booster> boosters;
    if (auto* empire = Player::PlayerEmpire::Instance(); empire && empire->GetInfo())
        boosters = Player::PlayerEmpireBuff(empire->GetInfo()).GetSystemBoosters();
    // Old icons are removed before the empty test below, so the icon of a booster that has ended
    // disappears even when no new one is built.
    DoClear_Buff();
    auto* parent = m_buffTransform.Get();
    if (boosters.empty() || !parent) co_return;
    auto& icon = BuffIcon::Build(*gameObject().scene(), parent->gameObject());
    // One icon stands for all boosters: sprite, title and kind come from the first, and the others
    // add only their text.
    const auto first = PlayerUtil::GetSystemBoosterDetails(static_cast<BoosterKind>(static_cast<int>(boosters.front().kind)));
    icon.init(first.iconSprite, first.title, static_cast<int>(boosters.front().kind));
    std::string desc = first.defaultDesc;
    const bool several = boosters.size() >= 2;
    // With a default text D and boosters described as a, b and c, the result is D(a, b, c). A
    // single booster gives Da, without brackets.
    if (several) desc += "(";
    for (size_t i = 0; i < boosters.size(); ++i) {
        if (i > 0) desc += ", ";
        desc += PlayerUtil::GetSystemBoosterDetails(static_cast<BoosterKind>(static_cast<int>(boosters[i].kind))).desc;
    }
    if (several) desc += ")";
    icon.SetDesc(desc);
    engine::Ref<MainScene> self(this);
    // The icon's action runs the whole check again, which replaces this icon with one built from
    // the boosters held at that moment.
    icon.SetAction([self] {
        if (auto* me = self.Get()) me->StartRoutine(me->DoCheck_Buff());
    });
}

void MainScene::DoClear_Buff() {
    auto* parent = m_buffTransform.Get();
    if (!parent) return;
    // Counting down keeps the remaining indices valid if a destroyed child leaves the list at
    // once. With three children it visits 2, 1 and 0, and with none the unsigned index is never
    // used.
    for (size_t i = parent->childCount(); i-- > 0;) engine::Destroy(&parent->GetChild(i)->gameObject());
}

} // namespace Norvik::Lobby
