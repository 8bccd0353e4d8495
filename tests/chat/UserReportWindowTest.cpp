// The user report opened the way the profile opens it: a reason, a description, and the mail link it
// hands to the platform's URL opener (the recording one of the test world).
#include "ChatWindowsFixture.h"

#include "chat/UserReportWindow.h"
#include "core/GameCommon.h"

#include "engine/net/Url.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"

namespace chatwintest {
namespace {

using namespace Norvik::Chat;

// Adds two helpers to the shared fixture: one brings the window up for a named player, the other
// reads back the links, so a mail link can be checked without a mail program.
class UserReportWindowTest : public ChatWindowsTest {
protected:
    // The name goes in before Show, and three frames pass before the window is handed back, so
    // callers read labels and buttons that have settled.
    UserReportWindow& Open(const std::string& name) {
        auto* w = Norvik::GameCommon::Instance()->GetUserReportWindow().Get<UserReportWindow>();
        EXPECT_NE(w, nullptr) << "the persistent scene holds no report window";
        w->SetUserName(name);
        w->Show({}, false);
        Frames(3);
        return *w;
    }
    std::vector<std::string> Opened() const {
        std::vector<std::string> out;
        for (const auto& call : urls->CallsTo("Open")) out.push_back(call.args.at(0));
        return out;
    }
};

TEST_F(UserReportWindowTest, NeedsAReasonAndADescriptionThenOpensTheExactMailLink) {
    SignInToLobby();
    auto& window = Open("Loki");
    const auto& v = window.View();
    EXPECT_EQ(v.m_title->text(), "Report a player");
    EXPECT_EQ(v.m_userNameLabel->text(), "Loki");
    EXPECT_EQ(v.m_fileNameLabel->text(), "jpg,png");
    EXPECT_EQ(v.m_reasonLabels[0]->text(), "Abusive language");
    EXPECT_EQ(v.m_reasonLabels[4]->text(), "Other");
    EXPECT_EQ(window.SubmitButton()->Label()->text(), "Report");
    EXPECT_FALSE(Usable(window.SubmitButton()));

    // The reason is chosen by a tap and not by a setter, so this also covers the way from the
    // toggle to Reason().
    ASSERT_TRUE(engine::testing::Tap(World(), window.ReasonToggle(UserReportSelectionKind::Abuse)->gameObject()));
    EXPECT_EQ(window.Reason(), UserReportSelectionKind::Abuse);
    EXPECT_FALSE(Usable(window.SubmitButton())) << "a reason without a description";
    // This is the edge of the description rule: empty text keeps submit off, a length of 1 turns
    // it on. The reason is already set, so only the text changes.
    window.MemoInput()->SetText("x");
    EXPECT_TRUE(Usable(window.SubmitButton())) << "one character is a description";
    // Tapped while the form is complete, so an empty list also shows that this button does not
    // submit.
    ASSERT_TRUE(engine::testing::Tap(World(), window.ScreenshotButton()->gameObject()));
    EXPECT_TRUE(Opened().empty()) << "the screenshot field does nothing";
    // A raw & would start a new field of the mailto query and a + may be read as a space, so they
    // must arrive as %26 and %2B.
    window.MemoInput()->SetText("a+b & c");
    ASSERT_TRUE(engine::testing::Tap(World(), window.SubmitButton()->gameObject()));
    ASSERT_EQ(Opened().size(), 1u);
    const std::string u36(36, '_'), u30(30, '_'), u40(40, '_');
    // The whole string is compared, so the order of the blocks, the blank lines and the length of
    // each underscore rule all count. %0A is a line break and %5C the backslash between title and
    // reason.
    const std::string expected = "mailto:support@norvik.example?subject=Report%20a%20player%20%5C%20Abusive%20language&body=Nick" + u36 +
                                 "%0ALoki%0A%0AMemo" + u36 + "%0Aa%2Bb%20%26%20c%0A%0AScreenShot" + u30 + "%0A%0A%0A%0A%0A" + u40 +
                                 "%0ADevice%20Model%20%3A%20TestPhone%0A%0ADevice%20OS%20%3A%20TestOS%201.0%0A%0A" + u40;
    EXPECT_EQ(Opened().front(), expected);
    EXPECT_TRUE(Shown(&window)) << "the window stays open";
}

TEST_F(UserReportWindowTest, TheMailReadsBackTheDescriptionAsTypedAndReopeningStartsOver) {
    SignInToLobby();
    // The label must show the tags as plain text, while the mail body further down must carry the
    // name unescaped.
    auto& window = Open("<b>Ulf</b>");
    EXPECT_EQ(window.View().m_userNameLabel->text(), engine::ui::EscapeRichText("<b>Ulf</b>"));
    ASSERT_TRUE(engine::testing::Tap(World(), window.ReasonToggle(UserReportSelectionKind::Etc)->gameObject()));
    const std::string memo = "1+1=2 & more\n두 번째 줄";
    window.MemoInput()->SetText(memo);
    ASSERT_TRUE(engine::testing::Tap(World(), window.SubmitButton()->gameObject()));
    ASSERT_EQ(Opened().size(), 1u);
    const std::string link = Opened().front();
    // The first Korean character becomes its three UTF-8 bytes, EB 91 90, each escaped on its own.
    EXPECT_NE(link.find("1%2B1%3D2%20%26%20more%0A%EB%91%90%20"), std::string::npos) << link;
    EXPECT_EQ(link.find('+'), std::string::npos);
    EXPECT_EQ(link.find(' '), std::string::npos);
    const auto mail = engine::net::ParseMailto(link);
    ASSERT_TRUE(mail.has_value());
    EXPECT_EQ(mail->to, "support@norvik.example");
    EXPECT_EQ(mail->subject, "Report a player \\ Other");
    EXPECT_NE(mail->body.find("\nMemo" + std::string(36, '_') + "\n" + memo + "\n\n"), std::string::npos) << mail->body;
    EXPECT_NE(mail->body.find("Nick" + std::string(36, '_') + "\n<b>Ulf</b>\n"), std::string::npos);

    // Reopened for someone else: no reason, no description, no submit.
    window.Close({}, false);
    Frames(2);
    auto& again = Open("Eirik");
    EXPECT_EQ(again.Reason(), UserReportSelectionKind::None);
    // The toggle has its own on state, which could stay lit although the reason was reset, so both
    // are checked.
    EXPECT_FALSE(again.ReasonToggle(UserReportSelectionKind::Etc)->isOn());
    EXPECT_EQ(again.MemoInput()->text(), "");
    EXPECT_FALSE(Usable(again.SubmitButton()));
    EXPECT_EQ(again.View().m_userNameLabel->text(), "Eirik");
}

} // namespace
} // namespace chatwintest
