/*
 * Runs the file helpers against a real folder under /tmp that the fixture makes before a test and
 * deletes after it. The path tests build links into and out of a base folder and check which names
 * may be joined to it. The replace tests fork a child that fails or is killed while writing, and
 * the parent then reads what is left. The line tests write, append and read back text, with and
 * without limits. The data folder setting outlives a single test, so the teardown resets it.
 */
#include "engine/fs/Files.h"
#include "engine/fs/Paths.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace stdfs = std::filesystem;
using namespace engine;

namespace {

// Gives each test its own empty folder, so Entries() shows just what the test and the helpers left
// there.
class FsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X characters in place, so the template has to be a writable array,
        // and m_root can be taken from it only after the call. If the call fails, gtest skips the
        // test body but still runs TearDown, with m_root empty.
        char tmpl[] = "/tmp/norvik-fs-XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        m_root = tmpl;
    }
    void TearDown() override {
        // The error_code overload keeps a failed cleanup from throwing out of the teardown.
        std::error_code ec;
        stdfs::remove_all(m_root, ec);
        fs::SetDataFolder({});
    }
    // The iteration order is unspecified, so comparing the result with a list is reliable only
    // while the folder holds at most one entry.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& e : stdfs::directory_iterator(m_root)) names.push_back(e.path().filename().string());
        return names;
    }
    stdfs::path m_root;
};

