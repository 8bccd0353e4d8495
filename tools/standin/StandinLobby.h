#pragma once
// The stand-in server's lobby replies: notice and promotion pictures named by a path on this server
// ("/content/...") are answered with the server's own address in front, as the real server names them.
#include "engine/json/Json.h"

#include <string>
#include <string_view>

namespace standin {

// Whether `method` is a lobby list whose picture addresses are completed.
bool IsLobbyPictureList(std::string_view method);
// `reply` with every "content_url" and "thumbnail_url" that starts with "/" prefixed by `baseUrl`.
engine::json::Value WithAbsolutePictureUrls(engine::json::Value reply, const std::string& baseUrl);

} // namespace standin
