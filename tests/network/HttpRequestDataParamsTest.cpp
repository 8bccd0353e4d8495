/*
 * Checks how request arguments become text and how that text travels to the server. The first
 * tests compare the GraphQL, query and JSON forms with exact strings and need no server; the next
 * walks the range of request kinds through the request factory. The last two send calls through
 * the queue and read the body and headers back from the test server, so escaping and header order
 * are checked as received.
 */
#include "network/HttpRequestDataParams.h"

#include "NetworkFixture.h"
#include "network/HttpRequest.h"
#include "network/HttpRequestKind.h"

#include "engine/json/Json.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

using Norvik::HttpRequestKind;
using Norvik::HttpRequestKindUtil;
using Norvik::Network::HttpRequestDataParams;
using Norvik::Network::HttpRequestMethodParams;

// Each case fills a fresh object and compares the whole text, so a change in spacing counts as a
// failure too.
TEST(HttpRequestDataParams, WritesExactGraphQLText) {
    struct Case {
        const char* name;
        std::function<void(HttpRequestDataParams&)> fill;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"as created", [](HttpRequestDataParams&) {}, "{ }"},
        {"query without arguments", [](HttpRequestDataParams& p) { p.SetMethodType("query").SetMethod("EmpireInfo"); },
         "query{EmpireInfo }"},
        {"one argument", [](HttpRequestDataParams& p) { p.SetMethodType("mutation").SetMethod("Island_Sell").AddParam("IslandID", "123"); },
         R"(mutation{Island_Sell(IslandID : "123")})"},
        {"two arguments in order",
         [](HttpRequestDataParams& p) { p.SetMethodType("mutation").SetMethod("M").AddParam("b", "2").AddParam("a", "1"); },
         R"(mutation{M(b : "2" a : "1")})"},
        {"quote and backslash", [](HttpRequestDataParams& p) { p.SetMethodType("mutation").SetMethod("Name").AddParam("n", R"(a"b\c)"); },
         R"(mutation{Name(n : "a\"b\\c")})"},
        {"injection attempt",
         [](HttpRequestDataParams& p) { p.SetMethodType("mutation").SetMethod("Name").AddParam("n", R"(x") Other(y : "1)"); },
         R"(mutation{Name(n : "x\") Other(y : \"1")})"},
        {"line breaks and tab", [](HttpRequestDataParams& p) { p.SetMethodType("query").SetMethod("Q").AddParam("t", "a\nb\r\tc"); },
         R"(query{Q(t : "a\nb\r\tc")})"},
        {"other control characters", [](HttpRequestDataParams& p) { p.SetMethodType("query").SetMethod("Q").AddParam("t", std::string("\x01\x1f\b", 3)); },
         R"(query{Q(t : "\u0001\u001F\u0008")})"},
        {"non-ASCII kept", [](HttpRequestDataParams& p) { p.SetMethodType("mutation").SetMethod("Fleet_Preset_ChangeName").AddParam("Name", "함대 Ω ✓"); },
         "mutation{Fleet_Preset_ChangeName(Name : \"함대 Ω ✓\")}"},
        {"negative 64-bit", [](HttpRequestDataParams& p) { p.SetMethodType("mutation").SetMethod("M").AddParam("id", int64_t{-9223372036854775807 - 1}); },
         R"(mutation{M(id : "-9223372036854775808")})"},
        {"32-bit", [](HttpRequestDataParams& p) { p.SetMethodType("query").SetMethod("M").AddParam("n", int32_t{-7}).AddParam("m", int32_t{2147483647}); },
         R"(query{M(n : "-7" m : "2147483647")})"},
        {"key added twice keeps its place and last value",
         [](HttpRequestDataParams& p) { p.SetMethodType("query").SetMethod("M").AddParam("a", "1").AddParam("b", "2").AddParam("a", "3"); },
         R"(query{M(a : "3" b : "2")})"},
        {"empty value", [](HttpRequestDataParams& p) { p.SetMethodType("query").SetMethod("M").AddParam("a", ""); }, R"(query{M(a : "")})"},
        {"methods with arguments side by side",
         [](HttpRequestDataParams& p) {
             p.SetMethodType("query").SetMethodParams({HttpRequestMethodParams("A"), HttpRequestMethodParams("B")});
             // This is a separate copy of the list, so the arguments added to it reach the request
             // only through the SetMethodParams call that follows.
             auto list = p.GetMethodParams();
             list[0].AddParam("x", "1");
             list[1].AddParam("y", "2");
             p.SetMethodParams(list);
         },
         R"(query{A(x : "1")B(y : "2")})"},
        {"seven list queries",
         [](HttpRequestDataParams& p) {
             std::vector<HttpRequestMethodParams> list;
             for (const char* m : {"EmpireInfo", "HeroInfoList", "IslandInfoList", "FleetInfoList", "GremlinInfoList", "PendantInfoList", "PresetInfoList"})
                 list.emplace_back(m);
             p.SetMethodType("query").SetMethodParams(list);
         },
         "query{EmpireInfo HeroInfoList IslandInfoList FleetInfoList GremlinInfoList PendantInfoList PresetInfoList }"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HttpRequestDataParams params;
        c.fill(params);
        // The direct call and the general one with the Graph format must give the same text.
        EXPECT_EQ(params.MakeToGraph(), c.expected);
        EXPECT_EQ(params.ToParamsString(HttpRequestDataParams::FormatKind::Graph), c.expected);
    }
}

