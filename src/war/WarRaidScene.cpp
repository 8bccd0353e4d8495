/*
 * Loads the current raids, shows one cell per raid with ticking timers, and carries the player's
 * choice on a cell to battle, giving up, asking for help or viewing the ranking. The scene waits
 * for its requests, then fills the list window; each cell button calls back into that window with
 * the cell as argument. Raid data lives in PlayerRaid and PlayerRaidRecord, which are read once a
 * request completes, not from the response object. Cells and ranking rows are pooled, so they are
 * hidden and refilled rather than destroyed. Code that resumes after a wait reaches its objects
 * through engine::Ref.
 */
#include "war/WarRaidScene.h"

#include "war/CampaignUi.h"
#include "war/WarCampaignTarget.h"

#include "core/GameController.h"
#include "core/GameStatus.h"
#include "core/HelperColor.h"
#include "core/HelperDateTime.h"
#include "core/HelperNumber.h"
#include "core/ResourceSingle.h"
#include "core/ScreenTransition.h"
#include "network/HttpStatusCode.h"
#include "network/actions/HttpActionEmpire.h"
#include "network/actions/HttpActionWarRaid.h"
#include "hero/HeroSceneWidgets.h"
#include "player/PlayerImageUtil.h"
#include "player/PlayerWarSituation.h"
#include "ui/ToastMessageBox.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/text/Format.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Norvik::War {

using namespace campaignui;
using Player::PlayerRaid;

namespace {

// Colours of the help button: kHelpOn is the background while help can be requested, the two off
// values are the background and label colours otherwise.
const engine::Color kHelpOn = HelperColor::Make("#F5A924", 1.0f);
const engine::Color kHelpOff = HelperColor::Make("#383C4E", 1.0f);
const engine::Color kHelpOffText = HelperColor::Make("#AEAEAE", 1.0f);
const engine::Color kRowEven = HelperColor::Make("#AAABC1", 1.0f);
const engine::Color kRowOdd = HelperColor::Make("#B6B6CA", 1.0f);

// The window is looked up at click time, not when the button is wired, because SetInfo assigns
// m_window only after the cell has been made. A cell without a window ignores the click.
void WireCell(const engine::Ref<engine::Button>& button, WarRaidApostleOne& cell, void (WarRaidApostleWindow::*handler)(WarRaidApostleOne&)) {
    Wire<WarRaidApostleOne>(button, cell, [handler](WarRaidApostleOne& me) {
        if (auto* window = me.m_window.Get()) (window->*handler)(me);
    });
}

} // namespace

// ---- cell ----

void WarRaidApostleOneView::Start() {
    SetText(m_timerLabel, Term("info_time_package"));
    SetText(m_giveUpLabel, Term("button_raid_forgive"));
    SetText(m_recordLabel, Term("button_raid_record"));
}

// Gives the picture's asset back whenever the cell is hidden; the cell's SetInfo starts a new load
// when the cell is filled again.
void WarRaidApostleOneView::OnDisable() {
    if (auto* picture = m_apostleImage.Get()) picture->ReleaseAsset();
}

// Wiring happens once per cell even though the cell is reused for other raids. The handlers
// receive the cell itself and read its current m_info, so nothing needs rewiring when the raid
// changes.
void WarRaidApostleOne::Start() {
    auto* view = m_view.Get();
    if (!view) return;
    WireCell(view->m_btnRaid, *this, &WarRaidApostleWindow::SetSelectedRaid);
    WireCell(view->m_btnGiveUp, *this, &WarRaidApostleWindow::SetSelectedGiveUp);
    WireCell(view->m_btnRequestHelp, *this, &WarRaidApostleWindow::SetSelectedRequestHelp);
    WireCell(view->m_btnRecord, *this, &WarRaidApostleWindow::SetSelectedRecord);
}

// The cast forces a float division: 30 of 120 gives 0.25, where integers would give 0. A total of
// zero or less yields an empty gauge instead of a division by zero, and 150 of 120 is held at 1.
float WarRaidApostleOne::HpFactor(int remain, int total) { return total > 0 ? std::clamp(static_cast<float>(remain) / total, 0.0f, 1.0f) : 0.0f; }

