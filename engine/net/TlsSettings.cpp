/*
 * Keeps one path for the process behind a mutex; the getter returns a copy made under the lock.
 */
#include "engine/net/TlsSettings.h"

#include <mutex>

namespace engine::net {

namespace {

std::mutex s_mutex;
std::string s_caFile;

} // namespace

void SetDefaultCaFile(std::string path) {
    std::lock_guard lock(s_mutex);
    s_caFile = std::move(path);
}

std::string DefaultCaFile() {
    std::lock_guard lock(s_mutex);
    return s_caFile;
}

} // namespace engine::net
