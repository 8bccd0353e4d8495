/*
 * Exercises a chat history kept on disk as one encrypted line per whisper, and the XML string
 * wrapper used inside those lines. The fixture plants files in a per-test folder, lets the manager
 * open, append, read or close, then compares record ids or file contents. The openssl command line
 * serves as an independent check of the cipher in both directions. Some tests go through the
 * whisper store instead, which appends to the file while the manager has it open. Append and Close
 * act on the file chosen by Open, so the order of these calls matters in nearly every fixture
 * test.
 */
#include "ChatFixture.h"

#include "chat/FileChatManager.h"
#include "core/HelperDateTime.h"

#include "engine/crypto/Crypto.h"
#include "engine/fs/Files.h"
#include "engine/text/XmlString.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <sys/stat.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>

using namespace chattest;
using Norvik::Chat::FileChatManager;

namespace {

// A date text `ago` before standard game time now.
std::string DateAgo(std::chrono::hours ago) {
    // Whole seconds are needed because sys_seconds cannot hold a finer time.
    const auto t = std::chrono::floor<std::chrono::seconds>(HelperDateTime::StdNow() - ago);
    // Rewrapping the epoch count as sys_seconds makes fmt print the clock reading as it is, with
    // no time zone shift.
    return fmt::format("{:%Y-%m-%d %H:%M:%S}", std::chrono::sys_seconds(t.time_since_epoch()));
}

std::shared_ptr<PlayerChatInfo> Whisper(int id, std::string text = "", std::chrono::hours ago = std::chrono::hours(1)) {
    auto info = std::make_shared<PlayerChatInfo>();
    info->flag = 13;
    info->status = PlayerChatStatus::GLOBAL_WHISPER;
    info->id = id;
    info->channelName = "Bo";
    info->senderName = "Bo";
    info->targetName = kOwnName;
    info->msg = text.empty() ? "line " + std::to_string(id) : text;
    info->create_date = DateAgo(ago);
    return info;
}

std::vector<std::int64_t> IdsOf(const std::vector<std::shared_ptr<PlayerChatInfo>>& list) {
    std::vector<std::int64_t> out;
    for (const auto& info : list) out.push_back(info->id);
    return out;
}

// Both ends are included: Range(101, 300) gives 200 ids.
std::vector<std::int64_t> Range(int first, int last) {
    std::vector<std::int64_t> out;
    for (int i = first; i <= last; ++i) out.push_back(i);
    return out;
}

// Runs a shell command and returns what it printed.
std::string Shell(const std::string& command) {
    // A command that cannot be started gives empty text. Trailing line ends are cut, so a base64
    // line or a digest can be used directly; the XML documents end in a tag and lose nothing by
    // this.
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return out;
    std::array<char, 4096> buffer{};
    while (size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) out.append(buffer.data(), n);
    ::pclose(pipe);
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    return out;
}

class FileChatManagerTest : public ChatTest {
protected:
    // The pass phrase is static and outlives the manager, so it is set here and again in TearDown
    // to keep one test's phrase out of the next.
    void SetUp() override {
        ChatTest::SetUp();
        FileChatManager::SetKey("");
        manager = &scene->CreateObject("FileChatManager").AddComponent<FileChatManager>();
        world.Step();
    }
    void TearDown() override {
        FileChatManager::SetKey("");
        ChatTest::TearDown();
    }
    // The stem must match the manager's own spelling letter for letter. Using kOwnName directly
    // works only while SafeBaseName leaves that name unchanged.
    fs::path Main() const { return m_dir / "chat" / (std::string(kOwnName) + "_whipser.bin"); }
    fs::path Backup() const { return m_dir / "chat" / (std::string(kOwnName) + "_whipser.bak"); }
    fs::path Temp() const { return m_dir / "chat" / (std::string(kOwnName) + "_whipser.tmp"); }
    // Creates the folder itself, since tests plant a file before the manager has opened anything.
    void WriteLines(const std::vector<std::string>& lines) const {
        fs::create_directories(Main().parent_path());
        ASSERT_TRUE(engine::fs::WriteLines(Main(), lines));
    }
    // The key and IV of a pass phrase, as openssl computes its MD5.
    std::pair<std::string, std::string> OpensslKey(const std::string& phrase) const {
        // The temporary stream closes at the end of its statement, so the phrase is on disk before
        // openssl reads it. No newline is added, as it would change the digest.
        const auto file = m_dir / "phrase";
        std::ofstream(file, std::ios::binary) << phrase;
        // With -r the digest comes first and the file name after it, so the first 32 characters
        // are the 16 digest bytes in hex.
        const std::string digest = Shell("openssl dgst -md5 -r '" + file.string() + "'").substr(0, 32);
        // All 16 bytes form the two-key triple DES key, and the first 8 (16 hex digits) serve
        // again as the IV.
        return {digest, digest.substr(0, 16)};
    }
    std::string OpensslEncrypt(const std::string& plain, const std::string& phrase) const {
        const auto [key, iv] = OpensslKey(phrase);
        const auto file = m_dir / "plain";
        std::ofstream(file, std::ios::binary) << plain;
        // -K and -iv pass the raw key, so openssl derives nothing and writes no salt header. -A
        // keeps the base64 on one line, which the line-based file needs.
        return Shell("openssl enc -des-ede-cbc -K " + key + " -iv " + iv + " -base64 -A -in '" + file.string() + "'");
    }
    std::string OpensslDecrypt(const std::string& line, const std::string& phrase) const {
        const auto [key, iv] = OpensslKey(phrase);
        const auto file = m_dir / "line";
        std::ofstream(file, std::ios::binary) << line << "\n";
        return Shell("openssl enc -d -des-ede-cbc -K " + key + " -iv " + iv + " -base64 -A -in '" + file.string() + "'");
    }

