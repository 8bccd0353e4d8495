/*
 * Sends the race-war calls and copies their replies into the shared PlayerWarRace stores. A
 * constructor fixes the operation's kind and name; the matching apply method fetches the reply and
 * reads the members it needs one by one. Because members are read separately, one that does not
 * read leaves its own store as it was while the others are still refreshed; the offline time is
 * the exception and falls back to 0. The map reply and the status reply share ApplySchedule.
 */
#include "network/actions/HttpActionWarRace.h"

#include "network/actions/HttpActionRequest.h"
#include "player/PlayerImageUtil.h"
#include "player/PlayerWarRace.h"
#include "tutorial/ITutorialManager.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Norvik::Network {

namespace {

using engine::json::Value;
using Player::PlayerWarRace;

// The tutorial step that opens a tile's enemies.
constexpr std::int64_t kTutorialRaceEnemies = 1111;

// The schedule's countdown never goes below 0; observers are told even of an equal record.
void ApplySchedule(const Value* payload) {
    PlayerWarRace::InfoSchedule schedule;
    // Without a readable schedule the held one stays and observers hear nothing.
    if (!ReadWarMember(payload, "schedule", schedule)) return;
    if (schedule.remain_time < 0) schedule.remain_time = 0;
    // A new object is published rather than the held one changed, so whoever still has the
    // previous pointer keeps its values.
    PlayerWarRace::Instance().RxInfoSchedule().SetValueAndForceNotify(std::make_shared<PlayerWarRace::InfoSchedule>(std::move(schedule)));
}

// Replaces `list` with the array member `key` when it reads whole; keeps it otherwise.
template <class T>
void ReplaceList(const Value* payload, std::string_view key, std::vector<T>& list) {
    // Reading into a separate vector keeps a half-read array out of the store. A read that
    // succeeds with no elements does empty `list`.
    std::vector<T> read;
    if (ReadWarMember(payload, key, read)) list = std::move(read);
}

} // namespace

HttpAction_WarRace_Join::HttpAction_WarRace_Join(engine::Ref<engine::Behaviour> owner)
    : HttpAction_WarBase(std::move(owner), "mutation", "War_Enter") {}

// The reply's values are dropped, so joining changes no race store here; the `join` flag is taken
// from the map reply.
void HttpAction_WarRace_Join::ApplyResponseToPlayerBeforeCallbackSuccessed() { GetResponseOrNullAfterVerifyCompleted(true); }

HttpAction_WarRace_MapInfo::HttpAction_WarRace_MapInfo(engine::Ref<engine::Behaviour> owner)
    : HttpAction_WarBase(std::move(owner), "mutation", "War_MapInfoList") {}

void HttpAction_WarRace_MapInfo::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    const auto payload = GetResponseOrNullAfterVerifyCompleted(true);
    const Value* reply = PayloadPtr(payload);
    auto& race = PlayerWarRace::Instance();
    // The result window opens on this notification, so it comes even for a reward equal to the last.
    Player::PlayerWarRaceResult::Reward reward;
    if (ReadWarMember(reply, "reward", reward))
        Player::PlayerWarRaceResult::Instance().RxInfoElement().SetValueAndForceNotify(std::make_shared<Player::PlayerWarRaceResult::Reward>(reward));
    ApplySchedule(reply);
    ReplaceList(reply, "side_buff_list", race.SideBuffList());
    PlayerWarRace::InfoElement element;
    // Unlike the reward and the schedule, the element goes through plain SetValue, without the
    // forced notification.
    if (ReadWarMember(reply, "element", element)) race.RxInfoElement().SetValue(std::make_shared<PlayerWarRace::InfoElement>(element));
    ReplaceList(reply, "map", race.TileList());
    bool join = false;
    // Read through a local so that a reply without `join` keeps the earlier flag instead of
    // turning it to false.
    if (ReadWarMember(reply, "join", join)) race.Join = join;
}

