/*
 * Completes server-relative picture addresses in lobby replies, walking each array member of the
 * reply object and editing its own by-value copy.
 */
#include "StandinLobby.h"

namespace standin {

namespace json = boost::json;

bool IsLobbyPictureList(std::string_view method) { return method == "NoticeInfoList" || method == "BannerInfoList"; }

engine::json::Value WithAbsolutePictureUrls(engine::json::Value reply, const std::string& baseUrl) {
    if (!reply.is_object()) return reply;
    for (auto& [listName, list] : reply.as_object()) {
        if (!list.is_array()) continue;
        for (auto& entry : list.as_array()) {
            if (!entry.is_object()) continue;
            for (const char* key : {"content_url", "thumbnail_url"}) {
                auto* url = entry.as_object().if_contains(key);
                // With base B, "/content/a.png" becomes B followed by "/content/a.png"; an address
                // not starting with "/" stays as it is.
                if (url && url->is_string() && url->as_string().starts_with("/")) *url = baseUrl + std::string(url->as_string());
            }
        }
    }
    return reply;
}

} // namespace standin
