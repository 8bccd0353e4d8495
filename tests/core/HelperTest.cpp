/*
 * Checks the general helpers: text rules, soft parsing, random picks, and small tasks on
 * animation, input and UI text. The text and number tests call plain functions, many with tables
 * of cases. The later ones build a world, load a scene registered under a name of their own and
 * unregister it at the end, since that registry is reached through static calls and not through
 * the world.
 */
#include "core/Helper.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/testing/TestWorld.h"
#include "engine/testing/UiTestHelpers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/json/Json.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

using Norvik::Helper;

TEST(Helper, VerifyEmail) {
    struct Case { const char* text; bool expected; };
    // The domain needs a dot, and its labels may not be empty or begin or end with a hyphen. Dots
    // in the local part must stand between other characters, and Hangul is refused there.
    const Case cases[] = {
        {"user@example.com", true},       {"First.Last@Mail.Example.org", true}, {"a!#$%&'*+/=?^_`{|}~-@x.io", true},
        {"a@b-c.de", true},               {"user@example", false},              {"user@@example.com", false},
        {".user@example.com", false},     {"us..er@example.com", false},        {"user.@example.com", false},
        {"user@-example.com", false},     {"user@example-.com", false},         {"user@example.com.", false},
        {"user@example..com", false},     {"@example.com", false},              {"user example@x.com", false},
        {"user@exa_mple.com", false},     {"", false},                          {"한글@example.com", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Helper::VerifyEmail(c.text), c.expected);
    }
}

TEST(Helper, LetterClasses) {
    struct Case { const char* text; bool otherLetter; bool special; };
    // IsContainHangul is also true for kanji and katakana. IsContainSpecialChar takes ASCII
    // letters, digits and Hangul syllables as ordinary; the other characters tried here count as
    // special, including the space, the underscore and the accented letter.
    const Case cases[] = {
        {"Admiral7", false, false}, {"제독", true, false},      {"제독7", true, false},  {"アドミラル", true, true},
        {"提督", true, true},       {"Adm iral", false, true}, {"Ádmiral", false, true}, {"a_b", false, true},
        {"", false, false},         {"ㄱ", true, true},         // a jamo is an Other Letter but no syllable
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Helper::IsContainHangul(c.text), c.otherLetter);
        EXPECT_EQ(Helper::IsContainSpecialChar(c.text), c.special);
    }
    EXPECT_TRUE(Helper::IsContainSpecialChar("\xff\xfe"));  // malformed UTF-8 is no letter
}

TEST(Helper, LineBreaksAndReplacements) {
    EXPECT_EQ(Helper::GetEscapedStringByTraversingCharArray("a\r\nb\tc"), "a\\r\\nb\\tc");
    EXPECT_EQ(Helper::GetEscapedStringByTraversingCharArray(""), "");
    // The two characters backslash and n are turned into a break; the real break stays.
    EXPECT_EQ(Helper::ReplaceNewline("one\\ntwo\nthree"), "one\ntwo\nthree");
    EXPECT_EQ(Helper::RemoveNewline("one\ntwo\n"), "one two ");
    // Breaks are counted, not lines, so three lines give 2.
    EXPECT_EQ(Helper::CountLines("a\nb\nc"), 2);
    EXPECT_EQ(Helper::CountLines("abc"), 0);
    // A level at the very start gets no break; elsewhere the break goes in after the existing
    // space.
    EXPECT_EQ(Helper::FormatLineBreakBeforeLevel("Lv3 Cannon"), "Lv3 Cannon");
    EXPECT_EQ(Helper::FormatLineBreakBeforeLevel("Cannon Lv3"), "Cannon \nLv3");
    EXPECT_EQ(Helper::FormatLineBreakBeforeLevel("Cannon"), "Cannon");
    EXPECT_EQ(Helper::AddStringWithLineBreak(std::nullopt, "b"), "b");
    // An empty first text still counts as a line; a missing one drops the break.
    EXPECT_EQ(Helper::AddStringWithLineBreak("", "b"), "\nb");
    EXPECT_EQ(Helper::AddStringWithLineBreak("a", "b"), "a\nb");

    std::string sb;
    Helper::MakeKeyAndValue(sb, "Gold", 0);
    EXPECT_EQ(sb, "");
    // The inner call returns the same buffer, so Gold is added first. A zero value, as above, is
    // skipped altogether, and the break goes between entries, not after them.
    Helper::MakeKeyAndValue(Helper::MakeKeyAndValue(sb, "Gold", 5), "Mineral", 7);
    EXPECT_EQ(sb, "Gold : 5\nMineral : 7");

    EXPECT_EQ(Helper::ReplaceDataTo("{{data}} of {{data}}", 12), "12 of 12");
    EXPECT_EQ(Helper::ReplaceDataTo("x{{data}}", "y"), "xy");
    EXPECT_EQ(Helper::ReplaceNameTo("Hi {{name}}", "{{name}}"), "Hi {{name}}");  // no re-expansion
    EXPECT_EQ(Helper::ReplaceToNewLine("a, b, c", ", "), "a\nb\nc");
    // An empty separator changes nothing, though it would match at every position.
    EXPECT_EQ(Helper::ReplaceToNewLine("abc", ""), "abc");
}

