/*
 * Hand-written reply bodies go through HttpDownloadFactory::Create, and the resulting status, text
 * and payload tree are compared with what each body should give. The request kind and the methods
 * named in the parameters decide which members of the body are looked up. The remaining tests turn
 * status texts into codes and codes into player messages through HttpStatusUtil. The reply limit,
 * the term source and the text tables are shared by the whole process, so tests that change them
 * put them back at their end.
 */
#include "network/HttpResponse.h"

#include "core/SingletonRegistry.h"
#include "data/TextTables.h"
#include "network/HttpStatusCode.h"
#include "core/TermLookup.h"
#include "network/ReplyLimits.h"
#include "network/TermText.h"

#include "engine/core/Log.h"

#include "engine/json/Json.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Norvik::HttpRequestKind;
using Norvik::Network::HttpDownloadFactory;
using Norvik::Network::HttpRequestDataParams;
using Norvik::Network::HttpRequestMethodParams;
using Norvik::Network::HttpStatusCode;
using Norvik::Network::HttpStatusUtil;
using Norvik::Network::TermText;
using Norvik::Network::ToInt;

namespace {

// The method name given here is the member that the reply must hold under "data"; the request kind
// is passed to Create separately, so the two have to match in each case.
HttpRequestDataParams Single(const char* method) {
    HttpRequestDataParams p;
    p.SetMethodType("mutation").SetMethod(method);
    return p;
}

// Payload texts are compared as JSON values, not as spelled.
bool SameJson(const std::string& a, const std::string& b) {
    // An empty text matches only another empty text, so a case that expects no payload fails as
    // soon as some text arrives.
    if (a.empty() || b.empty()) return a == b;
    auto x = engine::json::Parse(a);
    auto y = engine::json::Parse(b);
    if (!x || !y) return a == b;   // failure descriptions are plain text
    return *x == *y;
}

} // namespace

