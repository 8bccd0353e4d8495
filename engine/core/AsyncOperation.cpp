/*
 * Runs each completion callback once, on the first `Complete` or at once when registered later.
 */
#include "engine/core/AsyncOperation.h"

namespace engine {

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> fn) {
    if (!fn) return;
    if (m_done) {
        fn(*this);
        return;
    }
    m_completed.push_back(std::move(fn));
}

void AsyncOperation::Complete() {
    if (m_done) return;
    m_progress = 1;
    // Set before the callbacks, so one registered from inside them runs immediately.
    m_done = true;
    auto callbacks = std::move(m_completed);
    m_completed.clear();
    for (auto& fn : callbacks) fn(*this);
}

} // namespace engine
