#include "engine/prefs/Prefs.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace stdfs = std::filesystem;
using engine::PrefKind;
using engine::Prefs;

namespace {

class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/norvik-prefs-XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        m_root = tmpl;
        m_db = m_root / "prefs.sqlite";
    }
    void TearDown() override {
        Prefs::InstallDefault(nullptr);
        std::error_code ec;
        stdfs::remove_all(m_root, ec);
    }
    stdfs::path m_root;
    stdfs::path m_db;
};

// Runs `body` in a child process; `body` kills itself outright, so no destructor or exit handler runs.
template <class F> void RunAndKill(F body) {
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        body();
        ::_exit(3);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}

} // namespace

TEST_F(PrefsTest, ValuesSurviveReopening) {
    {
        Prefs prefs(m_db);
        ASSERT_TRUE(prefs.IsOpen());
        prefs.SetInt("level", -42);
        prefs.SetFloat("volume", 0.25f);
        prefs.SetString("player_setting", R"({"BgmVolume":1.0,"lang":23})");
        prefs.SetString("gone", "x");
        prefs.DeleteKey("gone");
        ASSERT_TRUE(prefs.Save());
    }
    Prefs prefs(m_db);
    EXPECT_EQ(prefs.GetInt("level"), -42);
    EXPECT_FLOAT_EQ(prefs.GetFloat("volume"), 0.25f);
    EXPECT_EQ(prefs.GetString("player_setting"), R"({"BgmVolume":1.0,"lang":23})");
    EXPECT_FALSE(prefs.HasKey("gone"));
    EXPECT_EQ(prefs.GetString("gone", "fallback"), "fallback");
    // A value of another kind reads as the default.
    EXPECT_EQ(prefs.GetInt("volume", 7), 7);
    EXPECT_EQ(prefs.GetString("level", "d"), "d");
    EXPECT_EQ(prefs.KindOf("volume"), PrefKind::Float);

    prefs.SetInt("level", 5);   // overwrite, then clear everything
    prefs.DeleteAll();
    prefs.SetInt("after", 1);
    ASSERT_TRUE(prefs.Save());
    Prefs again(m_db);
    EXPECT_FALSE(again.HasKey("level"));
    EXPECT_FALSE(again.HasKey("player_setting"));
    EXPECT_EQ(again.GetInt("after"), 1);
}

