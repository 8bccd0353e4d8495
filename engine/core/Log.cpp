/*
 * Sends each line along two routes: first to the registered captures, then, if its level reaches
 * the global threshold, to one spdlog logger writing to stderr and any added files. The logger and
 * the capture list are built on first use and shared by the process. A capture keeps a pointer to
 * its own callback in that list while it lives, so it also records lines the threshold drops.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>

namespace engine {

namespace {

std::atomic<int> g_level{static_cast<int>(LogLevel::Info)};

struct Captures {
    std::mutex mutex;
    // Not owned: each points into a `LogCapture::State`, which must be taken off the list before
    // it is freed.
    std::vector<std::function<void(const LogLine&)>*> sinks;
};

Captures& GetCaptures() {
    static Captures captures;
    return captures;
}

spdlog::logger& Backend() {
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto l = spdlog::stderr_color_mt("norvik");
        l->set_pattern("%H:%M:%S.%e %^%l%$ %v");
        // Lets everything through, so `g_level` is the only filter.
        l->set_level(spdlog::level::trace);
        // A killed or frozen client still leaves its warnings and errors in the file, and everything
        // else written up to a second before.
        l->flush_on(spdlog::level::warn);
        spdlog::flush_every(std::chrono::seconds(1));
        return l;
    }();
    return *logger;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
    case LogLevel::Trace: return spdlog::level::trace;
    case LogLevel::Debug: return spdlog::level::debug;
    case LogLevel::Info: return spdlog::level::info;
    case LogLevel::Warn: return spdlog::level::warn;
    case LogLevel::Error: return spdlog::level::err;
    case LogLevel::Off: return spdlog::level::off;
    }
    return spdlog::level::info;
}

} // namespace

// The callbacks run with the list locked, so one that logs in turn would deadlock. Holding the
// lock also keeps a capture from being freed while its callback runs.
void Log::Write(LogLevel level, std::string_view message) const {
    {
        auto& c = GetCaptures();
        std::lock_guard lock(c.mutex);
        if (!c.sinks.empty()) {
            LogLine line{level, m_area, std::string(message)};
            for (auto* sink : c.sinks) (*sink)(line);
        }
    }
    // Relaxed is enough, as no other data is published through the level. At the default Info (2),
    // Debug (1) stops here and Warn (3) goes on.
    if (static_cast<int>(level) < g_level.load(std::memory_order_relaxed)) return;
    // The message is passed as an argument, not as the format, so braces in it are printed as they
    // stand.
    Backend().log(ToSpd(level), "[{}] {}", m_area, message);
}

void Log::SetLevel(LogLevel level) { g_level.store(static_cast<int>(level)); }
LogLevel Log::GetLevel() { return static_cast<LogLevel>(g_level.load()); }

// The match is exact and case-sensitive: "warn" is accepted, "Warn" is not. On failure `out` keeps
// its value.
bool Log::ParseLevel(std::string_view text, LogLevel& out) {
    static const std::pair<std::string_view, LogLevel> names[] = {
        {"trace", LogLevel::Trace}, {"debug", LogLevel::Debug}, {"info", LogLevel::Info},
        {"warn", LogLevel::Warn},   {"error", LogLevel::Error}, {"off", LogLevel::Off}};
    for (auto& [name, level] : names) {
        if (name == text) {
            out = level;
            return true;
        }
    }
    return false;
}

bool Log::AddRotatingFile(const std::string& path, std::size_t maxBytes, std::size_t maxFiles) {
    // Created owner-only before the sink opens it; never through a link planted in its place.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    ::close(fd);
    try {
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(path, maxBytes, maxFiles);
        // Set on this sink alone, so the file gets full dates while stderr keeps the shorter
        // pattern.
        sink->set_pattern("%Y-%m-%d %H:%M:%S.%e %l %v");
        Backend().sinks().push_back(std::move(sink));
        return true;
    } catch (const spdlog::spdlog_ex&) {
        return false;
    }
}

void Log::Shutdown() {
    Backend().flush();
    // Ends the registry's periodic flusher; the logger itself stays with `Backend`.
    spdlog::shutdown();
}

struct LogCapture::State {
    mutable std::mutex mutex;
    std::vector<LogLine> lines;
    std::function<void(const LogLine&)> sink;
};

LogCapture::LogCapture() : m_state(new State) {
    // The callback holds the heap `State`, not the `LogCapture`, and locks its own mutex because
    // readers do not take the list's.
    m_state->sink = [s = m_state](const LogLine& line) {
        std::lock_guard lock(s->mutex);
        s->lines.push_back(line);
    };
    auto& c = GetCaptures();
    std::lock_guard lock(c.mutex);
    c.sinks.push_back(&m_state->sink);
}

LogCapture::~LogCapture() {
    {
        auto& c = GetCaptures();
        std::lock_guard lock(c.mutex);
        // Must come before the delete: once the pointer is off the list, no `Write` can reach the
        // state.
        std::erase(c.sinks, &m_state->sink);
    }
    delete m_state;
}

std::vector<LogLine> LogCapture::Lines() const {
    std::lock_guard lock(m_state->mutex);
    return m_state->lines;
}

bool LogCapture::Contains(std::string_view fragment) const {
    std::lock_guard lock(m_state->mutex);
    return std::any_of(m_state->lines.begin(), m_state->lines.end(),
                       [&](const LogLine& l) { return l.message.find(fragment) != std::string::npos; });
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    std::lock_guard lock(m_state->mutex);
    return std::any_of(m_state->lines.begin(), m_state->lines.end(), [&](const LogLine& l) {
        return l.level == level && l.message.find(fragment) != std::string::npos;
    });
}

void LogCapture::Clear() {
    std::lock_guard lock(m_state->mutex);
    m_state->lines.clear();
}

} // namespace engine