HttpAction_WarRace_EnemyInfoList::HttpAction_WarRace_EnemyInfoList(engine::Ref<engine::Behaviour> owner, int tileId, bool allowTutorial)
    : HttpAction_WarBase(std::move(owner)) {
    // The step's id is sent only if the caller allows it and that very step is active. For tile 12
    // this gives TileID 12 with Tutorial 1111 during the step and Tutorial 0 at other times.
    SetRequest(DataParams, "mutation", "War_GetEnemyInfoList", "TileID", tileId,
               "Tutorial", allowTutorial && TutorialIsActiveId(kTutorialRaceEnemies) ? kTutorialRaceEnemies : std::int64_t{0});
}

void HttpAction_WarRace_EnemyInfoList::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    const auto payload = GetResponseOrNullAfterVerifyCompleted(false);
    std::vector<PlayerWarRace::TileEnemy> enemies;
    // Leaving early keeps the enemies of the last reply that did read.
    if (!ReadWarMember(PayloadPtr(payload), "war_enemy", enemies)) return;
    // Portraits outside the image range fall back to one that exists.
    for (auto& enemy : enemies) enemy.hero_img_id = Player::PlayerHeroImageUtil::GetCategoryAndClampImageId(enemy.hero_img_id).second;
    // Moved in after the loop, so the store never holds an uncorrected portrait id.
    PlayerWarRace::Instance().TileEnemyList() = std::move(enemies);
}

HttpAction_WarRace_BattleHistory::HttpAction_WarRace_BattleHistory(engine::Ref<engine::Behaviour> owner)
    : HttpAction_WarBase(std::move(owner), "mutation", "War_BattleHistory") {}

void HttpAction_WarRace_BattleHistory::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    const auto payload = GetResponseOrNullAfterVerifyCompleted(false);
    auto& race = PlayerWarRace::Instance();
    // The two histories are independent: one can be replaced while the other keeps its old
    // entries.
    ReplaceList(PayloadPtr(payload), "attack_history", race.AttackList());
    ReplaceList(PayloadPtr(payload), "defence_history", race.DefenseList());
}

HttpAction_WarRace_Progress::HttpAction_WarRace_Progress(engine::Ref<engine::Behaviour> owner)
    : HttpAction_WarBase(std::move(owner), "mutation", "War_Progress") {}

void HttpAction_WarRace_Progress::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    const auto payload = GetResponseOrNullAfterVerifyCompleted(false);
    const Value* reply = PayloadPtr(payload);
    auto& race = PlayerWarRace::Instance();
    std::vector<PlayerWarRace::Record> records;
    // `winner` is worked out here from the totals, whatever the reply held for it: 500 against 300
    // gives 1, 300 against 500 gives 0. This happens before the move, so the store receives
    // finished records.
    if (ReadWarMember(reply, "war_record", records)) {
        // A tie counts for the second side.
        for (auto& record : records) record.winner = record.total_1 > record.total_2 ? 1 : 0;
        race.RecordList() = std::move(records);
    }
    ReplaceList(reply, "top_rank", race.RankList());
    PlayerWarRace::Rank mine;
    // Read apart from `top_rank`, so the player's own rank can change while the ranking stays, and
    // the reverse.
    if (ReadWarMember(reply, "my_rank", mine)) race.SetMyRank(std::move(mine));
}

HttpAction_WarRace_CurrentStatus::HttpAction_WarRace_CurrentStatus(engine::Ref<engine::Behaviour> owner)
    : HttpAction_WarBase(std::move(owner), "query", "War_CurrentStatus") {}

void HttpAction_WarRace_CurrentStatus::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    const auto payload = GetResponseOrNullAfterVerifyCompleted(true);
    ApplySchedule(PayloadPtr(payload));
}

HttpAction_WarRace_OffLineReport::HttpAction_WarRace_OffLineReport(engine::Ref<engine::Behaviour> owner)
    : HttpAction_WarBase(std::move(owner), "query", "War_OffLineReport") {}

void HttpAction_WarRace_OffLineReport::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    const auto payload = GetResponseOrNullAfterVerifyCompleted(false);
    auto& race = PlayerWarRace::Instance();
    ReplaceList(PayloadPtr(payload), "history", race.OfflineReportList());
    std::int64_t offline = 0;
    // A missing time resets to 0 so that an earlier absence is not kept, whereas the report list
    // above keeps its entries when `history` does not read.
    race.OfflineTime = ReadWarMember(PayloadPtr(payload), "offline_time", offline) ? offline : 0;
}

} // namespace Norvik::Network
