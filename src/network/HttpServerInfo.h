#pragma once
// The server-information reply, kept for the run: regions with their login, game and chat servers, the
// channels each region offers, and the terms documents. It makes the channel list of the login scene,
// sets the three server addresses once a channel is picked, and lists the terms files still to fetch.
#include "core/Singleton.h"

#include "engine/routine/Routine.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Norvik::Network {

struct ServerInfo {
    int32_t ms = 0;
    int32_t port = 0;
    int32_t status = 0;
    std::string url;   // a host name or address, without scheme or port
};

struct RegionServerInfo {
    std::vector<std::string> channel_list;
    std::vector<ServerInfo> chat;   // one chat server per channel, by the same index
    ServerInfo game;
    ServerInfo login;
    int32_t status = 0;
};

struct RegionInfo {
    int32_t number = 0;
    RegionServerInfo server;
    int32_t status = 0;
};

struct TermInfo {
    int32_t ad = 0;
    std::string code;
    std::string lang;
    int32_t no = 0;
    int32_t require = 0;
    std::string url;

    // The name the downloader stores `url` under (`HelperNetwork::FileNameOfUrl`).
    std::string GetFileName() const;
    const std::string& GetPath() const { return lang; }
};

struct ResourceInfo {
    int32_t size = 0;
    std::string url;
};

struct ResponseRegionsInfo {
    std::string message;
    std::vector<RegionInfo> region;
    std::map<std::string, ResourceInfo> resource;
    int32_t status = 0;   // 1 or more: the service is open
    std::vector<TermInfo> terms;
};

BOOST_DESCRIBE_STRUCT(ServerInfo, (), (ms, port, status, url))
BOOST_DESCRIBE_STRUCT(RegionServerInfo, (), (channel_list, chat, game, login, status))
BOOST_DESCRIBE_STRUCT(RegionInfo, (), (number, server, status))
BOOST_DESCRIBE_STRUCT(TermInfo, (), (ad, code, lang, no, require, url))
BOOST_DESCRIBE_STRUCT(ResourceInfo, (), (size, url))
BOOST_DESCRIBE_STRUCT(ResponseRegionsInfo, (), (message, region, resource, status, terms))

// One selectable channel of the login scene.
struct ChannelInfo {
    // The status of a channel that has no chat server.
    static constexpr int32_t kStatusClosed = 0;

    int32_t regionUID = 0;
    std::string channelName;
    int32_t channelIdx = 0;
    int32_t chatIdx = 0;
    int32_t status = 0;

    int32_t ChannelNumber() const { return channelIdx + 1; }
};

// One file to fetch: `url` into `path`/`filename` under the downloaded-files folder.
struct DownloadInfo {
    std::string url;
    std::string path;
    std::string filename;
    int64_t filesize = 0;   // 0: any stored file is accepted; 64-bit, as the remote sizes are
};

// The server-information endpoint: scheme, host and port are settings ("http", port 20000); the path
// is "/info".
class HttpUrlInfo {
public:
    static std::string BaseUrl();
    static void SetHost(std::string host);
    static void SetPort(int32_t port);
    static void SetScheme(std::string scheme);
    static const std::string& Host();
};

enum class ServerStatusKind : int { Open = 0, Closed = 1, Failed = 2 };

class HttpServerInfo : public Singleton<HttpServerInfo> {
public:
    // The addresses of the picked channel's servers; empty until a channel is picked.
    static inline std::string UrlLogin;
    static inline std::string UrlGame;
    static inline std::string UrlChat;
    // Schemes of the login/game and chat addresses: settings, plain "http" and "ws" by default.
    static inline std::string HttpScheme = "http";
    static inline std::string WsScheme = "ws";

    // Parses the reply; nullopt (logged) when the text is not a JSON object or does not map.
    static std::optional<ResponseRegionsInfo> ResponseInfoFromServer(std::string_view text);