TEST_F(PrefsTest, StoredNumbersOutOfRangeReadAsTheDefault) {
    {
        Prefs prefs(m_db);
        prefs.SetInt("seed", 1);
        ASSERT_TRUE(prefs.Save());
    }
    // Another writer (or a damaged file) left numbers that do not fit the reads.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(m_db.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "INSERT INTO prefs(key, value) VALUES ('big', 3000000000), ('small', -3000000000),"
                               "('huge', 1e300), ('tiny', -3.5e38), ('fits', 2147483647), ('near', 3.4e38)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    engine::LogCapture log;
    Prefs prefs(m_db);
    EXPECT_EQ(prefs.GetInt("big", 7), 7);
    EXPECT_EQ(prefs.GetInt("small", 7), 7);
    EXPECT_FLOAT_EQ(prefs.GetFloat("huge", 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(prefs.GetFloat("tiny", 0.5f), 0.5f);
    EXPECT_EQ(prefs.GetInt("fits"), 2147483647);
    EXPECT_FLOAT_EQ(prefs.GetFloat("near"), 3.4e38f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warn, "'big'"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warn, "'huge'"));
}

TEST_F(PrefsTest, StoreFilesAreOwnerOnly) {
    auto modeOf = [](const stdfs::path& p) {
        struct stat st {};
        return ::stat(p.c_str(), &st) == 0 ? st.st_mode & 0777 : 07777u;
    };
    {
        Prefs prefs(m_db);
        prefs.SetInt("level", 1);
        ASSERT_TRUE(prefs.Save());
        EXPECT_EQ(modeOf(m_db), 0600u);
        EXPECT_EQ(modeOf(stdfs::path(m_db.string() + "-wal")), 0600u);
    }
    ::chmod(m_db.c_str(), 0644);   // left so by an older build
    Prefs again(m_db);
    EXPECT_EQ(modeOf(m_db), 0600u);
    EXPECT_EQ(again.GetInt("level"), 1);
}

TEST_F(PrefsTest, KeysOfAnyCharactersStayDistinct) {
    const std::string keys[] = {"a/b",
                                "T3JkaW4+K/8=_player_alert_mission",
                                "==",
                                "+",
                                "it's",
                                "\"quoted\"",
                                "'; DROP TABLE prefs; --",
                                "SELECT * FROM prefs",
                                "%",
                                "_",
                                "",
                                "\xED\x95\x9C\xEA\xB8\x80",
                                std::string(2000, 'k')};
    {
        Prefs prefs(m_db);
        for (std::size_t i = 0; i < std::size(keys); ++i) prefs.SetString(keys[i], "value " + std::to_string(i));
        ASSERT_TRUE(prefs.Save());
    }
    Prefs prefs(m_db);
    for (std::size_t i = 0; i < std::size(keys); ++i) {
        SCOPED_TRACE(keys[i].substr(0, 40));
        EXPECT_EQ(prefs.GetString(keys[i]), "value " + std::to_string(i));
    }
    prefs.DeleteKey("%");   // a LIKE pattern would take every key with it
    ASSERT_TRUE(prefs.Save());
    Prefs after(m_db);
    EXPECT_FALSE(after.HasKey("%"));
    EXPECT_TRUE(after.HasKey("_"));
    EXPECT_TRUE(after.HasKey("'; DROP TABLE prefs; --"));
}

TEST_F(PrefsTest, SavedValuesSurviveAKill) {
    const stdfs::path db = m_db;
    RunAndKill([&] {
        Prefs prefs(db);
        prefs.SetString("player_account", R"({"version":1,"data":[]})");
        prefs.SetInt("count", 3);
        if (!prefs.Save()) ::_exit(2);
        prefs.SetInt("count", 4);   // set after the save: lost with the process
        ::raise(SIGKILL);
    });
    {
        Prefs prefs(m_db);
        EXPECT_EQ(prefs.GetString("player_account"), R"({"version":1,"data":[]})");
        EXPECT_EQ(prefs.GetInt("count"), 3);
    }

    // A second run that saves and exits without running destructors.
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        auto* leaked = new Prefs(db);
        leaked->SetInt("count", 9);
        ::_exit(leaked->Save() ? 0 : 2);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    Prefs reopened(m_db);
    EXPECT_EQ(reopened.GetInt("count"), 9);
}

TEST_F(PrefsTest, UnsavedChangesAreWrittenWhenTheStoreCloses) {
    {
        Prefs prefs(m_db);
        prefs.SetInt("quit", 1);
    }
    EXPECT_EQ(Prefs(m_db).GetInt("quit"), 1);
}

TEST_F(PrefsTest, DefaultStoreIsTheInstalledOne) {
    Prefs::InstallDefault(std::make_unique<Prefs>(m_db));
    Prefs::Default().SetString("k", "v");
    EXPECT_EQ(Prefs::Default().Path(), m_db);
    Prefs::InstallDefault(nullptr);   // saves as it goes
    EXPECT_EQ(Prefs(m_db).GetString("k"), "v");
}

TEST_F(PrefsTest, AStoreThatCannotOpenWorksInMemoryAndFailsToSave) {
    stdfs::create_directories(m_root / "blocked.sqlite");   // a folder where the file should be
    Prefs prefs(m_root / "blocked.sqlite");
    EXPECT_FALSE(prefs.IsOpen());
    prefs.SetInt("x", 1);
    EXPECT_EQ(prefs.GetInt("x"), 1);
    EXPECT_FALSE(prefs.Save());
}

TEST_F(PrefsTest, AFileThatIsNotADatabaseIsMovedAsideAndAFreshStoreStarts) {
    const auto write = [](const stdfs::path& path, const std::string& bytes) {
        std::FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    };
    const std::string junk(4096, '\x5a');
    write(m_db.string() + ".broken", "an earlier copy");
    write(m_db, junk);
    engine::LogCapture log;
    {
        Prefs prefs(m_db);
        EXPECT_TRUE(prefs.IsOpen());
        prefs.SetString("k", "v");
        for (int i = 0; i < 5; ++i) EXPECT_TRUE(prefs.Save());
    }
    EXPECT_EQ(Prefs(m_db).GetString("k"), "v");
    // The bad file went beside the earlier copy, which is untouched.
    EXPECT_EQ(stdfs::file_size(m_db.string() + ".broken.2"), junk.size());
    EXPECT_EQ(stdfs::file_size(m_db.string() + ".broken"), std::string("an earlier copy").size());
    int said = 0;
    for (const auto& line : log.Lines()) said += line.area == "prefs" && line.level == engine::LogLevel::Error;
    EXPECT_EQ(said, 1);
}

TEST_F(PrefsTest, AStoreThatCannotOpenSaysSoOnceHoweverOftenItSaves) {
    stdfs::create_directories(m_root / "blocked.sqlite");
    engine::LogCapture log;
    Prefs prefs(m_root / "blocked.sqlite");
    for (int i = 0; i < 5; ++i) {
        prefs.SetInt("x", i);
        EXPECT_FALSE(prefs.Save());
    }
    int said = 0;
    for (const auto& line : log.Lines()) said += line.message.find("cannot save") != std::string::npos;
    EXPECT_EQ(said, 1);
}