// Fills the cell for one raid and resets both countdowns. A null raid is still stored, which makes
// the window's handlers ignore this cell's buttons, but the visible contents stay as they were.
void WarRaidApostleOne::SetInfo(Player::PlayerRaid::InfoPtr raid) {
    m_info = std::move(raid);
    auto* view = m_view.Get();
    if (!m_info || !view) return;
    const Player::PlayerRaidNpcDto dto(m_info);
    // Names are escaped because the labels understand rich text, so markup characters in a name
    // would otherwise be taken as formatting.
    SetText(view->m_userName, engine::ui::EscapeRichText(dto.GetFinderName()));
    SetText(view->m_apostleName, engine::ui::EscapeRichText(dto.GetApostleName()));
    if (auto* picture = view->m_apostleImage.Get()) picture->LoadAsync(engine::text::Format("npc/npc_{0}", dto.GetImageId()), false);
    RefreshRemainTime(m_info->remain_time);
    m_leftTime = m_info->remain_time;
    // The countdown counts only when the raid also has its request flag set: a request_time of
    // 90000 with the flag off becomes 0, which leaves the help button disabled below.
    m_requestTime = m_info->request_time > 0 && m_info->request ? m_info->request_time : 0;
    RefreshApostleHP(m_info);
    InactiveRequest(m_info->request);
    VisibleMyRaidInfo(m_info->mine);
    InactiveRequest(m_requestTime > 0 && m_info->request);
    RefreshRequestTime(m_requestTime);
}

void WarRaidApostleOne::RefreshRemainTime(std::int64_t ms) {
    if (auto* view = m_view.Get()) SetText(view->m_remainTime, HelperDateTime::MilliSecToHHMMSS(ms));
}

// Shows the time above the button text only while time is left and the raid has its request flag
// set; otherwise just the button text.
void WarRaidApostleOne::RefreshRequestTime(std::int64_t ms) {
    auto* view = m_view.Get();
    if (!view) return;
    const bool timed = ms > 0 && m_info && m_info->request;
    SetText(view->m_requestLabel, timed ? HelperDateTime::MilliSecToHHMMSS(ms) + " \n " + Term("button_raid_help") : Term("button_raid_help"));
}

void WarRaidApostleOne::RefreshApostleHP(const Player::PlayerRaid::InfoPtr& raid) {
    auto* view = m_view.Get();
    if (!raid || !view) return;
    // The text shows the raw numbers, while the gauge below gets the clamped ratio, so the two can
    // differ when the values are out of range.
    SetText(view->m_apostleHP, engine::text::Format("{0}/{1}", raid->remain_num, raid->total_num));
    if (auto* gauge = view->m_apostleGauge.Get()) gauge->SetFillAmount(HpFactor(raid->remain_num, raid->total_num));
}

// True means help can be requested: the button takes clicks and has the bright background with a
// black label. False greys it out. The flag is stored even when there is no view to update.
void WarRaidApostleOne::InactiveRequest(bool value) {
    m_requestInactive = value;
    auto* view = m_view.Get();
    if (!view) return;
    if (auto* button = view->m_btnRequestHelp.Get()) button->SetInteractable(value);
    if (auto* label = view->m_requestLabel.Get()) label->SetColor(value ? engine::Color{0, 0, 0, 1} : kHelpOffText);
    if (auto* background = view->m_requestBackground.Get()) background->SetColor(value ? kHelpOn : kHelpOff);
}

// Only the player's own raid can be given up or have help requested, so those two buttons are
// hidden for others; the raid and record buttons stay.
void WarRaidApostleOne::VisibleMyRaidInfo(bool mine) {
    auto* view = m_view.Get();
    if (!view) return;
    for (auto* button : {view->m_btnGiveUp.Get(), view->m_btnRequestHelp.Get()})
        if (button) button->gameObject().SetActive(mine);
}

void WarRaidApostleOne::Show() { gameObject().SetActive(true); }

void WarRaidApostleOne::Close(bool animated) {
    // A cell that is not active in the hierarchy has no visible animation to play, so it is hidden
    // at once.
    if (!animated || !gameObject().activeInHierarchy()) {
        gameObject().SetActive(false);
        return;
    }
    StartRoutine(DoClose());
}

