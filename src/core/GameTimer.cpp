/*
 * Two named repeating timers drive the work, and each tick hands over to small update steps that
 * edit the player stores in place. Times are lowered by a fixed step per tick, not measured
 * against a clock, so a skipped tick is not caught up here. The end of a countdown is noticed at
 * the moment its value reaches 0, and it then becomes a badge or a server request.
 */
#include "core/GameTimer.h"

#include "core/HelperNumber.h"
#include "network/actions/HttpActionEmpire.h"
#include "network/actions/HttpActionHero.h"
#include "player/PlayerAlertStores.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerGremlin.h"
#include "player/PlayerHero.h"
#include "player/PlayerIsland.h"
#include "player/PlayerWarRace.h"

#include <memory>
#include <string>

namespace Norvik {

namespace {

constexpr const char* kSecondTick = "UpdateSec";
constexpr const char* kMinuteTick = "UpdateMinute";

// True when the value was positive and has just reached 0.
bool CountDown(std::int64_t& value) {
    // A value already at 0 is refused here, so the end is reported on one tick: 1000 becomes 0 and
    // gives true, and the next call gives false.
    if (value <= 0) return false;
    value = HelperNumber::ClampSubtract(value, GameTimer::MilliSec);
    return value == 0;
}

// True when the stock was below its maximum (and so grew).
bool Grow(std::int64_t& cur, std::int64_t max) {
    if (cur >= max) return false;
    // The last step is cut to the maximum: with max 10000, 9500 becomes 10000 and still counts as
    // growth. The first false comes one tick later.
    cur = HelperNumber::Clamp(cur + GameTimer::MilliSec, std::int64_t{0}, max);
    return true;
}

// Asks the server for the free-recruit record; on success the banner tells that a free recruit is there.
void RequestFreeRecruit(GameTimer& owner, std::string message) {
    auto call = std::make_shared<Network::HttpAction_Hero_FreeScoutInfo>(engine::Ref<engine::Behaviour>(&owner));
    call->OnCompleted([message = std::move(message)](const Network::HttpResponse&) { Player::PlayerAlertMessage::Put(message); });
    call->RequestAsyncOnce();
}

} // namespace

void GameTimer::Play() {
    InvokeRepeating(kSecondTick, [this] { UpdateSec(); }, 1.0f, 1.0f);
    InvokeRepeating(kMinuteTick, [this] { UpdateMinute(); }, 60.0f, 60.0f);
}

void GameTimer::Stop() {
    // The timers are cancelled by name, so these must be the same constants that Play passes.
    CancelInvoke(kSecondTick);
    CancelInvoke(kMinuteTick);
}

bool GameTimer::IsPlaying() const { return IsInvoking(kSecondTick) || IsInvoking(kMinuteTick); }

// A value above max is kept, not cut down: with max 10, 12 stays 12, while 8 + 5 gives 10.
int GameTimer::RecoveryAPOne(int cur, int delta, int max) {
    if (cur >= max) return cur;
    return HelperNumber::Clamp(cur + delta, 0, max);
}

int GameTimer::RecoveryOne(int cur, int delta, int max) {
    // A negative max switches off both bounds, so the result may fall below 0: 3 - 5 gives -2
    // here, but 0 with max 10.
    if (max < 0) return cur + delta;
    return HelperNumber::Clamp(cur + delta, 0, max);
}

void GameTimer::UpdateSec() {
    if (Pause) return;
    // Counted after the pause test, so paused seconds are not included.
    ++m_secondCount;
    UpdateIslands();
    UpdateGremlins();
    UpdateBoosters();
    UpdateFreeRecruits();
    UpdateRaceSchedule();
}

void GameTimer::UpdateMinute() {
    if (Pause) return;
    ++m_minuteCount;
    auto* empire = Player::PlayerEmpire::Instance();
    const auto info = empire ? empire->GetInfo() : nullptr;
    if (!info || info->a_point >= info->max_ap) return;
    // The action points regained meanwhile come from the server.
    std::make_shared<Network::HttpAction_Empire_InfoRaw>(engine::Ref<engine::Behaviour>(this))->RequestAsyncOnce();
}

void GameTimer::UpdateIslands() {
    auto& badges = Player::PlayerAlertIsland::Instance();
    for (const auto& info : Player::PlayerIsland::Instance().GetInfoList()) {
        if (info->status == Player::PlayerIslandStatus::Explore) {
            if (CountDown(info->remain_time) && !badges.IsOn(info->uid, Player::PlayerAlertItemKind::Island_DoneExploring)) {
                badges.SetOn(info->uid, Player::PlayerAlertItemKind::Island_DoneExploring, false);
                badges.Save();
            }
        } else if (info->status == Player::PlayerIslandStatus::Normal) {
            if (!Player::PlayerIsland::FindGovernor(info->uid)) continue;
            // While the full badge is on, the clocks below are not advanced, so stocks stay still
            // until the badge is cleared.
            if (badges.IsOn(info->uid, Player::PlayerAlertItemKind::Island_FullResouces)) continue;
            bool grew = false;
            for (int index : Player::PlayerIslandInfo::kTakeClocks) {
                const auto clock = info->GetTakeClock(index);
                if (Grow(*clock.cur, *clock.max)) grew = true;
            }
            // One clock that still grew is enough to hold the badge back; it is set on the first
            // tick that finds each clock at its maximum.
            if (!grew) badges.SetOn(info->uid, Player::PlayerAlertItemKind::Island_FullResouces, false);
        }
    }
}

void GameTimer::UpdateGremlins() {
    auto& badges = Player::PlayerAlertGremlinOwn::Instance();
    for (auto uid : Player::PlayerGremlin::Instance().TickSecond()) {
        if (!badges.IsOn(uid, Player::PlayerAlertItemKind::Gremlin_DoneIncubating))
            badges.SetOn(uid, Player::PlayerAlertItemKind::Gremlin_DoneIncubating, false);
    }
}

void GameTimer::UpdateBoosters() {
    auto* empire = Player::PlayerEmpire::Instance();
    const auto info = empire ? empire->GetInfo() : nullptr;
    if (!info) return;
    for (auto* list : {&info->buff_list, &info->system_buff_list}) {
        // Run-out entries stay in their list with no time left; nothing is signalled here.
        for (auto& buff : *list) buff.remain_time = HelperNumber::ClampSubtract(buff.remain_time, MilliSec);
    }
}

void GameTimer::UpdateFreeRecruits() {
    auto* recruit = Player::PlayerHeroRecruit::Instance();
    if (!recruit) return;
    const auto due = recruit->TickSecond();
    if (due.normal) RequestFreeRecruit(*this, Player::PlayerAlertHeroTicket::GetMessage_GetNormalTicket());
    if (due.advance) RequestFreeRecruit(*this, Player::PlayerAlertHeroTicket::GetMessage_GetAdvanceTicket());
}

void GameTimer::UpdateRaceSchedule() {
    // The schedule may be null before one is known. The result of the countdown is dropped, since
    // no badge hangs on it.
    if (const auto& schedule = Player::PlayerWarRace::Instance().RxInfoSchedule().Value()) CountDown(schedule->remain_time);
}

} // namespace Norvik
