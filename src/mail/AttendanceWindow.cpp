/*
 * Builds and runs two attendance calendars, a monthly one and one for new players, on the same
 * cell view and the same stamping effect. Init binds a calendar to its player store, and the list
 * requests call Init again once a reply has come in. Taking a reward passes through TakeToday
 * first; only then does the effect play over today's cell, and its key moment puts the check on.
 * The toast follows from the status of the take and does not wait for the animation.
 */
#include "mail/AttendanceWindow.h"

#include "mail/MailWidgets.h"

#include "core/HelperColor.h"
#include "core/HelperNumber.h"
#include "core/ResourceAtlas.h"
#include "core/SoundPlayers.h"
#include "data/GremlinTables.h"
#include "data/HeroSpecialTables.h"
#include "data/ItemTables.h"
#include "lobby/LobbyWidgets.h"
#include "network/actions/HttpActionEvent.h"
#include "player/PlayerGremlinUtil.h"
#include "player/PlayerImageUtil.h"
#include "player/PlayerRewardUtil.h"
#include "ui/UIButtonOne.h"

#include "hero/HeroDetailInfoWindow.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace Norvik::Mail {

using namespace Lobby::widgets;
using widgets::CalendarResourceSprite;
using widgets::ItemSprite;
using Kind = RewardKindOfSubscribeAttendance;

namespace {

// A reference that is unset or whose object is gone is skipped, so callers need no test of their
// own.
void Activate(const engine::Ref<engine::GameObject>& go, bool value) {
    if (auto* g = go.Get()) g->SetActive(value);
}

// The marks of day `day` against today `today`: past days taken and covered,
// today marked.
void SetStatus(AttendanceOneView& view, int day, int today, bool already) {
    // With today 5 and not yet taken, day 4 is checked and dimmed, day 5 only lit, day 6 bare.
    // Once taken, day 5 is checked as well but stays lit, because the dimming needs a day strictly
    // before today.
    Activate(view.m_checkRoot, day < today || (day == today && already));
    Activate(view.m_daysPassRoot, day < today);
    Activate(view.m_todayRoot, day == today);
}

// Sends calendar `w`'s list call `TCall`; on success the calendar reads its store again.
template <class TCall, class TWindow> void RequestAndReread(TWindow& w, std::function<void()> completed) {
    // The reply may arrive after the window is gone, so the callback holds a Ref and looks the
    // window up again instead of keeping the pointer.
    engine::Ref<TWindow> self(&w);
    RequestCalendarList(std::make_shared<TCall>(&w), [self] {
        // Init gets an empty callback on purpose: `completed` goes to RequestCalendarList, and
        // passing it here too would run it twice.
        if (auto* me = self.Get()) me->Init({});
    }, std::move(completed));
}

}   // namespace

// Places cells row by row from the top, centred across. With 4 columns and a pitch of 250, index 5
// is column 1, row 1: x = (1 - 1.5) * 250 = -125, and y lies 125 + 250 = 375 below the calendar's
// top edge. The object is named from 1, here "Day6". `columns` must not be zero.
engine::GameObject& DayCell(engine::Scene& scene, engine::GameObject* parent, int index, int columns, engine::Vector2 cell, engine::Vector2 pitch) {
    const int column = index % columns, row = index / columns;
    const float x = (static_cast<float>(column) - static_cast<float>(columns - 1) / 2) * pitch.x;
    const float y = kCalendarSize.y / 2 - pitch.y / 2 - static_cast<float>(row) * pitch.y;
    return MakeRect(scene, ("Day" + std::to_string(index + 1)).c_str(), parent, {x, y, cell.x, cell.y});
}

// `completed` runs on success and on failure alike, so a caller waiting on it is released either
// way. On success the reread comes first, so `completed` already sees the new state; on failure
// the status is shown as a toast and nothing is reread. Both functions may be empty.
void RequestCalendarList(const std::shared_ptr<Network::HttpAction>& call, std::function<void()> reread, std::function<void()> completed) {
    call->OnCompleted(
            [reread, completed](const Network::HttpResponse&) {
                if (reread) reread();
                if (completed) completed();
            },
            [completed](Network::HttpStatusCode status) {
                ToastStatus(status);
                if (completed) completed();
            })
        ->RequestAsync();
}

