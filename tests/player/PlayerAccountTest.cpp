/*
 * Exercises how the account, settings and device language are loaded from local storage, converted
 * and written back. Account records go to the protected store and settings to the plain one, both
 * kept in a temporary directory that outlives a simulated restart within a test. The tests
 * typically plant or save a record, reboot to drop what is in memory, load again and compare
 * values or the exact stored text. Since that text is compared as a string, key order and number
 * formatting are part of what is checked.
 */
#include "player/PlayerAccount.h"

#include "core/SingletonRegistry.h"
#include "data/TextTables.h"
#include "player/PlayerDevice.h"
#include "player/PlayerSetting.h"

#include "engine/json/Json.h"
#include "engine/platform/Platform.h"
#include "engine/platform/RecordingServices.h"
#include "engine/net/HttpHeaders.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/ProtectedPrefs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

using Norvik::LoginKind;
using Norvik::Player::PlayerAccount;
using Norvik::Player::PlayerAccountRegisterDto;
using Norvik::Player::PlayerDevice;
using Norvik::Player::PlayerSetting;

// Gives each test its own pair of stores on disk and fresh singletons. The singletons and the
// default stores are process-wide, so tests built on this fixture can't run side by side in one
// process.
class LocalRecords : public ::testing::Test {
protected:
    void SetUp() override {
        Norvik::SingletonRegistry::ResetAllForTests();
        std::random_device rd;
        // Two random numbers make a clash with the directory of another run unlikely.
        m_dir = std::filesystem::temp_directory_path() / ("norvik_player_" + std::to_string(rd()) + std::to_string(rd()));
        Open();
    }
    void TearDown() override {
        Norvik::SingletonRegistry::ResetAllForTests();
        // The stores are uninstalled before their directory is removed, so no default store is
        // left pointing at deleted files.
        engine::Prefs::InstallDefault(nullptr);
        engine::ProtectedPrefs::InstallDefault(nullptr);
        // With an error code, remove_all reports a failed deletion through it instead of throwing
        // out of the teardown.
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }
    // (Re)opens both stores from disk, as a new run would.
    void Open() {
        // The argument of InstallDefault is built before the call replaces anything, so without
        // these two null installs the new stores would open the same files while the old ones were
        // still installed.
        engine::Prefs::InstallDefault(nullptr);
        engine::ProtectedPrefs::InstallDefault(nullptr);
        engine::Prefs::InstallDefault(std::make_unique<engine::Prefs>(m_dir / "prefs.sqlite"));
        engine::ProtectedPrefs::InstallDefault(std::make_unique<engine::ProtectedPrefs>(m_dir));
    }
    // Drops the in-memory state but keeps m_dir, so what a test reads afterwards has to come from
    // the stores or from defaults.
    void Reboot() {
        Norvik::SingletonRegistry::ResetAllForTests();
        Open();
    }
    // Returns the raw stored text, bypassing the account's own parser, so that tests can check the
    // written form itself.
    std::string Protected() { return engine::ProtectedPrefs::Default().GetString(PlayerAccount::KeySavedData); }

    std::filesystem::path m_dir;
};

TEST_F(LocalRecords, AVersionedAccountLoadsWithoutChoosingTheActiveRecord) {
    // Version 7 is higher than the version 1 that saving writes, and the record is still accepted.
    engine::ProtectedPrefs::Default().SetString(PlayerAccount::KeySavedData,
        R"({"version":7,"data":[{"regionUID":2,"channelIdx":0,"uuid":"A","lang":"en","token":null}]})");
    auto& account = PlayerAccount::Instance();
    account.Load();
    ASSERT_EQ(account.GetInfoList().size(), 1u);
    // Loading leaves region 0 active although the one record belongs to region 2, so no id is
    // visible until that region is selected.
    EXPECT_EQ(account.RegionIndex(), 0);
    EXPECT_FALSE(account.HaveUUID());
    account.SetInfoActiveByRegionUID(2);
    EXPECT_TRUE(account.HaveUUID());
    EXPECT_EQ(account.UUID(), "A");
    // The channel number counts from one while channelIdx counts from zero: 0 reads as 1.
    EXPECT_EQ(account.ChannelNum(), 1);
    // A region without a record gets a new one.
    account.SetInfoActiveByRegionUID(5);
    EXPECT_EQ(account.GetInfoList().size(), 2u);
    EXPECT_FALSE(account.HaveUUID());
}

