#include "XvfbDisplay.h"

#include <csignal>
#include <fcntl.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace testsupport {

namespace {

bool Exited(pid_t pid) {
    int status = 0;
    return waitpid(pid, &status, WNOHANG) == pid;
}

// The server holding display `n`, from its lock file; -1 when there is none yet.
pid_t LockHolder(int n) {
    std::ifstream lock("/tmp/.X" + std::to_string(n) + "-lock");
    long pid = -1;
    if (!(lock >> pid)) return -1;
    return static_cast<pid_t>(pid);
}

} // namespace

XvfbDisplay::~XvfbDisplay() { Stop(); }

bool XvfbDisplay::Start(int width, int height, std::string& why) {
    namespace fs = std::filesystem;
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    // Numbers well above the usual desktop ones; another run holding one leaves its lock and socket.
    for (int n = 90 + static_cast<int>(getpid() % 50); n < 400; ++n) {
        std::error_code ec;
        const std::string name = ":" + std::to_string(n);
        if (fs::exists("/tmp/.X" + std::to_string(n) + "-lock", ec) || fs::exists("/tmp/.X11-unix/X" + std::to_string(n), ec)) continue;
        std::vector<std::string> args = {"Xvfb", name, "-screen", "0", screen, "-nolisten", "tcp", "-noreset"};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        pid_t pid = -1;
        const int rc = posix_spawnp(&pid, "Xvfb", &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (rc != 0) {
            why = "Xvfb cannot be started (is the xvfb package installed?)";
            return false;
        }
        // Ready once its socket exists; gone early means the number was taken after all.
        bool ready = false;
        for (int i = 0; i < 100 && !ready; ++i) {
            if (Exited(pid)) break;
            // Another run may have taken the same number a moment earlier: only our own server counts.
            ready = fs::exists("/tmp/.X11-unix/X" + std::to_string(n), ec) && LockHolder(n) == pid;
            if (!ready) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        if (!ready) {
            if (!Exited(pid)) {
                kill(pid, SIGTERM);
                waitpid(pid, nullptr, 0);
            }
            continue;
        }
        m_pid = pid;
        m_number = n;
        if (const char* d = std::getenv("DISPLAY")) {
            m_hadDisplay = true;
            m_previousDisplay = d;
        }
        setenv("DISPLAY", name.c_str(), 1);
        return true;
    }
    why = "no free X display number for Xvfb";
    return false;
}

void XvfbDisplay::Stop() {
    if (m_pid <= 0) return;
    kill(m_pid, SIGTERM);
    waitpid(m_pid, nullptr, 0);
    m_pid = -1;
    if (m_hadDisplay) setenv("DISPLAY", m_previousDisplay.c_str(), 1);
    else unsetenv("DISPLAY");
}

} // namespace testsupport
