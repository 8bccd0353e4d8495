#include "engine/prefs/ProtectedPrefs.h"

#include "engine/core/Log.h"
#include "engine/crypto/Crypto.h"
#include "engine/fs/Files.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace stdfs = std::filesystem;
using namespace engine;

namespace {

const char* kSecret = R"({"version":1,"data":[{"regionUID":2,"uuid":"SECRET-UUID-1234"}]})";

class ProtectedPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/norvik-pprefs-XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        m_root = tmpl;
    }
    void TearDown() override {
        std::error_code ec;
        stdfs::remove_all(m_root, ec);
    }
    stdfs::path Db() const { return m_root / "protected_prefs.sqlite"; }
    stdfs::path KeyFile() const { return m_root / "protected_prefs.key"; }

    // Every byte SQLite wrote, database and write-ahead log together.
    std::string RawStorage() const {
        std::string all;
        for (const auto& e : stdfs::directory_iterator(m_root))
            if (e.path().filename().string().starts_with("protected_prefs.sqlite")) all += fs::ReadAll(e.path()).value_or("");
        return all;
    }
    stdfs::path m_root;
};

} // namespace

TEST_F(ProtectedPrefsTest, ValuesRoundTripAndAreNotStoredInClear) {
    {
        ProtectedPrefs prefs(m_root);
        ASSERT_TRUE(prefs.HasCipherKey());
        prefs.SetString("player_account", kSecret);
        prefs.SetInt("n", -7);
        prefs.SetFloat("f", 0.1f);
        ASSERT_TRUE(prefs.Save());
    }
    struct stat st {};
    ASSERT_EQ(::stat(KeyFile().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(RawStorage().find("SECRET-UUID"), std::string::npos);
    EXPECT_NE(RawStorage().find("player_account"), std::string::npos);   // names stay plain, values do not

    ProtectedPrefs prefs(m_root);
    EXPECT_EQ(prefs.GetString("player_account"), kSecret);
    EXPECT_EQ(prefs.GetInt("n"), -7);
    EXPECT_EQ(prefs.GetFloat("f"), 0.1f);
    EXPECT_EQ(prefs.GetInt("player_account", 5), 5);   // another kind reads as the default
    prefs.DeleteKey("n");
    EXPECT_FALSE(prefs.HasKey("n"));
}

TEST_F(ProtectedPrefsTest, TamperedOrSwappedValuesReadAsAbsent) {
    {
        ProtectedPrefs prefs(m_root);
        prefs.SetString("player_account", kSecret);
        prefs.SetString("other", "other value");
        ASSERT_TRUE(prefs.Save());
    }
    {
        // Change the stored bytes through the plain store on the same file.
        Prefs raw(Db());
        auto sealed = crypto::Base64Decode(raw.GetString("player_account"));
        ASSERT_TRUE(sealed.has_value());
        (*sealed)[sealed->size() / 2] ^= 0x20;
        raw.SetString("player_account", crypto::Base64Encode(*sealed));
        raw.SetString("swapped", raw.GetString("other"));   // a valid box under another name
        raw.SetString("not_base64", "@@@");
        ASSERT_TRUE(raw.Save());
    }
    LogCapture capture;
    ProtectedPrefs prefs(m_root);
    EXPECT_EQ(prefs.GetString("player_account", "absent"), "absent");
    EXPECT_FALSE(prefs.HasKey("player_account"));
    EXPECT_FALSE(prefs.HasKey("swapped"));
    EXPECT_FALSE(prefs.HasKey("not_base64"));
    EXPECT_EQ(prefs.GetString("other"), "other value");
    EXPECT_TRUE(capture.Contains(LogLevel::Warn, "player_account"));
    for (const auto& line : capture.Lines()) EXPECT_EQ(line.message.find("SECRET"), std::string::npos);
}

TEST_F(ProtectedPrefsTest, AnotherKeyFileReadsEverythingAsAbsent) {
    {
        ProtectedPrefs prefs(m_root);
        prefs.SetString("player_account", kSecret);
        ASSERT_TRUE(prefs.Save());
    }
    ASSERT_TRUE(fs::AtomicReplace(KeyFile(), std::string(32, 'k'), fs::FileMode::OwnerOnly));
    {
        ProtectedPrefs prefs(m_root);
        EXPECT_FALSE(prefs.HasKey("player_account"));
    }
    // A key file of the wrong size is replaced by a new key, so the store stays usable.
    ASSERT_TRUE(fs::WriteAll(KeyFile(), "short"));
    LogCapture capture;
    ProtectedPrefs prefs(m_root);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "key file"));
    ASSERT_TRUE(prefs.HasCipherKey());
    EXPECT_EQ(fs::Length(KeyFile()).value_or(0), 32u);
    prefs.SetString("new", "v");
    EXPECT_EQ(prefs.GetString("new"), "v");
}