// The content slides down out of the frame, then the frame narrows to nothing, the list closing up
// behind it at each step; then the cell hides and takes its first shape again.
engine::Routine WarRaidApostleOne::DoClose() {
    // rect belongs to this object, so self must be tested after each wait before rect is used
    // again. Without m_rootRect the content is the cell's own rect, and the whole cell slides.
    engine::Ref<WarRaidApostleOne> self(this);
    auto* rect = gameObject().rectTransform();
    if (!rect) co_return;
    engine::Ref<engine::RectTransform> content(m_rootRect.Get() ? m_rootRect.Get() : rect);
    // The starting position and size are kept so the last lines can restore them; a pooled cell
    // would otherwise come back shifted and with no width.
    const auto start = content->anchoredPosition();
    const float height = rect->sizeDelta.y;
    const float width = rect->sizeDelta.x;
    constexpr float kStepSec = 0.4f;
    auto* parent = gameObject().parent();
    // The position is applied before the exit test, so the final pass runs with k at exactly 1.
    // With height 100 and start.y 0, the content ends at -130, more than its own height below.
    // Time is added after the wait, using the delta of the frame just resumed.
    for (float t = 0;; t += engine::Time::deltaTime()) {
        const float k = engine::EvaluateEase(engine::Ease::InExpo, std::min(t / kStepSec, 1.0f));
        if (auto* c = content.Get()) c->SetAnchoredPosition({start.x, start.y + (-1.3f * height - start.y) * k});
        if (t >= kStepSec) break;
        co_await engine::NextFrame();
        if (!self) co_return;
    }
    for (float t = 0;; t += engine::Time::deltaTime()) {
        const float k = engine::EvaluateEase(engine::Ease::InExpo, std::min(t / kStepSec, 1.0f));
        rect->sizeDelta = {width * (1 - k), height};
        // Changing the size alone does not tell the list to lay out again, so the parent is marked
        // at each step to make the neighbours close the gap gradually.
        if (auto* list = parent ? parent->rectTransform() : nullptr) engine::LayoutRebuilder::MarkLayoutForRebuild(*list);
        if (t >= kStepSec) break;
        co_await engine::NextFrame();
        if (!self) co_return;
    }
    // Hidden before its size is restored, so the full-width cell does not flash up again.
    gameObject().SetActive(false);
    rect->sizeDelta = {width, height};
    if (auto* c = content.Get()) c->SetAnchoredPosition(start);
}

// ---- ranking ----

void WarRaidRecordWindow::Start() {
    SetText(m_title, Term("button_raid_record"));
    SetText(m_rank, Term("popup_info_rank"));
    SetText(m_userName, Term("popup_info_username"));
    SetText(m_level, Term("popup_info_lv"));
    SetText(m_attackCount, Term("info_raid_attacks"));
    SetText(m_totalDamage, Term("result_damage_dealt"));
    Wire<WarRaidRecordWindow>(m_btnClose, *this, [](WarRaidRecordWindow& me) { me.OnClick_Close(); });
}

// Reads the shared record list, so it must run after the history request has completed. Rows are
// made only when the pool is too short; with 3 records and 5 rows, rows 3 and 4 are hidden at the
// end.
void WarRaidRecordWindow::SetInfo() {
    const auto& records = Player::PlayerRaidRecord::Instance().RecordList();
    auto* content = m_content.Get();
    for (size_t k = 0; k < records.size(); ++k) {
        if (k >= m_ones.size()) {
            if (!content || !m_makeOne) break;
            m_ones.emplace_back(&m_makeOne(*content));
        }
        auto* one = m_ones[k].Get();
        if (!one) continue;
        const auto& r = records[k];
        if (auto* background = one->m_background.Get()) background->SetColor(k % 2 == 0 ? kRowEven : kRowOdd);
        if (auto* portrait = one->m_heroImage.Get()) {
            const auto sprite = Player::PlayerHeroImageUtil::GetSprite(r.hero_img_id);
            Hero::widgets::SetSprite(portrait, sprite, true);
            // A row without a portrait hides the image, so a reused row does not keep showing the
            // previous player's face.
            portrait->gameObject().SetActive(sprite.has_value());
        }
        SetText(one->m_rank, HelperNumber::ToCurreny(r.rank, false));
        SetText(one->m_userName, engine::ui::EscapeRichText(r.name));
        SetText(one->m_level, HelperNumber::ToCurreny(r.level, false));
        SetText(one->m_attackCount, HelperNumber::ToCurreny(r.attack_count, false));
        SetText(one->m_totialDamage, HelperNumber::ToCurreny(static_cast<double>(r.total_damage), false));
        one->gameObject().SetActive(true);
    }
    for (size_t k = records.size(); k < m_ones.size(); ++k)
        if (auto* one = m_ones[k].Get()) one->gameObject().SetActive(false);
}

