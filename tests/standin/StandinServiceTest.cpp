#include "GraphQLText.h"
#include "StandinServer.h"
#include "StandinService.h"

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/net/HttpClient.h"
#include "engine/net/WebSocketClient.h"
#include "support/StandinChatClient.h"
#include "support/TestServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <thread>
#include <fstream>
#include <random>

namespace {

namespace fs = std::filesystem;
using standin::StandinRequest;
using standin::StandinService;

// Each document is parsed and written out again in a compact form, so one string comparison covers
// the type, the methods, their arguments and their order.
TEST(GraphQLText, ReadsTheDocumentsTheClientWrites) {
    struct Case {
        const char* name;
        std::string text;
        std::string expected;   // "type|Method(k=v,...)|..." or "error"
    };
    const std::vector<Case> cases = {
        {"no arguments", "query{EmpireInfo HeroInfoList }", "query|EmpireInfo()|HeroInfoList()"},
        {"arguments", R"(mutation{Island_Sell(IslandID : "123")})", "mutation|Island_Sell(IslandID=123)"},
        {"two methods with arguments", R"(query{A(x : "1")B(y : "2" z : "3")})", "query|A(x=1)|B(y=2,z=3)"},
        {"escapes", R"(mutation{Empire_Create(UserName : "a\"b\\c\nd\u0001")})", std::string("mutation|Empire_Create(UserName=a\"b\\c\nd\x01)")},
        {"non-ASCII text", "mutation{Empire_Create(UserName : \"제국\")}", "mutation|Empire_Create(UserName=제국)"},
        {"empty set of the client", "{ }", "error"},
        {"unknown type", "subscription{A }", "error"},
        {"unclosed", "query{A(x : \"1\"", "error"},
        {"value not a string", "query{A(x : 1)}", "error"},
        {"text after the end", "query{A }}", "error"},
        {"field selection", R"(query{Empire(ID : "1"){name gold element1}})", "query|Empire(ID=1){name,gold,element1}"},
        {"empty selection", R"(query{Empire(ID : "1"){}})", "error"},
        {"unclosed selection", R"(query{Empire{name gold})", "error"},
        {"nested selection", R"(query{Empire{hero{name}}})", "error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        auto doc = standin::ParseGraphQL(c.text, error);
        // A refused document must also come with a message, not just an empty result.
        if (c.expected == "error") {
            EXPECT_FALSE(doc);
            EXPECT_FALSE(error.empty());
            continue;
        }
        ASSERT_TRUE(doc) << error;
        std::string got = doc->type;
        for (const auto& m : doc->methods) {
            got += "|" + m.name + "(";
            for (size_t i = 0; i < m.args.size(); ++i) got += (i ? "," : "") + m.args[i].first + "=" + m.args[i].second;
            got += ")";
            // The opening brace goes before the first field and the closing one after the last:
            // three fields give "{name", ",gold" and ",element1}". A method without a selection
            // adds nothing, which is how the two forms differ in the expected text.
            for (size_t i = 0; i < m.fields.size(); ++i) got += (i ? "," : "{") + m.fields[i] + (i + 1 == m.fields.size() ? "}" : "");
        }
        EXPECT_EQ(got, c.expected);
    }
}

