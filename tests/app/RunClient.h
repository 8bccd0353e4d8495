#pragma once
// Runs the built client as a player would start it and keeps its exit code and everything it printed.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

namespace apptest {

struct ClientRun {
    int exitCode = -1;
    std::string output;   // standard output and error together
};

inline std::string Quote(const std::string& s) {
    std::string out = "'";
    for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// `args` are passed through the shell as given; callers quote paths with `Quote`. Runs in `cwd`.
inline ClientRun RunClient(const std::string& args, const std::filesystem::path& cwd) {
    const std::string command = "cd " + Quote(cwd.string()) + " && " + Quote(NORVIK_BINARY) + " " + args + " 2>&1";
    ClientRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buf{};
    std::size_t n = 0;
    while ((n = std::fread(buf.data(), 1, buf.size(), pipe)) > 0) run.output.append(buf.data(), n);
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// A fresh temporary folder for one test, removed afterwards; the client runs inside it, away from any
// "content" folder of the source tree.
class ClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        m_dir = std::filesystem::temp_directory_path() / ("norvik_app_" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::permissions(m_dir / "locked", std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(m_dir, ec);
    }
    ClientRun Run(const std::string& args) { return RunClient(args, m_dir); }
    std::string Data(const std::string& name) { return Quote((m_dir / name).string()); }

    std::filesystem::path m_dir;
};

} // namespace apptest
