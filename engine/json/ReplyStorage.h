#pragma once
// The storage of a parsed reply's tree: one arena per reply, dropped whole with the tree, whose blocks are
// kept for the next reply instead of going back to the system. A large reply's tree fills a megabyte or
// more; taken fresh from the system each time, every page of it is faulted in again on its first touch,
// which costs about as much as building the tree. Reused blocks are already mapped.
#include <boost/json/storage_ptr.hpp>

#include <cstddef>

namespace engine::json {

// A new arena for one tree. Thread-safe; the kept blocks are shared by every arena of the process.
boost::json::storage_ptr MakeReplyStorage();

// What the process keeps between replies, at most `kReplyBlocksKept` bytes; for tests.
inline constexpr std::size_t kReplyBlocksKept = 16u << 20;
std::size_t KeptReplyBlockBytes();

} // namespace engine::json
