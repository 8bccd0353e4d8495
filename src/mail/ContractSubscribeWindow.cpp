/*
 * Draws a contract's days as a grid of cells and lets the player take today's reward. SetInfo on
 * the window stores pointers to records owned elsewhere, and Show then runs UpdateInfo, which
 * passes those records to the cells and the button. A take sets the shared `already` flag first,
 * then lets the effect's key moment turn the cell and button to taken. The pointers must be set
 * before Show, or the panel shows its advertisement in place of the days. DoShowRewards stands
 * apart from this flow: it lists rewards in the common dialog and waits until that is closed.
 */
#include "mail/ContractSubscribeWindow.h"

#include "core/GameCommon.h"
#include "core/HelperColor.h"
#include "core/TermLookup.h"
#include "lobby/LobbyWidgets.h"
#include "network/actions/HttpActionEvent.h"
#include "player/PlayerRewardUtil.h"
#include "ui/DialogConfirm.h"
#include "ui/UIButtonOne.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/routine/CallFlag.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Norvik::Mail {

using namespace Lobby::widgets;

namespace {
void Activate(const engine::Ref<engine::GameObject>& go, bool value) {
    if (auto* g = go.Get()) g->SetActive(value);
}
}   // namespace

// Without a day or a subscription the cell stays exactly as it was. Both are kept, the day as a
// shared pointer and the subscription as a plain one, so the subscription must outlive its use
// here.
void SubscribeOne::SetInfo(const std::shared_ptr<Player::PlayerSubscribeMonthInfo>& day, Player::PlayerSubscribeSubscription* subscription) {
    if (!day || !subscription) return;
    m_info = day;
    m_subscription = subscription;
    // Only the first resource is drawn; a day with none keeps the picture and count the cell
    // already had.
    if (!day->reward_list.resource.empty()) {
        const auto& first = day->reward_list.resource.front();
        m_view.SetReward(RewardKindOfSubscribeAttendance::resource, first.res_id, first.res_cnt);
    }
    SetText(m_view.m_dayNumber.Get(), std::to_string(day->day));
    const int d = day->day;
    const int r = subscription->recent_day;
    // A past day trusts its own `check`, while today trusts the subscription's `already`, which a
    // take changes at once. With recent_day 5, day 3 unchecked gets the missed and passed covers,
    // day 5 gets the today mark plus a check once taken, and day 6 gets none of them.
    Activate(m_view.m_checkRoot, (d < r && day->check) || (d == r && subscription->already));
    Activate(m_unreceivedRoot, d < r && !day->check);
    Activate(m_view.m_daysPassRoot, d < r);
    Activate(m_view.m_todayRoot, d == r);
}

void SubscribeOne::SetRewardCheckVisible(bool visible) { Activate(m_view.m_checkRoot, visible); }

// Afterwards Day() returns 0, but the widgets keep their last look until SetInfo fills them again.
void SubscribeOne::Clear() {
    m_info.reset();
    m_subscription = nullptr;
}

// The cells are children of Contents, so UpdateInfo can swap the whole grid for the advertisement
// with one switch. The panel is handed back hidden and without records.
SubscribeWindow& SubscribeWindow::Build(engine::Scene& scene, engine::GameObject* parent, const char* name) {
    auto& root = MakeRect(scene, name, parent, {0, 0, kCalendarSize.x, kCalendarSize.y});
    auto& w = root.AddComponent<SubscribeWindow>();
    auto& contents = MakeRect(scene, "Contents", &root, {0, 0, kCalendarSize.x, kCalendarSize.y});
    w.m_contensRoot = &contents;
    for (int i = 0; i < kDays; ++i) w.AddDay(scene);
    auto& advertise = MakeImage(scene, "Advertise", &root, {0, 0, 700, 700}).gameObject();
    MakeLabel(scene, "Label", &advertise, {0, 0, 600, 80}).SetText(Term("button_market_contract"));
    advertise.SetActive(false);
    w.m_advertise = &advertise;
    auto& buttons = MakeRect(scene, "Buttons", &root, {kTakeButton.x, kTakeButton.y, kCalendarSize.x, kTakeButton.height});
    w.m_btnRoot = &buttons;
    w.m_btnOk = &MakeButton(scene, "BtnTake", &buttons, {0, 0, kTakeButton.width, kTakeButton.height});
    w.m_fx = &DailyTakeEffect::Build(scene, root);
    // The window owns the subscription, so the tap reaches it only while it lives.
    OnClick(w.m_btnOk.Get(), w, [&w] { w.OnClick_Take(); });
    root.SetActive(false);
    return w;
}

