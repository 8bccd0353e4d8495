/*
 * Checks how the client answers its command line, without needing a battle or a server. Wrong
 * values must end it with a short message before the data folder is made, while `--help` must show
 * the folders it would use by default. The last test is compiled in one of two forms, chosen by
 * the same macro that marks a client with developer scenes.
 */
#include "RunClient.h"

#include "engine/fs/Paths.h"
#include "support/SourceTree.h"

namespace apptest {

using AppSettings = ClientTest;

TEST_F(AppSettings, WrongOptionsEndTheClientWithAPlainReason) {
    struct Case {
        const char* name;
        std::string args;
        std::string message;
    };
    // Each row holds a label, the arguments and a part of the expected message. The values sit
    // just outside a limit or cannot be read as the number asked for: 1e400 is past the largest
    // double, about 1.8e308. The quotes in 'a b' are for the shell, so the space reaches the
    // client inside one argument.
    const std::vector<Case> cases = {
        {"port not a number", "--server-port abc", "--server-port: expected a number"},
        {"port out of range", "--server-port 70000", "--server-port: must be between 1 and 65535"},
        {"port zero", "--server-port 0", "--server-port: must be between 1 and 65535"},
        {"frames zero", "--frames 0", "--frames: must be 1 or more"},
        {"frames not whole", "--frames 1.5", "--frames: expected a number"},
        {"seconds zero", "--seconds 0", "--seconds: must be more than 0"},
        {"seconds beyond a double", "--seconds 1e400", "--seconds: expected a number"},
        {"frame rate", "--fps 5000", "--fps: must be between 1 and 1000"},
        {"credential field with a space", "--sns-token-field 'a b'", "--sns-token-field: must be letters, digits, '_' or '-'"},
        {"credential field taken", "--sns-token-field id", "--sns-token-field: 'id' is another field of the call"},
        {"unknown log level", "--log-level loud", "--log-level: must be one of trace, debug, info, warn, error, off"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The row's arguments come last, so "--frames 0" follows the valid "--frames 1" and must
        // still be refused.
        auto run = Run("--data " + Data("d") + " --frames 1 " + c.args);
        EXPECT_NE(run.exitCode, 0);
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
        // The largest double written out in full has 309 digits and would break this limit by
        // itself.
        EXPECT_LT(run.output.size(), 200u) << "no limit printed with every digit of a double";
        // The rows share folder "d", so one row that creates it makes the later rows fail here
        // too.
        EXPECT_FALSE(std::filesystem::exists(m_dir / "d")) << "nothing starts on wrong options";
    }
}

TEST_F(AppSettings, HelpShowsTheDefaultDataAndContentFolders) {
    auto run = Run("--help");
    EXPECT_EQ(run.exitCode, 0);
    // The default is worked out in the test process; the client inherits the same environment, so
    // both should arrive at the same folder.
    EXPECT_NE(run.output.find("(default: " + engine::fs::DefaultDataFolder().string() + ")"), std::string::npos) << run.output;
    const auto content = (::testsupport::SourceDir() / "content").lexically_normal();
    EXPECT_NE(run.output.find("(default: " + content.string() + ")"), std::string::npos) << run.output;
}

// The developer test scenes are offered only by the builds that carry them (debug builds), never by a
// release build.
TEST_F(AppSettings, OffersTheDeveloperScenesOnlyInBuildsThatHaveThem) {
    const auto help = Run("--help");
    EXPECT_EQ(help.exitCode, 0);
#ifdef NORVIK_CLIENT_HAS_DEVTOOLS
    EXPECT_NE(help.output.find("--dev-scene"), std::string::npos) << help.output;
#else
    EXPECT_EQ(help.output.find("--dev-scene"), std::string::npos) << help.output;
    // Leaving the option out of the help is not enough: using it must also fail.
    const auto run = Run("--data " + Data("d") + " --dev-scene probe --frames 1");
    EXPECT_NE(run.exitCode, 0);
#endif
}

} // namespace apptest
