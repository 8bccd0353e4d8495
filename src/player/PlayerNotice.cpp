/*
 * Fills the notice and advertisement lists, derives the image downloads from them and tracks what
 * the player has dismissed. The notice board has one date mark, read from and written to the
 * preferences directly. Advertisement marks are kept per uid in memory: Load reads them, the
 * setters change only memory, and Save writes them back. Both preference keys start with the
 * current empire's prefix, so the empire must be selected before marks are read or written.
 */
#include "player/PlayerNotice.h"

#include "player/PlayerEmpire.h"
#include "player/PlayerSetting.h"

#include "core/HelperDateTime.h"
#include "core/LanguageUtil.h"
#include "start/HelperNetwork.h"

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <chrono>

namespace Norvik::Player {

std::string LocalDateMark() {
    namespace chr = std::chrono;
    // Flooring to whole days drops the time, so two moments on one date give the same text. The
    // marks are compared as text, so a changed format would make stored marks stop matching.
    const chr::year_month_day ymd{chr::floor<chr::days>(HelperDateTime::DeviceNow())};
    return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                       static_cast<unsigned>(ymd.day()));
}

namespace {

// The name the downloader stores an address under, so a picture is looked up where it was written.
std::string LastPathPart(const std::string& url) { return HelperNetwork::FileNameOfUrl(url); }

bool IsBlank(const std::string& s) {
    // An empty text counts as blank too, as all_of is true for an empty range. The unsigned char
    // parameter matters: isspace is undefined for negative values, which bytes of UTF-8 text can
    // be where char is signed.
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c); });
}

} // namespace

std::string PlayerNoticeInfo::GetPath() const {
    if (!IsBlank(language)) return language;
    return LanguageUtil::ToStr(static_cast<engine::SystemLanguage>(PlayerSetting::Lang())) == "ko" ? "ko" : "en";
}

std::string PlayerNoticeInfo::GetThumbnailFileName() const { return LastPathPart(thumbnail_url); }
std::string PlayerNoticeInfo::GetContentFileName() const { return LastPathPart(content_url); }

std::vector<std::int64_t> PlayerNotice::GetIds() const {
    std::vector<std::int64_t> ids;
    for (const auto& info : InfoList) ids.push_back(info->uid);
    return ids;
}

// Appends without clearing or looking for duplicates, so a caller replacing the list must call
// Clear first. Null entries are dropped here, which lets the loops over InfoList dereference
// without checking.
void PlayerNotice::UpdateList(const std::vector<InfoPtr>& infos) {
    for (const auto& info : infos) {
        if (info) InfoList.push_back(info);
    }
}

std::vector<Network::DownloadInfo> PlayerNotice::GetDownloadList() const {
    std::vector<Network::DownloadInfo> list;
    for (const auto& info : InfoList) {
        if (!IsBlank(info->thumbnail_url))
            list.push_back({info->thumbnail_url, info->GetPath(), info->GetThumbnailFileName(), info->thumbnail_size});
        if (!IsBlank(info->content_url)) list.push_back({info->content_url, info->GetPath(), info->GetContentFileName(), info->content_size});
    }
    return list;
}

std::string PlayerNotice::KeyNotSeeingForDay() { return PlayerEmpire::CurrentKeyPrefix() + "_player_notice_not_seeing_for_a_day"; }

bool PlayerNotice::IsNotSeeingForDay() const {
    const std::string mark = engine::Prefs::Default().GetString(KeyNotSeeingForDay());
    // With no mark stored nothing is written, so the answer stays false until SaveNotSeeingForDay
    // has run.
    if (IsBlank(mark)) return false;
    if (mark == LocalDateMark()) return true;
    // Asking has a side effect: with a mark of "2024-05-01", the first ask on 2 May stores
    // "2024-05-02" and returns false, and the second ask that day returns true. Call it once per
    // decision and keep the result.
    SaveNotSeeingForDay();
    return false;
}

void PlayerNotice::SaveNotSeeingForDay() const {
    auto& prefs = engine::Prefs::Default();
    prefs.SetString(KeyNotSeeingForDay(), LocalDateMark());
    prefs.Save();
}

std::string PlayerAdvertisementInfo::GetFileName() const { return IsBlank(content_url) ? std::string() : LastPathPart(content_url); }

void PlayerAdvertisement::UpdateList(const std::vector<InfoPtr>& infos) {
    for (const auto& info : infos) {
        if (info) InfoList.push_back(info);
    }
}

