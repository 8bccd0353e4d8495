#pragma once
// The largest reply of each kind the client takes, in bytes and in values: settings of the run, set at start-up. A
// reply over its limit is refused as it arrives and on what it decodes to, so no server can make one
// reply take the client's memory. Each default is far above any real reply of its kind.
#include <cstddef>
#include <cstdint>

namespace Norvik::Network {

struct ReplyLimits {
    static constexpr int64_t kMiB = 1024 * 1024;
    static inline int64_t GameReplyBytes = 16 * kMiB;     // game calls and multi-queries
    static inline int64_t LoginReplyBytes = 1 * kMiB;     // the login server's calls
    static inline int64_t ServerInfoBytes = 16 * kMiB;    // the server list
    static inline int64_t TermsFileBytes = 16 * kMiB;     // each terms file (and each notice picture)
    static inline int64_t ContentFileBytes = 256 * kMiB;  // each content file of the pack
    // The most JSON values (records, fields, list rows, battle targets) a reply may hold: bytes alone do
    // not bound the decoded tree, as a reply of many empty values costs far more memory than its text.
    static inline std::size_t GameReplyValues = 500'000;
    static inline std::size_t LoginReplyValues = 10'000;
    static inline std::size_t ServerInfoValues = 100'000;

    static void Reset() {
        GameReplyBytes = 16 * kMiB;
        LoginReplyBytes = 1 * kMiB;
        ServerInfoBytes = 16 * kMiB;
        TermsFileBytes = 16 * kMiB;
        ContentFileBytes = 256 * kMiB;
        GameReplyValues = 500'000;
        LoginReplyValues = 10'000;
        ServerInfoValues = 100'000;
    }
};

} // namespace Norvik::Network
