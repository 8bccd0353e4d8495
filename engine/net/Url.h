#pragma once
// Small address helpers shared by the network and platform layers.
#include <string>
#include <string_view>

namespace engine::net {

// The scheme in lower case ("https"), or empty when the text has none.
std::string UrlScheme(std::string_view url);
// Scheme, host and path without user info, query or fragment: the part of an address that may be logged.
std::string UrlForLog(std::string_view url);

} // namespace engine::net
