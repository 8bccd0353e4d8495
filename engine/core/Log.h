#pragma once
// Per-area logging over spdlog. `Log("chat").Info("joined {}", n)`; tests capture lines with `LogCapture`.
#include <fmt/format.h>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel : int { Trace = 0, Debug = 1, Info = 2, Warn = 3, Error = 4, Off = 6 };

class Log {
public:
    explicit Log(std::string_view area) : m_area(area) {}

    template <class... A> void Debug(fmt::format_string<A...> f, A&&... a) const { Write(LogLevel::Debug, fmt::format(f, std::forward<A>(a)...)); }
    template <class... A> void Info(fmt::format_string<A...> f, A&&... a) const { Write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...)); }
    template <class... A> void Warn(fmt::format_string<A...> f, A&&... a) const { Write(LogLevel::Warn, fmt::format(f, std::forward<A>(a)...)); }
    template <class... A> void Error(fmt::format_string<A...> f, A&&... a) const { Write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...)); }

    void Write(LogLevel level, std::string_view message) const;
    const std::string& Area() const { return m_area; }

    // Global threshold; lines below it are dropped before formatting reaches a sink.
    static void SetLevel(LogLevel level);
    static LogLevel GetLevel();
    static bool ParseLevel(std::string_view text, LogLevel& out);
    // Also writes every line that passes the threshold to `path`, rotated at `maxBytes` with
    // `maxFiles` older files kept. Called once at start-up, before other threads log; false (nothing
    // changed) when the file cannot be opened.
    static bool AddRotatingFile(const std::string& path, std::size_t maxBytes, std::size_t maxFiles);
    // Flushes every sink and stops the once-a-second flusher thread, so a process ends with no thread
    // of the log still running. Lines written later still go out (flushed on warnings). Called last
    // in `main`.
    static void Shutdown();

private:
    std::string m_area;
};

struct LogLine {
    LogLevel level;
    std::string area;
    std::string message;
};

// Records every line written while it lives (from any thread); used by tests to check what was logged.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> Lines() const;
    bool Contains(std::string_view fragment) const;
    bool Contains(LogLevel level, std::string_view fragment) const;
    void Clear();

private:
    struct State;
    State* m_state;
};

} // namespace engine