std::vector<PlayerAdvertisement::InfoPtr> PlayerAdvertisement::GetInfoListByCategory(PlayerAdvertisementCategory category) const {
    std::vector<InfoPtr> list;
    for (const auto& info : InfoList) {
        if (info->content_pos == static_cast<int>(category)) list.push_back(info);
    }
    return list;
}

std::vector<Network::DownloadInfo> PlayerAdvertisement::GetDownloadList() const {
    std::vector<Network::DownloadInfo> list;
    for (const auto& info : InfoList) {
        // Advertisement records carry no image size, so 0 is passed in its place.
        if (!IsBlank(info->content_url)) list.push_back({info->content_url, info->GetPath(), info->GetFileName(), 0});
    }
    return list;
}

// The pointer leads into m_saveInfos and is good only until that vector changes.
const PlayerAdvertisement::SaveInfo* PlayerAdvertisement::FindSaveInfo(std::int64_t uid) const {
    for (const auto& save : m_saveInfos) {
        if (save.uid == uid) return &save;
    }
    return nullptr;
}

bool PlayerAdvertisement::IsOnceSeeAfterLauncher(std::int64_t uid) const {
    const auto* save = FindSaveInfo(uid);
    return save && save->is_once_see;
}

bool PlayerAdvertisement::IsNotSeeingForDay(std::int64_t uid) const {
    const auto* save = FindSaveInfo(uid);
    // A mark from an earlier day lapses through the date comparison; nothing has to reset
    // not_seeing.
    return save && save->not_seeing && save->today == LocalDateMark();
}

void PlayerAdvertisement::SetOnceSeeAfterLauncher(std::int64_t uid) { GetSaveInfoIfNotExitsThenCreate(uid).is_once_see = true; }

void PlayerAdvertisement::SetNotSeeingForDay(std::int64_t uid, bool value) {
    auto& save = GetSaveInfoIfNotExitsThenCreate(uid);
    save.today = LocalDateMark();
    save.not_seeing = value;
}

// Creating a mark may reallocate the vector, so a reference returned earlier must not be used
// after a call with a new uid.
PlayerAdvertisement::SaveInfo& PlayerAdvertisement::GetSaveInfoIfNotExitsThenCreate(std::int64_t uid) {
    for (auto& save : m_saveInfos) {
        if (save.uid == uid) return save;
    }
    m_saveInfos.push_back(SaveInfo{uid, {}, false, false});
    return m_saveInfos.back();
}

std::pair<int, int> PlayerAdvertisement::GetGoto(std::int64_t uid) const {
    for (const auto& info : InfoList) {
        if (info->uid != uid) continue;
        if (info->scene < 0) return {0, 0};
        // Scene 305 gives kind 5 and child index 3.
        return {info->scene % 100, info->scene / 100};
    }
    return {0, 0};
}

std::string PlayerAdvertisement::KeySavedData() { return PlayerEmpire::CurrentKeyPrefix() + "_player_advertisement"; }

void PlayerAdvertisement::Load() {
    // Cleared before reading, so marks of a previously loaded empire do not remain when this one
    // has none.
    m_saveInfos.clear();
    const std::string text = engine::Prefs::Default().GetString(KeySavedData());
    if (!IsBlank(text)) {
        // Parsed into a separate list, so a text that fails halfway leaves no partial marks
        // behind.
        std::vector<SaveInfo> read;
        if (jsonWriter.PopulateText(text, read)) m_saveInfos = std::move(read);
        else engine::Log("player").Warn("saved advertisement marks do not read; starting without them");
    }
    // The flag is written out with the rest of the mark, so it has to be reset here to cover just
    // the current run.
    for (auto& save : m_saveInfos) save.is_once_see = false;
}

void PlayerAdvertisement::Save() {
    // InfoList must already be filled: saving while it is empty erases every mark, and the empty
    // list then overwrites the stored one.
    std::erase_if(m_saveInfos, [this](const SaveInfo& save) {
        return std::none_of(InfoList.begin(), InfoList.end(), [&](const InfoPtr& info) { return info->uid == save.uid; });
    });
    auto& prefs = engine::Prefs::Default();
    prefs.SetString(KeySavedData(), jsonWriter.Serialize(m_saveInfos));
    prefs.Save();
}

} // namespace Norvik::Player
