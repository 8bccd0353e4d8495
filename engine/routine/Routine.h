#pragma once
// Step routines: C++20 coroutines the world resumes once a frame. Inside one:
//   co_await NextFrame(); co_await EndOfFrame(); co_await Seconds(0.5f); co_await RealSeconds(1);
//   auto done = Until([state] { return state->ready; }); co_await done;   // also While
//   engine::Routine load = DoLoad(name, onPercent); co_await std::move(load);   // nested: stopped with its parent
//   GCC 12 may destroy a temporary made inside a co_await expression twice (a lambda, a std::function or
//   std::string an argument converts to, a copied shared pointer), which frees what it holds too early; so
//   a wait or routine built from arguments is named in its own statement first (scripts/check-co-await).
//   A routine starts when awaited: what its reference parameters refer to must outlive the await.
//   co_await operation;        // an AsyncOperation (or a shared pointer to one)
// After each co_await, re-read every `Ref` you hold.
#include <coroutine>
#include <functional>
#include <memory>

namespace engine {

class AsyncOperation;
struct RoutineState;

class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : m_handle(h) {}
    Routine(Routine&& o) noexcept : m_handle(o.m_handle) { o.m_handle = {}; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (m_handle) m_handle.destroy();
            m_handle = o.m_handle;
            o.m_handle = {};
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (m_handle) m_handle.destroy();
    }

    bool IsValid() const { return static_cast<bool>(m_handle); }
    Handle Release() {
        auto h = m_handle;
        m_handle = {};
        return h;
    }

    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child; }
        bool await_suspend(Handle parent);
        void await_resume() const noexcept {}
    };
    NestedAwaiter operator co_await() && { return NestedAwaiter{Release()}; }

private:
    Handle m_handle;
};

// A handle to a started routine; it can be stopped through its owner and asked whether it still runs.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> s) : m_state(std::move(s)) {}
    bool IsRunning() const;
    void Stop();
    explicit operator bool() const { return IsRunning(); }

private:
    std::weak_ptr<RoutineState> m_state;
};

enum class WaitKind : int { None, NextFrame, EndOfFrame, Seconds, RealSeconds, Until, While, Child };

namespace routinedetail {
void SetWait(Routine::Handle h, WaitKind kind, double seconds, std::function<bool()> pred);
}

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { routinedetail::SetWait(h, WaitKind::NextFrame, 0, {}); }
    void await_resume() const noexcept {}
};

struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { routinedetail::SetWait(h, WaitKind::EndOfFrame, 0, {}); }
    void await_resume() const noexcept {}
};

// Waits for scaled game time (stands still while the time scale is 0); always at least one frame.
struct Seconds {
    double seconds;
    explicit Seconds(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { routinedetail::SetWait(h, WaitKind::Seconds, seconds, {}); }
    void await_resume() const noexcept {}
};

// Waits for unscaled time; always at least one frame.
struct RealSeconds {
    double seconds;
    explicit RealSeconds(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { routinedetail::SetWait(h, WaitKind::RealSeconds, seconds, {}); }
    void await_resume() const noexcept {}
};

// Goes on at once when the condition already holds; otherwise checks once a frame. The condition is
// released as soon as it is no longer needed: GCC 12 may destroy a co_await operand's temporary twice, and
// an emptied function makes that harmless for captured shared pointers.
struct Until {
    std::function<bool()> pred;
    explicit Until(std::function<bool()> p) : pred(std::move(p)) {}
    bool await_ready() {
        if (!pred()) return false;
        pred = nullptr;
        return true;
    }
    void await_suspend(Routine::Handle h) { routinedetail::SetWait(h, WaitKind::Until, 0, std::move(pred)); }
    void await_resume() const noexcept {}
};

struct While {
    std::function<bool()> pred;
    explicit While(std::function<bool()> p) : pred(std::move(p)) {}
    bool await_ready() {
        if (pred()) return false;
        pred = nullptr;
        return true;
    }
    void await_suspend(Routine::Handle h) { routinedetail::SetWait(h, WaitKind::While, 0, std::move(pred)); }
    void await_resume() const noexcept {}
};

Until operator co_await(AsyncOperation& op);
Until operator co_await(const std::shared_ptr<AsyncOperation>& op);

} // namespace engine
