// The server information the client boots from: parsing, then everything read from the kept reply.
#include "FuzzSupport.h"

#include "network/HttpServerInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Norvik::Network;
    auto info = HttpServerInfo::ResponseInfoFromServer(fuzzsupport::Text(data, size));
    if (!info) return 0;
    auto& server = HttpServerInfo::Instance();
    server.ApplyTo(std::move(*info));
    (void)server.GetRegionsStatus();
    (void)server.GetTerms();
    for (const auto& channel : server.GetChannelInfos()) (void)server.SetServerInfo(channel);
    ChannelInfo odd{7, "A1", -1, 99, 1};
    (void)server.SetServerInfo(odd);
    return 0;
}