TEST_F(LocalRecords, OlderAccountFormsAreRewrittenInTheCurrentForm) {
    struct Case {
        const char* name;
        std::string stored;
        std::string rewritten;
    };
    // A bare array keeps its records and is wrapped with a version. The oldest object contributes
    // its uuid only: its lang_code "ko" is dropped and the record says "en". Text that can't be
    // parsed, or a version without data, ends as one empty record for region 0 rather than an
    // empty list.
    const std::vector<Case> cases = {
        {"bare array", R"([{"regionUID":3,"channelIdx":1,"uuid":"B","lang":"ko","token":"t"}])",
         R"({"version":1,"data":[{"regionUID":3,"channelIdx":1,"uuid":"B","lang":"ko","token":"t"}]})"},
        {"oldest object", R"({"uuid":"C","lang_code":"ko"})",
         R"({"version":1,"data":[{"regionUID":0,"channelIdx":0,"uuid":"C","lang":"en","token":null}]})"},
        {"damaged", R"({"uuid":)", R"({"version":1,"data":[{"regionUID":0,"channelIdx":0,"uuid":"","lang":"en","token":null}]})"},
        {"version without data", R"({"version":1})",
         R"({"version":1,"data":[{"regionUID":0,"channelIdx":0,"uuid":"","lang":"en","token":null}]})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the account left by the previous case; the stored text is planted afterwards,
        // because Reboot replaces the store object.
        Reboot();
        engine::ProtectedPrefs::Default().SetString(PlayerAccount::KeySavedData, c.stored);
        PlayerAccount::Instance().Load();
        EXPECT_EQ(Protected(), c.rewritten);
    }
    // The oldest form's id signs the device in.
    Reboot();
    engine::ProtectedPrefs::Default().SetString(PlayerAccount::KeySavedData, R"({"uuid":"C","lang_code":"ko"})");
    PlayerAccount::Instance().Load();
    // No region has to be selected here: the converted record belongs to region 0, which is active
    // from the start.
    EXPECT_EQ(PlayerAccount::Instance().UUID(), "C");
}

TEST_F(LocalRecords, APlainAccountCopyMovesToProtectedStorageOnce) {
    engine::Prefs::Default().SetString(PlayerAccount::KeySavedData, R"([{"regionUID":1,"channelIdx":2,"uuid":"D","lang":"en"}])");
    // Written to disk explicitly so that the plain copy is there after the reboot, as a leftover
    // from an earlier run would be.
    ASSERT_TRUE(engine::Prefs::Default().Save());
    Reboot();
    auto& account = PlayerAccount::Instance();
    account.Load();
    // The move removes the plain key as well as writing the protected one. The source record has
    // no token, which appears as an explicit null in the new form.
    EXPECT_FALSE(engine::Prefs::Default().HasKey(PlayerAccount::KeySavedData));
    EXPECT_EQ(Protected(), R"({"version":1,"data":[{"regionUID":1,"channelIdx":2,"uuid":"D","lang":"en","token":null}]})");
    // The protected copy is what the next run reads, and the device id is nowhere in the plain store.
    Reboot();
    PlayerAccount::Instance().Load();
    // The record is for region 1, so it must be made active before its id and channel can be read.
    PlayerAccount::Instance().SetInfoActiveByRegionUID(1);
    EXPECT_EQ(PlayerAccount::Instance().UUID(), "D");
    EXPECT_EQ(PlayerAccount::Instance().ChannelNum(), 3);
    EXPECT_FALSE(engine::Prefs::Default().HasKey(PlayerAccount::KeySavedData));
}

TEST_F(LocalRecords, SavedAccountKeepsOnlyTheRecords) {
    auto& account = PlayerAccount::Instance();
    // Selecting region 4 creates its record next to the region 0 one that exists even without a
    // Load, which is why two records are saved. The id and token set next go into the active
    // record, so the selection has to come first.
    account.SetInfoActiveByRegionUID(4);
    account.SetUUID("E");
    account.SetToken("push");
    account.AccessToken = "secret-access";
    account.Cookie = "secret-cookie";
    account.Passwd = "secret-pw";
    ASSERT_TRUE(account.Save());
    const std::string saved = Protected();
    EXPECT_EQ(saved, R"({"version":1,"data":[{"regionUID":0,"channelIdx":0,"uuid":"","lang":"en","token":null},)"
                     R"({"regionUID":4,"channelIdx":0,"uuid":"E","lang":"en","token":"push"}]})");
    // The access token, cookie and password all contain "secret", so a single search shows that
    // none of them reached the stored text.
    EXPECT_EQ(saved.find("secret"), std::string::npos);

    account.Clear();
    EXPECT_EQ(account.UUID(), "");
    EXPECT_EQ(account.Cookie, "");
    EXPECT_FALSE(account.HaveToken());
    // Clear empties the record in place instead of removing it, so index 1 is still valid.
    EXPECT_EQ(account.GetInfoList()[1]->uuid, "") << "the active record's id is emptied";
}

TEST_F(LocalRecords, AddInfoMergesByRegion) {
    auto& account = PlayerAccount::Instance();
    // Create takes language, id, region and channel in that order. Region 0 already has a record,
    // so this returns the existing one with the new id, and channel 3 is ignored.
    auto same = account.AddInfo(PlayerAccount::Info::Create("ko", "F", 0, 3));
    EXPECT_EQ(account.GetInfoList().size(), 1u);
    EXPECT_EQ(same->uuid, "F");
    EXPECT_EQ(same->channelIdx, 0) << "only the id is taken over";
    // Region 8 has no record yet, so this one is appended.
    account.AddInfo(PlayerAccount::Info::Create("ko", "G", 8, 0));
    EXPECT_EQ(account.GetInfoList().size(), 2u);
}

TEST_F(LocalRecords, CookieComesFromTheSessionFieldOnly) {
    auto& account = PlayerAccount::Instance();
    account.Cookie = "keep";
    // A Set-Cookie field without a session entry leaves the current cookie alone instead of
    // clearing it.
    account.SetSookie(engine::net::HttpHeaders{{"Content-Type", "x"}, {"Set-Cookie", "other=1"}});
    EXPECT_EQ(account.Cookie, "keep");
    // Spaces around the name and the value are trimmed and the attributes after the semicolon
    // dropped, leaving "abc".
    account.SetSookie(engine::net::HttpHeaders{{"Set-Cookie", " session = abc ; Secure"}});
    EXPECT_EQ(account.Cookie, "abc");
}

TEST_F(LocalRecords, SettingsDefaultToTheDeviceLanguageAndSurviveAReboot) {
    PlayerDevice::SetLang(23);
    // Load returns false when there is no stored record, but still fills in the defaults; the
    // language comes from the device, so it has to be set beforehand.
    EXPECT_FALSE(PlayerSetting::Load());
    EXPECT_EQ(PlayerSetting::Lang(), 23);
    EXPECT_FLOAT_EQ(PlayerSetting::BgmVolume(), 1.0f);
    EXPECT_TRUE(PlayerSetting::IsNotiGremlinBorn());
    EXPECT_FALSE(PlayerSetting::IsVoiceMute());
    EXPECT_FALSE(engine::Prefs::Default().HasKey(PlayerSetting::KeySavedData)) << "loading writes nothing";
    EXPECT_EQ(PlayerAccount::StrSystemLang(), "ko");

    PlayerSetting::SetBgmVolume(0.7f);
    // One call switches off the four notification flags, as the saved text shows.
    PlayerSetting::SetIsNotiAll(false);
    ASSERT_TRUE(PlayerSetting::Save());
    EXPECT_EQ(engine::Prefs::Default().GetString(PlayerSetting::KeySavedData),
              R"({"BgmVolume":0.7,"isBgmMute":false,"EffectVolume":1.0,"isEffectMute":false,"VoiceVolume":1.0,"isVoiceMute":false,)"
              R"("isNotiApFull":false,"isNotiIslandFind":false,"isNotiWarRaceStart":false,"isNotiGremlinBorn":false,"lang":23})");
    Reboot();
    EXPECT_TRUE(PlayerSetting::Load());
    EXPECT_FLOAT_EQ(PlayerSetting::BgmVolume(), 0.7f);
    EXPECT_FALSE(PlayerSetting::IsNotiApFull());

    // A record missing keys keeps type defaults; a damaged one gives the defaults without writing.
    engine::Prefs::Default().SetString(PlayerSetting::KeySavedData, R"({"lang":6})");
    // A partial record counts as loaded, and its missing volume reads 0.0, not the 1.0 used when
    // there is no record at all. The two kinds of default must not be mixed up.
    EXPECT_TRUE(PlayerSetting::Load());
    EXPECT_FLOAT_EQ(PlayerSetting::BgmVolume(), 0.0f);
    EXPECT_FALSE(PlayerSetting::IsNotiApFull());
    // One mistyped member keeps its default; the others still load.
    engine::Prefs::Default().SetString(PlayerSetting::KeySavedData, R"({"lang":6,"BgmVolume":"loud","EffectVolume":"0.25","isNotiApFull":true})");
    EXPECT_TRUE(PlayerSetting::Load());
    // "loud" is no number, so the volume falls back to 0.0, while the numeric string "0.25" is
    // converted and accepted.
    EXPECT_FLOAT_EQ(PlayerSetting::BgmVolume(), 0.0f);
    EXPECT_FLOAT_EQ(PlayerSetting::EffectVolume(), 0.25f);
    EXPECT_TRUE(PlayerSetting::IsNotiApFull());
    engine::Prefs::Default().SetString(PlayerSetting::KeySavedData, "[oops");
    // Broken JSON is treated like a missing record: false is returned and the volume is back at
    // 1.0, while the damaged text stays in the store.
    EXPECT_FALSE(PlayerSetting::Load());
    EXPECT_FLOAT_EQ(PlayerSetting::BgmVolume(), 1.0f);
    EXPECT_EQ(engine::Prefs::Default().GetString(PlayerSetting::KeySavedData), "[oops");
    PlayerSetting::DeleteSavedData();
    EXPECT_FALSE(engine::Prefs::Default().HasKey(PlayerSetting::KeySavedData));
}

TEST_F(LocalRecords, LinkedServicesReadAsConnectedOrNot) {
    // Fixed terms make the expected texts independent of any real language table.
    Norvik::InfoTermTable::SetTerms({{"info_connected", "On"}, {"info_disconnected", "Off"}, {"info_guestplaying", "Guest"},
                                     {"info_notuse", "Unused"}});
    PlayerAccount::RegisterStatus none;
    PlayerAccount::RegisterStatus facebook;
    facebook.facebook = true;
    struct Case {
        const char* name;
        PlayerAccount::RegisterStatus status;
        LoginKind kind;
        std::string text;
        std::string color;
    };
    // The guest kind reads the status as a whole: with nothing linked it shows "Guest", with a
    // linked service "Unused", in red both times. A kind outside the enum is reported as not
    // connected.
    const std::vector<Case> cases = {
        {"facebook linked", facebook, LoginKind::Facebook, "On", "#FFFF00"},
        {"google not linked", facebook, LoginKind::Google_Email, "Off", "#AEAEAE"},
        {"e-mail not linked", facebook, LoginKind::EMail, "Off", "#AEAEAE"},
        {"guest with nothing linked", none, LoginKind::Guest, "Guest", "#FF0000"},
        {"guest with a linked service", facebook, LoginKind::Guest, "Unused", "#FF0000"},
        {"unknown kind", facebook, static_cast<LoginKind>(42), "Off", "#AEAEAE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto got = PlayerAccountRegisterDto(c.status).GetStatus(c.kind);
        EXPECT_EQ(got.text, c.text);
        EXPECT_EQ(got.color, c.color);
    }
    EXPECT_TRUE(PlayerAccountRegisterDto(none).IsGuest());
    EXPECT_FALSE(PlayerAccountRegisterDto(facebook).IsGuest());
}

TEST_F(LocalRecords, BootTakesTheDeviceLanguageIntoSettingsAndAccount) {
    // The test keeps its own pointer to the installed device, so it can change the reported
    // language between cases without installing it again.
    auto device = std::make_shared<engine::platform::RecordingDeviceInfo>();
    engine::platform::Platform::SetDeviceInfo(device);
    struct Case {
        const char* code;
        int32_t lang;
        const char* accountLang;
    };
    // Matching ignores case and a region suffix: "ko-KR" gives 23 and "JA" gives 22. An
    // unsupported or empty code gives 42, for which the account falls back to "en"; settings still
    // tell it apart from real English, which is 10.
    const Case cases[] = {{"ko-KR", 23, "ko"}, {"zh", 6, "zh"}, {"JA", 22, "ja"}, {"en", 10, "en"}, {"fr", 42, "en"}, {"", 42, "en"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        Reboot();
        device->answers.language = c.code;
        // The device must load first, since settings and account both take their language from it.
        PlayerDevice::Load();
        EXPECT_EQ(PlayerDevice::Lang(), c.lang);
        // False is expected in each round, because the loop doesn't save settings and the language
        // therefore comes from the device again.
        EXPECT_FALSE(PlayerSetting::Load());
        EXPECT_EQ(PlayerSetting::Lang(), c.lang);
        PlayerAccount::Instance().Load();
        EXPECT_EQ(PlayerAccount::Instance().GetInfoActive().lang, c.accountLang);
        EXPECT_EQ(PlayerAccount::StrSystemLang(), c.accountLang);
    }
    // The device service is process-wide and isn't reset by the fixture, so the recording one is
    // taken out here to keep it from later tests.
    engine::platform::Platform::SetDeviceInfo(nullptr);
}