TEST(Helper, ParsingFailsSoftly) {
    engine::LogCapture capture;
    float f = 7;
    EXPECT_FALSE(Helper::TryParse("", f));
    EXPECT_EQ(f, 0.0f);
    EXPECT_TRUE(Helper::TryParse(" 2.5 ", f));
    EXPECT_EQ(f, 2.5f);
    EXPECT_TRUE(Helper::TryParse("-1e3", f));
    EXPECT_EQ(f, -1000.0f);
    // Set to 7 again to prove that a failed parse writes 0 instead of leaving the old value.
    f = 7;
    EXPECT_FALSE(Helper::TryParse("2,5x", f));
    EXPECT_EQ(f, 0.0f);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warn, "not a number"));

    auto doc = engine::json::Parse(R"({"a":"12","b":null,"c":"","d":"x","e":7,"f":3000000000,"g":4.0,"h":4.5,"i":" -3 "})");
    ASSERT_TRUE(doc);
    struct Case { const char* key; int expected; };
    // Null, empty, missing and unreadable entries give 0. So do 3,000,000,000, which does not fit
    // a 32-bit int, and 4.5, which is not whole; 4.0 is. Spaces around a quoted number are
    // ignored.
    const Case cases[] = {{"a", 12}, {"b", 0}, {"c", 0}, {"d", 0}, {"e", 7}, {"f", 0}, {"g", 4}, {"h", 0}, {"i", -3}, {"zz", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(Helper::ToInt(*doc, c.key), c.expected);
    }
    EXPECT_EQ(Helper::ToInt(engine::json::Value(5), "a"), 0);
    EXPECT_EQ(Helper::ToInt(true), 1);
    EXPECT_FALSE(Helper::ToBoolean(0));
    EXPECT_TRUE(Helper::ToBoolean(2));

    EXPECT_EQ(Helper::ToBase64String("제독 name"), "7KCc64+FIG5hbWU=");
    EXPECT_EQ(Helper::FromBase64String("7KCc64+FIG5hbWU="), "제독 name");
    EXPECT_EQ(Helper::FromBase64String("not base64!"), "");
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warn, "not a Base64 text"));
}

TEST(Helper, NumbersRandomAndArrays) {
    EXPECT_FLOAT_EQ(Helper::ToAmountPerDelta(0.5f), 2.0f);
    // The result is 1 / delta, but zero and negative deltas give 1000 instead of infinity or a
    // negative rate.
    EXPECT_EQ(Helper::ToAmountPerDelta(0.0f), 1000.0f);
    EXPECT_EQ(Helper::ToAmountPerDelta(-1.0f), 1000.0f);

    engine::Random::InitState(42);
    int hits = 0;
    for (int i = 0; i < 1000; ++i) hits += Helper::Random_100(30) ? 1 : 0;
    // About 300 hits are expected with a standard deviation near 14.5, so the limits lie almost
    // five deviations away.
    EXPECT_GT(hits, 230);
    EXPECT_LT(hits, 370);
    for (int i = 0; i < 100; ++i) {
        EXPECT_FALSE(Helper::Random_100(0));
        EXPECT_TRUE(Helper::Random_100(100));
    }

    std::string name = Helper::GetRandomFileName();
    ASSERT_EQ(name.size(), 12u);
    EXPECT_EQ(name[8], '.');
    EXPECT_NE(Helper::GetRandomFileName(), name);

    std::vector<int> empty, one{5};
    Helper::Shuffle(empty);
    Helper::Shuffle(one);
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(one, std::vector<int>{5});
    std::vector<int> many(50);
    std::iota(many.begin(), many.end(), 0);
    auto shuffled = many;
    Helper::Shuffle(shuffled);
    // One order in 50! would leave the list as it was. Sorting afterwards proves that no element
    // was lost or doubled.
    EXPECT_NE(shuffled, many);
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, many);

    EXPECT_EQ(Helper::ToJsonArray(std::vector<int>{3, 5, 8}), "[3,5,8]");
    EXPECT_EQ(Helper::ToJsonArray(std::vector<std::int64_t>{9000000000LL}), "[9000000000]");
    EXPECT_EQ(Helper::ToJsonArray(std::vector<int>{}), "[]");
    int a = 1, b = 2;
    Helper::Swap(a, b);
    EXPECT_EQ(a, 2);
}