// Any other status shows no toast.
void PutTodayRewardToast(int status) {
    if (status == Player::kTodayRewardToMailbox)
        ToastTerm("toast_reward_mail");
    else if (status == Player::kTodayRewardGranted)
        ToastTerm("info_received");
}

DailyTakeEffect& DailyTakeEffect::Build(engine::Scene& scene, engine::GameObject& parent) {
    auto& root = MakeRect(scene, "TakeEffect", &parent, {0, 0, 160, 160});
    auto& fx = root.AddComponent<DailyTakeEffect>();
    auto& skeleton = MakeRect(scene, "Skeleton", &root, {0, 0, 160, 160}).AddComponent<engine::SkeletonGraphic>();
    fx.m_skeleton = &skeleton;
    Hero::LoadUiSkeleton(skeleton, kSkeleton);
    // Hidden until PlayOn places it over a cell.
    root.SetActive(false);
    return fx;
}

// Runs the pending step at most once: the key event and the end of the animation both come here,
// and the second finds nothing left. The member is emptied before the call, so a step that starts
// another PlayOn does not have its new step wiped afterwards.
void DailyTakeEffect::RunKeyMoment() {
    auto step = std::move(m_keyMoment);
    m_keyMoment = nullptr;
    if (step) step();
}

void DailyTakeEffect::PlayOn(engine::Transform& target, bool withSound, std::function<void()> atKeyMoment) {
    // If an earlier play is still waiting for its key moment, its step runs now; otherwise
    // overwriting it would lose that day's mark.
    RunKeyMoment();
    m_keyMoment = std::move(atKeyMoment);
    m_played = true;
    if (withSound) SfxManager::Play(SfxKind::msg_toast_success);
    auto* skeleton = m_skeleton.Get();
    if (!skeleton || !skeleton->IsValid()) {
        // Nothing to show: the day is still marked.
        RunKeyMoment();
        return;
    }
    transform().SetPosition(target.position());
    gameObject().SetActive(true);
    auto& state = skeleton->AnimationState();
    // Clears whatever an interrupted play left on the tracks before the new animation starts.
    state.ClearTracks();
    auto entry = state.SetAnimation(0, kAnimation, false);
    engine::Ref<DailyTakeEffect> self(this);
    // Other events of the animation are ignored; only kKeyEvent triggers the step. The Ref guards
    // against the effect having been destroyed meanwhile.
    entry->Event += [self](engine::TrackEntry&, const engine::SkeletonEvent& e) {
        if (auto* me = self.Get(); me && e.Name() == kKeyEvent) me->RunKeyMoment();
    };
    // An animation without its key event still marks the day before the effect hides.
    entry->Complete += [self](engine::TrackEntry&) {
        auto* me = self.Get();
        if (!me) return;
        me->RunKeyMoment();
        me->gameObject().SetActive(false);
    };
    // A zero step poses the skeleton at the start of the animation without advancing it.
    skeleton->Update(0);
}

// ---- Day cells ----

void AttendanceOneView::Build(engine::Scene& scene, engine::GameObject& go, AttendanceOneView& view) {
    // The layout is derived from the cell's size, so the rectangle must have its final size before
    // this call. For a 220 by 230 cell the deco sits at (-92, 97), 18 in from the left and top
    // edges. m_rewardName is not made here; the new-player calendar adds it itself.
    const engine::Vector2 size = go.rectTransform()->sizeDelta;
    view.m_frame = &go.AddComponent<engine::Image>();
    // The covers lie under the cell's words and picture, tinting the cell without hiding its reward: a past
    // day is dimmed, today lit.
    auto cover = [&](const char* name, engine::Color colour) {
        auto& image = MakeImage(scene, name, &go, {0, 0, size.x, size.y});
        image.SetColor(colour);
        image.gameObject().SetActive(false);
        return &image.gameObject();
    };
    view.m_daysPassRoot = cover("DaysPass", kPastDayCover);
    view.m_todayRoot = cover("Today", kTodayCover);
    view.m_dayDeco = &MakeImage(scene, "DayDeco", &go, {-size.x / 2 + 18, size.y / 2 - 18, 24, 24});
    view.m_dayNumber = &MakeLabel(scene, "DayNumber", &go, {0, size.y / 2 - 18, size.x - 14, 32}, Popups::widgets::TextRole::Number);
    view.m_rewardIcon = &MakeImage(scene, "RewardIcon", &go, {0, 0, 96, 96});
    view.m_rewardCount = &MakeLabel(scene, "RewardCount", &go, {0, -size.y / 2 + 18, size.x - 14, 32}, Popups::widgets::TextRole::Number);
    // The taken mark is a check stamped over the reward.
    auto& check = MakeImage(scene, "Check", &go, {0, 0, 64, 64});
    widgets::SetSprite(&check, ResourceAtlas::FindCommon("mark_check"));
    check.gameObject().SetActive(false);
    view.m_checkRoot = &check.gameObject();
}