// ---- raid list ----

void WarRaidApostleWindow::Start() { SetText(m_emptyLabel, Term("info_raid_nonactive")); }

void WarRaidApostleWindow::OnEnable() {
    // The one-second period matches the 1000 ms that UpdateSec subtracts; change both together or
    // the timers drift. The name must also match the one given to CancelInvoke.
    RepeatWhileAlive(*this, "UpdateSec", &WarRaidApostleWindow::UpdateSec, 0.0f, 1.0f);
}

void WarRaidApostleWindow::OnDisable() { CancelInvoke("UpdateSec"); }

// m_cells is the whole pool, while m_oneArray lists the cells now showing a raid; the timers and
// the empty notice use only the latter. Here k counts used cells, not raids, so a null entry takes
// no cell: A, null, B fill cells 0 and 1.
void WarRaidApostleWindow::SetInfo(const std::vector<Player::PlayerRaid::InfoPtr>& raids) {
    m_oneArray.clear();
    size_t k = 0;
    for (const auto& raid : raids) {
        if (!raid) continue;
        if (k >= m_cells.size()) {
            auto* content = m_content.Get();
            if (!content || !m_makeOne) break;
            auto& made = m_makeOne(*content);
            made.m_window = this;
            m_cells.emplace_back(&made);
        }
        if (auto* cell = m_cells[k].Get()) {
            cell->SetInfo(raid);
            cell->Show();
            m_oneArray.emplace_back(cell);
        }
        ++k;
    }
    // Leftover cells are closed without animation, since the list is being refilled as a whole and
    // they should not be seen sliding away.
    for (; k < m_cells.size(); ++k)
        if (auto* cell = m_cells[k].Get()) cell->Close(false);
    CheckEmpty();
    // Until this is set UpdateSec does nothing, because the repeating call may start before the
    // first list arrives.
    m_init = true;
}

void WarRaidApostleWindow::CheckEmpty() { SetActive(m_emptyBox, m_oneArray.empty()); }

// Each value is shown before it is reduced. A request time of 2000 shows two seconds, then one,
// and on the third tick the help button is disabled.
void WarRaidApostleWindow::UpdateSec() {
    if (!m_init) return;
    for (const auto& ref : m_oneArray) {
        auto* cell = ref.Get();
        auto* view = cell ? cell->m_view.Get() : nullptr;
        if (!view) continue;
        if (cell->m_leftTime <= WarRaidApostleOne::kLastMinute) SetText(view->m_remainTime, Term("info_raid_1min"));
        else cell->RefreshRemainTime(cell->m_leftTime);
        // The remaining time stops falling once it reaches kLastMinute or less, so the cell keeps
        // the fixed last-minute text and does not count to zero.
        if (cell->m_leftTime > WarRaidApostleOne::kLastMinute) cell->m_leftTime -= 1000;
        else CheckEmpty();
        if (cell->m_requestTime <= 0) {
            cell->InactiveRequest(false);
        } else {
            cell->RefreshRequestTime(cell->m_requestTime);
            cell->m_requestTime -= 1000;
        }
    }
}

