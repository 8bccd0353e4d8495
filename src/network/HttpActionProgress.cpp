// Progress that any reply may carry beside its own data: mission and title progress ("daily", "weekly",
// "mission", "commander", "title") for the calls that ask for the check, and the tutorials that the call
// completed ("tutorial") for every call that reads its reply.
#include "network/HttpAction.h"

#include "network/NetworkLog.h"
#include "network/ReplyBadges.h"
#include "player/PlayerInfoJson.h"
#include "player/PlayerMissionDay.h"
#include "player/PlayerMissionMain.h"
#include "player/PlayerTitle.h"
#include "player/PlayerTutorial.h"
#include "start/ISocialManager.h"

#include "engine/core/Log.h"

#include <exception>
#include <string_view>

namespace Norvik::Network {

namespace {

using engine::json::Value;

// Runs one part of the progress handling; a failure ends that part only.
template <class F>
void Guarded(std::string_view what, F&& f) {
    // Nothing is rolled back: when merging the third record of a list throws, the first two stay
    // merged and the badge call that follows the loop is not reached.
    try {
        f();
    } catch (const std::exception& e) {
        Log().Error("{}: progress not applied: {}", what, e.what());
    } catch (...) {
        Log().Error("{}: progress not applied", what);
    }
}

// Merges the records the store holds; true when at least one was found.
template <class Store>
bool MergeMissions(Store& store, const Value& list) {
    // Tells of matches, not of changes: with ids 5 and 9 in the list and only 5 in the store, 9 is
    // skipped, 5 is updated and the result is true even if its values were the same. An empty list
    // gives false, and the callers then leave their badges alone.
    bool found = false;
    for (const auto& info : Player::MakeInfoListFromJson<Player::PlayerMissionInfo>(list, "mission progress")) {
        std::shared_ptr<Player::PlayerMissionInfo> stored;
        if (!store.FindInfoById(info->GetId(), stored)) continue;
        store.UpdateStatusCurByNew(stored, *info);
        found = true;
    }
    return found;
}

bool IsAchieved(std::string_view status) {
    return status == Player::PlayerTitleStatus::Completed || status == Player::PlayerTitleStatus::Reward;
}

} // namespace

// Each member is looked up and guarded separately, so a "daily" that throws still lets "title"
// through. A reply that is not an object changes nothing.
void HttpAction::VerifyCompletedAll(const Value& reply) {
    const auto* obj = reply.if_object();
    if (!obj) return;
    if (const auto* m = obj->if_contains("daily")) Guarded("daily", [&] { VerifyCompletedMissions_Daily(*m); });
    if (const auto* m = obj->if_contains("weekly")) Guarded("weekly", [&] { VerifyCompletedMissions_Weekly(*m); });
    if (const auto* m = obj->if_contains("mission")) Guarded("mission", [&] { VerifyCompletedMissions_Main(*m); });
    if (const auto* m = obj->if_contains("commander")) Guarded("commander", [&] { VerifyCompletedMissions_Commander(*m); });
    if (const auto* m = obj->if_contains("title")) Guarded("title", [&] { VerifyCompletedTitles(*m); });
}

void HttpAction::VerifyCompletedMissions_Daily(const Value& list) {
    if (MergeMissions(Player::PlayerMissionDay::Instance(), list)) ReplyBadges::AfterMissionDay(false);
}

void HttpAction::VerifyCompletedMissions_Weekly(const Value& list) {
    if (MergeMissions(Player::PlayerMissionWeekly::Instance(), list)) ReplyBadges::AfterMissionWeekly(false);
}

// Passes false for both badge flags, where the full list reply of the same missions passes true
// for both.
void HttpAction::VerifyCompletedMissions_Main(const Value& list) {
    if (MergeMissions(Player::PlayerMissionMain::Instance(), list)) ReplyBadges::AfterMissionMain(false, false);
}

void HttpAction::VerifyCompletedMissions_Commander(const Value& list) {
    if (MergeMissions(Player::PlayerMissionCommander::Instance(), list)) ReplyBadges::AfterMissionCommander(false);
}

void HttpAction::VerifyCompletedTitles(const Value& list) {
    auto& titles = Player::PlayerTitle::Instance();
    for (const auto& info : Player::MakeInfoListFromJson<Player::PlayerTitle::Info>(list, "title progress")) {
        Player::PlayerTitle::InfoPtr stored;
        if (!titles.FindInfoByTypeFromId(info->title_id, stored)) continue;
        // Only a title the player holds counts as achieved on the platform.
        if (IsAchieved(info->status))
            if (auto* social = Start::SocialManagerLink::Get()) social->SendAchievemenProgressToPlatform(info->title_id, 100.0);
        // Worked out before the record is overwritten below. With a stored Normal title at 3, an
        // incoming Normal 5 is written and an incoming Normal 2 is dropped. A change of status is
        // written whatever the count, and a title that is no longer Normal ignores a higher count
        // under the same status.
        const bool moreProgress = stored->status == Player::PlayerTitleStatus::Normal && stored->cur < info->cur;
        if (stored->status == info->status && !moreProgress) continue;
        stored->status = info->status;
        stored->cur = info->cur;
        titles.UpdateInfo(stored, true);
        // Reached with Completed only when the stored status was something else, since an equal
        // one has already continued the loop. A reply that repeats the completion therefore does
        // not raise the badge again.
        if (info->status == Player::PlayerTitleStatus::Completed) ReplyBadges::TitleCompleted(info->title_id, stored->type);
    }
}

// Takes either an array of records or one bare object. Unlike the tutorial list reply it creates
// no records, and an element that cannot be used is skipped while the rest are still applied.
void HttpAction::ApplyTutorialEnd(const Value& tutorial) {
    Guarded("tutorial", [&] {
        auto& tutorials = Player::PlayerTutorial::Instance();
        auto apply = [&](const Value& element) {
            const auto* obj = element.if_object();
            if (!obj) return;
            const auto* idValue = obj->if_contains("tutorial_id");
            auto id = idValue ? engine::json::AsInt64(*idValue) : std::nullopt;
            if (!id) return;
            auto stored = tutorials.GetInfoOrNull(*id);
            if (!stored) return;
            if (const auto* status = obj->if_contains("status"))
                if (auto text = engine::json::AsString(*status)) stored->status = std::string(*text);
            // Observers are told even when "status" was absent or not a string; the record then
            // keeps the status it had.
            tutorials.UpdateInfo(stored, true);
        };
        if (const auto* list = tutorial.if_array()) {
            for (const auto& element : *list) apply(element);
        } else if (tutorial.is_object()) {
            apply(tutorial);
        }
    });
}

} // namespace Norvik::Network
