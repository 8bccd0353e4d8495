#pragma once
// Progress of something that finishes in a later frame (a scene load or unload, an asset load).
// `completed` fires once when it is done; a routine can `co_await` it.
#include "engine/rx/Event.h"

#include <functional>
#include <memory>

namespace engine {

class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;

    float progress() const { return m_progress; }
    bool isDone() const { return m_done; }
    bool IsDone() const { return m_done; }
    // A held scene load stops at progress 0.9 until this is set again.
    bool allowSceneActivation = true;

    // Runs `fn` when the operation completes (at once when it already has).
    void OnCompleted(std::function<void(AsyncOperation&)> fn);

    // For the producer of the operation.
    void SetProgress(float p) { m_progress = p; }
    void Complete();

private:
    float m_progress = 0;
    bool m_done = false;
    std::vector<std::function<void(AsyncOperation&)>> m_completed;
};

using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

} // namespace engine