// The target window gets its raid and callbacks before it is shown. OnClose is cleared so that a
// callback set by an earlier use does not run. The battle callback holds references and does
// nothing if the list window or the cell has gone by then.
void WarRaidApostleWindow::SetSelectedRaid(WarRaidApostleOne& cell) {
    auto* target = m_warTargetEnemyWindow;
    if (!target || !cell.m_info) return;
    target->SetRaid(cell.m_info);
    engine::Ref<WarRaidApostleWindow> self(this);
    engine::Ref<WarRaidApostleOne> one(&cell);
    target->OnClose = nullptr;
    target->OnBattle = [self, one] {
        auto* me = self.Get();
        if (me && one && me->onBattle) me->onBattle(*one.Get());
    };
    target->ShowWindow({});
}

void WarRaidApostleWindow::SetSelectedGiveUp(WarRaidApostleOne& cell) {
    auto* dialog = ConfirmDialog();
    if (!dialog || m_pending) return;
    engine::Ref<WarRaidApostleWindow> self(this);
    engine::Ref<WarRaidApostleOne> one(&cell);
    dialog->SetViewMode(ViewMode::ConfirmNote);
    dialog->SetNote(Term("mag_raid_giveup"));
    // The request starts only after the dialog has closed. Time passes in between, so
    // Request_WarRaid_GiveUp tests m_pending again.
    dialog->onOkAfterClosed = [self, one] {
        if (auto* me = self.Get(); me && one) me->Request_WarRaid_GiveUp(*one.Get());
    };
    dialog->Show(BoxButton::OK);
}

void WarRaidApostleWindow::Request_WarRaid_GiveUp(WarRaidApostleOne& cell) {
    if (m_pending || !cell.m_info) return;
    // One flag covers both giving up and asking for help, so only one of them can be in flight per
    // window. Each outcome must call done, or both actions stay blocked.
    m_pending = true;
    engine::Ref<WarRaidApostleWindow> self(this);
    engine::Ref<WarRaidApostleOne> one(&cell);
    auto done = [self] {
        if (auto* me = self.Get()) me->m_pending = false;
    };
    std::make_shared<Network::HttpAction_WarRaid_GiveUp>(self, cell.m_info->uid)
        ->OnCompleted(
            [self, one, done](const Network::HttpResponse&) {
                done();
                auto* me = self.Get();
                if (!me || !one) return;
                // Taken out of the visible list before the closing animation starts, so the timer
                // skips the cell and CheckEmpty counts correctly at once. The cell stays in
                // m_cells for reuse.
                std::erase_if(me->m_oneArray, [&](const engine::Ref<WarRaidApostleOne>& r) { return r.Get() == one.Get(); });
                one->Close(true);
                me->CheckEmpty();
            },
            [done](Network::HttpStatusCode status) {
                done();
                ToastMessageBox::Put(Network::HttpStatusUtil::ToStr(status), 0);
            },
            [done](int64_t) { done(); })
        ->RequestAsync();
}

void WarRaidApostleWindow::Request_WarRaid_Help(WarRaidApostleOne& cell) {
    if (m_pending || !cell.m_info) return;
    m_pending = true;
    // Copied now because the cell may be filled with another raid before the answer arrives; the
    // lookup on completion must use the raid that was asked about.
    const std::int64_t uid = cell.m_info->uid;
    engine::Ref<WarRaidApostleWindow> self(this);
    engine::Ref<WarRaidApostleOne> one(&cell);
    auto done = [self] {
        if (auto* me = self.Get()) me->m_pending = false;
    };
    std::make_shared<Network::HttpAction_WarRaid_Request>(self, uid)
        ->OnCompleted(
            [one, uid, done](const Network::HttpResponse&) {
                done();
                ToastMessageBox::Put(Term("toast_raid_help"), 0);
                // The new request time comes from PlayerRaid, looked up by uid. If the raid is no
                // longer listed, the toast still appears but the cell is left unchanged.
                const auto raid = PlayerRaid::Instance().GetInfoOrNullById(uid);
                if (!raid || !one) return;
                one->m_requestTime = raid->request_time;
                one->InactiveRequest(raid->request_time > 0);
                one->RefreshRequestTime(one->m_requestTime);
            },
            [done](Network::HttpStatusCode status) {
                done();
                ToastMessageBox::PutFailed(Network::HttpStatusUtil::ToStr(status));
            },
            [done](int64_t) { done(); })
        ->RequestAsync();
}

