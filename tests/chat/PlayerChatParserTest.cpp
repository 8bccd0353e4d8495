/*
 * Checks how a stored chat text becomes the line a player sees, and what the view objects answer
 * from their records. A text that starts with the share mark and a JSON payload is turned into a
 * coloured caption plus a card; other texts pass through unchanged. The same texts go through
 * PlayerChatParser directly and through PlayerChatInfoDto, which must agree. Hero names come from
 * a table that the fixture fills before each test.
 */
#include "ChatFixture.h"

#include "chat/PlayerChatParser.h"
#include "data/HeroTables.h"
#include "player/TableFixture.h"

#include "engine/ui/RichText.h"

using namespace chattest;
using Norvik::Chat::PlayerChatChannelDto;
using Norvik::Chat::PlayerChatInfoDto;
using Norvik::Chat::PlayerChatParser;

namespace {

class PlayerChatParserTest : public ChatTest {
protected:
    void SetUp() override {
        ChatTest::SetUp();
        // The second name carries markup to show that table names are escaped too. Id 5, used by
        // one share case, is left out on purpose so that its name lookup finds nothing.
        Norvik::Testing::LoadRows<HeroNameTable>(R"([{"heroId": 301012, "heroname": "Asta"}, {"heroId": 301013, "heroname": "<b>Bold</b>"}])");
    }
};

TEST_F(PlayerChatParserTest, SharePayloadsAndPlainTexts) {
    const std::string battle =
        R"(#share {"kind":2,"isWin":true,"attackEmpire":{"nickName":"<i>Ann</i>"},"defenseEmpire":{"nickName":"Bea"}})";
    // The shown text and the share flag are independent. Broken JSON gives "none" and no card, an
    // unknown kind keeps the raw text and gives no card, and a hero without a name row gives
    // "none" but still has a card. In captions the name is escaped first and the colour tags are
    // put around it, so just those tags act as markup.
    const struct {
        const char* name;
        std::string text;
        std::string shown;
        bool share;
    } cases[] = {
        {"plain text", "hello", "hello", false},
        {"the mark alone", "#share", "#share", false},
        {"a longer word", R"(#shared {"kind":0})", R"(#shared {"kind":0})", false},
        {"a leading space", R"( #share {"kind":0})", R"( #share {"kind":0})", false},
        {"not JSON after the mark", "#share hello", "none", false},
        {"a kind of no record", R"(#share {"kind":3})", R"(#share {"kind":3})", false},
        {"a kind that is no number", R"(#share {"kind":"hero"})", "none", false},
        {"a hero", R"(#share {"kind":0,"imageId":301012,"grade":3})", "[<color=\"#3fb310\">Asta</color>]", true},
        {"a hero of no colour grade", R"(#share {"kind":0,"imageId":301012,"grade":9})", "[Asta]", true},
        {"a hero without a name row", R"(#share {"kind":0,"imageId":5,"grade":3})", "none", true},
        {"a hero name with markup", R"(#share {"kind":0,"imageId":301013,"grade":1})",
         "[<color=\"#c7854a\">" + engine::ui::EscapeRichText("<b>Bold</b>") + "</color>]", true},
        {"a battle", battle, "[<color=red>" + engine::ui::EscapeRichText("<i>Ann</i>") + "</color>] vs [<color=green>Bea</color>]", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [shown, card] = PlayerChatParser(c.text).Run();
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(card.has_value(), c.share);
        // The view gets the raw text in msg and must reach the same caption and share answer as
        // the direct run above.
        auto info = std::make_shared<PlayerChatInfo>();
        info->msg = c.text;
        const PlayerChatInfoDto dto(info);
        EXPECT_EQ(dto.GetMsg(), c.shown);
        EXPECT_EQ(dto.IsShare(), c.share);
    }
}

TEST_F(PlayerChatParserTest, LineViewAnswersFromItsRecord) {
    auto info = std::make_shared<PlayerChatInfo>();
    // This id is above the signed 32-bit range, so a getter that narrowed it would fail here.
    info->id = 4294967295LL;
    info->status = PlayerChatStatus::GLOBAL_WHISPER;
    info->senderName = kOwnName;
    info->channelName = "Bo";
    info->level = 12;
    info->language_code = "ko";
    info->heroImageId = 701;
    const PlayerChatInfoDto mine(info);
    EXPECT_EQ(mine.GetId(), 4294967295LL);
    EXPECT_TRUE(mine.IsMy());
    EXPECT_TRUE(mine.IsWhisper());
    EXPECT_FALSE(mine.IsSystem());
    EXPECT_EQ(mine.GetChannelKind(), PlayerChatChannelKind::WHISPER);
    EXPECT_EQ(mine.GetChannelName(), "Bo");
    EXPECT_EQ(mine.GetChannelHeroImageId(), 701);
    EXPECT_EQ(mine.GetLevel(), 12);
    EXPECT_EQ(mine.GetLangCode(), "ko");

    // Sender, kind and status are varied to show what each answer rests on. The group row is both
    // mine and a system line, so one does not rule out the other; group and notice lines belong to
    // neither race nor whisper and answer Etc.
    const struct {
        const char* name;
        std::string sender;
        PlayerChatKind kind;
        PlayerChatStatus status;
        bool my;
        bool system;
        PlayerChatChannelKind channel;
    } cases[] = {
        {"a race line of another", "Bo", PlayerChatKind::GLOBAL, PlayerChatStatus::GLOBAL_CHAT, false, false, PlayerChatChannelKind::RACE},
        {"a blank sender is never mine", " ", PlayerChatKind::GLOBAL, PlayerChatStatus::GLOBAL_SYSTEM, false, true, PlayerChatChannelKind::RACE},
        {"a group line", kOwnName, PlayerChatKind::GROUP, PlayerChatStatus::GROUP_SYSTEM, true, true, PlayerChatChannelKind::Etc},
        {"a notice", "", PlayerChatKind::NOTICE, PlayerChatStatus::NOTICE_SYSTEM, false, true, PlayerChatChannelKind::Etc},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto line = std::make_shared<PlayerChatInfo>();
        line->senderName = c.sender;
        line->kind = c.kind;
        line->status = c.status;
        const PlayerChatInfoDto dto(line);
        EXPECT_EQ(dto.IsMy(), c.my);
        EXPECT_EQ(dto.IsSystem(), c.system);
        EXPECT_EQ(dto.GetChannelKind(), c.channel);
    }

    // The channel view reads the record that the channel store returns, not a chat line, so its
    // unread count is the 3 given here.
    auto channel = PlayerChatChannel::Instance().AddInfo(PlayerChatChannelKind::WHISPER, "Bo", 701, 3);
    const PlayerChatChannelDto channelDto(channel);
    EXPECT_EQ(channelDto.GetKind(), PlayerChatChannelKind::WHISPER);
    EXPECT_EQ(channelDto.GetChannelName(), "Bo");
    EXPECT_EQ(channelDto.GetUnreadCount(), 3);
}

} // namespace
