/*
 * Loads the text and dialogue tables, from the sample pack or from small in-memory documents, and
 * checks what their lookups answer. Each test settles its source, runs the load to its end with
 * Load and then queries the table through its instance or its static functions. TableTest resets
 * the singletons around every test, so loaded words and noted misses do not leak into the next
 * one. A test with documents of its own has to call UseMemory before Doc, because Doc writes
 * through the pointer that UseMemory fills.
 */
#include "TableTestSupport.h"

#include "data/TextTables.h"
#include "data/WordsTables.h"

#include "engine/core/Log.h"

#include <set>

namespace Norvik {
namespace {

using testsupport::TableTest;

class TextTables : public TableTest {};

// Lookups come in three forms: a key, a category with a key, and a category with an index. A miss
// gives "unknown" in each form, so callers get a text to show and need no null check.
TEST_F(TextTables, TermLookupsResolveLineBreaksMarkersAndMisses) {
    Load(InfoTermTable::Instance());
    struct Case {
        const char* key;
        const char* expected;
    } cases[] = {
        {"union", "Union"},
        {"msg_quit_ask", "Quit the game?\nProgress is saved."},
        {"msg_level", "5"},
        {"tips", "unknown"},           // an object is no text
        {"no_such_key", "unknown"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(InfoTermTable::GetValue(c.key), c.expected);
    }
    EXPECT_EQ(InfoTermTable::GetValue("tips", "first"), "Tap to start\nnow");
    EXPECT_EQ(InfoTermTable::GetValue("tips", "none"), "unknown");
    EXPECT_EQ(InfoTermTable::GetValue("loading", 1), "Loading heroes");
    // Index 2 lies just past the list and -1 before it; both miss instead of reading out of range.
    // "union" is a single text, so an index into it misses too.
    EXPECT_EQ(InfoTermTable::GetValue("loading", 2), "unknown");
    EXPECT_EQ(InfoTermTable::GetValue("loading", -1), "unknown");
    EXPECT_EQ(InfoTermTable::GetValue("union", 0), "unknown");
}

// A key the loaded terms lack reads "unknown" and is logged the first time only; a present key never is.
TEST_F(TextTables, AMissingTermIsLoggedOncePerKey) {
    Load(InfoTermTable::Instance());
    engine::LogCapture log;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(InfoTermTable::GetValue("no_such_key"), "unknown");
        EXPECT_EQ(InfoTermTable::GetValue("other_missing_key"), "unknown");
        EXPECT_EQ(InfoTermTable::GetValue("union"), "Union");
    }
    // Callers pass the key inside its quotes, so a key that is part of a longer one is not counted
    // by mistake.
    const auto count = [&](std::string_view key) {
        int n = 0;
        for (const auto& line : log.Lines())
            if (line.level == engine::LogLevel::Warn && line.message.find(key) != std::string::npos) ++n;
        return n;
    };
    EXPECT_EQ(count("\"no_such_key\""), 1);
    EXPECT_EQ(count("\"other_missing_key\""), 1);
    EXPECT_EQ(count("\"union\""), 0);
    // The set of missing keys is what limits the log to one line per key. Each table keeps its own
    // set, which is why the start-up texts are checked separately below.
    EXPECT_EQ(InfoTermTable::Instance().MissingKeys(), (std::set<std::string, std::less<>>{"no_such_key", "other_missing_key"}));

    EXPECT_EQ(InfoBasicTable::GetValue("no_such_text"), "unknown");
    EXPECT_EQ(InfoBasicTable::GetValue("no_such_text"), "unknown");
    EXPECT_EQ(count("\"no_such_text\""), 1);
    EXPECT_EQ(InfoBasicTable::Instance().MissingKeys().count("no_such_text"), 1u);
}

TEST_F(TextTables, CategoryFormsKeepTheMarkers) {
    UseMemory();
    // In the raw string, \\n is JSON for a backslash followed by the letter n. The plain lookup
    // turns that pair into a real line break and drops [!] and [?]; the category lookup returns
    // its text with both markers.
    Doc("info_term", R"({"term":{"k":"[!]a\\nb[?]","c":{"k":"[!]x[?]"}}})");
    Load(InfoTermTable::Instance());
    EXPECT_EQ(InfoTermTable::GetValue("k"), "a\nb");
    EXPECT_EQ(InfoTermTable::GetValue("c", "k"), "[!]x[?]");
}

TEST_F(TextTables, TermsWithoutADocumentAreUnknown) {
    UseMemory();
    Load(InfoTermTable::Instance());
    EXPECT_EQ(InfoTermTable::GetValue("union"), "unknown");
    // A document is present this time, but its root is "words" where the other documents here have
    // "term", so the key is still not found.
    Doc("info_term", R"({"words":{"union":"Union"}})");
    Load(InfoTermTable::Instance());
    EXPECT_EQ(InfoTermTable::GetValue("union"), "unknown");
}

TEST_F(TextTables, StartUpTextsComeFromTheBuiltInResources) {
    for (const std::string lang : {"en", "ko"}) {
        SCOPED_TRACE(lang);
        // The second language needs a fresh table, and UseContent comes after the reset because it
        // configures the ResourceText singleton again.
        SingletonRegistry::ResetAllForTests();
        UseContent(lang);
        Load(InfoBasicTable::Instance());
        EXPECT_EQ(InfoBasicTable::Instance().Count(), 11u);
        EXPECT_EQ(InfoBasicTable::GetValue("msg_button_ok"), lang == "en" ? "OK" : "확인");
        EXPECT_EQ(InfoBasicTable::GetValue("no_such_key"), "unknown");
    }
    // The loop ended with "ko", so the Korean texts are still loaded here. The {0} placeholder
    // comes back unfilled; the lookup does no formatting.
    EXPECT_EQ(InfoBasicTable::GetValue("msg_network_error"), "네트워크 오류\n다시 시도하세요.");
    EXPECT_EQ(InfoBasicTable::GetValue("msg_update4"), "게임 데이터 {0}을 받을까요?");
}

TEST_F(TextTables, StartUpTextsWithoutTheResourceAreUnknown) {
    UseMemory();
    Load(InfoBasicTable::Instance());
    EXPECT_EQ(InfoBasicTable::GetValue("msg_button_ok"), "unknown");
}

// Words are tried in sorted order, not document order, and only the first one found is masked, at
// every place it occurs. With "abc" and "ab", "ab" sorts first, so "xabcx" becomes "x**cx" and the
// c stays. With "evil" and "bad", "bad" is masked and "evil" is left readable. The mask has one
// star per character, so the two Korean syllables give two stars although they take six bytes in
// UTF-8.
TEST_F(TextTables, AbuseWordsAreFoundAndTheFirstInOrderIsMasked) {
    struct Case {
        const char* name;
        const char* words;
        const char* msg;
        bool exists;
        const char* masked;
    } cases[] = {
        {"prefix word sorts first", R"(["abc","ab"])", "xabcx", true, "x**cx"},
        {"every occurrence", R"(["ab"])", "ab-ab", true, "**-**"},
        {"case matters", R"(["ab"])", "AB", false, "AB"},
        {"blank text", R"(["ab"])", "   ", false, "   "},
        {"only the first word", R"(["evil","bad"])", "bad and evil", true, "*** and evil"},
        {"typed line break", R"(["zz"])", "a\\nb", false, "a\nb"},
        {"characters, not bytes", R"(["바보"])", "너 바보", true, "너 **"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case loads its own word list, so the table of the case before has to go first.
        SingletonRegistry::ResetAllForTests();
        UseMemory();
        Doc("info_abuse", std::string(R"({"abuse_words":{"word":)") + c.words + "}}");
        Load(InfoAbuseTable::Instance());
        EXPECT_EQ(InfoAbuseTable::Exist(c.msg), c.exists);
        EXPECT_EQ(InfoAbuseTable::GetMsg(c.msg), c.masked);
    }
}

// "word" holds a single text where a list is expected. The table then stays empty and the load
// still finishes.
TEST_F(TextTables, AMalformedAbuseDocumentGivesNoWords) {
    UseMemory();
    Doc("info_abuse", R"({"abuse_words":{"word":"bad"}})");
    Load(InfoAbuseTable::Instance());
    EXPECT_TRUE(InfoAbuseTable::Instance().Words().empty());
    EXPECT_FALSE(InfoAbuseTable::Exist("bad"));
}

TEST_F(TextTables, LegalLinesLoseTheirQuotes) {
    Load(TermOfUseTable::Instance());
    Load(MaketRefuseTable::Instance());
    ASSERT_EQ(TermOfUseTable::Instance().GetUserTerm().size(), 2u);
    EXPECT_EQ(TermOfUseTable::Instance().GetUserTerm()[0], "Article 1 Purpose");
    EXPECT_EQ(TermOfUseTable::Instance().GetPersonalTerm().size(), 1u);
    ASSERT_EQ(MaketRefuseTable::Instance().GetUserTerm().size(), 2u);
    EXPECT_EQ(MaketRefuseTable::Instance().GetUserTerm()[0], "You may refuse marketing mail.");
}

TEST_F(TextTables, TermsOfUseReportOnlyTheUpperBound) {
    const auto reported = Load(TermOfUseTable::Instance(), 10, 30);
    // With the range 10 to 30, each reported value has to be 30; the lower bound or a value in
    // between would fail.
    for (float p : reported) EXPECT_FLOAT_EQ(p, 30.0f);
}

TEST_F(TextTables, PrologueJoinsItsLines) {
    UseMemory();
    // Before a load the text is the literal word "null", not an empty string.
    EXPECT_EQ(PrologueTable::Instance().GetPrologue(), "null");
    Doc("prologue_word", R"({"worldinfo":{"user_termdata":["a","\"b\""]}})");
    Load(PrologueTable::Instance());
    // Each line is followed by a line break, the last one included, and the quotes around b are
    // removed.
    EXPECT_EQ(PrologueTable::Instance().GetPrologue(), "a\nb\n");
}

