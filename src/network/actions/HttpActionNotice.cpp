#include "network/actions/HttpActionNotice.h"

#include "network/NetworkLog.h"
#include "network/ReplyJson.h"
#include "player/PlayerAccount.h"
#include "player/PlayerAlertStores.h"
#include "player/PlayerInfoJson.h"
#include "player/PlayerNotice.h"
#include "start/FileDownManager.h"
#include "start/HelperNetwork.h"

#include "engine/core/Log.h"
#include "engine/fs/Paths.h"
#include "engine/net/Url.h"

#include <string>
#include <utility>

namespace Norvik::Network {

namespace {

// Hands the pictures to the downloader as one job, without receiver or completion.
void QueueDownloads(const std::vector<DownloadInfo>& list) {
    auto safe = SafeDownloadList(list);
    if (safe.empty()) return;
    if (auto* downloader = FileDownManager::Instance()) downloader->AddFilesInActions(nullptr, std::move(safe), {});
}

// The records of the array member `key`; none when it is missing or no array.
template <class T>
std::optional<std::vector<std::shared_ptr<T>>> ListMember(const ReplyObject& payload, std::string_view key) {
    const auto* member = ReplyJson::Member(payload, key);
    if (!member || !member->is_array()) return std::nullopt;
    return Player::MakeInfoListFromJson<T>(*member, key);
}

// Replaces what `store` holds with the records of the array member `key`; false, with the store as it
// was, when the reply has no such list.
template <class Store> bool ReplaceList(const ReplyObject& payload, std::string_view key, Store& store) {
    auto list = ListMember<typename Store::Info>(payload, key);
    if (!list) return false;
    store.Clear();
    store.UpdateList(*list);
    return true;
}

// Both picture lists are asked for the player's channel.
void SetChannelQuery(HttpRequestDataParams& params, const char* method) {
    params.SetMethodType("query").SetMethod(method);
    params.AddParam("ChannelNum", Player::PlayerAccount::Instance().ChannelNum());
}

} // namespace

std::vector<DownloadInfo> SafeDownloadList(const std::vector<DownloadInfo>& list) {
    std::vector<DownloadInfo> safe;
    for (const auto& info : list) {
        // The downloader names the file after the address's decoded last segment, so that is checked too.
        const bool folderOk = info.path.empty() || engine::fs::IsSafeName(info.path);
        if (folderOk && engine::fs::IsSafeName(info.filename) && engine::fs::IsSafeName(HelperNetwork::FileNameOfUrl(info.url))) {
            safe.push_back(info);
        } else {
            Log().Warn("picture {} refused: its local name is not a plain name", engine::net::UrlForLog(info.url));
        }
    }
    return safe;
}

HttpAction_ChannelPictureList::HttpAction_ChannelPictureList(engine::Ref<engine::Behaviour> owner, bool useDownload, const char* method)
    : HttpAction(std::move(owner)), m_useDownload(useDownload) {
    SetChannelQuery(DataParams, method);
}

HttpAction_Notice_InfoList::HttpAction_Notice_InfoList(engine::Ref<engine::Behaviour> owner, bool useDownload)
    : HttpAction_ChannelPictureList(std::move(owner), useDownload, "NoticeInfoList") {}

void HttpAction_Notice_InfoList::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    const auto payload = GetResponseOrNullAfterVerifyCompleted(false);
    if (!ReplaceList(payload, "notice", Player::PlayerNotice::Instance())) return;
    auto& badges = Player::PlayerAlertNotice::Instance();
    badges.RemoveIfNotExistIds();
    badges.Refresh();
    badges.Save();
    if (m_useDownload) QueueDownloads(Player::PlayerNotice::Instance().GetDownloadList());
}

HttpAction_Banner_InfoList::HttpAction_Banner_InfoList(engine::Ref<engine::Behaviour> owner, bool useDownload)
    : HttpAction_ChannelPictureList(std::move(owner), useDownload, "BannerInfoList") {}

void HttpAction_Banner_InfoList::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    const auto payload = GetResponseOrNullAfterVerifyCompleted(false);
    if (!ReplaceList(payload, "banner", Player::PlayerAdvertisement::Instance())) return;
    if (m_useDownload) QueueDownloads(Player::PlayerAdvertisement::Instance().GetDownloadList());
}

} // namespace Norvik::Network
