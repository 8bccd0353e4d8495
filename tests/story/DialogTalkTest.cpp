// The story player: the talks it builds from the tables, the records that decide whether a chapter talk
// plays, typing and the tap state machine, the figures on the board, and the records a talk writes.
#include "StoryFixture.h"

#include "core/GameCommon.h"
#include "core/GameStatus.h"
#include "hero/AideSingle.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace storytest {

using namespace Norvik;

namespace {

std::vector<int> LineIds(DialogTalkColletion& c) {
    std::vector<int> ids;
    c.Reset();
    while (c.MoveNext()) ids.push_back(c.Current()->id);
    return ids;
}

CampaignDialogueLine Line(int id, std::array<int, 3> imgs, int active, std::string name, std::string text) {
    CampaignDialogueLine line;
    line.id = id;
    line.img_1 = imgs[0], line.img_2 = imgs[1], line.img_3 = imgs[2];
    line.img_active = active;
    line.name = std::move(name);
    line.dialogue_text = std::move(text);
    return line;
}

bool HudShown() {
    auto* common = GameCommon::Instance();
    return common && common->GetGameStatus() && common->GetGameStatus()->IsShow();
}

} // namespace

TEST_F(StoryTest, TalksAreBuiltFromTheTablesPerSideAndStep) {
    struct Case {
        std::unique_ptr<DialogTalkColletion> talk;
        std::vector<int> ids;
    };
    Case cases[] = {
        {std::make_unique<DialogTalkColletionCampaign>(100, CutSceneStep::Openning, EmpireSideKind::Arvon), {1, 2}},
        {std::make_unique<DialogTalkColletionCampaign>(100, CutSceneStep::Ending, EmpireSideKind::Arvon), {3, 4}},
        {std::make_unique<DialogTalkColletionCampaign>(100, CutSceneStep::Openning, EmpireSideKind::Tessal), {5, 6}},
        {std::make_unique<DialogTalkColletionCampaign>(100, CutSceneStep::Ending, EmpireSideKind::Tessal), {7, 8}},
        {std::make_unique<DialogTalkColletionCampaignRound>(100, EmpireSideKind::Arvon), {1}},
        {std::make_unique<DialogTalkColletionCampaignRound>(100, EmpireSideKind::Tessal), {11}},
        {std::make_unique<DialogTalkColletionCampaign>(5, CutSceneStep::Openning, EmpireSideKind::Arvon), {}},
        {std::make_unique<DialogTalkColletionCampaignRound>(999, EmpireSideKind::Arvon), {}},
    };
    for (auto& c : cases) EXPECT_EQ(LineIds(*c.talk), c.ids);

    auto& opening = *cases[0].talk;
    const auto& second = opening.GetDataList().at(1);
    EXPECT_EQ(second.name, "Captain");
    EXPECT_EQ(second.msg, "Line 2");
    EXPECT_EQ(second.Images(), (std::array<int, 3>{701, 1011, -1}));
    EXPECT_EQ(second.voice_file, "");
    // Distinct figures above 0, in order of appearance.
    EXPECT_EQ(opening.GetActors(), (std::vector<int>{701, 1011}));
    // Past the end there is no line until the walk is reset.
    opening.Reset();
    EXPECT_EQ(opening.Current(), nullptr);
    ASSERT_TRUE(opening.MoveNext() && opening.MoveNext());
    EXPECT_FALSE(opening.MoveNext());
    EXPECT_FALSE(opening.MoveNext());
    EXPECT_EQ(opening.Current(), nullptr);

    // An aide line of the tutorial speaks the first side's voice with the same last three digits.
    struct VoiceCase {
        std::string file, expected;
    } voices[] = {{"702015", "701015"}, {"12", "701012"}, {"701003", "701003"}, {"", ""}, {"hello", "hello"}};
    for (const auto& v : voices) {
        WordsMent ment;
        ment.sort_id = 9;
        ment.ment = "Follow me.";
        ment.voice_file = v.file;
        DialogTalkColletionTutorial tutorial("Mira", 702, ment);
        ASSERT_EQ(tutorial.GetDataList().size(), 1u);
        const auto& line = tutorial.GetDataList()[0];
        EXPECT_EQ(line.voice_file, v.expected) << v.file;
        EXPECT_EQ(line.id, 9);
        EXPECT_EQ(line.Images(), (std::array<int, 3>{702, 0, 0}));
        EXPECT_EQ(line.img_active, 1);
        EXPECT_EQ(line.name, "Mira");
        EXPECT_EQ(line.msg, "Follow me.");
    }
}