TEST(HttpRequestDataParams, QueryAndJsonFormsCoverTheFirstMethod) {
    HttpRequestDataParams params;
    params.SetMethodType("query").SetMethod("M").AddParam("a", "1").AddParam("q", "x\"y");
    // Pairs are joined with & in the order they were added. The quote in the value stays as it is
    // here, while the JSON form below escapes it.
    EXPECT_EQ(params.ToParamsString(HttpRequestDataParams::FormatKind::Query), "a=1&q=x\"y");
    const std::string json = params.ToParamsString(HttpRequestDataParams::FormatKind::Json);
    EXPECT_EQ(json, R"({ "a" : "1", "q" : "x\"y" })");
    // The JSON form is real JSON even with a quote in a value.
    EXPECT_TRUE(engine::json::Parse(json).has_value());
    EXPECT_EQ(params.GetParam("q"), "x\"y");
    // A missing key reads as empty text, just like a key with an empty value. ExistsParam is what
    // tells the two apart.
    EXPECT_EQ(params.GetParam("missing"), "");
    EXPECT_TRUE(params.ExistsParam("a"));
    EXPECT_FALSE(params.ExistsParam("b"));
}

TEST(HttpRequestKindUtil, EveryKindHasItsNameAndBuilder) {
    std::set<std::string> names;
    // Casts each number in the range to a kind, so a gap in the numbering would show up as a kind
    // without a name.
    for (int n = HttpRequestKindUtil::kFirst; n <= HttpRequestKindUtil::kLast; ++n) {
        SCOPED_TRACE(n);
        const auto kind = static_cast<HttpRequestKind>(n);
        const std::string name(HttpRequestKindUtil::ToString(kind));
        // An unknown kind is written as its number, as 500 is below, so a name equal to the number
        // means that the kind has no entry.
        EXPECT_NE(name, std::to_string(n));
        names.insert(name);
        HttpRequestDataParams params;
        params.SetMethodType("query").SetMethod("M");
        auto request = Norvik::Network::HttpRequest::Factory(kind, params);
        EXPECT_EQ(request.method, engine::net::HttpMethodKind::Post);
        // Kinds 1 to 11 are login calls: form-encoded, to a path under /v1/. The rest carry the
        // GraphQL text as their body.
        const bool login = n >= 1 && n <= 11;
        EXPECT_EQ(HttpRequestKindUtil::VerifyLogin(kind), login);
        if (login) {
            EXPECT_EQ(request.headers.Get("Content-Type"), "application/x-www-form-urlencoded");
            EXPECT_NE(request.url.find("/v1/"), std::string::npos);
        } else {
            EXPECT_EQ(request.headers.Get("Content-Type"), "application/graphql");
            EXPECT_EQ(request.body, "query{M }");
        }
    }
    // The set drops duplicates, so two kinds sharing a name would bring the count below 220.
    EXPECT_EQ(names.size(), 220u);
    EXPECT_EQ(HttpRequestKindUtil::ToString(HttpRequestKind::Island_Sell), "Island_Sell");
    // Fixes a few numbers near the start, the middle and the end, so a kind inserted between
    // others is noticed when it shifts those after it.
    EXPECT_EQ(static_cast<int>(HttpRequestKind::Tutorial_Island_Explore_Start), 219);
    EXPECT_EQ(static_cast<int>(HttpRequestKind::Multi_Query_Full), 13);
    EXPECT_EQ(static_cast<int>(HttpRequestKind::Hero_Locked_Selll), 67);
    EXPECT_EQ(HttpRequestKindUtil::ToString(static_cast<HttpRequestKind>(500)), "500");
}