// The status sits at data.<method>.status and may be a number or numeric text: 100 and "100" both
// give 100. Numbers such as 509 or 4242 come through unchanged, whether or not the enum lists
// them.
TEST(HttpDownload, ParsesSingleCallReplies) {
    struct Case {
        const char* name;
        std::string body;
        int status;
        std::string txt;
    };
    // Two failures are kept apart. A status that is present but is not a whole number gives 11
    // with no text, so 100.5 is not cut down to 100. A body lacking a needed member gives 5, and
    // the text names the first one missing. A root that is not an object reads like a body that is
    // not JSON, while a blank body gives 5 without a text.
    const std::vector<Case> cases = {
        {"number status with data", R"({"data":{"Island_Sell":{"status":100,"data":{"gold":5}}}})", 100, R"({"gold":5})"},
        {"string status", R"({"data":{"Island_Sell":{"status":"100","data":[1,2]}}})", 100, "[1,2]"},
        {"status only", R"({"data":{"Island_Sell":{"status":100}}})", 100, ""},
        {"refusal passes through", R"({"data":{"Island_Sell":{"status":509}}})", 509, ""},
        {"unlisted number passes through", R"({"data":{"Island_Sell":{"status":4242}}})", 4242, ""},
        {"status not a number", R"({"data":{"Island_Sell":{"status":"oops"}}})", 11, ""},
        {"fractional status", R"({"data":{"Island_Sell":{"status":100.5}}})", 11, ""},
        {"empty object", "{}", 5, "Island_Sell.Parse : data is null"},
        {"not JSON", "<html>", 5, "Island_Sell.Parse : jResponse is null"},
        {"JSON array", "[1]", 5, "Island_Sell.Parse : jResponse is null"},
        {"other method", R"({"data":{"Island_Info":{"status":100}}})", 5, "Island_Sell.Parse : data.Island_Sell is null"},
        {"no status", R"({"data":{"Island_Sell":{"data":{}}}})", 5, "Island_Sell.Parse : method.status is null"},
        {"blank body", "  \n", 5, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto params = Single("Island_Sell");
        auto r = HttpDownloadFactory::Create(HttpRequestKind::Island_Sell, params, c.body, 200);
        EXPECT_EQ(ToInt(r.statusCode), c.status);
        EXPECT_TRUE(SameJson(r.txt, c.txt)) << r.txt;
        // The payload is delivered through txt; data holds no value here even when the call
        // succeeded.
        EXPECT_FALSE(r.data.has_value());
    }
}

// Login statuses are moved up by 10000 so that they cannot be taken for game statuses: 941 becomes
// 10941 and "991" becomes 10991. Success stays 100, and an unreadable status becomes 10901 instead
// of 11. A missing member still gives the plain 5.
TEST(HttpDownload, ParsesLoginReplies) {
    struct Case {
        const char* name;
        std::string body;
        int status;
        std::string txt;
    };
    const std::vector<Case> cases = {
        {"success", R"({"data":{"login":{"status":100,"data":{"uuid":"u"}}}})", 100, R"({"uuid":"u"})"},
        {"user not found", R"({"data":{"login":{"status":941}}})", 10941, ""},
        {"string status", R"({"data":{"login":{"status":"991"}}})", 10991, ""},
        {"status not a number", R"({"data":{"login":{"status":"x"}}})", 10901, ""},
        {"no login member", R"({"data":{}})", 5, "Login_QuickLogin.Parser : data.login is null"},
        {"no status", R"({"data":{"login":{}}})", 5, "Login_QuickLogin.Parser : login.status is null"},
        {"no data", R"({"x":1})", 5, "Login_QuickLogin.Parser : data is null"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // No method is set because a login reply is looked up under the fixed member "login".
        HttpRequestDataParams params;
        auto r = HttpDownloadFactory::Create(HttpRequestKind::Login_QuickLogin, params, c.body, 200);
        EXPECT_EQ(ToInt(r.statusCode), c.status);
        EXPECT_TRUE(SameJson(r.txt, c.txt)) << r.txt;
    }
}

// Every method named in the parameters must have its own member with a status in the reply.
// HeroInfoList, the second name, is the one left out or left without a status below, which shows
// that the check goes past the first name.
TEST(HttpDownload, ParsesMultiQueryReplies) {
    HttpRequestDataParams params;
    params.SetMethodType("query").SetMethodParams({HttpRequestMethodParams("EmpireInfo"), HttpRequestMethodParams("HeroInfoList")});
    const std::string ok = R"({"data":{"EmpireInfo":{"status":100,"data":{}},"HeroInfoList":{"status":121}}})";
    auto r = HttpDownloadFactory::Create(HttpRequestKind::Multi_Query_Custom, params, ok, 200);
    // Success as a whole even when one method was refused; the whole "data" object is the payload.
    EXPECT_EQ(r.statusCode, HttpStatusCode::SUCCESS);
    EXPECT_TRUE(SameJson(r.txt, R"({"EmpireInfo":{"status":100,"data":{}},"HeroInfoList":{"status":121}})"));

    auto missing = HttpDownloadFactory::Create(HttpRequestKind::Multi_Query_Full, params,
                                               R"({"data":{"EmpireInfo":{"status":100}}})", 200);
    EXPECT_EQ(missing.statusCode, HttpStatusCode::ERROR_DOWNLOAD_TEXT_PARSE);
    // The text is compared character by character, including the two spaces before "is null"; its
    // prefix follows the request kind.
    EXPECT_EQ(missing.txt, "Multi_Query_Full.Parser : jData[HeroInfoList]  is null");
    auto noStatus = HttpDownloadFactory::Create(HttpRequestKind::Event_Multi_Query, params,
                                                R"({"data":{"EmpireInfo":{"status":100},"HeroInfoList":{}}})", 200);
    EXPECT_EQ(noStatus.txt, "Event_Multi_Query.Parser : HeroInfoList.status is null");
}

// Here txt is compared exactly and not as JSON, so the payload has to be cut out of the body as
// spelled. Writing the parsed tree out again would lose the blanks in "[ 1 , 2 ]".
TEST(HttpDownload, KeepsThePayloadTreeAndItsTextAsTheBodyHoldsIt) {
    struct Case {
        const char* name;
        HttpRequestKind kind;
        HttpRequestDataParams params;
        std::string body;
        std::string txt;
    };
    HttpRequestDataParams multi;
    multi.SetMethodParams({HttpRequestMethodParams("A"), HttpRequestMethodParams("B")});
    // The first body puts escaped quotes, a closing brace and a bracket inside strings, and one
    // string ends in an escaped backslash. A search for the payload's end that ignored strings or
    // misread the escapes would stop at the wrong place.
    const Case cases[] = {
        {"payload before the status, with quotes and braces in strings", HttpRequestKind::Island_Sell, Single("Island_Sell"),
         R"({"data":{"Island_Sell":{"data": {"n":"a \"}\" b\\","x":[1,{"y":"]"}]} ,"status":100}}})",
         R"({"n":"a \"}\" b\\","x":[1,{"y":"]"}]})"},
        {"payload last, blanks around it", HttpRequestKind::Island_Sell, Single("Island_Sell"),
         "{ \"data\" : { \"Island_Sell\" : { \"status\" : \"100\" , \"data\" : [ 1 , 2 ] \n } } }", "[ 1 , 2 ]"},
        {"a repeated key: the last one, as parsed", HttpRequestKind::Island_Sell, Single("Island_Sell"),
         R"({"data":{"Island_Sell":{"data":1,"data":{"v":2},"status":100}}})", R"({"v":2})"},
        {"multi-query", HttpRequestKind::Multi_Query_Custom, multi, R"({"data":{"A":{"status":100,"data":{}},"B":{"status":121}}} )",
         R"({"A":{"status":100,"data":{}},"B":{"status":121}})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = HttpDownloadFactory::Create(c.kind, c.params, c.body, 200);
        EXPECT_EQ(r.txt, c.txt);
        ASSERT_NE(r.payload, nullptr);
        EXPECT_TRUE(SameJson(engine::json::Serialize(*r.payload), c.txt));
    }
    // A JSON null counts as no payload: the text is empty and the tree pointer is null, whereas an
    // empty object would be a payload.
    auto none = HttpDownloadFactory::Create(HttpRequestKind::Island_Sell, Single("Island_Sell"), R"({"data":{"Island_Sell":{"status":100,"data":null}}})", 200);
    EXPECT_EQ(none.txt, "");
    EXPECT_EQ(none.payload, nullptr);
}