void SubscribeWindow::AddDay(engine::Scene& scene) {
    auto* contents = m_contensRoot.Get();
    if (!contents) return;
    // The current cell count serves as the new cell's grid index, so the cell is placed before it
    // joins m_oneArray. With 8 columns, index 8 starts the second row.
    auto& go = DayCell(scene, contents, static_cast<int>(m_oneArray.size()), kMonthColumns, kMonthCell, kMonthPitch);
    auto& one = go.AddComponent<SubscribeOne>();
    AttendanceOneView::Build(scene, go, one.m_view);
    // A missed day's cover lies with the other covers, under the cell's words.
    auto& missed = MakeImage(scene, "Unreceived", &go, {0, 0, kMonthCell.x, kMonthCell.y});
    missed.SetColor(kMissedDayCover);
    missed.gameObject().transform().SetSiblingIndex(1);
    missed.gameObject().SetActive(false);
    one.m_unreceivedRoot = &missed.gameObject();
    m_oneArray.emplace_back(&one);
}

void SubscribeWindow::Init(std::function<void()> completed) {
    if (completed) completed();
}

// The window borrows these three pointers and frees none of them. Nothing is redrawn here; the
// next UpdateInfo reads them.
void SubscribeWindow::SetInfo(MonthList* monthInfos, Player::PlayerSubscribeSubscription* subscription,
                              Player::PlayerSubscribeMonthlyReward* todayReward) {
    m_monthInfos = monthInfos;
    m_subscription = subscription;
    m_todayReward = todayReward;
}

void SubscribeWindow::Show(std::function<void()> completed) {
    UpdateInfo();
    gameObject().SetActive(true);
    if (completed) completed();
}

// Releases the cells' shared days but keeps the window's own record pointers, so a later Show can
// fill the cells again.
void SubscribeWindow::Close(std::function<void()> completed) {
    for (auto& one : m_oneArray)
        if (auto* o = one.Get()) o->Clear();
    gameObject().SetActive(false);
    if (completed) completed();
}

// Without a month list, or with an empty one, only the advertisement shows and the cells and
// button are left untouched.
void SubscribeWindow::UpdateInfo() {
    const bool has = m_monthInfos && !m_monthInfos->empty();
    Activate(m_btnRoot, has);
    Activate(m_contensRoot, has);
    Activate(m_advertise, !has);
    if (!has) return;
    // A contract longer than the layout's month gets a cell for each of its days.
    const std::size_t days = std::max<std::size_t>(m_monthInfos->size(), m_subscription && m_subscription->count > 0 ? m_subscription->count : 0);
    while (m_oneArray.size() < days && gameObject().scene()) AddDay(*gameObject().scene());
    // Days are matched to cells by position, not by their day number. With 28 entries and a count
    // of 30, 30 cells show and the first 28 receive data; with a count of 35, four cells are added
    // to the 31 built.
    const std::size_t n = std::min(m_monthInfos->size(), m_oneArray.size());
    for (std::size_t k = 0; k < n; ++k)
        if (auto* one = m_oneArray[k].Get()) one->SetInfo((*m_monthInfos)[k], m_subscription);
    // A contract shorter than the layout's month leaves the cells past its days hidden.
    for (std::size_t k = 0; k < m_oneArray.size(); ++k)
        if (auto* one = m_oneArray[k].Get()) one->gameObject().SetActive(k < days);
    RefreshButton();
}

// Derives the button's whole state from the records, so it can be called at any time. It is
// tappable while today's reward is untaken, grey and locked once taken, and hidden when there is
// no resource reward or no subscription.
void SubscribeWindow::RefreshButton() {
    auto* b = m_btnOk.Get();
    if (!b) return;
    if (m_todayReward && !m_todayReward->reward_list.resource.empty() && m_subscription) {
        const bool taken = m_subscription->already;
        b->SetIsVisible(true);
        b->SetInteractableButton(!taken);
        b->SetLabel(Term(taken ? "info_receive_mail" : "button_receive"));
        b->SetLabelColor(taken ? HelperColor::Make("#AEAEAE", 1.0f) : engine::Color::White());
        return;
    }
    b->SetInteractableButton(false);
    b->SetLabel(std::string());
    b->SetIsVisible(false);
}