// Picks the picture by kind. An id missing from the hero or gremlin table leaves the sprite empty,
// and the icon is then hidden instead of keeping the picture of an earlier reward.
void AttendanceOneView::SetReward(Kind kind, int id, int count) {
    std::optional<engine::Sprite> sprite;
    engine::Vector3 at{0, 0, 0};
    bool countShown = true;
    switch (kind) {
    case Kind::hero:
        if (const auto* row = HeroSpecialsTable::Instance().GetInfoById(id)) sprite = Player::PlayerHeroImageUtil::GetSprite(row->image);
        // Hero and gremlin pictures are shifted from the centre and shown without a count; items
        // and resources keep the zero offset.
        at = {-20, -40, 0};
        countShown = false;
        break;
    case Kind::gremlin:
        if (const auto* row = GremlinSpecialsTable::Instance().GetInfoById(id))
            sprite = Player::PlayerGremlinUtil::GetSprite(Player::PlayerGremlinUtil::GetImageId(row->type, row->grade));
        at = {0, -10, 0};
        countShown = false;
        break;
    case Kind::item: sprite = ItemSprite(id); break;
    case Kind::resource: sprite = CalendarResourceSprite(id); break;
    }
    if (auto* icon = m_rewardIcon.Get()) {
        icon->SetSprite(sprite ? &*sprite : nullptr);
        if (sprite) icon->SetNativeSize();
        icon->gameObject().SetActive(sprite.has_value());
        // Set on every call, so a cell that showed a hero before returns to the centre for an
        // item.
        icon->transform().SetLocalPosition(at);
    }
    if (auto* label = m_rewardCount.Get()) {
        // The text is written even when the label is disabled, so the label never holds an older
        // reward's count.
        label->SetEnabled(countShown);
        label->SetText(HelperNumber::ToCurreny(count, false));
    }
}

void AttendanceOne::SetAttendance(const std::shared_ptr<Player::PlayerMonthInfo>& day, const Player::PlayerMonthAttendance& last) {
    // Stored even when null, which detaches the cell from its former day; the widgets then keep
    // what they showed.
    m_info = day;
    if (!day) return;
    const auto& rewards = day->reward_list;
    // A cell shows one reward, the first entry of its list. The kinds are applied in turn and each
    // overwrites the one before, so a day with both an item and a resource shows the resource.
    // Reordering these tests changes which reward wins.
    if (!rewards.hero.empty()) m_view.SetReward(Kind::hero, rewards.hero.front().specialhero_id, rewards.hero.front().specialhero_cnt);
    if (!rewards.gremlin.empty())
        m_view.SetReward(Kind::gremlin, rewards.gremlin.front().specialgremlin_id, rewards.gremlin.front().specialgremlin_cnt);
    if (!rewards.item.empty()) m_view.SetReward(Kind::item, rewards.item.front().item_id, rewards.item.front().item_cnt);
    if (!rewards.resource.empty()) m_view.SetReward(Kind::resource, rewards.resource.front().res_id, rewards.resource.front().res_cnt);
    SetText(m_view.m_dayNumber.Get(), std::to_string(day->day));
    // `last` supplies today's number and whether it was taken, so the marks depend on the store,
    // not on the cell's place in the grid.
    SetStatus(m_view, day->day, last.count_day, last.already);
}

template <class TDay> void AttendanceDayOne<TDay>::SetRewardCheckVisible(bool visible) { Activate(m_view.m_checkRoot, visible); }

// The member is defined in this source file, so both day types must be instantiated here; another
// day type needs its own line or its users will not link.
template class AttendanceDayOne<Player::PlayerMonthInfo>;
template class AttendanceDayOne<Player::PlayerWeekInfo>;