TEST(Helper, EmptyAnimationQueuesWithoutMixAndKeepsTheDefaultMix) {
    engine::testing::TestWorld world;
    engine::SceneRegistry::Register("HelperAnim", [](engine::Scene&) {});
    engine::Scene& scene = *world.Scenes().LoadScene("HelperAnim");
    auto data = engine::SkeletonData::FromJson(R"({"name":"fig","bones":[{"name":"root"}],"animations":{"idle":{"duration":1}}})");
    ASSERT_TRUE(data);
    auto& skeleton = scene.CreateObject("Figure").AddComponent<engine::SkeletonAnimation>(data);
    skeleton.Initialize(false);
    // Differs from the zero mix expected on the empty animation, so the checks can tell an entry
    // without mixing from a helper that left the shared default at 0.
    skeleton.AnimationState().Data().DefaultMix = 0.4f;
    auto idle = skeleton.AnimationState().SetAnimation(0, "idle", true);
    auto empty = Helper::AddEmptyAnimation(skeleton);
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->IsEmptyAnimation());
    EXPECT_EQ(idle->Next(), empty.get());
    EXPECT_FLOAT_EQ(empty->MixDuration, 0.0f);
    EXPECT_FLOAT_EQ(skeleton.AnimationState().Data().DefaultMix, 0.4f);
    engine::SceneRegistry::Unregister("HelperAnim");
}

TEST(Helper, DetectsThePointerOverUi) {
    EXPECT_FALSE(Helper::IsDetectedUI());  // no world
    engine::testing::TestWorld world;
    engine::SceneRegistry::Register("HelperUi", [](engine::Scene&) {});
    engine::Scene& scene = *world.Scenes().LoadScene("HelperUi");
    auto& canvas = scene.CreateUIObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    auto& panel = scene.CreateUIObject("Panel", &canvas);
    panel.rectTransform()->sizeDelta = {100, 100};
    panel.AddComponent<engine::Image>();
    // The world steps once before the panel's centre is read, and again after each pointer move so
    // the new position is processed before the result is asked for.
    world.Step();
    auto& input = world.Service<engine::Input>();
    input.PointerMove(engine::testing::ScreenCenterOf(panel));
    world.Step();
    EXPECT_TRUE(Helper::IsDetectedUI());
    input.PointerMove(engine::testing::ScreenCenterOf(panel) + engine::Vector2{500, 500});
    world.Step();
    EXPECT_FALSE(Helper::IsDetectedUI());
    engine::SceneRegistry::Unregister("HelperUi");
}

TEST(Helper, ClickPointerFollowsTheLastRenderedCharacter) {
    engine::testing::TestWorld world;
    engine::SceneRegistry::Register("HelperPointer", [](engine::Scene&) {});
    engine::Scene& scene = *world.Scenes().LoadScene("HelperPointer");
    auto& canvas = scene.CreateUIObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    auto& labelObject = scene.CreateUIObject("Label", &canvas);
    labelObject.rectTransform()->sizeDelta = {200, 60};  // local rect: x -100..100, y -30..30
    auto& label = labelObject.AddComponent<engine::Text>();
    auto& pointer = *scene.CreateUIObject("Pointer", &canvas).rectTransform();

    // Headless glyphs are half the font size wide; lines are fontSize x lineSpacing high.
    struct Case { const char* text; int fontSize; float lineSpacing; engine::Vector2 expected; };
    // Expected x is the left edge of the last drawn glyph plus half the font size in whole
    // numbers; y is the top of its line minus the font size. For Hello at size 20, four glyphs of
    // 10 precede the last: -100 + 40 + 10 = -50, and 30 - 20 = 10. With spacing 1.5 the second
    // line starts 30 lower instead of 20.
    const Case cases[] = {
        {"Hello", 20, 1, {-100 + 40 + 10, 30 - 20}},
        {"Hi\nabc", 20, 1, {-100 + 20 + 10, 30 - 20 - 20}},
        {"Hi\nabc", 20, 1.5f, {-100 + 20 + 10, 30 - 30 - 20}},
        {"<b>Go</b>", 15, 1, {-100 + 7.5f + 7, 30 - 15}},  // markup is not rendered; 15 / 2 is 7
        {"ab\n", 20, 1, {-100 + 10 + 10, 30 - 20}},        // a trailing break draws nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        label.SetText(c.text);
        label.SetFontSize(c.fontSize);
        label.SetLineSpacing(c.lineSpacing);
        // Far from the expected places, so a position left over from the case before cannot pass.
        pointer.SetAnchoredPosition({999, 999});
        ASSERT_TRUE(Helper::SetClickPointer(label, pointer));
        EXPECT_FLOAT_EQ(pointer.anchoredPosition().x, c.expected.x);
        EXPECT_FLOAT_EQ(pointer.anchoredPosition().y, c.expected.y);
    }

    for (const char* empty : {"", "\n", "<b></b>"}) {
        SCOPED_TRACE(empty);
        label.SetText(empty);
        pointer.SetAnchoredPosition({5, 6});
        // With nothing drawn the call returns false and leaves the pointer where it was.
        EXPECT_FALSE(Helper::SetClickPointer(label, pointer));
        EXPECT_FLOAT_EQ(pointer.anchoredPosition().x, 5);
        EXPECT_FLOAT_EQ(pointer.anchoredPosition().y, 6);
    }
    engine::SceneRegistry::Unregister("HelperPointer");
}