namespace nettest {

// The account fields are set before the call is sent, because the headers are filled from them.
TEST_F(NetworkTest, GameRequestSendsTheTextAndHeadersInOrder) {
    auto& account = PlayerAccount::Instance();
    account.AccessToken = "acc";
    account.RefreshToken = "ref";
    account.Cookie = "c00k1e";
    server.OnGraphQL("Island_Sell", testsupport::TestReply::Ok(GameReply("Island_Sell", 100)));
    auto call = std::make_shared<TestCall>(screen, "Island_Sell");
    call->GetDataParams();
    // The accessor gives a const reference to the call's own arguments. Casting it away lets the
    // test add one, which must happen before RequestAsync to be part of the body.
    auto& params = const_cast<Norvik::Network::HttpRequestDataParams&>(call->GetDataParams());
    params.AddParam("Name", "a\"b\\\n명");
    bool done = false;
    call->RequestAsync()->OnCompleted([&](const HttpResponse&) { done = true; });
    ASSERT_TRUE(Pump([&] { return done; }));

    auto req = server.LastRequest();
    ASSERT_TRUE(req);
    EXPECT_EQ(req->method, "POST");
    EXPECT_EQ(req->path, "/graphql");
    // The quote, the backslash and the line break arrive escaped, and the Korean letter arrives
    // unchanged.
    EXPECT_EQ(req->body, "mutation{Island_Sell(Name : \"a\\\"b\\\\\\n명\")}");
    std::vector<std::string> ours;
    for (const auto& [name, value] : req->headers) {
        // Goes through the headers in the order received and keeps these five, so the comparison
        // also checks their order and ignores what the transport adds.
        for (const char* h : {"Content-Type", "access-token", "refresh-token", "platform", "Cookie"})
            if (engine::net::HttpHeaders::NameEquals(name, h)) ours.push_back(name + "=" + value);
    }
    // The account holds the bare cookie value; the session= prefix is added when the header is
    // built.
    EXPECT_EQ(ours, (std::vector<std::string>{"Content-Type=application/graphql", "access-token=acc", "refresh-token=ref", "platform=app",
                                              "Cookie=session=c00k1e"}));
}

TEST_F(NetworkTest, GameRequestWithoutCookieSendsAnEmptyCookieField) {
    server.OnGraphQL("EmpireInfo", testsupport::TestReply::Ok(GameReply("EmpireInfo", 100)));
    bool done = false;
    // The only named owner of the call is a temporary, so the queue must keep it alive until the
    // callback has run.
    std::make_shared<TestCall>(screen, "EmpireInfo")->RequestAsync()->OnCompleted([&](const HttpResponse&) { done = true; });
    ASSERT_TRUE(Pump([&] { return done; }));
    auto req = server.LastRequest();
    ASSERT_TRUE(req);
    // Presence is checked apart from the value, since the rule is that the field is sent even when
    // there is no cookie.
    ASSERT_TRUE(req->headers.Has("Cookie"));
    EXPECT_EQ(req->headers.Get("Cookie"), "");
    EXPECT_EQ(req->headers.Get("access-token"), "");
}

} // namespace nettest