TEST(HttpDownload, RefusesAReplyOfMoreValuesThanAnyRealOne) {
    // A battle record of many empty targets: small as text, huge as a tree.
    const auto battle = [](std::size_t targets) {
        std::string body = R"({"data":{"WarBattle_Replay":{"status":100,"data":{"targets":[)";
        // Each target adds three characters at most but one whole object to the tree; the comma
        // goes before all but the first.
        for (std::size_t i = 0; i < targets; ++i) body += i ? ",{}" : "{}";
        return body + "]}}}}";
    };
    // The limit is lowered to keep the bodies small. Around the targets stand six more values:
    // five containers and the status. So 990 targets make 996 values, below 1000, and 1000 targets
    // make 1006.
    Norvik::Network::ReplyLimits::GameReplyValues = 1000;
    engine::LogCapture log;
    auto params = Single("WarBattle_Replay");
    auto within = HttpDownloadFactory::Create(HttpRequestKind::WarBattle_Replay, params, battle(990), 200);
    EXPECT_EQ(within.statusCode, HttpStatusCode::SUCCESS);
    auto over = HttpDownloadFactory::Create(HttpRequestKind::WarBattle_Replay, params, battle(1000), 200);
    // An oversized reply gives the same number as a malformed one, so only the logged warning
    // tells them apart.
    EXPECT_EQ(ToInt(over.statusCode), 5);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warn, "more than 1000 values"));
    Norvik::Network::ReplyLimits::Reset();
}

