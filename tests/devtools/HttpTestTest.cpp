#include "StandinService.h"
#include "DevScenesFixture.h"

#include "app/RunClient.h"
#include "devtools/HttpTest.h"

namespace devtest {
namespace {

using Norvik::InHosue::DevSettings;
using Norvik::InHosue::HttpTest;

TEST_F(DevScenesTest, ProbeLogsTheReplyOrTheError) {
    struct Case {
        const char* name;
        std::string address;
        std::string logged;   // a fragment of the log line
        std::string shown;    // a fragment of what the probe kept
    };
    const Case cases[] = {
        {"stand-in", server->Service().BaseUrl() + "/graphql", "GraphQL probe reply: ", R"({"data":{"Empire":{"name":"","gold":25000,"element1":300}}})"},
        {"no GraphQL there", server->Service().BaseUrl() + "/nothing", "GraphQL probe failed: HTTP status 404", "no such address"},
        {"closed port", "http://127.0.0.1:1/graphql", "GraphQL probe failed: ", ""},
        {"malformed address", "htp:/ /nowhere", "GraphQL probe failed: ", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The address has to be in place before StartScene, which already steps the world while it
        // waits for the probe component.
        DevSettings::s_probeAddress = c.address;
        engine::LogCapture log;
        auto* probe = StartScene<HttpTest>("probe");
        ASSERT_NE(probe, nullptr);
        ASSERT_TRUE(Pump([&] { return probe->IsDone(); }));
        EXPECT_TRUE(log.Contains(c.logged)) << probe->LastLog();
        EXPECT_FALSE(probe->LastLog().empty());
        EXPECT_NE(probe->LastLog().find(c.shown), std::string::npos) << probe->LastLog();
        // The probe goes without a token: no header is logged and the server saw no session.
        EXPECT_FALSE(log.Contains("access-token"));
    }
    // The stand-in logged the probe's selection.
    EXPECT_EQ(CountMethod("query Empire selection"), 1);
}

TEST_F(DevScenesTest, ProbeScenesButtonsSendTheDeveloperCalls) {
    SignInToLobby();
    DevSettings::s_probeAddress = server->Service().BaseUrl() + "/graphql";
    auto* probe = StartScene<HttpTest>("probe");
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(LabelOf("BtnAddCash"), "Add diamonds");
    EXPECT_EQ(LabelOf("BtnFreeItem"), "Add an item");
    engine::LogCapture log;
    for (const char* button : {"BtnAddCash", "BtnAddMedal", "BtnGiftSend", "BtnHamster", "BtnFreeItem"}) Tap(button);
    // The five calls are sent without waiting in between, so replies may come in any order.
    // Waiting for the last button's log line alone could miss an earlier call; an active count of
    // zero shows that none is still open.
    ASSERT_TRUE(Pump([&] { return log.Contains("HttpAction_Dev_Shop_FreeAdd: done") && engine::net::Http().ActiveCount() == 0; }));
    for (const char* call : {"HttpAction_Dev_AddCash", "HttpAction_Dev_Free_MedalAdd", "HttpAction_Dev_GiftSend", "HttpAction_Dev_Hamster"})
        EXPECT_TRUE(log.Contains(std::string(call) + ": done")) << call;
    // Diamonds and medals use the same mutation, hence two. The medal button is tapped second, so
    // the last arguments checked below are its own.
    EXPECT_EQ(CountMethod("mutation Empire_AddResources 100"), 2);
    EXPECT_EQ(CountMethod("mutation GiftSendBySystem 100"), 1);
    EXPECT_EQ(CountMethod("mutation Gremlin_AddTempGremlin 100"), 1);
    EXPECT_EQ(CountMethod("mutation InventoryItemAdd 100"), 1);
    EXPECT_EQ(server->Service().LastArguments("InventoryItemAdd"), (std::vector<std::string>{"ItemID=1001", "ItemCnt=1"}));
    EXPECT_EQ(server->Service().LastArguments("Empire_AddResources"), (std::vector<std::string>{"Medal=1000"}));
}

// The client itself, started with `--dev-scene probe`, posts to the stand-in and logs its reply.
class DevSceneClientTest : public apptest::ClientTest {};

TEST_F(DevSceneClientTest, DevSceneOptionStartsTheProbeAndRefusesUnknownScenes) {
    standin::StandinConfig config;
    config.passwordCost = standin::StandinPasswordCost::Minimum();
    // Port 0 lets the system choose a free port. The client is therefore given the address from
    // BaseUrl instead of a fixed one.
    config.port = 0;
    config.worldFolder = standin::SampleWorldFolder();
    config.dataFolder = m_dir / "standin";
    standin::StandinServer server(config);
    ASSERT_TRUE(server.IsListening());
    const auto run = Run("--data " + Data("data") + " --dev-scene probe --dev-probe-url " + apptest::Quote(server.Service().BaseUrl() + "/graphql") +
                         " --seconds 3");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find(R"(GraphQL probe reply: {"data":{"Empire":{"name":"","gold":25000,"element1":300}}})"), std::string::npos)
        << run.output;

    // An unknown scene name has to end the run with an error that names the option, so one frame
    // is enough.
    const auto refused = Run("--data " + Data("data") + " --dev-scene nowhere --frames 1");
    EXPECT_NE(refused.exitCode, 0);
    EXPECT_NE(refused.output.find("--dev-scene"), std::string::npos) << refused.output;
}

} // namespace
} // namespace devtest