// A child ended by a signal gives -1, so a crash is not mistaken for exit code 0.
int WaitExit(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

TEST_F(FsTest, SafeJoinRefusesNamesThatLeaveTheBase) {
    stdfs::create_directories(m_root / "chat");
    stdfs::create_directories(m_root / "outside");
    const stdfs::path base = m_root / "chat";
    stdfs::create_symlink(m_root / "outside", base / "out_link");
    // The target does not exist, yet the link has to be refused: a file created through it would
    // land outside the base.
    stdfs::create_symlink(m_root / "outside" / "missing.bin", base / "dangling_out");
    stdfs::create_symlink("/", base / "root_link");
    stdfs::create_directories(base / "sub");
    stdfs::create_symlink(base / "sub", base / "in_link");

    struct Case {
        const char* name;
        // A std::string and not a C string, so that the "NUL inside" case can carry its zero byte
        // with an explicit length of 3.
        std::string input;
        bool accepted;
    };
    // Percent sequences are not decoded by the join: "%2e%2e" is an ordinary name, and only the
    // decoded ".." is refused. A caller that handles URLs has to decode before joining, not after.
    const Case cases[] = {
        {"plain", "Nord_whipser.bin", true},
        {"dot file", ".hidden", true},
        {"three dots", "...", true},
        {"other scripts", "\xED\x95\x9C\xEA\xB8\x80_\xE5\x90\x8D.bin", true},
        {"percent text stays a plain name", "%2e%2e", true},
        {"link inside the base", "in_link", true},
        {"empty", "", false},
        {"dot", ".", false},
        {"dot dot", "..", false},
        {"url-decoded %2e%2e", "..", false},
        {"parent then name", "../x", false},
        {"separator", "a/b", false},
        {"backslash", "a\\b", false},
        {"absolute", "/etc/passwd", false},
        {"trailing separator", "x/", false},
        {"NUL inside", std::string("a\0b", 3), false},
        {"control character", "a\x01" "b", false},
        {"newline", "line\n", false},
        {"delete character", "a\x7f", false},
        {"too long", std::string(256, 'a'), false},
        {"link out of the base", "out_link", false},
        {"dangling link out of the base", "dangling_out", false},
        {"link to the root", "root_link", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto joined = fs::SafeJoin(base, c.input);
        EXPECT_EQ(joined.has_value(), c.accepted);
        if (joined) {
            // The result keeps the name as given and does not follow links: "in_link" gives
            // base/in_link, not base/sub.
            EXPECT_EQ(*joined, base / c.input);
        }
    }
    // The longest accepted name is 255 bytes; the table shows 256 refused.
    EXPECT_TRUE(fs::SafeJoin(base, std::string(255, 'a')).has_value());
}

TEST_F(FsTest, SafeJoinAllHoldsEveryStepToTheBase) {
    const stdfs::path base = m_root / "content";
    stdfs::create_directories(base / "Table" / "en");
    stdfs::create_directories(m_root / "outside" / "en");
    stdfs::create_symlink(m_root / "outside", base / "out_link");
    stdfs::create_symlink(base / "Table", base / "in_link");
    // A link that leaves the base and one that comes back through it: the step outside is refused even
    // though the end lies inside again.
    stdfs::create_symlink(base / "Table", m_root / "outside" / "back_in");

    struct Case {
        const char* name;
        std::vector<std::string> segments;
        bool accepted;
    };
    // The missing file is accepted because a join does not need its target to exist, so the result
    // can name a file that is yet to be written.
    const Case cases[] = {
        {"no segment is the base", {}, true},
        {"plain folders and a file", {"Table", "en", "item.json"}, true},
        {"missing file below", {"Table", "none", "x.json"}, true},
        {"link inside the base", {"in_link", "en"}, true},
        {"dot dot", {"Table", "..", "..", "etc"}, false},
        {"empty segment", {"Table", "", "x"}, false},
        {"link out, then below it", {"out_link", "en"}, false},
        {"link out and back in", {"out_link", "back_in", "en"}, false},
    };
    // SafeJoinAllResolved is given a base whose links are already followed, so the base is
    // resolved once here and serves every case.
    const stdfs::path canonicalBase = stdfs::weakly_canonical(base);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto joined = fs::SafeJoinAll(base, c.segments);
        EXPECT_EQ(joined.has_value(), c.accepted);
        // Joining under the folder resolved beforehand answers alike and names the same file.
        auto resolved = fs::SafeJoinAllResolved(canonicalBase, c.segments);
        EXPECT_EQ(resolved.has_value(), c.accepted);
        if (resolved && joined) {
            // The spellings may differ when a folder above the base is itself a link, so both
            // sides are resolved before they are compared.
            EXPECT_EQ(stdfs::weakly_canonical(*resolved), stdfs::weakly_canonical(*joined));
        }
        // Refused cases end here; the path checks below need a result.
        if (!joined) continue;
        stdfs::path expected = base;
        for (const auto& s : c.segments) expected /= s;
        EXPECT_EQ(*joined, expected);
        // Step by step with the single join gives the same answer.
        std::optional<stdfs::path> stepped = base;
        // Should a single step be refused, stepped stays empty for the rest of the segments, and
        // the comparison below fails instead of an empty optional being dereferenced.
        for (const auto& s : c.segments) stepped = stepped ? fs::SafeJoin(*stepped, s) : std::nullopt;
        EXPECT_EQ(stepped, joined);
    }
}

TEST_F(FsTest, SafeJoinThroughALinkedBaseHoldsLinksToWhereTheBaseLeads) {
    // The base itself is reached through a link: a link below it is held to the folder the base leads
    // to, not to the link's own name.
    stdfs::create_directories(m_root / "real" / "sub");
    stdfs::create_directories(m_root / "outside");
    stdfs::create_symlink(m_root / "real", m_root / "linked");
    stdfs::create_symlink(m_root / "real" / "sub", m_root / "real" / "in_link");
    stdfs::create_symlink(m_root / "outside", m_root / "real" / "out_link");
    const stdfs::path base = m_root / "linked";
    // The answer keeps the base's own spelling, linked/in_link, although the link check works on
    // the real folder behind it.
    EXPECT_EQ(fs::SafeJoin(base, "in_link"), base / "in_link");
    EXPECT_EQ(fs::SafeJoin(base, "plain.bin"), base / "plain.bin");
    EXPECT_FALSE(fs::SafeJoin(base, "out_link").has_value());
    EXPECT_EQ(fs::SafeJoinAll(base, std::vector<std::string>{"in_link", "x.json"}), base / "in_link" / "x.json");
    // ".." is refused as a segment although "sub/.." would only lead back to the base; out_link
    // would be refused in any case.
    EXPECT_FALSE(fs::SafeJoinAll(base, std::vector<std::string>{"sub", "..", "out_link"}).has_value());
    EXPECT_FALSE(fs::SafeJoinAll(base, std::vector<std::string>{"out_link", "x.json"}).has_value());
}

TEST_F(FsTest, DataFolderIsTheSettingAndIsCreated) {
    const stdfs::path folder = m_root / "data" / "norvik";
    fs::SetDataFolder(folder);
    // Setting the folder creates nothing on disk. The DataFolder() call below makes it, together
    // with its missing parent "data".
    EXPECT_FALSE(stdfs::exists(folder));
    EXPECT_EQ(fs::DataFolder(), folder);
    EXPECT_TRUE(stdfs::is_directory(folder));

    fs::SetDataFolder({});
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied before setenv, which may invalidate the pointer from getenv. Afterwards the variable
    // is set back, or removed if it was absent, since later tests share the same environment.
    std::string saved = old ? old : "";
    ::setenv("XDG_DATA_HOME", m_root.c_str(), 1);
    EXPECT_EQ(fs::DefaultDataFolder(), m_root / "norvik");
    if (old) ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else ::unsetenv("XDG_DATA_HOME");
}

TEST_F(FsTest, AtomicReplaceWritesTheWholeFileAndLeavesNoTemporary) {
    const stdfs::path file = m_root / "record.json";
    EXPECT_FALSE(fs::Exists(file));
    EXPECT_FALSE(fs::Length(file).has_value());
    ASSERT_TRUE(fs::AtomicReplace(file, "old"));
    // The second replace asks for a stricter mode than the first, and the 0600 below shows that
    // the mode of the new call counts, not that of the file being replaced.
    ASSERT_TRUE(fs::AtomicReplace(file, "new contents", fs::FileMode::OwnerOnly));
    EXPECT_EQ(fs::ReadAll(file).value_or(""), "new contents");
    EXPECT_EQ(fs::Length(file).value_or(0), 12u);
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(Entries(), std::vector<std::string>{"record.json"});
    // A missing parent folder is reported as a failure and not created.
    EXPECT_FALSE(fs::AtomicReplace(m_root / "no_such_folder" / "x", "data"));
}

// A write that fails before the rename (here the file size limit cuts it short) keeps the old file whole.
TEST_F(FsTest, AtomicReplaceFailingMidWriteKeepsTheOldFile) {
    const stdfs::path file = m_root / "record.json";
    ASSERT_TRUE(fs::AtomicReplace(file, "old record"));
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    // With SIGXFSZ ignored, writing past the limit fails with an error instead of killing the
    // child. The limit of 4096 bytes cuts the 100000 byte text short, and because it is set in the
    // child, the parent keeps its own limits.
    if (pid == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // The exit code is turned round: 0 means that the replace reported its failure. _exit
        // leaves without running the exit handlers or flushing the output buffers inherited from
        // the parent.
        bool ok = fs::AtomicReplace(file, std::string(100000, 'x'));
        ::_exit(ok ? 1 : 0);
    }
    EXPECT_EQ(WaitExit(pid), 0) << "the replace should have reported the failed write";
    EXPECT_EQ(fs::ReadAll(file).value_or(""), "old record");
    // The temporary file has to be gone after a failed write too.
    EXPECT_EQ(Entries(), std::vector<std::string>{"record.json"});
}

// A process killed at any point while replacing leaves the old or the new file, never a partial one.
TEST_F(FsTest, AtomicReplaceKilledAtAnyMomentLeavesAWholeFile) {
    const stdfs::path file = m_root / "record.bin";
    const std::size_t size = 512 * 1024;
    ASSERT_TRUE(fs::AtomicReplace(file, std::string(size, 'a')));
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // This loop has no end, so the child never runs on into the parent's code and stops
            // only by the kill. It starts with 'b' over a file of 'a' and then alternates, so each
            // replace changes every byte.
            for (int i = 0;; ++i) fs::AtomicReplace(file, std::string(size, i % 2 ? 'a' : 'b'));
        }
        // The rounds wait 20, 35, 50, 65, 80 and 95 ms, so the kill falls at different points of
        // the child's work.
        std::this_thread::sleep_for(std::chrono::milliseconds(20 + 15 * round));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        // waitpid has returned, so nothing writes to the file while it is read.
        auto text = fs::ReadAll(file);
        ASSERT_TRUE(text.has_value());
        ASSERT_EQ(text->size(), size);
        // A whole file consists of one letter; any other letter after the first would mean a mix
        // of old and new.
        EXPECT_TRUE(text->find_first_not_of(text->front()) == std::string::npos);
    }
}

