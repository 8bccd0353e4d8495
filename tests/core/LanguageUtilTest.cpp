/*
 * Pins the text codes and numbers of the language and login-kind helpers through plain calls, with
 * no fixture, scene or singleton.
 */
#include "core/LanguageUtil.h"
#include "core/LoginKind.h"

#include <gtest/gtest.h>

using namespace Norvik;
using L = engine::SystemLanguage;

TEST(LanguageUtil, CodesOfTheLanguageSetting) {
    struct Case { L lang; const char* code; const char* content; };
    // The two codes can differ for one language: Japanese gives "ja" from ToStr but "en" from
    // ToLocalized. The cast value 200 stands for an unlisted language and falls back to "en" in
    // both.
    const Case cases[] = {
        {L::Chinese, "zh", "en"},           {L::ChineseSimplified, "en", "en"}, {L::Japanese, "ja", "en"},
        {L::Korean, "ko", "ko"},            {L::English, "en", "en"},           {L::French, "en", "en"},
        {static_cast<L>(200), "en", "en"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.lang));
        EXPECT_EQ(LanguageUtil::ToStr(c.lang), c.code);
        EXPECT_EQ(LanguageUtil::ToLocalized(c.lang), c.content);
    }
    EXPECT_EQ(LanguageUtil::ToInt(L::Korean), 23);
    EXPECT_EQ(static_cast<int>(L::English), 10);
    EXPECT_EQ(static_cast<int>(L::Chinese), 6);
}

TEST(LoginKindUtil, NamesAndNumbers) {
    EXPECT_EQ(LoginKindUtil::ToNum(LoginKind::Guest), "99");
    EXPECT_EQ(LoginKindUtil::ToStr(LoginKind::Guest), "Guest");
    EXPECT_EQ(LoginKindUtil::ToStr(LoginKind::Google_Email), "Google_Email");
    EXPECT_EQ(LoginKindUtil::ToNum(LoginKind::EMail), "5");
    // A value without a name comes back as its decimal digits, not as an empty string.
    EXPECT_EQ(LoginKindUtil::ToStr(static_cast<LoginKind>(42)), "42");
}
