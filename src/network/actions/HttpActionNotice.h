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

class HttpAction_Notice_InfoList : public HttpAction {
public:
    HttpAction_Notice_InfoList(engine::Ref<engine::Behaviour> owner, bool useDownload);
    HttpRequestKind Kind() const override { return HttpRequestKind::Notice_List; }

protected:
    // Replaces the notices, prunes, refreshes and saves the notice badges, then queues the pictures.
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;

private:
    bool m_useDownload = false;
};

// Shares the notice list's kind number.
class HttpAction_Banner_InfoList : public HttpAction {
public:
    HttpAction_Banner_InfoList(engine::Ref<engine::Behaviour> owner, bool useDownload);
    HttpRequestKind Kind() const override { return HttpRequestKind::Notice_List; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;

private:
    bool m_useDownload = false;
};

} // namespace Norvik::Network