// Only items and resources are shown in this calendar; hero and gremlin rewards are not read. As
// in the monthly cell, a resource overrides an item.
void NewAttendanceOne::SetAttendance(const std::shared_ptr<Player::PlayerWeekInfo>& day, const Player::PlayerNewAttendance& last) {
    m_info = day;
    if (!day) return;
    const auto& rewards = day->reward_list;
    std::string name;
    if (!rewards.item.empty()) {
        m_view.SetReward(Kind::item, rewards.item.front().item_id, rewards.item.front().item_cnt);
        // The name follows the reward whose picture is shown. An item missing from the table
        // leaves it empty, and the empty text still replaces the label's old one.
        if (const auto* row = ItemTable::Instance().GetInfoById(rewards.item.front().item_id)) name = row->name;
    }
    if (!rewards.resource.empty()) {
        m_view.SetReward(Kind::resource, rewards.resource.front().res_id, rewards.resource.front().res_cnt);
        name = Player::PlayerRewardUtil::GetNameByReward(rewards.resource.front().res_id);
    }
    SetText(m_view.m_rewardName.Get(), name);
    SetText(m_view.m_dayNumber.Get(), std::to_string(day->day));
    SetStatus(m_view, day->day, last.count_day, last.already);
}

// ---- Monthly calendar ----

AttendanceWindow& AttendanceWindow::Build(engine::Scene& scene, engine::GameObject* parent) {
    auto& root = MakeRect(scene, "AttendanceWindow", parent, {0, 0, kCalendarSize.x, kCalendarSize.y});
    auto& w = root.AddComponent<AttendanceWindow>();
    for (int i = 0; i < kDays; ++i) {
        auto& go = DayCell(scene, &root, i, kMonthColumns, kMonthCell, kMonthPitch);
        auto& one = go.AddComponent<AttendanceOne>();
        AttendanceOneView::Build(scene, go, one.m_view);
        w.m_oneArray.emplace_back(&one);
    }
    w.m_btnOk = &MakeButton(scene, "BtnTake", &root, kTakeButton);
    // Created after the cells, so it is a later child of the root and lies over the day it stamps.
    w.m_fx = &DailyTakeEffect::Build(scene, root);
    // The window owns the subscription, so the tap reaches it only while it lives.
    OnClick(w.m_btnOk.Get(), w, [&w] { w.TakeReward(); });
    root.SetActive(false);
    return w;
}

// Sends no request: it binds what the shared store already holds and runs `completed` before
// returning.
void AttendanceWindow::Init(std::function<void()> completed) {
    Bind(Player::PlayerMonthlyAttendance::Instance());
    if (completed) completed();
}

void AttendanceWindow::UpdateInfo() {
    // The base part goes first; the button is then set from m_lastAttendance. Without that record
    // the button stays as it was.
    AttendancePanel::UpdateInfo();
    if (!m_lastAttendance) return;
    const bool taken = m_lastAttendance->already;
    if (auto* b = m_btnOk.Get()) {
        // After the take the button is locked, greyed and relabelled, so it also tells the state
        // when the window is opened again on the same day.
        b->SetInteractableButton(!taken);
        b->SetLabel(Term(taken ? "info_receive_mail" : "button_receive"));
        b->SetLabelColor(taken ? HelperColor::Make("#AEAEAE", 1.0f) : engine::Color::White());
    }
}

// Gives the button the same look as the taken branch of UpdateInfo, without going through the
// store. The effect calls it at the key moment so that check and button change together. A change
// to one of the two looks belongs in the other as well.
void AttendanceWindow::MarkTaken() {
    if (auto* b = m_btnOk.Get()) {
        b->SetInteractableButton(false);
        b->SetLabel(Term("info_receive_mail"));
        b->SetLabelColor(HelperColor::Make("#AEAEAE", 1.0f));
    }
}

void AttendanceWindow::TakeReward() {
    // A refused take ends here, with neither effect nor toast from this method. The lines below
    // use m_lastAttendance unchecked, so a true result must mean that the record is set.
    if (!TakeToday()) return;
    const int today = m_lastAttendance->count_day;
    for (auto& ref : m_oneArray) {
        auto* one = ref.Get();
        // Today's cell is found by its day number, not by its index, so cells without a day's data
        // must not report today's number. If none matches, only the toast appears.
        if (!one || one->Day() != today) continue;
        // Window and cell are held separately and each is tested when the key moment comes, as
        // either may be gone by then.
        engine::Ref<AttendanceWindow> self(this);
        engine::Ref<AttendanceOne> cell(one);
        if (auto* fx = m_fx.Get())
            fx->PlayOn(one->transform(), true, [self, cell] {
                if (auto* c = cell.Get()) c->SetRewardCheckVisible(true);
                if (auto* me = self.Get()) me->MarkTaken();
            });
        break;
    }
    PutTodayRewardToast(TodayStatus());
}