TEST_F(StoryTest, AChapterTalkIsDueWhenTheStoredChapterOrStepIsBelowIt) {
    struct Case {
        std::optional<std::pair<int, CutSceneStep>> stored;
        int chapter;
        CutSceneStep step;
        bool due;
    } cases[] = {
        {std::nullopt, 1, CutSceneStep::Openning, true},
        {std::nullopt, 1, CutSceneStep::Ending, true},
        {{{1, CutSceneStep::Openning}}, 1, CutSceneStep::Openning, false},
        {{{1, CutSceneStep::Openning}}, 1, CutSceneStep::Ending, true},
        {{{1, CutSceneStep::Ending}}, 1, CutSceneStep::Ending, false},
        {{{1, CutSceneStep::Ending}}, 2, CutSceneStep::Openning, true},
        // The stored step alone decides once the stored chapter is past.
        {{{3, CutSceneStep::Openning}}, 2, CutSceneStep::Ending, true},
        {{{3, CutSceneStep::Ending}}, 2, CutSceneStep::Ending, false},
        {{{3, CutSceneStep::Ending}}, 2, CutSceneStep::Openning, false},
    };
    for (const auto& c : cases) {
        if (c.stored) PlayerCampaign::Instance().Save(c.stored->first, c.stored->second);
        else PlayerCampaign::Instance().DeleteSavedData();
        EXPECT_EQ(DialogTalk::TryPlayChapter(c.chapter, c.step), c.due)
            << (c.stored ? c.stored->first : -1) << "/" << static_cast<int>(c.stored ? c.stored->second : CutSceneStep::None) << " for " << c.chapter;
    }
    PlayerCampaignRound::Instance().DeleteSavedData();
    EXPECT_TRUE(DialogTalk::TryPlayRound(101));
    PlayerCampaignRound::Instance().Save(101);
    EXPECT_FALSE(DialogTalk::TryPlayRound(101));
    EXPECT_TRUE(DialogTalk::TryPlayRound(102));
}

// A line types at 0.01 s a character; the first tap shows it whole, the second goes on; two taps in
// one frame on a complete line go on by one line only.
TEST_F(StoryTest, LinesTypeAtTheirSpeedAndTapsFinishThenAdvance) {
    auto& talk = Talk();
    const std::string hundred(100, 'a');
    std::vector<CampaignDialogueLine> lines{Line(1, {0, 0, 0}, 1, "Aide", hundred), Line(2, {0, 0, 0}, 1, "Captain", "Second line"),
                                            Line(3, {0, 0, 0}, 1, "Aide", "Third line"), Line(4, {0, 0, 0}, 1, "Captain", "Last")};
    bool done = false;
    talk.StartRoutine(talk.DoPlayPrologue(Side(), {}, lines, [&] { done = true; }));
    ASSERT_TRUE(Pump([&] { return TextOf(talk.m_talkerLabel) == "Aide" && talk.IsPlaying(); }));
    EXPECT_TRUE(talk.IsShow());
    EXPECT_TRUE(talk.m_boardRoot->activeSelf());
    // The prologue look: a black background faded to 0.4.
    EXPECT_NEAR(talk.m_background->color().a, 0.4f, 0.01f);
    int frames = 0;
    while (!talk.IsCompletedMessage() && frames < 200) {
        World().Step();
        ++frames;
    }
    EXPECT_NEAR(frames, 60, 2) << "100 characters at the default speed take 1.0 s";
    EXPECT_EQ(TextOf(talk.m_messageLabel), hundred);
    ASSERT_TRUE(Typed(talk));

    // Tap on the complete line: the second line types; a tap while it types shows it whole at once.
    talk.OnClick_Done();
    ASSERT_TRUE(Pump([&] { return TextOf(talk.m_talkerLabel) == "Captain" && talk.m_btnDone->interactable(); }));
    World().Step(2);
    EXPECT_NE(TextOf(talk.m_messageLabel), "Second line");
    talk.OnClick_Done();
    EXPECT_EQ(TextOf(talk.m_messageLabel), "Second line");
    EXPECT_FALSE(talk.m_btnDone->interactable());
    ASSERT_TRUE(Typed(talk));
    EXPECT_EQ(TextOf(talk.m_talkerLabel), "Captain");

    // Two taps in the same frame on the complete line: the third line, not the fourth.
    talk.OnClick_Done();
    talk.OnClick_Done();
    ASSERT_TRUE(Pump([&] { return TextOf(talk.m_talkerLabel) != "Captain"; }));
    EXPECT_EQ(TextOf(talk.m_talkerLabel), "Aide");
    ASSERT_TRUE(Typed(talk));
    EXPECT_EQ(TextOf(talk.m_messageLabel), "Third line");

    EXPECT_EQ(ReadThrough(talk), 2);
    ASSERT_TRUE(Pump([&] { return done; }));
    EXPECT_FALSE(talk.IsShow());
    EXPECT_FALSE(talk.IsPlaying());
}