// ToEnum skips surrounding blanks and keeps negative numbers, but trailing letters, an empty text
// or a number beyond 32 bits give FAILED_Unknown. LoginToEnm also adds the 10000 offset;
// 2147483647 is the largest int, so adding to it would overflow, and the result is LOGIN_FAILED.
TEST(HttpStatusUtil, ReadsStatusTexts) {
    EXPECT_EQ(HttpStatusUtil::ToEnum("100"), HttpStatusCode::SUCCESS);
    EXPECT_EQ(HttpStatusUtil::ToEnum(" 611 "), HttpStatusCode::_611);
    EXPECT_EQ(HttpStatusUtil::ToEnum("-3"), static_cast<HttpStatusCode>(-3));
    EXPECT_EQ(HttpStatusUtil::ToEnum("12x"), HttpStatusCode::FAILED_Unknown);
    EXPECT_EQ(HttpStatusUtil::ToEnum("99999999999"), HttpStatusCode::FAILED_Unknown);
    EXPECT_EQ(HttpStatusUtil::ToEnum(""), HttpStatusCode::FAILED_Unknown);
    EXPECT_EQ(HttpStatusUtil::LoginToEnm("100"), HttpStatusCode::SUCCESS);
    EXPECT_EQ(HttpStatusUtil::LoginToEnm("941"), HttpStatusCode::LOGIN_USER_NOT_FIND_ERROR);
    EXPECT_EQ(HttpStatusUtil::LoginToEnm("nope"), HttpStatusCode::LOGIN_FAILED);
    EXPECT_EQ(HttpStatusUtil::LoginToEnm("2147483647"), HttpStatusCode::LOGIN_FAILED);
}

// The source returns each key in angle brackets, so an expected text shows which key was looked
// up. Texts without brackets, as for 1109 and 1151, are fixed and skip the lookup. Status 653
// joins two terms with a line break.
TEST(HttpStatusUtil, MakesMessagesFromTermKeys) {
    Norvik::TermLookup::SetSource([](std::string_view key) { return "<" + std::string(key) + ">"; });
    struct Case {
        int status;
        std::string text;
    };
    const std::vector<Case> cases = {
        {11, "<toast_unkownerror>"},     {100, "<toast_complete>"},          {110, "<error011>"},
        {263, "<error011>"},             {113, "<toast_no_item>"},           {1106, "<toast_no_item>"},
        {422, "<taost_shop_dia2>"},      {614, "<toast_wrongnum>"},          {854, "<toast_wrongnum>"},
        {1360, "<raid_many_reservation>"}, {2509, "<toast_mailinfo_fail>"},  {10901, "<toast_fail>"},
        {10942, "<toast_register_used>"}, {10991, "<toast_login_disconnectother>"},
        {9301, "<toast_please_reconnect>"}, {3, "<toast_please_reconnect>"}, {10902, "<toast_please_reconnect>"},
        {9202, "<toast_please_reconnect>"}, {653, "<toast_hero_in_fleet>\n<toast_hero_in_island>"},
        {1109, "Gremlin is already assigned"}, {1151, "항당할 수 없음"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        EXPECT_EQ(HttpStatusUtil::ToStr(static_cast<HttpStatusCode>(c.status), true), c.text);
    }
    // Removing the source lets keys be answered from the text tables again, which
    // ReadsTheTextTables depends on.
    Norvik::TermLookup::SetSource(nullptr);
}

TEST(HttpStatusUtil, ReadsTheTextTables) {
    Norvik::SingletonRegistry::ResetAllForTests();
    // Before the tables load every key reads as a missing text.
    EXPECT_EQ(HttpStatusUtil::ToStr(HttpStatusCode::SUCCESS), "unknown");
    EXPECT_EQ(TermText::Basic("desc_internet_error"), "unknown");

    // ToStr reads its texts from the term table and TermText::Basic from the basic table, so both
    // are filled.
    Norvik::InfoTermTable::SetTerms({{"toast_complete", "Done"}, {"toast_hero_in_fleet", "In a fleet"}, {"toast_hero_in_island", "On an island"}});
    Norvik::InfoBasicTable::SetInfos({{"desc_internet_error", "Check your connection"}});
    EXPECT_EQ(HttpStatusUtil::ToStr(HttpStatusCode::SUCCESS), "Done");
    EXPECT_EQ(HttpStatusUtil::ToStr(Norvik::Network::ToStatus(653)), "In a fleet\nOn an island");
    EXPECT_EQ(HttpStatusUtil::ToStr(HttpStatusCode::_Invaild_Access_Token), "unknown") << "toast_please_reconnect is not loaded";
    EXPECT_EQ(TermText::Basic("desc_internet_error"), "Check your connection");

    // The texts end with the reset.
    Norvik::SingletonRegistry::ResetAllForTests();
    EXPECT_EQ(HttpStatusUtil::ToStr(HttpStatusCode::SUCCESS), "unknown");
    EXPECT_EQ(TermText::Basic("desc_internet_error"), "unknown");
}