// Calls the service in process, so a failure here points to its answers and not to sockets or
// threads. Tests that need another world or a restart replace service themselves.
class StandinServiceTest : public ::testing::Test {
protected:
    // No socket is opened on port 20123; the number only has to reappear in the addresses the
    // service gives out. The content folder is created before the service is built, and the data
    // folder is not created here at all. Random numbers in the path keep runs apart.
    void SetUp() override {
        std::random_device rd;
        m_dir = fs::temp_directory_path() / ("norvik_standin_" + std::to_string(rd()) + std::to_string(rd()));
        config.port = 20123;
        config.worldFolder = standin::SampleWorldFolder();
        config.dataFolder = m_dir / "data";
        config.contentFolder = m_dir / "content";
        config.passwordCost = standin::StandinPasswordCost::Minimum();
        fs::create_directories(config.contentFolder);
        service = std::make_unique<StandinService>(config);
    }
    // The service is destroyed first because its database lies in the folder being deleted.
    void TearDown() override {
        service.reset();
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }
    // An empty token sends no access-token header at all, which is how the tests act without a
    // session. A body that is not JSON gives an empty value instead of a failure, so tests that
    // expect such a reply look at last.
    engine::json::Value Post(const std::string& target, const std::string& body, const std::string& token = {}) {
        StandinRequest request{"POST", target, {}, body};
        if (!token.empty()) request.headers.Add("access-token", token);
        auto reply = service->Handle(request);
        last = reply;
        auto parsed = engine::json::Parse(reply.body);
        return parsed ? *parsed : engine::json::Value();
    }
    // Makes a new account on each call and returns its access token. The account has no empire
    // yet; that takes a separate Empire_Create.
    std::string Register() {
        auto reply = Post("/v1/register", "os=linux&language_code=en");
        return engine::json::GetString(reply, "data.login.data.accessToken");
    }

    fs::path m_dir;
    standin::StandinConfig config;
    std::unique_ptr<StandinService> service;
    // Holds the reply of the latest Post only, so it must be checked before the next one. Calls
    // made straight to Handle do not change it.
    standin::StandinReply last;
};

TEST_F(StandinServiceTest, AnswersTheProbesSelectionFromTheSampleEmpireWithoutASession) {
    // No token is passed: a field selection on Empire is answered without signing in.
    auto reply = Post("/graphql", R"(query{Empire(ID : "1"){gold element1 nothing}})");
    ASSERT_EQ(last.status, 200) << last.body;
    const auto* empire = engine::json::Find(reply, "data.Empire");
    ASSERT_TRUE(empire && empire->is_object()) << last.body;
    EXPECT_EQ(empire->as_object().size(), 3u);   // the selected fields only
    EXPECT_EQ(engine::json::GetInt(reply, "data.Empire.gold"), 25000);
    EXPECT_EQ(engine::json::GetInt(reply, "data.Empire.element1"), 300);
    // A field the empire does not have is answered as null, neither left out nor refused, and so
    // it counts among the three above.
    EXPECT_TRUE(empire->as_object().at("nothing").is_null());

    // The same form on another method is a bad request, and the message names the method.
    Post("/graphql", R"(query{HeroInfoList{name}})");
    EXPECT_EQ(last.status, 400);
    EXPECT_NE(last.body.find("HeroInfoList"), std::string::npos);
}

TEST_F(StandinServiceTest, AnswersTheDeveloperCallsWithTheSampleEmpire) {
    const std::string token = Register();
    Post("/graphql", R"(mutation{Empire_Create(UserName : "Aster" SideID : "2" ServerNumber : "1")})", token);
    for (const char* call : {R"(Empire_AddResources(Credit : "1000"))", R"(GiftSendBySystem(ItemID : "1001" ItemCnt : "1"))",
                             R"(Gremlin_AddTempGremlin(GremlinID : "1"))", R"(InventoryItemAdd(ItemID : "1001" ItemCnt : "1"))"}) {
        SCOPED_TRACE(call);
        // Cuts the call at its parenthesis, so "Gremlin_AddTempGremlin(GremlinID ..." gives
        // "Gremlin_AddTempGremlin", the key of its answer under data.
        const std::string method = std::string(call).substr(0, std::string(call).find('('));
        auto reply = Post("/graphql", "mutation{" + std::string(call) + "}", token);
        EXPECT_EQ(engine::json::GetInt(reply, "data." + method + ".status"), 100) << last.body;
        // The replies combine the caller's own empire name with the sample's gold of 25000,
        // whatever amounts the call asked for.
        EXPECT_EQ(engine::json::GetString(reply, "data." + method + ".data.empire.name"), "Aster");
        EXPECT_EQ(engine::json::GetInt(reply, "data." + method + ".data.empire.gold"), 25000);
    }
}