TEST_F(FsTest, LinesRoundTripAndAcceptWindowsEndings) {
    const stdfs::path file = m_root / "lines.txt";
    EXPECT_FALSE(fs::ReadLines(file).has_value());
    // The byte order mark and the "\r" are dropped, the empty line is kept, and the last line
    // counts without a line end. The literal is split because the "f" of "first" would otherwise
    // be read as part of the hex escape.
    ASSERT_TRUE(fs::WriteAll(file, "\xEF\xBB\xBF" "first\r\nsecond\n\nlast without end"));
    EXPECT_EQ(fs::ReadLines(file).value_or(std::vector<std::string>{}),
              (std::vector<std::string>{"first", "second", "", "last without end"}));

    const stdfs::path log = m_root / "whispers.bin";
    // The log does not exist yet; the append creates it with the given mode.
    ASSERT_TRUE(fs::AppendLine(log, "one", fs::FileMode::OwnerOnly));
    const std::vector<std::string> more{"\xED\x95\x9C\xEA\xB8\x80", "three"};
    ASSERT_TRUE(fs::AppendLines(log, more, fs::FileMode::OwnerOnly));
    EXPECT_EQ(fs::ReadAll(log).value_or(""), "one\n\xED\x95\x9C\xEA\xB8\x80\nthree\n");
    EXPECT_EQ(fs::ReadLines(log).value_or(std::vector<std::string>{}),
              (std::vector<std::string>{"one", "\xED\x95\x9C\xEA\xB8\x80", "three"}));
    struct stat st {};
    ASSERT_EQ(::stat(log.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    ASSERT_TRUE(fs::WriteLines(log, std::vector<std::string>{"only"}));
    EXPECT_EQ(fs::ReadLines(log).value_or(std::vector<std::string>{}), std::vector<std::string>{"only"});
    EXPECT_TRUE(fs::Remove(log));
    EXPECT_FALSE(fs::Exists(log));
}

TEST_F(FsTest, AppendEndsATornLineAndLimitedReadsTakeTheTail) {
    const stdfs::path log = m_root / "torn.bin";
    // "cut sh" has no line end, as after an interrupted append. The next append has to end it
    // first, or the two would run together as "cut shnext".
    ASSERT_TRUE(fs::WriteAll(log, "whole\ncut sh"));
    ASSERT_TRUE(fs::AppendLine(log, "next"));
    EXPECT_EQ(fs::ReadAll(log).value_or(""), "whole\ncut sh\nnext\n");

    struct Case {
        const char* name;
        std::uintmax_t tail;
        // Longest line returned, in bytes; longer ones are left out and counted in skipped.
        std::size_t line;
        std::vector<std::string> lines;
        std::size_t skipped;
    };
    ASSERT_TRUE(fs::WriteAll(log, "first\n0123456789\nmid\nlast\n"));
    // The file has 26 bytes. A tail of 12 starts at offset 14, inside the digits, so that cut line
    // is dropped without being counted as skipped. A tail of 9 starts at offset 17, exactly on
    // "mid", which is kept. A tail of 3 sees only "st" and its line end, so no whole line is left.
    for (const Case& c : std::vector<Case>{
             {"no limits", UINTMAX_MAX, SIZE_MAX, {"first", "0123456789", "mid", "last"}, 0},
             {"long lines skipped", UINTMAX_MAX, 5, {"first", "mid", "last"}, 1},
             {"tail starts after a cut line", 12, SIZE_MAX, {"mid", "last"}, 0},
             {"tail on a line start", 9, SIZE_MAX, {"mid", "last"}, 0},
             {"tail inside the last line", 3, SIZE_MAX, {}, 0},
         }) {
        SCOPED_TRACE(c.name);
        std::size_t skipped = 0;
        // The fallback {"missing"} equals no expected list, so a failed read cannot pass for the
        // empty result of the last case.
        EXPECT_EQ(fs::ReadLines(log, {c.tail, c.line}, &skipped).value_or(std::vector<std::string>{"missing"}), c.lines);
        EXPECT_EQ(skipped, c.skipped);
    }
    EXPECT_EQ(fs::ReadTail(log, 1000).value_or(""), "first\n0123456789\nmid\nlast\n");
    EXPECT_FALSE(fs::ReadTail(m_root / "missing.bin", 10).has_value());
}
