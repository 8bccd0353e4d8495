#pragma once
// The notice board and advertisement lists of the signed-in channel. Each reply replaces its store; the
// intro also hands their pictures to the file downloader, the notice board fetches them itself.
#include "network/HttpAction.h"
#include "network/HttpServerInfo.h"

#include <vector>

namespace Norvik::Network {

// The entries whose picture address and local folder give plain names that stay inside the
// downloaded-files folder; the others are logged and left out, so a hostile address writes nothing.
std::vector<DownloadInfo> SafeDownloadList(const std::vector<DownloadInfo>& list);

// A picture list of the player's channel, asked for by `method`; with `useDownload` its apply step hands
// the list's pictures to the file downloader.
class HttpAction_ChannelPictureList : public HttpAction {
protected:
    HttpAction_ChannelPictureList(engine::Ref<engine::Behaviour> owner, bool useDownload, const char* method);

    bool m_useDownload = false;
};

// Replaces the notices, prunes, refreshes and saves the notice badges, then queues the pictures.
NORVIK_HTTP_ACTION_WITH(HttpAction_Notice_InfoList, HttpAction_ChannelPictureList, Notice_List, (bool useDownload))

// Shares the notice list's kind number.
NORVIK_HTTP_ACTION_WITH(HttpAction_Banner_InfoList, HttpAction_ChannelPictureList, Notice_List, (bool useDownload))

} // namespace Norvik::Network
