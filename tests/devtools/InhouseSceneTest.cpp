/*
 * Checks three developer scenes: the island marker, the chat tools and the board of race war enemy
 * cards. The chat tests read the scene's growing list of output lines, so they remember how many
 * lines came before a tap and compare only what it added. The file test goes further and reads the
 * chat file on disk, to show what is stored after the list is closed.
 */
#include "DevScenesFixture.h"

#include "chat/FileChatManager.h"
#include "devtools/InhouseChat.h"
#include "devtools/InhouseIslandWorldOne.h"
#include "island/IslandScene.h"
#include "island/IslandWorldWindow.h"
#include "war/WarRaceEnemyOne.h"

#include "engine/fs/Files.h"
#include "engine/fs/Paths.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace devtest {
namespace {

using Norvik::InHosue::InhouseChat;
using Norvik::InHosue::InhouseIslandWorldOne;

TEST_F(DevScenesTest, IslandMarkerStartsOnForestAndFollowsTheDropdown) {
    auto* test = StartScene<InhouseIslandWorldOne>("island");
    ASSERT_NE(test, nullptr);
    auto* marker = test->m_target.Get();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(test->EnvName(), "forest");
    EXPECT_EQ(test->RxInfo()->Value()->env, 1);
    EXPECT_EQ(marker->View()->ChosenAnimation(), "forest");
    auto& env = DropdownNamed("Env");
    ASSERT_EQ(env.options().size(), 5u);
    // The label shown is the translated term, while EnvName is a fixed key such as "forest", so
    // the two are checked separately.
    EXPECT_EQ(env.options()[0].text, Norvik::InfoTermTable::GetValue("island_env_bonus_forest"));

    struct Case {
        int index, env;
        const char* name;
    };
    // The env number is the dropdown index plus one. The first case leaves the forest that is
    // selected at the start, and forest comes last, so every step changes the value.
    for (const Case c : {Case{2, 3, "polar"}, Case{4, 5, "paradise"}, Case{1, 2, "desert"}, Case{3, 4, "volcano"}, Case{0, 1, "forest"}}) {
        SCOPED_TRACE(c.name);
        env.SetValue(c.index);
        EXPECT_EQ(test->EnvName(), c.name);
        EXPECT_EQ(test->RxInfo()->Value()->env, c.env);
        EXPECT_EQ(marker->Info()->env, c.env);
        EXPECT_EQ(marker->View()->ChosenAnimation(), c.name);
    }
}

struct ChatTest : DevScenesTest {
    InhouseChat* test = nullptr;
    // A failed ASSERT in SetUp keeps the test body from running, so the tests use the pointer
    // without a check of their own.
    void SetUp() override {
        DevScenesTest::SetUp();
        test = StartScene<InhouseChat>("chat");
        ASSERT_NE(test, nullptr);
    }
    // The spelling matters: it has to match the path that GetFullFileName returns.
    std::filesystem::path File() const { return engine::fs::DataFolder() / "chat" / "dev_whipser.bin"; }
    // first must not be greater than the current number of lines, since the range starts that far
    // into the list.
    std::vector<std::string> LinesFrom(std::size_t first) const {
        return {test->Lines().begin() + static_cast<std::ptrdiff_t>(first), test->Lines().end()};
    }
    // The output for the whole sample list: record 123, then 1 to 9, between a start and an end
    // line. That makes ten records and twelve lines.
    static std::vector<std::string> Expected(const char* which) {
        std::vector<std::string> out{std::string(which) + ": Start", "decChatInfo: Do =>  [id:123]"};
        for (int id = 1; id <= 9; ++id) out.push_back("decChatInfo: Do =>  [id:" + std::to_string(id) + "]");
        out.push_back(std::string(which) + ": End");
        return out;
    }
};

TEST_F(ChatTest, TextAndRecordRoundTripsLogCipherAndPlainText) {
    engine::LogCapture log;
    test->m_inputField->SetText("hello 잘살아보세");
    Tap("BtnText");
    ASSERT_EQ(test->Lines().size(), 2u);
    // Encrypting again has to give the same cipher text as the button did, so the result may
    // depend only on the text and the phrase.
    const std::string cipher = InhouseChat::Encrypt("hello 잘살아보세", Norvik::InHosue::DevSettings::s_textPhrase);
    ASSERT_FALSE(cipher.empty());
    EXPECT_EQ(test->Lines()[0], "Encrypt: hello 잘살아보세\nResult: " + cipher);
    EXPECT_EQ(test->Lines()[1], "Decrypt: " + cipher + "\nResult: hello 잘살아보세");
    EXPECT_TRUE(log.Contains("Decrypt: " + cipher));
    // Another phrase gives another cipher text and does not read this one.
    EXPECT_NE(InhouseChat::Encrypt("hello 잘살아보세", "otherphr"), cipher);
    EXPECT_NE(InhouseChat::Decrypt(cipher, "otherphr"), "hello 잘살아보세");

    Tap("BtnChat");
    // The text button added two lines and the chat button adds three more.
    ASSERT_EQ(test->Lines().size(), 5u);
    const std::string json = Norvik::Player::PlayerChatInfo::ToJsonText(test->ChatInfo());
    EXPECT_NE(json.find("\"msg\":\"잘살아보세\""), std::string::npos) << json;
    EXPECT_NE(json.find("\"create_date\":\"20200704\""), std::string::npos) << json;
    // 9 is the length of "Encrypt: ", so the comparison covers that prefix and the whole JSON text
    // and ignores what follows.
    EXPECT_EQ(test->Lines()[2].substr(0, 9 + json.size()), "Encrypt: " + json);
    EXPECT_EQ(test->Lines()[4], "decChatInfo: " + json);
}

TEST_F(ChatTest, FileAppendsTheListAndReadsItBackUnderTheDevName) {
    Tap("BtnOpen");
    ASSERT_NE(test->m_fileChat.Get(), nullptr);
    EXPECT_EQ(test->m_fileChat->GetFullFileName(), File());
    Tap("BtnRead");
    // Reading before anything was stored is no error; it gives the start and end lines with no
    // record between them.
    EXPECT_EQ(test->Lines(), (std::vector<std::string>{"OnClick_Read: Start", "OnClick_Read: End"}));

    Tap("BtnFile");
    EXPECT_EQ(LinesFrom(2), Expected("OnClick_File"));
    // An unreadable line is skipped; the rest reads as before.
    ASSERT_TRUE(engine::fs::AppendLine(File(), "not a record", engine::fs::FileMode::OwnerOnly));
    // The position is taken after the bad line was appended to the file and before the read, so
    // only this read's output is compared.
    const std::size_t before = test->Lines().size();
    Tap("BtnRead");
    EXPECT_EQ(LinesFrom(before), Expected("OnClick_Read"));

    // Close rewrites the file with the list; it reads back the same.
    Tap("BtnClose");
    EXPECT_FALSE(test->m_fileChat->IsOpened());
    const auto lines = engine::fs::ReadLines(File());
    ASSERT_TRUE(lines);
    // Ten lines for ten records: the unreadable line is gone, because the file was written anew
    // from the list and not appended to.
    EXPECT_EQ(lines->size(), 10u);
}

TEST_F(DevScenesTest, RaceEnemyBoardLaysOutOneLabelledCardPerFigure) {
    auto* board = StartScene<Norvik::War::InHouse_WarRaceMapEnemy>("raceenemy");
    ASSERT_NE(board, nullptr);
    auto* cards = engine::testing::FindByName(World(), "Cards");
    ASSERT_NE(cards, nullptr);
    EXPECT_EQ(cards->childCount(), 45u);
    ASSERT_EQ(board->m_cards.size(), 45u);
    auto* card = board->m_cards.back().Get();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->m_fleetSizeLabel->text(), "Fleet size");
    auto* title = engine::testing::FindByName(World(), "Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetComponent<engine::Text>()->text(), "Race war enemy cards");
}

} // namespace
} // namespace devtest
