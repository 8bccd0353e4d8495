#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

// A data folder of the test program's own for its whole run, removed at the end: the default data
// folder follows XDG_DATA_HOME, so no test, and no client a test starts, writes into the player's own
// folder (~/.local/share/norvik).
class TemporaryDataHome {
public:
    TemporaryDataHome() {
        std::string pattern = (std::filesystem::temp_directory_path() / "norvik-test-data-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            std::perror("cannot make a temporary data folder");
            std::exit(1);
        }
        m_folder = pattern;
        setenv("XDG_DATA_HOME", m_folder.c_str(), 1);
    }
    ~TemporaryDataHome() {
        std::error_code ec;
        std::filesystem::remove_all(m_folder, ec);
    }
    TemporaryDataHome(const TemporaryDataHome&) = delete;
    TemporaryDataHome& operator=(const TemporaryDataHome&) = delete;

private:
    std::filesystem::path m_folder;
};

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Tests capture what they need; the console only shows warnings and errors.
    engine::Log::SetLevel(engine::LogLevel::Warn);
    const TemporaryDataHome dataHome;
    const int result = RUN_ALL_TESTS();
    // No thread of ours is left when the leak checker stops the process's threads at exit.
    engine::Log::Shutdown();
    return result;
}
