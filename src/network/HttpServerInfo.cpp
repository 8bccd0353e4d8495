/*
 * Asks the information server for its regions, keeps the answer in the shared HttpServerInfo
 * instance and derives from it the terms, the channels and the server addresses.
 * DoRequestServerStatus posts to HttpUrlInfo::BaseUrl, parses the reply within size limits and
 * stores it through ApplyTo before reporting whether the service is open. The getters read that
 * stored record, so they have regions and terms to give only after a reply has been applied.
 * SetServerInfo then turns a chosen channel into the login, game and chat addresses, and
 * DoMakeDowndloadContents lists the terms files still to be fetched.
 */
#include "network/HttpServerInfo.h"

#include "core/LanguageUtil.h"
#include "network/HttpResponse.h"
#include "network/NetworkLog.h"
#include "player/PlayerSetting.h"
#include "network/ReplyLimits.h"
#include "start/FileDownManager.h"
#include "start/HelperNetwork.h"
#include "engine/net/HttpService.h"
#include "engine/net/Url.h"

#include "engine/core/Log.h"
#include "engine/fs/Paths.h"
#include "engine/json/JsonMapping.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <system_error>

namespace Norvik::Network {

namespace {

struct InfoEndpoint {
    std::string scheme = "http";
    std::string host = "localhost";
    int32_t port = 20000;
};

// Built on first use, so a setter can run early in start-up without depending on the order in
// which statics are initialised.
InfoEndpoint& Endpoint() {
    static InfoEndpoint endpoint;
    return endpoint;
}

std::filesystem::path& DownloadFolderSetting() {
    static std::filesystem::path folder;
    return folder;
}

} // namespace

// ---- TermInfo ----

std::string TermInfo::GetFileName() const { return HelperNetwork::FileNameOfUrl(url); }

// ---- HttpUrlInfo ----

std::string HttpUrlInfo::BaseUrl() {
    const auto& e = Endpoint();
    if (e.host.empty()) return {};
    return fmt::format("{}://{}:{}/info", e.scheme, e.host, e.port);
}
void HttpUrlInfo::SetHost(std::string host) { Endpoint().host = std::move(host); }
void HttpUrlInfo::SetPort(int32_t port) { Endpoint().port = port; }
void HttpUrlInfo::SetScheme(std::string scheme) { Endpoint().scheme = std::move(scheme); }
const std::string& HttpUrlInfo::Host() { return Endpoint().host; }

// ---- HttpServerInfo ----

std::optional<ResponseRegionsInfo> HttpServerInfo::ResponseInfoFromServer(std::string_view text) {
    // Counted on the raw text before parsing, so an oversized reply never becomes a tree in
    // memory.
    if (engine::json::HasMoreValuesThan(text, ReplyLimits::ServerInfoValues)) {
        Log().Warn("server information refused: more than {} values", ReplyLimits::ServerInfoValues);
        return std::nullopt;
    }
    auto parsed = engine::json::Parse(text);
    if (!parsed || !parsed->is_object()) {
        Log().Warn("server information is not a JSON object");
        return std::nullopt;
    }
    ResponseRegionsInfo info;
    // A mistyped member keeps its default; the rest of the information still boots the client.
    auto result = engine::json::MapTo(*parsed, info);
    if (!result.Ok()) Log().Warn("server information: {} member(s) kept their defaults: {}", result.ErrorCount(), result.Summary());
    return info;
}

void HttpServerInfo::ApplyTo(ResponseRegionsInfo info) {
    m_rspRegionsInfo = std::move(info);
    // Terms with the same number keep the order in which the server sent them. TermsForLanguage
    // depends on this order, both for its output and for which copy it falls back to.
    std::stable_sort(m_rspRegionsInfo.terms.begin(), m_rspRegionsInfo.terms.end(),
                     [](const TermInfo& a, const TermInfo& b) { return a.no < b.no; });
}

std::vector<TermInfo> HttpServerInfo::GetTerms() const {
    const auto lang = static_cast<engine::SystemLanguage>(Player::PlayerSetting::Lang());
    return TermsForLanguage(m_rspRegionsInfo.terms, LanguageUtil::ToLocalized(lang));
}

// Keeps one copy of each document: the one in `lang`, or else the first in the list. With A/en,
// A/ko, B/en and "ko" the result is A/ko and B/en.
std::vector<TermInfo> HttpServerInfo::TermsForLanguage(const std::vector<TermInfo>& terms, std::string_view lang) {
    std::vector<TermInfo> out;
    for (const auto& term : terms) {
        // A term without a language or a code cannot be matched with other copies, so it is shown
        // in every language.
        if (IsBlankText(term.lang) || IsBlankText(term.code)) {
            out.push_back(term);
            continue;
        }
        const auto sameDocument = [&](const TermInfo& other) { return other.code == term.code && !IsBlankText(other.lang); };
        const auto first = std::find_if(terms.begin(), terms.end(), sameDocument);
        const auto own = std::find_if(terms.begin(), terms.end(), [&](const TermInfo& other) { return sameDocument(other) && other.lang == lang; });
        // `first` can be dereferenced without a check, because the term itself satisfies
        // sameDocument and so at least one match exists.
        const TermInfo& chosen = own != terms.end() ? *own : *first;
        // Compares addresses, not contents, so two entries with the same code and language still
        // give one result. This needs `term` to be a reference into `terms`.
        if (&chosen != &term) continue;
        if (own == terms.end())
            Log().Info("terms document '{}' has no copy in '{}'; the '{}' copy is shown", term.code, lang, term.lang);
        out.push_back(term);
    }
    return out;
}

std::pair<int32_t, std::string> HttpServerInfo::GetRegionsStatus() const {
    // Without regions the status is forced to 0, which DoRequestServerStatus reports as Closed;
    // the server's message is still passed on.
    const int32_t status = m_rspRegionsInfo.region.empty() ? 0 : m_rspRegionsInfo.status;
    return {status, m_rspRegionsInfo.message};
}

std::vector<ChannelInfo> HttpServerInfo::GetChannelInfos() const {
    std::vector<ChannelInfo> list;
    for (const auto& region : m_rspRegionsInfo.region) {
        const auto& server = region.server;
        for (size_t i = 0; i < server.channel_list.size(); ++i) {
            ChannelInfo channel;
            channel.regionUID = region.number;
            channel.channelName = server.channel_list[i];
            // Names and chat servers are paired by position, and the index starts again at 0 in
            // each region, so a channel is identified only together with its regionUID. With three
            // names and two chat servers, the third channel is listed as closed.
            channel.channelIdx = static_cast<int32_t>(i);
            channel.chatIdx = static_cast<int32_t>(i);
            // A channel without its chat server cannot be played on.
            channel.status = i < server.chat.size() ? server.chat[i].status : ChannelInfo::kStatusClosed;
            list.push_back(std::move(channel));
        }
    }
    return list;
}

const RegionServerInfo* HttpServerInfo::GetRegionServerInfo(const ChannelInfo& channel) const {
    const auto& regions = m_rspRegionsInfo.region;
    if (regions.empty()) return nullptr;
    for (const auto& region : regions)
        if (region.number == channel.regionUID) return &region.server;
    // An unknown region number falls back to the first region. The pointer leads into the stored
    // information, so it must not be kept across ApplyTo.
    return &regions.front().server;
}

bool HttpServerInfo::IsValidHost(std::string_view host) {
    // The empty case has to be refused first, since front() below needs at least one character.
    if (host.empty() || host.size() > 253) return false;
    if (host.front() == '[') {
        // The bracketed form is for IPv6 addresses such as [::1]; "[]" is too short to pass.
        if (host.size() < 3 || host.back() != ']') return false;
        return std::all_of(host.begin() + 1, host.end() - 1, [](char c) {
            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || c == ':' || c == '.';
        });
    }
    if (host.front() == '-' || host.front() == '.') return false;
    // Characters such as '/', ':' and '@' are refused, so a host cannot add a path, port or user
    // part to the addresses built from it.
    return std::all_of(host.begin(), host.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '.' || c == '-' || c == '_';
    });
}