    // Owned by the scene object it was added to; the fixture only borrows it.
    FileChatManager* manager = nullptr;
};

TEST_F(FileChatManagerTest, LinesMatchAnIndependentTripleDesOfTheXmlDocument) {
    // Markup characters, quotes and Korean letters make both the XML escaping and the UTF-8
    // handling count.
    const auto record = Whisper(7, "a <b> & \"c\" 한글");
    const std::string xml = engine::text::ToXmlString(PlayerChatInfo::ToJsonText(*record));
    // Searching backwards from position 0 is a starts-with test. It pins the declaration and the
    // order of the first JSON fields, which a plain round trip would not notice.
    ASSERT_EQ(xml.rfind(R"(<?xml version="1.0" encoding="utf-8"?><string>{"flag":13,"kind":0,"status":2,)", 0), 0u) << xml;

    // A line made by openssl reads back as the record.
    const std::string line = OpensslEncrypt(xml, std::string(FileChatManager::kDefaultKey));
    ASSERT_FALSE(line.empty());
    WriteLines({line});
    const auto read = manager->Open(kOwnName);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(PlayerChatInfo::ToJsonText(*read[0]), PlayerChatInfo::ToJsonText(*record));

    // A line written here deciphers with openssl to the same document.
    EXPECT_EQ(OpensslDecrypt(FileChatManager::ToEncryptedJson(*record), std::string(FileChatManager::kDefaultKey)), xml);

    // The pass phrase is a setting.
    FileChatManager::SetKey("another-phrase");
    EXPECT_EQ(OpensslDecrypt(FileChatManager::ToEncryptedJson(*record), "another-phrase"), xml);
    // The line was made under the earlier phrase, so it must now give null rather than a garbled
    // record.
    EXPECT_EQ(FileChatManager::FromDecryptedJson(line), nullptr);
}

TEST_F(FileChatManagerTest, ReadSkipsBadLinesOldRecordsAndRepeats) {
    const std::string xml = engine::text::ToXmlString(PlayerChatInfo::ToJsonText(*Whisper(1)));
    auto undated = Whisper(2);
    // Only the date is unreadable; the record deciphers and parses, so it is dropped for its date
    // alone.
    undated->create_date = "someday";
    const std::string good = FileChatManager::ToEncryptedJson(*Whisper(3));
    WriteLines({
        OpensslEncrypt(xml, "a-foreign-key"),                     // another pass phrase
        "not base64 at all!",                                      // garbled
        engine::crypto::Base64Encode(std::string("plain bytes")),  // not a ciphertext
        FileChatManager::ToEncryptedJson(*undated),
        good,
        FileChatManager::ToEncryptedJson(*Whisper(4, "", std::chrono::hours(24 * 30 + 1))),   // 30 whole days: kept
        FileChatManager::ToEncryptedJson(*Whisper(5, "", std::chrono::hours(24 * 31 + 1))),   // 31: dropped
        good,                                                      // appended twice
    });
    // Age counts in whole days: 721 hours is 30 days and stays, 745 hours is 31 and goes. A limit
    // compared in hours would lose id 4 too. The repeated line yields id 3 once, at its first
    // place.
    EXPECT_EQ(IdsOf(manager->Open(kOwnName)), (std::vector<std::int64_t>{3, 4}));
}

TEST_F(FileChatManagerTest, ReadKeepsTheLastTwoHundred) {
    std::vector<std::string> lines;
    for (int i = 1; i <= 300; ++i) lines.push_back(FileChatManager::ToEncryptedJson(*Whisper(i)));
    WriteLines(lines);
    // 300 lines less the oldest 100 leaves 101 to 300, still in file order.
    EXPECT_EQ(IdsOf(manager->Open(kOwnName)), Range(101, 300));
}

TEST_F(FileChatManagerTest, CloseWritesTheLastTwoHundredThroughTheTemporaryFile) {
    std::vector<std::shared_ptr<PlayerChatInfo>> list;
    for (int i = 1; i <= 250; ++i) list.push_back(Whisper(i));
    manager->Close(list);   // not open: nothing
    EXPECT_FALSE(fs::exists(Main()));

    // Opening with no history is not an error and creates neither the main file nor a backup.
    EXPECT_TRUE(manager->Open(kOwnName).empty());
    EXPECT_FALSE(fs::exists(Main()));
    EXPECT_FALSE(fs::exists(Backup()));
    manager->Close(list);
    EXPECT_FALSE(manager->IsOpened());
    EXPECT_FALSE(fs::exists(Temp()));
    EXPECT_EQ(engine::fs::ReadLines(Main())->size(), 200u);
    struct stat st {};
    ASSERT_EQ(::stat(Main().c_str(), &st), 0);
    // The mask drops the file type bits; what remains must be read and write for the owner alone.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // Read still works after Close, because the manager keeps the file name. Of 250 records, 51 to
    // 250 remain.
    EXPECT_EQ(IdsOf(manager->Read()), Range(51, 250));
}

TEST_F(FileChatManagerTest, OpenKeepsABackupAndRestoresFromIt) {
    WriteLines({FileChatManager::ToEncryptedJson(*Whisper(1))});
    manager->Open(kOwnName);
    // The copy is taken at open, so the Close below puts id 2 into the main file only.
    EXPECT_EQ(engine::fs::ReadAll(Backup()), engine::fs::ReadAll(Main()));
    manager->Close({Whisper(1), Whisper(2)});

    // The main file went missing: the backup of the last open brings it back.
    fs::remove(Main());
    // Id 2 is missing because the backup predates that Close.
    EXPECT_EQ(IdsOf(manager->Open(kOwnName)), (std::vector<std::int64_t>{1}));

    // A main file that cannot be read never replaces the backup.
    const auto backup = engine::fs::ReadAll(Backup());
    fs::remove(Main());
    // A directory in the file's place exists but cannot be read as a file, whatever rights the
    // test runs with.
    fs::create_directory(Main());
    manager->Open(kOwnName);
    EXPECT_EQ(engine::fs::ReadAll(Backup()), backup);
}

TEST_F(FileChatManagerTest, ARunWithoutCloseLeavesNoRepeats) {
    auto& whispers = PlayerChatWhisper::Instance();
    // First run: the history comes back, two whispers arrive, the program ends without closing.
    WriteLines({FileChatManager::ToEncryptedJson(*Whisper(1)), FileChatManager::ToEncryptedJson(*Whisper(2))});
    const auto loaded = manager->Open(kOwnName);
    // The false flag keeps loaded records from being appended to the file they came from.
    whispers.AddInfos(loaded, false);
    whispers.AddInfo(Whisper(3), true);
    auto system = Whisper(4);
    system->status = PlayerChatStatus::GLOBAL_SYSTEM;
    whispers.AddInfo(system, true);
    whispers.AddInfo(Whisper(5), true);
    // Two planted lines plus ids 3 and 5. The system line is not stored, and writing the loaded
    // records again would give six.
    EXPECT_EQ(engine::fs::ReadLines(Main())->size(), 4u);

    // Next run.
    SingletonRegistry::ResetAllForTests();
    world.Step();
    auto* next = &scene->CreateObject("FileChatManager2").AddComponent<FileChatManager>();
    EXPECT_EQ(IdsOf(next->Open(kOwnName)), (std::vector<std::int64_t>{1, 2, 3, 5}));
}

TEST_F(FileChatManagerTest, AWhisperAfterATornLineIsKept) {
    // A crash cut the last line short: the next whisper must not be joined to the fragment.
    const std::string whole = FileChatManager::ToEncryptedJson(*Whisper(1));
    const std::string torn = FileChatManager::ToEncryptedJson(*Whisper(2)).substr(0, 20);
    fs::create_directories(Main().parent_path());
    // WriteAll leaves the fragment without a line end, as an interrupted write would.
    ASSERT_TRUE(engine::fs::WriteAll(Main(), whole + "\n" + torn));
    manager->Open(kOwnName);
    ASSERT_TRUE(manager->Append(*Whisper(3)));
    ASSERT_TRUE(manager->Append(*Whisper(4)));
    // Only the torn record 2 is lost. Had 3 been joined to the fragment, that line would not
    // decipher and 3 would be gone too.
    EXPECT_EQ(IdsOf(manager->Read()), (std::vector<std::int64_t>{1, 3, 4}));
}

TEST_F(FileChatManagerTest, AHugeFileIsReadAndKeptOnlyByItsLastBytes) {
    // One line far longer than any whisper, then ordinary records: the huge line is skipped unread,
    // and the file (and its backup) shrink to the cap at the next open.
    const std::string huge(FileChatManager::kMaxFileBytes + 1024, 'A');
    std::string text = FileChatManager::ToEncryptedJson(*Whisper(1)) + "\n" + huge + "\n";
    // One byte over the line limit, so this line is skipped for its own length, not for its place
    // in the file.
    const std::string longLine(FileChatManager::kMaxLineBytes + 1, 'B');
    text += longLine + "\n";
    for (int id = 2; id <= 4; ++id) text += FileChatManager::ToEncryptedJson(*Whisper(id)) + "\n";
    fs::create_directories(Main().parent_path());
    ASSERT_TRUE(engine::fs::WriteAll(Main(), text));

    EXPECT_EQ(IdsOf(manager->Open(kOwnName)), (std::vector<std::int64_t>{2, 3, 4}));
    EXPECT_LE(*engine::fs::Length(Main()), FileChatManager::kMaxFileBytes);
    EXPECT_LE(*engine::fs::Length(Backup()), FileChatManager::kMaxFileBytes);
    EXPECT_EQ(IdsOf(manager->Read()), (std::vector<std::int64_t>{2, 3, 4}));
}

TEST_F(FileChatManagerTest, TheStoreAppendsOnlyWhileTheFileIsOpen) {
    auto& whispers = PlayerChatWhisper::Instance();
    whispers.AddInfo(Whisper(1), true);
    EXPECT_FALSE(fs::exists(Main()));
    manager->Open(kOwnName);
    whispers.AddInfo(Whisper(2), true);
    // Id 1 is in the store but came before Open, so the file has only id 2.
    EXPECT_EQ(IdsOf(manager->Read()), (std::vector<std::int64_t>{2}));
    manager->Close(whispers.GetInfoList());
    whispers.AddInfo(Whisper(3), true);
    // Close rewrites the file from the list it is given, which brings id 1 in; id 3 comes after
    // Close and stays in memory only.
    EXPECT_EQ(IdsOf(manager->Read()), (std::vector<std::int64_t>{1, 2}));
}

TEST_F(FileChatManagerTest, AnUnsafeEmpireNameStaysInsideTheChatFolder) {
    manager->Open("../../evil");
    ASSERT_TRUE(manager->Append(*Whisper(1)));
    const auto file = manager->GetFullFileName();
    ASSERT_TRUE(file.has_value());
    // Comparing the parent folder shows that the dots and slashes did not act as path steps.
    EXPECT_EQ(file->parent_path(), m_dir / "chat");
    EXPECT_EQ(file->filename().string(), FileChatManager::SafeBaseName("../../evil") + "_whipser.bin");
    EXPECT_TRUE(fs::exists(*file));
    EXPECT_EQ(IdsOf(manager->Read()), (std::vector<std::int64_t>{1}));
}

TEST(FileChatManagerName, UnsafeEmpireNamesAreEncoded) {
    EXPECT_EQ(FileChatManager::SafeBaseName("Asta_9-x"), "Asta_9-x");
    EXPECT_EQ(FileChatManager::SafeBaseName("한글이름"), "한글이름");
    // Covers a separator, a parent step, a space, markup, an overlong name, a byte that is invalid
    // in UTF-8, and no name at all.
    for (const std::string& name : std::vector<std::string>{"a/b", "..", "a b", "<b>x</b>", std::string(65, 'a'), "bad\xff", ""}) {
        SCOPED_TRACE(name);
        const std::string base = FileChatManager::SafeBaseName(name);
        EXPECT_EQ(base.rfind("h_", 0), 0u);
        // Two characters of prefix and 64 hex digits, whatever the length of the name.
        EXPECT_EQ(base.size(), 66u);
        EXPECT_EQ(base.find_first_not_of("h_0123456789abcdef"), std::string::npos);
    }
    // Names that differ must stay apart, or two empires would share one history file.
    EXPECT_NE(FileChatManager::SafeBaseName("a/b"), FileChatManager::SafeBaseName("a/c"));
}

TEST(XmlString, ReadsWhatItWritesAndRefusesOtherDocuments) {
    // An empty string must come back as an empty value, distinct from the nullopt of a refusal.
    // The "\r\n" case matters because XML parsers turn a raw pair into "\n".
    for (const std::string& value : std::vector<std::string>{"", "{\"a\":\"<&>\"}", "line\r\nbreak", "한글 ☃"}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(engine::text::FromXmlString(engine::text::ToXmlString(value)), value);
    }
    // A line break after the declaration and an attribute on the root are accepted. The references
    // decode to A (hex 41), B (decimal 66) and a quote.
    EXPECT_EQ(engine::text::FromXmlString("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<string xmlns:xsd=\"x\">a&#x41;&#66;&quot;</string>"), "aAB\"");
    // In turn: nothing, an unclosed root, another root name, a child element, an unknown entity,
    // and text after the root.
    for (const char* bad : {"", "<string>a", "<strings>a</strings>", "<string>a<b/></string>", "<string>&bogus;</string>", "<string>a</string>x"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(engine::text::FromXmlString(bad), std::nullopt);
    }
}

} // namespace
