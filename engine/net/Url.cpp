#include "engine/net/Url.h"

namespace engine::net {

std::string UrlScheme(std::string_view url) {
    auto colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return {};
    std::string scheme;
    for (size_t i = 0; i < colon; ++i) {
        char c = url[i];
        bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        bool other = (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
        if (!letter && !(i > 0 && other)) return {};
        scheme.push_back(static_cast<char>((c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c));
    }
    return scheme;
}

std::string UrlForLog(std::string_view url) {
    std::string_view head = url.substr(0, url.find_first_of("?#"));
    auto scheme = head.find("://");
    if (scheme == std::string_view::npos) return std::string(head);
    auto start = scheme + 3;
    auto slash = head.find('/', start);
    auto at = head.rfind('@', slash == std::string_view::npos ? head.size() : slash);
    if (at != std::string_view::npos && at >= start) {
        return std::string(head.substr(0, start)) + std::string(head.substr(at + 1));
    }
    return std::string(head);
}

} // namespace engine::net