void SubscribeWindow::OnClick_Take() {
    if (!m_subscription || m_subscription->already) return;
    // Set before the effect starts, so a second tap during the animation returns at the guard
    // above.
    m_subscription->already = true;
    if (onAlreay) onAlreay();
    // Today's cell and the button turn to taken at the effect's key moment; without a cell or an effect
    // to play, the button turns at once.
    bool playing = false;
    for (auto& ref : m_oneArray) {
        auto* one = ref.Get();
        auto* fx = m_fx.Get();
        // Only today's cell takes the effect. A missing effect skips every cell, which leaves
        // `playing` false and sends the button update to the fallback below.
        if (!one || !fx || one->Day() != m_subscription->recent_day) continue;
        // The step may run long after this call, so it holds references and looks up the window
        // and cell again instead of keeping raw pointers.
        engine::Ref<SubscribeWindow> self(this);
        engine::Ref<SubscribeOne> cell(one);
        playing = true;
        fx->PlayOn(one->transform(), false, [self, cell] {
            if (auto* c = cell.Get()) c->SetRewardCheckVisible(true);
            auto* me = self.Get();
            if (auto* b = me ? me->m_btnOk.Get() : nullptr) {
                b->SetInteractableButton(false);
                b->SetLabel(Term("info_receive_mail"));
                b->SetLabelColor(HelperColor::Make("#AEAEAE", 1.0f));
            }
            if (me) me->RefreshButton();
        });
        break;
    }
    if (!playing) RefreshButton();
    PutTodayRewardToast(m_todayReward ? m_todayReward->status : 0);
}

// Marks the reward taken and runs the hook without effect, toast or redraw; the new state appears
// at the next UpdateInfo.
void SubscribeWindow::SetAlready() {
    if (!m_subscription) return;
    m_subscription->already = true;
    if (onAlreay) onAlreay();
}

// Empties the list through the pointer, so the owner's own vector loses its days. The hook is
// dropped too, and the hub's Init sets it again on the next opening.
void SubscribeWindow::Clear() {
    onAlreay = nullptr;
    if (m_monthInfos) m_monthInfos->clear();
    m_subscription = nullptr;
    m_todayReward = nullptr;
}

// No reread step is passed, so the cells take up the list when UpdateInfo next runs, as it does in
// Show.
void SubscribeWindow::Request_SubScriptionInfoList(std::function<void()> completed) {
    RequestCalendarList(std::make_shared<Network::HttpAction_Event_SubscriptionInfoList>(this), {}, std::move(completed));
}

// Makes one item per resource in the given order; equal ids are not merged.
DialogConfirmItemList SubscribeWindow::MakeRes(const std::vector<SubscribeInfo::Resource>& resources) {
    DialogConfirmItemList items;
    for (const auto& resource : resources)
        items.push_back(std::make_shared<DialogConfirmItemRewardItem>(Player::PlayerRewardUtil::GetSpriteIdByReward(resource.res_id), resource.res_cnt));
    return items;
}

// The rewards are taken by value so that the routine owns them across its wait. An empty list or a
// missing dialog ends it at once.
engine::Routine SubscribeWindow::DoShowRewards(SubscribeInfo::RewardList reward) {
    if (reward.resource.empty()) co_return;
    auto* common = GameCommon::Instance();
    auto* dialog = common ? common->GetDlgConfirm().Get<DialogConfirm>() : nullptr;
    if (!dialog) co_return;
    engine::CallFlag closedWithOk;
    dialog->SetViewMode(ViewMode::ConfirmReward);
    dialog->SetTitle(TermLookup::GetValue("popup_mission_reward"));
    dialog->SetSubTitle(std::string());
    dialog->SetRewardList(MakeRes(reward.resource));
    // Hooked up before Show, so that a close cannot come before the flag is ready to record it.
    dialog->onOkAfterClosed = closedWithOk.Raise();
    dialog->RewardSfxEffect();
    dialog->Show(BoxButton::OK);
    engine::Ref<DialogConfirm> held(dialog);
    // A dialog gone (the scene left) ends the wait as well.
    co_await engine::UntilCalled(closedWithOk, held);
}

}   // namespace Norvik::Mail
