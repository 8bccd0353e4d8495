/*
 * Asks a server for a file's size without fetching the body, and derives a local file name from a
 * URL. DoFileSize sends the request, waits for the transfer to finish, and reports through the
 * callback. FileNameOfUrl works on the text alone.
 */
#include "start/HelperNetwork.h"

#include "engine/core/Log.h"
#include "engine/net/HttpService.h"
#include "engine/net/Url.h"

#include <charconv>

namespace Norvik {

engine::Routine HelperNetwork::DoFileSize(std::string url, std::function<void(bool, int64_t)> callback) {
    auto request = engine::net::HttpRequest::Head(std::move(url));
    request.timeout = std::chrono::seconds(kSizeTimeoutSeconds);
    auto handle = engine::net::Http().Send(std::move(request));
    engine::net::HttpTransfer* transfer = handle.get();   // plain pointer: see HttpGet::DoTransfer
    {
        auto condition = engine::Until([transfer] { return transfer->IsDone(); });
        co_await condition;
    }
    const auto& response = handle->Response();
    if (!response.IsSuccess()) {
        engine::Log("start").Warn("size check of {} failed: {}", engine::net::UrlForLog(handle->Request().url),
                                  engine::net::DescribeFailure(response));
        if (callback) callback(false, 0);
    } else {
        const std::string length = response.headers.Get("Content-Length");
        int64_t value = 0;
        // The whole header must be a number: "12a", an empty value or an overflow gives size 0,
        // still with `true` because the request itself succeeded.
        auto [end, ec] = std::from_chars(length.data(), length.data() + length.size(), value);
        const bool number = ec == std::errc() && end == length.data() + length.size() && value >= 0;
        if (callback) callback(true, number ? value : 0);
    }
    co_await engine::NextFrame();
}

std::string HelperNetwork::FileNameOfUrl(std::string_view url) {
    // Cut first, because a query may contain a slash: "a/b.png?x=/c" must give "b.png", not "c".
    url = url.substr(0, url.find_first_of("?#"));
    const size_t slash = url.rfind('/');
    std::string_view name = slash == std::string_view::npos ? url : url.substr(slash + 1);
    // Decoded after the split, so an escaped slash does not move the cut: "d/x%2Fy" gives "x/y".
    // The result can therefore hold a separator, and callers must check it before using it as a
    // file name.
    return engine::net::PercentDecode(name);
}

} // namespace Norvik
