#pragma once
// Small HTTP helpers of the download layer: a remote file's size by a HEAD request, and the local name
// of a remote file. Stateless; the routine runs on the main thread and polls once a frame.
#include "engine/routine/Routine.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Norvik {

class HelperNetwork {
public:
    static constexpr int kSizeTimeoutSeconds = 10;

    // HEAD `url`; `callback(false, 0)` on a transport or HTTP error, else `callback(true, length)` with
    // the "Content-Length" as a 64-bit number, so files past 2 GiB keep their size (0 when missing or not
    // a number). Ends one frame later.
    static engine::Routine DoFileSize(std::string url, std::function<void(bool ok, int64_t size)> callback);
    // The last path segment of `url` (no query or fragment) with its %XX escapes undone, so a name such
    // as "%2e%2e" is seen for what it is before it is joined to a folder.
    static std::string FileNameOfUrl(std::string_view url);
};

} // namespace Norvik
