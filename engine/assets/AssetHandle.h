#pragma once
// Handles to the asset system's operations: a load, an instantiation, a download-size query or a label
// download. A handle is a cheap copy of a shared operation; `AssetSystem::Release` gives its reference
// back. Operations complete in a later frame on the main thread and never throw: a failure is a status.
#include "engine/assets/AssetTypes.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class GameObject;

enum class AsyncOperationStatus : int { None = 0, Succeeded = 1, Failed = 2 };

struct DownloadStatus {
    std::int64_t totalBytes = 0;
    std::int64_t downloadedBytes = 0;
    bool isDone = false;
    // 0..1; 1 when there is nothing to download and the operation is done.
    float Percent() const {
        if (totalBytes <= 0) return isDone ? 1.0f : 0.0f;
        return static_cast<float>(static_cast<double>(downloadedBytes) / static_cast<double>(totalBytes));
    }
};

// The shared state behind handles. Only the asset system completes it.
class AssetOperation : public AsyncOperation {
public:
    explicit AssetOperation(std::string key) : m_key(std::move(key)) {}

    // The address or label the operation is for.
    const std::string& Key() const { return m_key; }
    AsyncOperationStatus Status() const { return m_status; }
    // Why it failed, for logs; empty otherwise.
    const std::string& Error() const { return m_error; }
    const DownloadStatus& GetDownloadStatus() const { return m_download; }
    bool IsReleased() const { return m_released; }

    // ---- For the asset system ----
    void Succeed(std::shared_ptr<const void> result);
    void Fail(std::string error);
    void SetDownload(std::int64_t downloaded, std::int64_t total);
    const std::shared_ptr<const void>& RawResult() const { return m_result; }
    // Forgets the result, so the asset lives only as long as the system keeps it.
    void MarkReleased() {
        m_released = true;
        m_result.reset();
    }

private:
    std::string m_key;
    AsyncOperationStatus m_status = AsyncOperationStatus::None;
    std::string m_error;
    DownloadStatus m_download;
    std::shared_ptr<const void> m_result;
    bool m_released = false;
};

using AssetOperationPtr = std::shared_ptr<AssetOperation>;

// Common reading side of every handle.
class AssetHandleBase {
public:
    AssetHandleBase() = default;
    explicit AssetHandleBase(AssetOperationPtr op) : m_op(std::move(op)) {}

    bool IsValid() const { return m_op != nullptr; }
    bool IsDone() const { return m_op && m_op->isDone(); }
    AsyncOperationStatus Status() const { return m_op ? m_op->Status() : AsyncOperationStatus::None; }
    bool Succeeded() const { return Status() == AsyncOperationStatus::Succeeded; }
    bool Failed() const { return Status() == AsyncOperationStatus::Failed; }
    float PercentComplete() const { return m_op ? m_op->progress() : 0.0f; }
    DownloadStatus GetDownloadStatus() const { return m_op ? m_op->GetDownloadStatus() : DownloadStatus{}; }
    std::string Error() const { return m_op ? m_op->Error() : std::string("invalid handle"); }
    const AssetOperationPtr& Operation() const { return m_op; }
    void Reset() { m_op.reset(); }
    bool operator==(const AssetHandleBase& o) const { return m_op == o.m_op; }

    // A routine waits with `co_await handle;` (an invalid handle goes on at once).
    friend Until operator co_await(const AssetHandleBase& h) {
        return ::engine::operator co_await(std::static_pointer_cast<AsyncOperation>(h.m_op));
    }

protected:
    AssetOperationPtr m_op;
};

template <class T>
class AssetHandle : public AssetHandleBase {
public:
    using AssetHandleBase::AssetHandleBase;

    // The asset once the load succeeded; null before, on failure and after release.
    const T* Result() const {
        if (!m_op || m_op->Status() != AsyncOperationStatus::Succeeded) return nullptr;
        return static_cast<const T*>(m_op->RawResult().get());
    }
    // A copy of the result, or `fallback`.
    T ValueOr(T fallback) const {
        const T* r = Result();
        return r ? *r : std::move(fallback);
    }
    // Runs `fn` once the operation is done (at once when it already is).
    void OnCompleted(std::function<void(const AssetHandle&)> fn) const {
        if (!m_op || !fn) return;
        // A weak capture: the operation keeps its callbacks, so a strong one would keep itself alive.
        std::weak_ptr<AssetOperation> weak = m_op;
        m_op->OnCompleted([weak, fn = std::move(fn)](AsyncOperation&) { fn(AssetHandle(weak.lock())); });
    }
};

// A label download's outcome.
struct DownloadResult {
    std::int64_t bytes = 0;   // bytes fetched by this download
    int files = 0;            // files fetched
};

using DownloadHandle = AssetHandle<DownloadResult>;
using DownloadSizeHandle = AssetHandle<std::int64_t>;

// An instantiation by address; `Result` is the new object while it lives.
class InstantiateHandle : public AssetHandleBase {
public:
    using AssetHandleBase::AssetHandleBase;
    GameObject* Result() const;
    void OnCompleted(std::function<void(const InstantiateHandle&)> fn) const {
        if (!m_op || !fn) return;
        std::weak_ptr<AssetOperation> weak = m_op;
        m_op->OnCompleted([weak, fn = std::move(fn)](AsyncOperation&) { fn(InstantiateHandle(weak.lock())); });
    }
};

} // namespace engine