TEST_F(ProtectedPrefsTest, ASymlinkedKeyFileIsRefusedAndItsTargetLeftAlone) {
    const stdfs::path target = m_root / "elsewhere.bin";
    ASSERT_TRUE(fs::AtomicReplace(target, std::string(32, 'k'), fs::FileMode::Default));
    ::chmod(target.c_str(), 0644);
    stdfs::create_symlink(target, KeyFile());
    LogCapture log;
    ProtectedPrefs prefs(m_root);
    EXPECT_FALSE(prefs.HasCipherKey()) << "another file is never lent as the key";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "is a symbolic link"));
    prefs.SetString("account", kSecret);
    EXPECT_FALSE(prefs.HasKey("account"));
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u) << "the link's target is not chmodded";
    EXPECT_EQ(fs::ReadAll(target).value_or(""), std::string(32, 'k'));
    EXPECT_TRUE(stdfs::is_symlink(KeyFile())) << "the link is left for the player to look at";
}

TEST_F(ProtectedPrefsTest, KeyMayComeFromASetting) {
    const std::string key = crypto::Base64Encode(std::string(32, 's'));
    ProtectedPrefs::Options options{Db(), KeyFile(), key};
    {
        ProtectedPrefs prefs(options);
        prefs.SetString("player_account", kSecret);
        ASSERT_TRUE(prefs.Save());
    }
    EXPECT_FALSE(fs::Exists(KeyFile()));
    EXPECT_EQ(ProtectedPrefs(options).GetString("player_account"), kSecret);
    EXPECT_FALSE(ProtectedPrefs(m_root).HasKey("player_account"));   // the generated file key is another key

    LogCapture capture;
    ProtectedPrefs broken(ProtectedPrefs::Options{m_root / "b.sqlite", KeyFile(), "not a key"});
    EXPECT_FALSE(broken.HasCipherKey());
    broken.SetString("x", "y");
    EXPECT_FALSE(broken.HasKey("x"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "not stored"));
}

TEST_F(ProtectedPrefsTest, MigrationMovesThePlainValueOnce) {
    Prefs plain(m_root / "prefs.sqlite");
    ProtectedPrefs secure(m_root);
    EXPECT_EQ(MigrateToProtected(plain, secure, "player_account"), MigrateResult::NothingToMove);

    plain.SetString("player_account", kSecret);
    plain.SetInt("channel", 3);
    ASSERT_TRUE(plain.Save());
    EXPECT_EQ(MigrateToProtected(plain, secure, "player_account"), MigrateResult::Moved);
    EXPECT_EQ(MigrateToProtected(plain, secure, "channel"), MigrateResult::Moved);
    EXPECT_EQ(Prefs(m_root / "prefs.sqlite").HasKey("player_account"), false);
    EXPECT_EQ(ProtectedPrefs(m_root).GetString("player_account"), kSecret);
    EXPECT_EQ(ProtectedPrefs(m_root).GetInt("channel"), 3);

    // A stale plain copy next to a protected one: the protected one wins and the plain one goes.
    plain.SetString("player_account", "stale");
    ASSERT_TRUE(plain.Save());
    EXPECT_EQ(MigrateToProtected(plain, secure, "player_account"), MigrateResult::AlreadyProtected);
    EXPECT_FALSE(Prefs(m_root / "prefs.sqlite").HasKey("player_account"));
    EXPECT_EQ(secure.GetString("player_account"), kSecret);
}

TEST_F(ProtectedPrefsTest, FailedMigrationKeepsThePlainValue) {
    Prefs plain(m_root / "prefs.sqlite");
    plain.SetString("player_account", kSecret);
    ASSERT_TRUE(plain.Save());
    ProtectedPrefs noKey(ProtectedPrefs::Options{Db(), KeyFile(), "bad"});
    EXPECT_EQ(MigrateToProtected(plain, noKey, "player_account"), MigrateResult::Failed);
    EXPECT_EQ(Prefs(m_root / "prefs.sqlite").GetString("player_account"), kSecret);
}