// A tap in the frame after a line has typed itself out, before its arrow shows, is the tap for the next
// line: it is not lost, and the second line comes without another tap.
TEST_F(StoryTest, ATapAsALineFinishesTypingGoesOnToTheNextLine) {
    auto& talk = Talk();
    std::vector<CampaignDialogueLine> lines{Line(1, {0, 0, 0}, 1, "Aide", "First line"), Line(2, {0, 0, 0}, 1, "Captain", "Second line")};
    talk.StartRoutine(talk.DoPlayPrologue(Side(), {}, lines, {}));
    ASSERT_TRUE(Pump([&] { return TextOf(talk.m_talkerLabel) == "Aide" && talk.IsPlaying(); }));
    for (int frames = 0; !talk.IsCompletedMessage() && frames < 200; ++frames) World().Step();
    ASSERT_TRUE(talk.IsCompletedMessage());
    ASSERT_FALSE(talk.m_arrowDown->activeSelf()) << "the frame between the typed line and its arrow";
    ASSERT_TRUE(engine::testing::Click(*talk.m_btnDone.Get()));
    EXPECT_TRUE(Pump([&] { return TextOf(talk.m_talkerLabel) == "Captain"; })) << "the tap was swallowed";
}

// A chapter's opening plays once: the record moves to (chapter, Openning) and a second opening goes on at
// once; a replay plays it again. The HUD hides while it plays.
TEST_F(StoryTest, AChapterOpeningPlaysOnceAndRecordsItself) {
    auto& talk = Talk();
    const bool hudBefore = HudShown();
    int completed = 0;
    int shows = 0, closes = 0;
    talk.onShow = [&] { ++shows; };
    talk.onClose = [&] { ++closes; };
    talk.Opening(100, false, [&] { ++completed; });
    ASSERT_TRUE(Typed(talk));
    EXPECT_TRUE(talk.IsShow());
    EXPECT_FALSE(HudShown());
    EXPECT_EQ(TextOf(talk.m_talkerLabel), "Aide");
    EXPECT_EQ(TextOf(talk.m_messageLabel), "Line 1");
    EXPECT_EQ(talk.m_background->color(), engine::Color::White());
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(ReadThrough(talk), 2);
    ASSERT_TRUE(Pump([&] { return completed == 1; }));
    EXPECT_FALSE(talk.IsShow());
    EXPECT_EQ(closes, 1);
    World().Step(30);
    EXPECT_EQ(HudShown(), hudBefore);
    EXPECT_EQ(PlayerCampaign::Instance().Load(), std::make_pair(100, CutSceneStep::Openning));

    // Seen: nothing shows and the caller goes on in the same call.
    talk.Opening(100, false, [&] { ++completed; });
    EXPECT_EQ(completed, 2);
    EXPECT_FALSE(talk.IsShow());
    // A replay from the talk list plays it anyway.
    talk.Opening(100, true, {});
    ASSERT_TRUE(Typed(talk));
    EXPECT_EQ(ReadThrough(talk), 2);
    EXPECT_FALSE(talk.IsShow());
}

