/*
 * Fills the chapter, round and opponent stores from the design tables, then flips their flags to
 * match the progress handed to the two UnlockedUntilId methods. Rounds are also grouped by
 * chapter, and the groups share their entries with the main list. The cut-scene and round marks
 * take a separate path: they go as JSON into the preferences, under keys that start with the
 * current empire's prefix, and do not touch the flags.
 */
#include "player/PlayerCampaign.h"

#include "player/PlayerEmpire.h"

#include "core/GameContentLocker.h"
#include "data/CampaignTables.h"
#include "data/NpcTables.h"

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"

#include <algorithm>

namespace Norvik::Player {

namespace {

// Reads a saved mark; false for an empty key or text that is not the mark's JSON form.
template <class T> bool LoadMark(const JsonSerializer& json, const std::string& key, T& out) {
    const std::string text = engine::Prefs::Default().GetString(key);
    if (text.empty()) return false;
    // Parses into a local first, so `out` keeps its old value when the text does not read.
    T read;
    if (!json.PopulateText(text, read)) {
        engine::Log("player").Warn("saved campaign mark {} does not read", key);
        return false;
    }
    out = read;
    return true;
}

template <class T> void SaveMark(const JsonSerializer& json, const std::string& key, const T& mark) {
    auto& prefs = engine::Prefs::Default();
    prefs.SetString(key, json.Serialize(mark));
    // Written out at once, so the mark does not wait for some later save of the preferences.
    prefs.Save();
}

void DeleteMark(const std::string& key) {
    auto& prefs = engine::Prefs::Default();
    prefs.DeleteKey(key);
    prefs.Save();
}

} // namespace

PlayerCampaign::PlayerCampaign() { Seed(); }

void PlayerCampaign::Clear() {
    PlayerBaseRxInfo::Clear();
    // Seed only appends, so it has to run after the base has dropped the old entries; the other
    // way round the fresh ones would go too.
    Seed();
}

void PlayerCampaign::Seed() {
    for (const auto* row : CampaignChapterTable::Instance().GetInfoArray()) {
        auto info = std::make_shared<Info>();
        // The chapter is keyed by `zone_id`, the same value that the rounds' `chapter_id` is
        // compared with.
        info->id = row->zone_id;
        AddInfo(std::move(info));
    }
}

// For chapter 3 with round -1, chapters 1 and 2 unlock, 3 stays locked with `newChapter` set, and
// 4 onwards lock. With any other round, 3 unlocks and its `newChapter` clears. `completed` is left
// alone.
PlayerCampaign::InfoPtr PlayerCampaign::UnlockedUntilId(int chapter_id, int roundId) {
    for (const auto& info : GetInfoList()) {
        if (info->id < chapter_id) {
            info->unlocked = true;
        } else if (info->id == chapter_id) {
            info->unlocked = roundId != -1;
            info->newChapter = roundId == -1;
        } else {
            info->unlocked = false;
        }
        // Removes the flag that an earlier call may have set on another chapter, so at most the
        // current one has its opening due.
        if (info->id != chapter_id) info->newChapter = false;
    }
    return GetInfoOrNull(chapter_id);
}

// Built anew on each call, so after a change of empire the marks of the new one are read and
// written.
std::string PlayerCampaign::KeySavedData() { return PlayerEmpire::CurrentKeyPrefix() + "_player_campaign"; }

void PlayerCampaign::Save(int chapterId, CutSceneStep step) { SaveMark(jsonWriter, KeySavedData(), SavedData{chapterId, step}); }

std::pair<int, CutSceneStep> PlayerCampaign::Load() const {
    SavedData mark;
    if (!LoadMark(jsonWriter, KeySavedData(), mark)) return {NONE, CutSceneStep::None};
    return {mark.chapterId, mark.step};
}

void PlayerCampaign::DeleteSavedData() { DeleteMark(KeySavedData()); }

PlayerCampaignRound::PlayerCampaignRound() { Seed(); }

void PlayerCampaignRound::Clear() {
    PlayerBaseRxInfo::Clear();
    // The groups hold pointers to the old entries, so they must go together with the list.
    m_chapterGroup.clear();
    Seed();
}

void PlayerCampaignRound::Seed() {
    for (const auto* row : CampaignTable::Instance().GetInfoArray()) {
        auto info = std::make_shared<Info>();
        info->id = row->id;
        info->chapter_id = row->chapter_id;
        info->drop = row->drop;
        AddInfo(std::move(info));
    }
    // Runs after the rounds are in the list, because the groups collect those very entries. A
    // chapter without rounds still gets an empty group, so ExitsInfoByChapterId answers true for
    // it.
    for (const auto* chapter : CampaignChapterTable::Instance().GetInfoArray()) {
        std::vector<RxInfoPtr> group;
        for (int i = 0; i < Count(); ++i) {
            auto rx = GetRxInfoByIndex(i);
            if (rx && rx->Value() && rx->Value()->chapter_id == chapter->zone_id) group.push_back(rx);
        }
        m_chapterGroup[chapter->zone_id] = std::move(group);
    }
}

const std::vector<PlayerCampaignRound::RxInfoPtr>* PlayerCampaignRound::GetRxInfosByChapterId(int chapter_id) const {
    const auto it = m_chapterGroup.find(chapter_id);
    return it == m_chapterGroup.end() ? nullptr : &it->second;
}

std::vector<PlayerCampaignRound::InfoPtr> PlayerCampaignRound::GetInfosByChapterId(int chapter_id) const {
    std::vector<InfoPtr> infos;
    if (const auto* group = GetRxInfosByChapterId(chapter_id)) {
        for (const auto& rx : *group) infos.push_back(rx->Value());
    }
    return infos;
}

PlayerCampaignRound::InfoPtr PlayerCampaignRound::UnlockedUntilId(int round_id, int done_roundId) {
    InfoPtr last;
    for (const auto& info : GetInfoList()) {
        // For a locked chapter 2 the limit is 2 * 10 + 90 = 110: round 110 is still handled, and a
        // round 111 of that chapter ends the walk. Rounds after that point keep the flags they
        // had, so the result depends on the list's order.
        if (GameContentLocker::IsLockedChapter(info->chapter_id) && info->id > RoundIdByChapter(info->chapter_id)) break;
        if (info->id < round_id) {
            info->unlocked = true;
            info->completed = true;
            info->viewDialog = true;
            info->newRound = false;
            last = info;
        } else if (info->id == round_id) {
            // `completed` and `viewDialog` of the current round are not touched here; ViewDialog
            // sets the latter.
            info->unlocked = done_roundId != -1;
            info->newRound = done_roundId != -1;
            last = info;
        } else {
            info->unlocked = false;
            info->newRound = false;
        }
    }
    return last;
}

void PlayerCampaignRound::ViewDialog(int round_id) {
    if (auto info = GetInfoOrNull(round_id)) info->viewDialog = true;
}

int PlayerCampaignRound::GetLastUnlockedChapterId() const {
    // Stays 0 when no round is unlocked. Taking the maximum makes the answer independent of the
    // list's order.
    int chapter = 0;
    for (const auto& info : GetInfoList()) {
        if (info->unlocked) chapter = std::max(chapter, info->chapter_id);
    }
    return chapter;
}

std::string PlayerCampaignRound::KeySavedData() { return PlayerEmpire::CurrentKeyPrefix() + "_player_campaign_round"; }

void PlayerCampaignRound::Save(int roundId) { SaveMark(jsonWriter, KeySavedData(), SavedData{roundId}); }

int PlayerCampaignRound::Load() const {
    SavedData mark;
    return LoadMark(jsonWriter, KeySavedData(), mark) ? mark.roundId : NONE;
}

void PlayerCampaignRound::DeleteSavedData() { DeleteMark(KeySavedData()); }

PlayerCampaignNpc::PlayerCampaignNpc() {
    for (const auto* row : CampaignNpcTable::Instance().GetInfoArray()) {
        auto info = std::make_shared<Info>();
        info->id = row->id;
        info->image = row->image;
        AddInfo(std::move(info));
    }
}

} // namespace Norvik::Player