    // Keeps `info`, with its terms sorted by ascending `no`.
    void ApplyTo(ResponseRegionsInfo info);
    const ResponseRegionsInfo& GetRegionsInfo() const { return m_rspRegionsInfo; }
    // (status, message) of the kept reply; a reply without regions reads as closed (status 0).
    std::pair<int32_t, std::string> GetRegionsStatus() const;
    // The terms for the player's language (see `TermsForLanguage`).
    std::vector<TermInfo> GetTerms() const;
    // The terms a reader of `lang` ("en", "ko") is shown, in list order: a document (`code`) listed in
    // several languages counts once, in the reader's language, or else in the first language listed
    // (logged); entries without a language or a code always count.
    static std::vector<TermInfo> TermsForLanguage(const std::vector<TermInfo>& terms, std::string_view lang);
    std::vector<ChannelInfo> GetChannelInfos() const;
    // The server of the channel's region, the first region's when none matches; null without regions.
    const RegionServerInfo* GetRegionServerInfo(const ChannelInfo& channel) const;
    // Sets the three addresses; false (nothing changed, logged) when the region, the chat server or a
    // host or port is missing or not valid.
    bool SetServerInfo(const ChannelInfo& channel);
    static std::string GetRegionPath(int32_t regionIdx, std::string_view lang);

    // Asks the size of every terms file (HTTP HEAD, one at a time) and lists those not stored yet under
    // the downloaded-files folder; then `callback(total size)`.
    engine::Routine DoMakeDowndloadContents(std::function<void(int64_t)> callback);
    const std::vector<DownloadInfo>& GetDownloadContents() const { return m_downloadContents; }
    // Where downloaded files are kept; the data folder by default.
    static void SetDownloadFolder(std::filesystem::path folder);
    static std::filesystem::path DownloadFolder();
    // True when `info`'s file is missing, or stored with another length while `filesize` is above 0.
    static bool IsNotExistsFile(const DownloadInfo& info);

    // The start-up request: an empty form POSTed to `HttpUrlInfo::BaseUrl()`. On a reply that parses it is
    // kept (`ApplyTo`) and the callback hears Open, or Closed for a status of 0 or less or no channels;
    // a transfer failure, an empty body or a reply that does not parse give Failed. The message is the
    // reply's own.
    static engine::Routine DoRequestServerStatus(std::function<void(ServerStatusKind, std::string message)> callback);

    // Host names or addresses as the reply gives them: letters, digits, ".", "-" and "_", or an IPv6
    // address in brackets; ports 1 to 65535.
    static bool IsValidHost(std::string_view host);
    static bool IsValidPort(int32_t port) { return port >= 1 && port <= 65535; }

private:
    friend class Singleton<HttpServerInfo>;
    HttpServerInfo() = default;

    ResponseRegionsInfo m_rspRegionsInfo;
    std::vector<DownloadInfo> m_downloadContents;
};

// Derived endpoint addresses.
class HttpUrlContent {
public:
    static const std::string& BaseUrl() { return HttpServerInfo::UrlGame; }
};

class HttpUrlChat {
public:
    static std::string GlobalService() { return HttpServerInfo::UrlChat + "/GlobalChatService"; }
    static std::string GroupService() { return HttpServerInfo::UrlChat + "/GroupChatService"; }
    static std::string NoticeService() { return HttpServerInfo::UrlChat + "/NoticeChatService"; }
};

class HttpUrlLogin {
public:
    static std::string AuthUrl() { return HttpServerInfo::UrlLogin + "/v1"; }
    static std::string Register() { return AuthUrl() + "/register"; }
    static std::string GuestLogin() { return AuthUrl() + "/guestjoin"; }
    static std::string EmailJoin() { return AuthUrl() + "/join"; }
    static std::string EmailLogin() { return AuthUrl() + "/login"; }
    static std::string EmailRegister() { return AuthUrl() + "/emailregister"; }
    static std::string SnsRegister() { return AuthUrl() + "/snsregister"; }
    static std::string SnsLogin() { return AuthUrl() + "/snslogin"; }
    static std::string QuickLogin() { return AuthUrl() + "/quicklogin"; }
    static std::string RefreshToken() { return AuthUrl() + "/refresh"; }
    static std::string RegisterStatus() { return AuthUrl() + "/snslist"; }
    static std::string SnsUnregister() { return AuthUrl() + "/snsunregister"; }
};

} // namespace Norvik::Network