// After a battle the chapter's ending plays only after a chapter's tenth round and while it is due; it
// resets the stored round. Otherwise it goes on at once, resetting the round once the ending was seen.
TEST_F(StoryTest, AChapterEndingPlaysAfterATenthRoundWhileDue) {
    struct Case {
        std::pair<int, CutSceneStep> stored;
        int storedRound;
        int round;
        bool plays;
        std::pair<int, CutSceneStep> storedAfter;
        int roundAfter;
    } cases[] = {
        {{100, CutSceneStep::Openning}, 105, 30, true, {100, CutSceneStep::Ending}, -1},
        {{100, CutSceneStep::Openning}, 105, 31, false, {100, CutSceneStep::Openning}, 105},
        {{101, CutSceneStep::Openning}, 105, 100, true, {100, CutSceneStep::Ending}, -1},
        {{100, CutSceneStep::Ending}, 105, 31, false, {100, CutSceneStep::Ending}, -1},
        {{100, CutSceneStep::Ending}, 105, 40, false, {100, CutSceneStep::Ending}, -1},
        {{99, CutSceneStep::Ending}, 105, 31, false, {99, CutSceneStep::Ending}, 105},
    };
    auto& talk = Talk();
    for (const auto& c : cases) {
        PlayerCampaign::Instance().Save(c.stored.first, c.stored.second);
        PlayerCampaignRound::Instance().Save(c.storedRound);
        bool completed = false;
        talk.Ending(100, c.round, false, [&] { completed = true; });
        EXPECT_EQ(completed, !c.plays) << "round " << c.round;
        if (c.plays) {
            ASSERT_TRUE(Typed(talk));
            EXPECT_EQ(ReadThrough(talk), 2);
            ASSERT_TRUE(Pump([&] { return completed; }));
        }
        EXPECT_EQ(PlayerCampaign::Instance().Load(), c.storedAfter) << "round " << c.round;
        EXPECT_EQ(PlayerCampaignRound::Instance().Load(), c.roundAfter) << "round " << c.round;
    }
}

// A round's talk always plays; closing it marks the round's talk viewed and stores a round not yet won.
TEST_F(StoryTest, ARoundTalkMarksTheRoundViewedAndStoresIt) {
    auto& talk = Talk();
    auto round = PlayerCampaignRound::Instance().GetInfoOrNullById(100);
    ASSERT_NE(round, nullptr);
    round->completed = false;
    round->viewDialog = false;
    bool completed = false;
    talk.RoundOpening(100, [&] { completed = true; });
    ASSERT_TRUE(Typed(talk));
    EXPECT_EQ(TextOf(talk.m_messageLabel), "Line 1");
    EXPECT_FALSE(round->viewDialog);
    EXPECT_EQ(ReadThrough(talk), 1);
    ASSERT_TRUE(Pump([&] { return completed; }));
    EXPECT_TRUE(PlayerCampaignRound::Instance().GetInfoOrNullById(100)->viewDialog);
    EXPECT_EQ(PlayerCampaignRound::Instance().Load(), 100);

    // A round already won is marked but not stored.
    PlayerCampaignRound::Instance().DeleteSavedData();
    round->completed = true;
    completed = false;
    talk.RoundOpening(100, [&] { completed = true; });
    ASSERT_TRUE(Typed(talk));
    talk.OnClick_Done();
    ASSERT_TRUE(Pump([&] { return completed; }));
    EXPECT_EQ(PlayerCampaignRound::Instance().Load(), -1);
}

// Starting a talk while one plays replaces it: the first never completes, the second does.
TEST_F(StoryTest, ASecondTalkReplacesTheOneThatPlays) {
    auto& talk = Talk();
    bool first = false, second = false;
    talk.Opening(100, true, [&] { first = true; });
    ASSERT_TRUE(Typed(talk));
    talk.RoundOpening(100, [&] { second = true; });
    ASSERT_TRUE(Typed(talk));
    EXPECT_EQ(ReadThrough(talk), 1);
    ASSERT_TRUE(Pump([&] { return second; }));
    World().Step(10);
    EXPECT_FALSE(first);
    EXPECT_FALSE(talk.IsShow());
}