bool HttpServerInfo::SetServerInfo(const ChannelInfo& channel) {
    const RegionServerInfo* server = GetRegionServerInfo(channel);
    if (!server) {
        Log().Warn("no region to take the servers from");
        return false;
    }
    // A channel that GetChannelInfos listed as closed for lack of a chat server ends here: index 2
    // is refused when there are two chat servers.
    if (channel.chatIdx < 0 || static_cast<size_t>(channel.chatIdx) >= server->chat.size()) {
        Log().Warn("channel {} has no chat server", channel.ChannelNumber());
        return false;
    }
    const ServerInfo& chat = server->chat[static_cast<size_t>(channel.chatIdx)];
    for (const ServerInfo* s : {&server->login, &server->game, &chat}) {
        if (!IsValidHost(s->url) || !IsValidPort(s->port)) {
            Log().Warn("server address refused: host \"{}\" port {}", s->url, s->port);
            return false;
        }
    }
    // The addresses are written only after all three servers have passed, so a refusal leaves the
    // previous set whole.
    UrlLogin = fmt::format("{}://{}:{}", HttpScheme, server->login.url, server->login.port);
    UrlGame = fmt::format("{}://{}:{}/graphql", HttpScheme, server->game.url, server->game.port);
    UrlChat = fmt::format("{}://{}:{}", WsScheme, chat.url, chat.port);
    return true;
}