TEST_F(TextTables, WordsAreIndexedByEveryImageIdOfTheirGroup) {
    Load(HeroWordsTable::Instance());
    Load(AideWordsTable::Instance());
    Load(NpcWordsTable::Instance());
    auto& hero = HeroWordsTable::Instance();
    EXPECT_EQ(hero.CountOfInfo(), 8);   // 1011, 1012, 1013, 5, 9, and 1021, 1051, 1061 that the hero profile quotes
    // Equal pointers show that the ids of one group share a single record instead of holding
    // copies.
    EXPECT_EQ(hero.GetInfo(1011), hero.GetInfo(1013));
    EXPECT_EQ(hero.GetInfo(1012), hero.GetInfo(1011));
    ASSERT_NE(hero.GetInfo(5), nullptr);
    EXPECT_EQ((*hero.GetInfo(5)->ments)[0].ment, "Second group");
    EXPECT_EQ(hero.GetInfo(0), nullptr);

    auto three = hero.GetInfosBySortId(1011, 3);
    ASSERT_TRUE(three.has_value());
    ASSERT_EQ(three->size(), 2u);
    EXPECT_EQ((*three)[0]->ment, "Fire!");
    // An empty list and no value mean different things: group 1011 exists but has no line with
    // sort id 7, while the unknown id 4242 has no value at all.
    EXPECT_TRUE(hero.GetInfosBySortId(1011, 7).has_value());
    EXPECT_TRUE(hero.GetInfosBySortId(1011, 7)->empty());
    EXPECT_FALSE(hero.GetInfosBySortId(4242, 1).has_value());
    EXPECT_FALSE(hero.GetInfosBySortId(9, 1).has_value());   // a group without lines
    EXPECT_EQ(hero.GetInfoByAniId2(1011, "smile")->size(), 2u);
    EXPECT_EQ(hero.GetInfoByAniId1(1011, "idle")->size(), 1u);
    EXPECT_EQ(hero.GetInfosByVoiceFile(1011, "1011001")->ment, "Ready.");
    EXPECT_EQ(hero.GetInfosByVoiceFile(1011, "nope"), nullptr);

    EXPECT_EQ(AideWordsTable::Instance().GetInfo(702, "salute")->voice_file, "701003");
    EXPECT_EQ(AideWordsTable::Instance().GetInfo(701, "dance"), nullptr);
    EXPECT_EQ(NpcWordsTable::Instance().GetInfosBySortId(801, 2)->size(), 1u);
}

TEST(WordsImageIds, ParseWholeDecimalTexts) {
    EXPECT_EQ(ParseImageIdText(" 703 "), 703);
    EXPECT_EQ(ParseImageIdText("-5"), -5);
    EXPECT_FALSE(ParseImageIdText("").has_value());
    EXPECT_FALSE(ParseImageIdText("x").has_value());
    // This is 2 to the power 32. It is refused for its range, where a plain narrowing to 32 bits
    // would turn it into 0.
    EXPECT_FALSE(ParseImageIdText("4294967296").has_value());
}

} // namespace
} // namespace Norvik