// Figures: the speaker's lit, the others dark; a figure the next line keeps stays on the board (moving
// slots), one it drops leaves before the new ones come; the borrowed aide goes home when the talk closes.
TEST_F(StoryTest, FiguresStayMoveAndLeaveWithTheLines) {
    auto* aide = Hero::AideSingle::Current();
    ASSERT_NE(aide, nullptr) << "the lobby shows the aide";
    const int aideId = aide->GetId();
    auto* home = aide->gameObject().parent();
    auto& talk = Talk();
    std::vector<CampaignDialogueLine> lines{Line(1, {aideId, 0, 0}, 1, "Aide", "One"), Line(2, {0, aideId, 0}, 1, "Captain", "Two"),
                                            Line(3, {0, 0, 0}, 1, "Captain", "Three")};
    talk.StartRoutine(talk.DoPlayPrologue(Side(), {aideId}, lines, {}));
    ASSERT_TRUE(Typed(talk));
    ASSERT_EQ(talk.Actors().size(), 1u);
    EXPECT_EQ(talk.Actors()[0].Id(), aideId);
    EXPECT_EQ(talk.Actors()[0].PositionNum(), 1);
    EXPECT_EQ(aide->gameObject().parent(), talk.actorPositionArray[0].Get());
    EXPECT_EQ(aide->GetColor(), engine::Color::White()) << "the speaker is lit";

    talk.OnClick_Done();
    ASSERT_TRUE(Pump([&] { return TextOf(talk.m_talkerLabel) == "Captain"; }));
    ASSERT_TRUE(Typed(talk));
    PumpFor(0.3);
    ASSERT_EQ(talk.Actors().size(), 1u);
    EXPECT_EQ(talk.Actors()[0].PositionNum(), 2) << "the same figure moved to slot 2";
    EXPECT_EQ(aide->gameObject().parent(), talk.actorPositionArray[1].Get());
    EXPECT_EQ(aide->GetColor(), DialogTalkActor::ColorDark) << "slot 1 speaks, the figure in slot 2 is dark";

    talk.OnClick_Done();
    ASSERT_TRUE(Pump([&] { return TextOf(talk.m_messageLabel) == "Three"; }));
    EXPECT_TRUE(talk.Actors().empty());
    EXPECT_EQ(aide->gameObject().parent(), home) << aide->gameObject().parent()->GetName() << " / " << home->GetName();
    EXPECT_EQ(ReadThrough(talk), 1);
    EXPECT_FALSE(talk.IsShow());
    EXPECT_EQ(aide->gameObject().parent(), home);
    EXPECT_EQ(aide->GetColor(), engine::Color::White());
}

// A tutorial aide line: one line in the prologue look, the aide's figure lit in slot 1, the first side's
// voice file; the routine ends once the player has read it and the dialogue has closed.
TEST_F(StoryTest, ATutorialLinePlaysTheAideOnceAndCloses) {
    auto* aide = Hero::AideSingle::Current();
    ASSERT_NE(aide, nullptr);
    auto& talk = Talk();
    WordsMent ment;
    ment.sort_id = 3;
    ment.ment = "Welcome aboard, commander.";
    ment.voice_file = "702012";
    bool ended = false;
    auto run = [](DialogTalk& t, WordsMent m, int aideId, bool& flag) -> engine::Routine {
        engine::Routine play = t.DoPlayTutorial(EmpireSideKind::Tessal, "Mira", aideId, m);
        co_await std::move(play);
        flag = true;
    };
    talk.StartRoutine(run(talk, ment, aide->GetId(), ended));
    ASSERT_TRUE(Typed(talk));
    EXPECT_EQ(TextOf(talk.m_talkerLabel), "Mira");
    EXPECT_EQ(TextOf(talk.m_messageLabel), "Welcome aboard, commander.");
    EXPECT_EQ(talk.VoiceFile(), "701012");
    EXPECT_NEAR(talk.m_background->color().a, 0.4f, 0.01f);
    ASSERT_EQ(talk.Actors().size(), 1u);
    EXPECT_EQ(talk.Actors()[0].PositionNum(), 1);
    EXPECT_TRUE(talk.IsPlaying());
    EXPECT_FALSE(ended);
    EXPECT_EQ(ReadThrough(talk), 1);
    ASSERT_TRUE(Pump([&] { return ended; }));
    EXPECT_FALSE(talk.IsShow());
    EXPECT_TRUE(talk.Actors().empty());
}

} // namespace storytest
