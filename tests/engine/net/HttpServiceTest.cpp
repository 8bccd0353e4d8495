#include "engine/net/HttpService.h"

#include "engine/testing/TestWorld.h"
#include "support/TestServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace engine;

TEST(HttpService, WorldPollsRepliesAndRoutinesAwaitThem) {
    testsupport::TestServer server;
    server.OnPath("/ping", [](const testsupport::TestRequest&) { return testsupport::TestReply::Ok("pong"); });
    engine::testing::TestWorld world;
    std::string body;
    int status = 0;
    world.StartRoutine([](std::string url, std::string& out, int& st) -> Routine {
        auto handle = net::Http().Send(net::HttpRequest::Get(url));
        co_await handle;
        out = handle->Response().body;
        st = handle->Response().status;
    }(server.Url("/ping"), body, status));
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (body.empty() && std::chrono::steady_clock::now() < until) {
        world.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(body, "pong");
    EXPECT_EQ(status, 200);
}
