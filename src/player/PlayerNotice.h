#pragma once
// What the server publishes for the lobby: the notice board and the promotional pop-ups and banners.
// Both are replaced wholesale by their list calls, which hand their images to the background file
// downloader, and both remember per empire what the player asked not to see again today; the
// advertisements also what was seen since the game started. Process-wide stores, kept across log-out.
#include "player/BaseInfo.h"

#include "core/Singleton.h"
#include "network/HttpServerInfo.h"

#include "engine/core/DateTime.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Norvik::Player {

// The device's local date as "yyyy-MM-dd", the form of the "not today" marks.
std::string LocalDateMark();

struct PlayerNoticeInfo : Model::BaseInfo {
    std::int64_t uid = 0;
    std::string language;   // folder of the images; may be blank
    int server_number = 0;
    int content_type = 0;
    std::string title;
    std::string thumbnail_url;
    int thumbnail_size = 0;
    std::string content_url;
    int content_size = 0;
    std::string link_url;
    engine::DateTime s_date;
    engine::DateTime e_date;

    std::int64_t GetId() const override { return uid; }
    // The notice's language, else "ko" for a Korean player and "en" for everyone else.
    std::string GetPath() const;
    std::string GetThumbnailFileName() const;
    std::string GetContentFileName() const;
};
BOOST_DESCRIBE_STRUCT(PlayerNoticeInfo, (),
                      (uid, language, server_number, content_type, title, thumbnail_url, thumbnail_size, content_url, content_size,
                       link_url, s_date, e_date))

class PlayerNotice : public SingletonPlayer<PlayerNotice> {
    friend class SingletonPlayer<PlayerNotice>;
    PlayerNotice() = default;

public:
    using Info = PlayerNoticeInfo;
    using InfoPtr = std::shared_ptr<Info>;

    std::vector<InfoPtr> InfoList;

    int Count() const { return static_cast<int>(InfoList.size()); }
    void Clear() { InfoList.clear(); }
    const std::vector<InfoPtr>& GetInfoList() const { return InfoList; }
    std::vector<std::int64_t> GetIds() const;
    void UpdateList(const std::vector<InfoPtr>& infos);

    // Thumbnail then content image of every notice, blank addresses skipped.
    std::vector<Network::DownloadInfo> GetDownloadList() const;

    // Whether the board was already closed today. The first ask of a new day marks today, so the board
    // opens by itself at most once a day. Whole local dates are compared; an old day-of-month mark is
    // not today.
    bool IsNotSeeingForDay() const;
    void SaveNotSeeingForDay() const;
    static std::string KeyNotSeeingForDay();
};

enum class PlayerAdvertisementCategory : int { Popup = 150, Banner = 160 };

struct PlayerAdvertisementInfo : Model::BaseInfo {
    std::int64_t uid = 0;
    std::string language;
    int content_pos = 0;   // a `PlayerAdvertisementCategory`
    std::int64_t product_id = 0;
    int scene = -1;         // scene kind + 100 x child index; below 0 for none
    int value = 0;
    std::string content_url;
    int is_public = 0;      // 0 = not shown
    std::int64_t remain_time = 0;

    std::int64_t GetId() const override { return uid; }
    std::string GetFileName() const;
    const std::string& GetPath() const { return language; }
};
BOOST_DESCRIBE_STRUCT(PlayerAdvertisementInfo, (), (uid, language, content_pos, product_id, scene, value, content_url, is_public, remain_time))

struct PlayerAdvertisementSaveInfo {
    std::int64_t uid = 0;
    std::string today;   // local date of the last choice not to see it today
    bool not_seeing = false;
    bool is_once_see = false;   // seen since the game started
};
BOOST_DESCRIBE_STRUCT(PlayerAdvertisementSaveInfo, (), (uid, today, not_seeing, is_once_see))

class PlayerAdvertisement : public SingletonPlayer<PlayerAdvertisement> {
    friend class SingletonPlayer<PlayerAdvertisement>;
    PlayerAdvertisement() = default;

public:
    using Info = PlayerAdvertisementInfo;
    using InfoPtr = std::shared_ptr<Info>;
    using SaveInfo = PlayerAdvertisementSaveInfo;

    std::vector<InfoPtr> InfoList;

    int Count() const { return static_cast<int>(InfoList.size()); }
    void Clear() { InfoList.clear(); }
    const std::vector<InfoPtr>& GetInfoList() const { return InfoList; }
    void UpdateList(const std::vector<InfoPtr>& infos);
    std::vector<InfoPtr> GetInfoListByCategory(PlayerAdvertisementCategory category) const;
    std::vector<Network::DownloadInfo> GetDownloadList() const;

    bool IsActivable(std::int64_t uid) const { return !IsOnceSeeAfterLauncher(uid) && !IsNotSeeingForDay(uid); }
    bool IsOnceSeeAfterLauncher(std::int64_t uid) const;
    bool IsNotSeeingForDay(std::int64_t uid) const;
    void SetOnceSeeAfterLauncher(std::int64_t uid);
    void SetNotSeeingForDay(std::int64_t uid, bool value);
    SaveInfo& GetSaveInfoIfNotExitsThenCreate(std::int64_t uid);
    // (scene kind, child index); (0, 0) for an unknown id or no jump target.
    std::pair<int, int> GetGoto(std::int64_t uid) const;

    // Reads the signed-in empire's marks and forgets what was seen in the last run.
    void Load();
    // Drops the marks of advertisements the server no longer lists, then writes the rest.
    void Save();
    static std::string KeySavedData();
    const std::vector<SaveInfo>& SaveInfos() const { return m_saveInfos; }

private:
    const SaveInfo* FindSaveInfo(std::int64_t uid) const;
    std::vector<SaveInfo> m_saveInfos;
};

} // namespace Norvik::Player
