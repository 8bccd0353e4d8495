/*
 * Keeps one process-wide list of reset callbacks behind a mutex; callbacks are appended, never
 * removed, and run in the order they were added.
 */
#include "core/SingletonRegistry.h"

#include <mutex>
#include <vector>

namespace Norvik {

namespace {
std::mutex& Mutex() {
    static std::mutex m;
    return m;
}
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}
} // namespace

void SingletonRegistry::AddReset(std::function<void()> reset) {
    std::lock_guard lock(Mutex());
    Resets().push_back(std::move(reset));
}

std::size_t SingletonRegistry::Count() {
    std::lock_guard lock(Mutex());
    return Resets().size();
}

void SingletonRegistry::ResetAllForTests() {
    std::vector<std::function<void()>> resets;
    {
        std::lock_guard lock(Mutex());
        // Copied so that the callbacks run unlocked; one that called AddReset would otherwise
        // deadlock on the mutex.
        resets = Resets();
    }
    for (auto& r : resets) r();
}

} // namespace Norvik
