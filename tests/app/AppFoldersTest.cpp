/*
 * Starts the real client in a fresh temporary folder and judges it by its exit code, its printed
 * text and the files it leaves. One test feeds it data folders that cannot serve and expects exit
 * code 1 with a reason; the others let it run for a frame or two and then look at the new folder,
 * the log and the content pack. Each `Run` returns after the process has ended, so files can be
 * read straight away.
 */
#include "RunClient.h"

#include "engine/fs/Files.h"
#include "support/SourceTree.h"

#include <sys/stat.h>
#include <unistd.h>

namespace apptest {

using AppFolders = ClientTest;

namespace {
// Gives the nine permission bits, or 07777 when `stat` fails. The mask 0777 cannot yield that
// value, so a missing file fails a comparison with 0600 or 0700 and does not pass by chance.
unsigned ModeOf(const std::filesystem::path& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 ? st.st_mode & 0777 : 07777;
}
} // namespace

TEST_F(AppFolders, AnUnusableDataFolderEndsTheClientBeforeItRuns) {
    ASSERT_TRUE(engine::fs::AtomicReplace(m_dir / "afile", "x", engine::fs::FileMode::Default));
    std::filesystem::create_directories(m_dir / "locked");
    // Mode 0500: the folder can be entered and listed, but nothing can be created in it.
    // `TearDown` gives the owner full rights again so that the folder can be removed.
    std::filesystem::permissions(m_dir / "locked", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    struct Case {
        const char* name;
        std::string folder;
        std::string message;
        bool needsPermissions;
    };
    const std::vector<Case> cases = {
        {"a file", "afile", "is not a folder", false},
        {"below a file", "afile/data", "cannot be created", false},
        {"not writable", "locked", "is not writable", true},
        {"not creatable", "locked/data", "cannot be created", true},
        {"a folder no one may write", "/proc/self", "is not writable", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsPermissions && ::geteuid() == 0) continue;   // permission bits do not hold back root
        const auto folder = m_dir / c.folder;   // an absolute `c.folder` stands as it is
        auto run = Run("--data " + Quote(folder.string()) + " --frames 1");
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_NE(run.output.find("norvik: the data folder '" + folder.string() + "' " + c.message), std::string::npos)
            << run.output;
        EXPECT_EQ(run.output.find("running at"), std::string::npos) << "the client never ran";
    }
}

TEST_F(AppFolders, ANewDataFolderIsPrivateAndKeepsTheStoresAndTheLog) {
    // Neither "home" nor "home/data" exists yet, so the client has to create both levels.
    auto run = Run("--data " + Data("home/data") + " --frames 2");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto data = m_dir / "home" / "data";
    EXPECT_EQ(ModeOf(data), 0700u);
    for (const char* file : {"prefs.sqlite", "protected_prefs.sqlite", "protected_prefs.key", "norvik.log"}) {
        SCOPED_TRACE(file);
        EXPECT_EQ(ModeOf(data / file), 0600u);
    }
    // An unreadable log becomes an empty text, which then fails the search below.
    const std::string logText = engine::fs::ReadAll(data / "norvik.log").value_or("");
    EXPECT_NE(logText.find("[app] stopped after 2 frames"), std::string::npos) << logText;
}

TEST_F(AppFolders, TheContentPackIsFoundWithoutContentFromAnyFolder) {
    // The client runs in an empty folder: the pack comes from the source tree it was built from.
    auto run = Run("--data " + Data("d") + " --frames 1");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // The path is normalised because the text is compared letter by letter; a leftover ".." would
    // spoil the match.
    EXPECT_NE(run.output.find("content '" + (::testsupport::SourceDir() / "content").lexically_normal().string()),
              std::string::npos)
        << run.output;
    // The data folder is the one that just worked, so exit code 1 comes from the content folder.
    auto missing = Run("--data " + Data("d") + " --frames 1 --content " + Data("nowhere"));
    EXPECT_EQ(missing.exitCode, 1) << missing.output;
}

} // namespace apptest