void AttendanceWindow::Request_Event_MonthlyAttendanceList(std::function<void()> completed) {
    RequestAndReread<Network::HttpAction_Event_MonthlyAttendanceList>(*this, std::move(completed));
}

// ---- New-player calendar ----

NewAttendanceWindow& NewAttendanceWindow::Build(engine::Scene& scene, engine::GameObject* parent) {
    auto& root = MakeRect(scene, "NewAttendanceWindow", parent, {0, 0, kCalendarSize.x, kCalendarSize.y});
    auto& w = root.AddComponent<NewAttendanceWindow>();
    // The pitch exceeds the cell by 30 across and 20 down, which are the gaps between days.
    constexpr engine::Vector2 cell{220, 230}, pitch{250, 250};
    for (int i = 0; i < kDays; ++i) {
        auto& go = DayCell(scene, &root, i, 4, cell, pitch);
        auto& one = go.AddComponent<NewAttendanceOne>();
        AttendanceOneView::Build(scene, go, one.m_view);
        // The reward's name takes the cell's foot, its count moves up under the picture.
        one.m_view.m_rewardCount->gameObject().rectTransform()->SetAnchoredPosition({0, -66});
        // For this cell the name lies at y = -115 + 18 = -97, the place the count had before it
        // was moved to -66.
        one.m_view.m_rewardName = &MakeLabel(scene, "RewardName", &go, {0, -cell.y / 2 + 18, cell.x - 14, 32}, Popups::widgets::TextRole::Number);
        // A day of this calendar is a button, but its words stand over the reward's picture and under the
        // cell, on dark grounds: they stay light.
        for (auto* label : {one.m_view.m_dayNumber.Get(), one.m_view.m_rewardCount.Get(), one.m_view.m_rewardName.Get()})
            label->SetColor(engine::look::kText);
        one.m_button = &go.AddComponent<engine::Button>();
        engine::Ref<NewAttendanceWindow> self(&w);
        engine::Ref<NewAttendanceOne> ref(&one);
        OnClick(one.m_button.Get(), w, [self, ref] {
            if (auto* me = self.Get(); me && ref.Get()) me->SetSelected(*ref.Get());
        });
        // Added in the order of creation, so entry 0 is the cell named "Day1".
        w.m_oneArray.emplace_back(&one);
    }
    w.m_fx = &DailyTakeEffect::Build(scene, root);
    root.SetActive(false);
    return w;
}

void NewAttendanceWindow::Init(std::function<void()> completed) {
    // Same contract as the monthly Init, on the weekly store: no request, and `completed` runs at
    // once.
    Bind(Player::PlayerWeeklyAttendance::Instance());
    if (completed) completed();
}

// The tapped cell is not passed to TakeToday, so it does not choose the reward; it only decides
// whether the effect plays. With today at 3, a tap on day 3 plays the stamp, while a tap on day 5
// gives just the toast.
void NewAttendanceWindow::SetSelected(NewAttendanceOne& cell) {
    if (!TakeToday()) return;
    if (cell.Day() == m_lastAttendance->count_day) {
        engine::Ref<NewAttendanceOne> ref(&cell);
        // Plays without the success sound, unlike the monthly calendar, and the key moment has
        // only the check to set because this calendar has no take button.
        if (auto* fx = m_fx.Get())
            fx->PlayOn(cell.transform(), false, [ref] {
                if (auto* c = ref.Get()) c->SetRewardCheckVisible(true);
            });
    }
    PutTodayRewardToast(TodayStatus());
}

// Differs from the monthly request only in the call type; the reply is again read back through
// Init.
void NewAttendanceWindow::Request_Event_WeeklyAttendanceList(std::function<void()> completed) {
    RequestAndReread<Network::HttpAction_Event_WeeklyAttendanceList>(*this, std::move(completed));
}

}   // namespace Norvik::Mail