TEST_F(StandinServiceTest, ServerInformationNamesThisServerForEveryService) {
    auto info = Post("/info", "");
    EXPECT_EQ(engine::json::GetInt(info, "status"), 1);
    EXPECT_EQ(engine::json::GetString(info, "region[0].server.login.url"), "127.0.0.1");
    EXPECT_EQ(engine::json::GetInt(info, "region[0].server.game.port"), 20123);
    EXPECT_EQ(engine::json::GetInt(info, "region[0].server.chat[1].port"), 20123);
    // The address is put together from the configured port, so a wrong port would show here as
    // well as in the port fields.
    EXPECT_EQ(engine::json::GetString(info, "terms[0].url"), "http://127.0.0.1:20123/terms/en/privacy_policy.txt");
    EXPECT_EQ(engine::json::GetString(info, "terms[3].url"), "");
}

TEST_F(StandinServiceTest, CreatedEmpireIsAnsweredAndKeptAcrossARestart) {
    const std::string token = Register();
    ASSERT_FALSE(token.empty());
    EXPECT_TRUE(last.headers.Find("Set-Cookie"));
    // The token is valid but the account has no empire, which is a status of its own and not a
    // failed sign-in.
    auto none = Post("/graphql", "query{EmpireInfo }", token);
    EXPECT_EQ(engine::json::GetInt(none, "data.EmpireInfo.status"), StandinService::kNoEmpire);
    auto created = Post("/graphql", R"(mutation{Empire_Create(UserName : "Aster" SideID : "2" ServerNumber : "1")})", token);
    EXPECT_EQ(engine::json::GetInt(created, "data.Empire_Create.status"), 100);
    const int64_t uid = engine::json::GetInt64(created, "data.Empire_Create.data.uid");
    // The name is refused although the side and server number differ from those of the first
    // empire.
    auto taken = Post("/graphql", R"(mutation{Empire_Create(UserName : "Aster" SideID : "1" ServerNumber : "2")})", token);
    EXPECT_EQ(engine::json::GetInt(taken, "data.Empire_Create.status"), StandinService::kNameRefused);

    // A restart reads the account file back: the device signs in again and finds its empire.
    const std::string uuid = service->Store().FindByAccessToken(token)->uuid;
    // The new service is constructed before the assignment destroys the old one, so it has to open
    // the data folder while the old one still exists.
    service = std::make_unique<StandinService>(config);
    auto quick = Post("/v1/quicklogin", "uuid=" + uuid + "&language_code=en");
    EXPECT_EQ(engine::json::GetInt(quick, "data.login.status"), 100);
    EXPECT_EQ(engine::json::GetInt64(quick, "data.login.data.empire_list[0].idx"), uid);
    // The ServerNumber given at creation comes back as the channel.
    EXPECT_EQ(engine::json::GetInt(quick, "data.login.data.empire_list[0].channel"), 1);
    const std::string fresh = engine::json::GetString(quick, "data.login.data.accessToken");
    EXPECT_NE(fresh, token);
    // The empire was created on channel 1, so choosing channel 2 finds none. Choosing channel 1
    // then leads to the full answers below.
    auto select = Post("/graphql", R"(mutation{Empire_SelectChannel(ChannelNum : "2")})", fresh);
    EXPECT_EQ(engine::json::GetInt(select, "data.Empire_SelectChannel.status"), StandinService::kNoEmpire);
    Post("/graphql", R"(mutation{Empire_SelectChannel(ChannelNum : "1")})", fresh);
    auto full = Post("/graphql", "query{EmpireInfo HeroInfoList TutorialList }", fresh);
    EXPECT_EQ(engine::json::GetString(full, "data.EmpireInfo.data.empire.name"), "Aster");
    EXPECT_EQ(engine::json::GetInt(full, "data.EmpireInfo.data.empire.side"), 2);
    EXPECT_TRUE(engine::json::FindArray(full, "data.HeroInfoList.data.hero"));
    EXPECT_EQ(engine::json::GetInt(full, "data.TutorialList.status"), 100);
    // The database and its write-ahead log are the account record, owner-only.
    for (const char* suffix : {"", "-wal"}) {
        SCOPED_TRACE(suffix);
        const auto perms = fs::status(m_dir / "data" / (std::string("standin.db") + suffix)).permissions();
        // Keeps only the group and other bits, and none may be set: mode 0600 leaves nothing,
        // while 0640 leaves 040 and fails. A file that does not exist fails too, as its
        // permissions are reported as unknown, with all bits set.
        EXPECT_EQ(perms & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
    }
    EXPECT_FALSE(fs::exists(m_dir / "data" / "accounts.json"));
}

TEST_F(StandinServiceTest, RefusalsAreStatusesNeverFaults) {
    const std::string token = Register();
    struct Case {
        const char* name;
        std::string target;
        std::string body;
        std::string token;
        int httpStatus;
        // Empty for replies that carry no status in their body; the last column is then not
        // compared.
        std::string statusPath;
        int status;
    };
    // Refusals the client knows how to read arrive as HTTP 200 with a status inside the body, and
    // only malformed documents and unknown addresses use an HTTP error. No account has the address
    // in the "wrong password" row, so that row expects the user not to be found.
    const std::vector<Case> cases = {
        {"unknown method", "/graphql", "query{NoSuchList }", token, 200, "data.NoSuchList.status", StandinService::kUnknownMethodStatus},
        {"no token", "/graphql", "query{EmpireInfo }", "", 200, "data.EmpireInfo.status", StandinService::kInvalidAccessToken},
        {"wrong token", "/graphql", "query{EmpireInfo }", "nope", 200, "data.EmpireInfo.status", StandinService::kInvalidAccessToken},
        {"not GraphQL", "/graphql", "{\"query\":1}", token, 400, "", 0},
        {"unknown device", "/v1/quicklogin", "uuid=abc", "", 200, "data.login.status", StandinService::kLoginUserNotFound},
        {"wrong password", "/v1/login", "email=a%40b.c&passwd=x", "", 200, "data.login.status", StandinService::kLoginUserNotFound},
        {"bad side", "/graphql", R"(mutation{Empire_Create(UserName : "Nord" SideID : "7" ServerNumber : "1")})", token, 200,
         "data.Empire_Create.status", StandinService::kNameRefused},
        {"unknown login call", "/v1/nothing", "", "", 404, "", 0},
        {"unknown address", "/elsewhere", "", "", 404, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto reply = Post(c.target, c.body, c.token);
        EXPECT_EQ(last.status, c.httpStatus);
        if (!c.statusPath.empty()) {
            EXPECT_EQ(engine::json::GetInt(reply, c.statusPath), c.status);
        }
    }
}

TEST_F(StandinServiceTest, MadeUpMethodNamesKeepNothingAndAreLoggedOncePerDocument) {
    const std::string token = Register();
    Post("/graphql", R"(mutation{Empire_Create(UserName : "Keeper" SideID : "1" ServerNumber : "1")})", token);
    // 300 method names the service does not know, each with a 64-character argument, followed by
    // one it does know. The known one shows that only made-up names are left out of the kept
    // arguments.
    std::string document = "query{";
    for (int i = 0; i < 300; ++i) document += "Made" + std::to_string(i) + "(Key : \"" + std::string(64, 'v') + "\") ";
    document += R"(EmpireInfo(Probe : "kept") })";
    struct Case {
        const char* name;
        std::string token;
        bool knownKept;
    };
    // The signed-in case has to come last: it leaves the arguments of EmpireInfo behind, and the
    // two cases before it expect none. All three share one service.
    for (const auto& c : {Case{"no token", "", false}, Case{"wrong token", "nope", false}, Case{"signed in", token, true}}) {
        SCOPED_TRACE(c.name);
        engine::LogCapture logs;
        auto reply = Post("/graphql", document, c.token);
        ASSERT_EQ(last.status, 200) << last.body;
        // The last made-up name is still answered, so the list was not cut short. Without a valid
        // session the token is what gets refused, not the method.
        EXPECT_EQ(engine::json::GetInt(reply, "data.Made299.status"),
                  c.token == token ? StandinService::kUnknownMethodStatus : StandinService::kInvalidAccessToken);
        // The first, a middle and the last name stand for all 300: none may leave arguments
        // behind.
        for (const char* made : {"Made0", "Made150", "Made299"}) EXPECT_TRUE(service->LastArguments(made).empty()) << made;
        EXPECT_EQ(service->LastArguments("EmpireInfo"), c.knownKept ? std::vector<std::string>{"Probe=kept"} : std::vector<std::string>{});
        size_t warnings = 0, lines = 0;
        for (const auto& line : logs.Lines()) {
            // Other log lines may appear during the call; only those that mention a made-up name
            // are counted.
            if (line.message.find("Made") == std::string::npos) continue;
            ++lines;
            if (line.level >= engine::LogLevel::Warn) ++warnings;
        }
        // The line is a warning only when a signed-in client caused it. Without a session it is
        // logged at a lower level.
        EXPECT_EQ(warnings, c.token == token ? 1u : 0u);
        // One line for the 300 names, whoever sends them.
        EXPECT_EQ(lines, 1u);
    }
}

TEST_F(StandinServiceTest, SampleRepliesComeFromPlayerFileAndReplyFiles) {
    // A world of its own: the reply files add methods, and a later file overrides an earlier one.
    const fs::path world = m_dir / "world";
    fs::create_directories(world / "replies");
    // The stream is a temporary, so the file is written and closed when the statement ends, before
    // the service reads it.
    auto write = [](const fs::path& p, const std::string& text) { std::ofstream(p) << text; };
    // Each value tells which file won. A_List is only in the player file and stays 1, B_List goes
    // from 1 to 2 through the first reply file, and C_List goes from 2 to 3 through the second.
    // The 9 in notes.txt must not appear, because only the .json files count.
    write(world / "player.json", R"({"A_List":{"v":1},"B_List":{"v":1}})");
    write(world / "replies" / "10-first.json", R"({"B_List":{"v":2},"C_List":{"v":2}})");
    write(world / "replies" / "20-second.json", R"({"C_List":{"v":3}})");
    write(world / "replies" / "notes.txt", R"({"A_List":{"v":9}})");
    config.worldFolder = world;
    // The world folder was changed after SetUp had built its service, so a new one is needed to
    // pick it up.
    service = std::make_unique<StandinService>(config);
    const std::string token = Register();
    auto reply = Post("/graphql", "query{A_List B_List C_List }", token);
    EXPECT_EQ(engine::json::GetInt(reply, "data.A_List.data.v"), 1);
    EXPECT_EQ(engine::json::GetInt(reply, "data.B_List.data.v"), 2);
    EXPECT_EQ(engine::json::GetInt(reply, "data.C_List.data.v"), 3);
}

TEST_F(StandinServiceTest, ExploredColonisedAndSoldIslandsShareOneListPerEmpire) {
    const std::string token = Register();
    Post("/graphql", R"(mutation{Empire_Create(UserName : "Isla" SideID : "1" ServerNumber : "1")})", token);
    Post("/graphql", R"(mutation{Empire_SelectChannel(ChannelNum : "1")})", token);
    // Asks the service for the list again on every call, so each comparison sees what is stored
    // now and not what an earlier reply said. A reply without the array gives an empty list, which
    // matches none of the expected ones.
    auto uids = [&] {
        std::vector<int64_t> out;
        auto list = Post("/graphql", "query{IslandInfoList }", token);
        if (const auto* islands = engine::json::FindArray(list, "data.IslandInfoList.data.island"))
            for (const auto& island : *islands) out.push_back(engine::json::GetInt64(island, "uid"));
        return out;
    };
    // The sample world's home island comes first.
    constexpr int64_t home = 6101;
    ASSERT_EQ(uids(), std::vector<int64_t>{home});
    auto first = Post("/graphql", R"(mutation{Island_StartExploration(eExploreType : "2")})", token);
    auto second = Post("/graphql", R"(mutation{Island_StartExploration(eExploreType : "2")})", token);
    const int64_t kept = engine::json::GetInt64(first, "data.Island_StartExploration.data.island[0].uid");
    const int64_t sold = engine::json::GetInt64(second, "data.Island_StartExploration.data.island[0].uid");
    // Two equal explorations must find two islands. With one shared uid, the sale below would also
    // remove the island that is kept.
    ASSERT_NE(kept, sold);
    EXPECT_EQ(uids(), (std::vector<int64_t>{home, kept, sold}));
    Post("/graphql", R"(mutation{Island_StartDevelopment(IslandID : ")" + std::to_string(kept) + R"(")})", token);

    // Selling goes through the other half of the island calls and still leaves the same list.
    auto sale = Post("/graphql", R"(mutation{Island_Sell(IslandID : ")" + std::to_string(sold) + R"(")})", token);
    EXPECT_EQ(engine::json::GetInt(sale, "data.Island_Sell.status"), 100);
    EXPECT_EQ(uids(), (std::vector<int64_t>{home, kept}));
    auto list = Post("/graphql", "query{IslandInfoList }", token);
    // The home island is at index 0, so index 1 is the island whose development was started.
    EXPECT_EQ(engine::json::GetString(list, "data.IslandInfoList.data.island[1].status"), "O");
    // Giving up the development takes the island off the list altogether; it does not go back to
    // being merely explored.
    auto giveUp = Post("/graphql", R"(mutation{Island_GiveupDevelopment(IslandID : ")" + std::to_string(kept) + R"(")})", token);
    EXPECT_EQ(engine::json::GetInt(giveUp, "data.Island_GiveupDevelopment.status"), 100);
    EXPECT_EQ(uids(), std::vector<int64_t>{home});
}

// The tutorial's calls: its exploration finds an island as the paid one does, its development
// completes the colonisation in one call.
TEST_F(StandinServiceTest, TheTutorialExplorationFindsAndItsDevelopmentCompletesTheIsland) {
    const std::string token = Register();
    Post("/graphql", R"(mutation{Empire_Create(UserName : "Isla" SideID : "1" ServerNumber : "1")})", token);
    Post("/graphql", R"(mutation{Empire_SelectChannel(ChannelNum : "1")})", token);
    // The reply has the same shape as that of Island_StartExploration, a list with the found
    // island first.
    auto found = Post("/graphql", R"(mutation{Tutorial_Island_StartExploration(eExploreType : "2" TutorialID : "1211")})", token);
    EXPECT_EQ(engine::json::GetInt(found, "data.Tutorial_Island_StartExploration.status"), 100);
    EXPECT_EQ(engine::json::GetString(found, "data.Tutorial_Island_StartExploration.data.island[0].status"), "F");
    const int64_t uid = engine::json::GetInt64(found, "data.Tutorial_Island_StartExploration.data.island[0].uid");
    ASSERT_GT(uid, 0);
    const std::string id = std::to_string(uid);
    // The ordinary call starts the development and the tutorial's call finishes it, so both have
    // to work on the same stored island.
    Post("/graphql", R"(mutation{Island_StartDevelopment(IslandID : ")" + id + R"(")})", token);
    auto done = Post("/graphql", R"(mutation{Tutorial_IslandDevelopComplete(IslandID : ")" + id + R"(" TutorialID : "1212")})", token);
    EXPECT_EQ(engine::json::GetInt(done, "data.Tutorial_IslandDevelopComplete.status"), 100);
    // The status moves from "F" after the exploration to "N" here. The list is asked for
    // afterwards because a correct reply alone would not show that the change was stored.
    EXPECT_EQ(engine::json::GetString(done, "data.Tutorial_IslandDevelopComplete.data.island[0].status"), "N");
    auto list = Post("/graphql", "query{IslandInfoList }", token);
    EXPECT_EQ(engine::json::GetString(list, "data.IslandInfoList.data.island[1].status"), "N") << "the store keeps the colonised island";
    // No island has this uid. Any status but 100 will do, as long as the call does not report
    // success.
    auto unknown = Post("/graphql", R"(mutation{Tutorial_IslandDevelopComplete(IslandID : "999999" TutorialID : "1212")})", token);
    EXPECT_NE(engine::json::GetInt(unknown, "data.Tutorial_IslandDevelopComplete.status"), 100);
}

TEST_F(StandinServiceTest, FilesAreServedOnlyFromInsideTheirFolders) {
    std::ofstream(config.contentFolder / "a.txt") << "content";
    struct Case {
        const char* method;
        std::string target;
        int status;
        // Empty where the body is not compared, as for the terms file, of which only the status
        // matters here.
        std::string body;
    };
    // The paths that climb out of a folder come both plain and percent-encoded, %2e being a dot,
    // so checking the text before decoding it would not be enough. They are answered with 404,
    // like a file that does not exist.
    const std::vector<Case> cases = {
        {"GET", "/content/a.txt", 200, "content"},
        {"HEAD", "/content/a.txt", 200, ""},
        {"GET", "/content/../StandinServiceTest.cpp", 404, ""},
        {"GET", "/content/%2e%2e/x", 404, ""},
        {"GET", "/terms/en/terms_of_service.txt", 200, ""},
        {"GET", "/terms/../info.json", 404, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        // Goes straight to Handle because Post sends only POST requests.
        auto reply = service->Handle(StandinRequest{c.method, c.target, {}, {}});
        EXPECT_EQ(reply.status, c.status);
        if (!c.body.empty()) {
            EXPECT_EQ(reply.body, c.body);
        }
        if (std::string(c.method) == "HEAD") {
            // A HEAD reply gives the length of the file, 7 for "content", though its body is not
            // meant to be sent.
            EXPECT_EQ(reply.contentLength, 7u);
        }
    }
}

} // namespace

namespace {

TEST(StandinServer, HoldsTheChatSocketOpenAndAnswersOverHttp) {
    std::random_device rd;
    const fs::path dir = fs::temp_directory_path() / ("norvik_standin_sock_" + std::to_string(rd()));
    standin::StandinConfig config;
    config.port = 0;
    config.worldFolder = standin::SampleWorldFolder();
    config.dataFolder = dir;
    {
        // The inner block ends before the folder is removed, so the server has let go of its files
        // by then. The client is declared after the server and is therefore destroyed before it.
        standin::StandinServer server(config);
        ASSERT_TRUE(server.IsListening()) << server.Error();
        // Port 0 was asked for, so the service must learn the port really opened; its server
        // information would otherwise send clients to the wrong one.
        EXPECT_EQ(server.Service().Config().port, server.Port());
        std::atomic<bool> open{false};
        engine::net::WebSocketClient client;
        engine::net::WebSocketEvents events;
        events.onOpen = [&] { open = true; };
        client.SetEvents(events);
        const std::string token = testsupport::MakeChatEmpire(server, "Holder");
        ASSERT_TRUE(client.Connect("ws://127.0.0.1:" + std::to_string(server.Port()) + "/GlobalChatService", {}, {{"access_token", token}}));
        // Waits for both ends, as the client's open and the server's count need not change at the
        // same moment.
        ASSERT_TRUE(testsupport::WaitFor([&] { return open.load() && server.ChatSessionCount() == 1; }));
        client.Send(R"({"flag":1})");
        // Gives the server time to read the frame. Checked at once, the count would still be 1
        // even if the frame were about to close the socket.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_EQ(server.ChatSessionCount(), 1u);   // a frame of no kind leaves the socket open

        engine::net::HttpClient http;
        auto transfer = http.Send(engine::net::HttpRequest::PostForm("http://127.0.0.1:" + std::to_string(server.Port()) + "/info", {}));
        // The transfer moves on only while the client is polled, so the wait condition does that
        // work on each round.
        ASSERT_TRUE(testsupport::WaitFor([&] {
            http.Poll();
            http.Wait(std::chrono::milliseconds(5));
            return transfer->IsDone();
        }));
        EXPECT_EQ(transfer->Response().status, 200);
        EXPECT_NE(transfer->Response().body.find("\"channel_list\""), std::string::npos);
        client.Close();
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
}

} // namespace