std::string HttpServerInfo::GetRegionPath(int32_t regionIdx, std::string_view lang) {
    return (std::filesystem::path(std::to_string(regionIdx)) / std::string(lang)).string();
}

void HttpServerInfo::SetDownloadFolder(std::filesystem::path folder) { DownloadFolderSetting() = std::move(folder); }

std::filesystem::path HttpServerInfo::DownloadFolder() {
    const auto& folder = DownloadFolderSetting();
    return folder.empty() ? engine::fs::DataFolder() : folder;
}

bool HttpServerInfo::IsNotExistsFile(const DownloadInfo& info) { return FileDownManager::IsNotExistsFile(info); }

engine::Routine HttpServerInfo::DoMakeDowndloadContents(std::function<void(int64_t)> callback) {
    m_downloadContents.clear();
    int64_t total = 0;
    // A copy of its own, so the loop stays valid if ApplyTo replaces the stored terms while this
    // routine is suspended.
    const std::vector<TermInfo> terms = GetTerms();
    for (const auto& term : terms) {
        if (IsBlankText(term.url)) continue;
        DownloadInfo info;
        info.url = term.url;
        info.path = term.GetPath();
        info.filename = term.GetFileName();
        // Folder and file names come from the server: anything that is not one plain name is skipped.
        if (!engine::fs::IsSafeName(info.path) || !engine::fs::IsSafeName(info.filename)) {
            Log().Warn("terms file skipped: unsafe name in {}", term.url);
            continue;
        }
        // Shared with the callback, so the number it writes to exists for as long as the callback
        // does. A failed query counts as 0 bytes and does not drop the file.
        auto size = std::make_shared<int64_t>(0);
        std::function<void(bool, int64_t)> onSize = [size](bool ok, int64_t length) { *size = ok ? length : 0; };
        engine::Routine asking = HelperNetwork::DoFileSize(term.url, std::move(onSize));
        co_await std::move(asking);
        info.filesize = *size;
        if (IsNotExistsFile(info)) {
            // Adds *size and covers only the files that are queued. A total of 0 can therefore
            // still come with a non-empty list, when the sizes could not be learned.
            total += *size;
            m_downloadContents.push_back(std::move(info));
        }
    }
    if (callback) callback(total);
}

engine::Routine HttpServerInfo::DoRequestServerStatus(std::function<void(ServerStatusKind, std::string)> callback) {
    // Capturing by reference works across the wait because `callback` is a by-value parameter and
    // lives in the coroutine's frame.
    auto report = [&callback](ServerStatusKind kind, std::string message) {
        if (callback) callback(kind, std::move(message));
    };
    const std::string url = HttpUrlInfo::BaseUrl();
    if (url.empty()) {
        report(ServerStatusKind::Failed, {});
        co_return;
    }
    auto request = engine::net::HttpRequest::PostForm(url, {});
    request.timeout = std::chrono::seconds(10);
    // Limits the bytes received; ResponseInfoFromServer later limits the number of values in them.
    request.maxBodyBytes = ReplyLimits::ServerInfoBytes;
    auto handle = engine::net::Http().Send(std::move(request));
    engine::net::HttpTransfer* transfer = handle.get();   // plain pointer: see HttpGet::DoTransfer
    {
        auto condition = engine::Until([transfer] { return transfer->IsDone(); });
        co_await condition;
    }
    const auto& response = handle->Response();
    if (!response.IsSuccess() || IsBlankText(response.body)) {
        Log().Warn("server information request to {} failed: {}", engine::net::UrlForLog(url), engine::net::DescribeFailure(response));
        report(ServerStatusKind::Failed, {});
        co_return;
    }
    auto info = ResponseInfoFromServer(response.body);
    if (!info) {
        report(ServerStatusKind::Failed, {});
        co_return;
    }
    auto& self = Instance();
    // Reached only with a usable reply, so a failed request leaves the earlier information in
    // place. It must come before the two getters below, which read what it stores.
    self.ApplyTo(std::move(*info));
    auto [status, message] = self.GetRegionsStatus();
    // A positive status is not enough: regions whose channel lists are all empty also count as
    // closed.
    if (status <= 0 || self.GetChannelInfos().empty()) report(ServerStatusKind::Closed, message);
    else report(ServerStatusKind::Open, message);
}

} // namespace Norvik::Network