void WarRaidApostleWindow::SetSelectedRecord(WarRaidApostleOne& cell) { Request_WarRaid_Record(cell.m_info); }

// Does not use m_pending, so the ranking can be opened while a give-up or help request is still
// running.
void WarRaidApostleWindow::Request_WarRaid_Record(const Player::PlayerRaid::InfoPtr& raid) {
    if (!raid) return;
    engine::Ref<WarRaidApostleWindow> self(this);
    std::make_shared<Network::HttpAction_WarRaid_BattleHistory>(self, raid->uid)
        ->OnCompleted(
            [self](const Network::HttpResponse&) {
                auto* me = self.Get();
                auto* record = me ? me->m_warRaidRecordWindow.Get() : nullptr;
                if (!record) return;
                // Rows are filled before the window is shown, so the previous raid's ranking is
                // not seen first.
                record->SetInfo();
                record->Show({}, true);
            },
            [](Network::HttpStatusCode status) { ToastMessageBox::Put(Network::HttpStatusUtil::ToStr(status), 0); })
        ->RequestAsync();
}

// ---- scene ----

IWarTargetEnemyWindow* WarRaidScene::GetTarget() const {
    // The target pointer is handed out only while m_targetRef is still valid; otherwise callers
    // get null.
    auto* window = m_warRaidApostleWindow.Get();
    return window && m_targetRef ? window->m_warTargetEnemyWindow : nullptr;
}

void WarRaidScene::Start() {
    if (auto* window = m_warRaidApostleWindow.Get()) {
        window->Init();
        engine::Ref<WarRaidScene> self(this);
        // Installed before the list is filled, so it is in place when a battle is chosen. It
        // enters the ready room with a header built from the raid's uid and an enemy built from
        // the raid itself.
        window->onBattle = [self](WarRaidApostleOne& cell) {
            auto* me = self.Get();
            if (!me || !cell.m_info) return;
            EnterReadyRoom(*me, Player::PlayerWarSituationHeader::CreateForRaid(cell.m_info->uid),
                           std::make_shared<Player::PlayerWarSituationEnemyRaid>(cell.m_info));
        };
    }
    StartRoutine(DoStart());
}

engine::Routine WarRaidScene::DoStart() {
    engine::Ref<WarRaidScene> self(this);
    // Both requests are awaited before the transition is lifted, so the player does not see the
    // scene without its data. The scene may be destroyed during either wait, hence the test after
    // each one.
    engine::Routine answered = SendEachAndWait<Network::HttpAction_Empire_Info, Network::HttpAction_WarRaid_InfoList>(self);
    co_await std::move(answered);
    if (!self) co_return;
    ScreenTransition::Hide({});
    co_await engine::NextFrame();
    if (self) Show({});
}

void WarRaidScene::Show(Callback completed) {
    // The base gets an empty callback on purpose: completed goes to DoShow, which passes it to
    // DoFinishShow, so it is not reported before the list has been shown.
    BaseScene::Show({});
    StartRoutine(DoShow(std::move(completed)));
}

engine::Routine WarRaidScene::DoShow(Callback completed) {
    engine::Ref<WarRaidScene> self(this);
    const auto raids = PlayerRaid::GetInfoListByMine(PlayerRaid::Instance().GetInfoList());
    if (auto* window = m_warRaidApostleWindow.Get()) {
        window->SetInfo(raids);
        window->Show({}, true);
    }
    co_await engine::NextFrame();
    if (!self) co_return;
    engine::Routine finish = DoFinishShow(std::move(completed));
    co_await std::move(finish);
}

engine::Routine WarRaidScene::DoClose(SceneKind nextScene, Callback completed) {
    (void)nextScene;
    engine::Ref<WarRaidScene> self(this);
    if (auto* window = m_warRaidApostleWindow.Get()) window->Close({}, true);
    co_await engine::NextFrame();
    // No member is touched after the wait, so completed can be called without testing whether the
    // scene still exists.
    if (completed) completed();
}

} // namespace Norvik::War
