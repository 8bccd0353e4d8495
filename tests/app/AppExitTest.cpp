#include "RunClient.h"

#include "support/TestServer.h"

#include "engine/fs/Files.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <thread>

namespace apptest {

using testsupport::TestReply;
using testsupport::TestRequest;
using testsupport::TestServer;
using namespace std::chrono_literals;

namespace {

// Server information naming `port` for the login, game and chat servers of one channel; `loginHost`
// replaces the login server's host.
std::string Info(uint16_t port, const std::string& loginHost = "127.0.0.1") {
    const std::string server = R"({"url":"127.0.0.1","port":)" + std::to_string(port) + R"(,"status":1})";
    const std::string login = R"({"url":")" + loginHost + R"(","port":)" + std::to_string(port) + R"(,"status":1})";
    return R"({"status":1,"message":"","terms":[],"region":[{"number":1,"status":1,"server":{"status":1,"channel_list":["Channel 1"],)"
           R"("chat":[)" + server + R"(],"login":)" + login + R"(,"game":)" + server + "}}]}";
}

std::string LastLine(const std::string& text) {
    const auto end = text.find_last_not_of('\n');
    if (end == std::string::npos) return {};
    const auto start = text.rfind('\n', end);
    return text.substr(start == std::string::npos ? 0 : start + 1, end - (start == std::string::npos ? 0 : start + 1) + 1);
}

size_t Count(const TestServer& server, const std::string& path) {
    size_t n = 0;
    for (const auto& r : server.Requests()) n += r.path == path;
    return n;
}

} // namespace

class AppExit : public ClientTest {
protected:
    std::string Args(uint16_t port, const std::string& extra) {
        return "--data " + Data("d") + " --server-port " + std::to_string(port) + " " + extra;
    }
    std::string LogFile() { return engine::fs::ReadAll(m_dir / "d" / "norvik.log").value_or(""); }
    TestServer server;
};

// A run that stops on a failure ends with exit code 1 and says why in its last line, on the console and
// in the log file; a run that reached its screen ends with 0.
TEST_F(AppExit, ARunThatStopsOnAFailureExitsNonZeroWithTheReasonLast) {
    const uint16_t port = server.Port();
    struct Case {
        const char* name;
        std::function<void()> script;
        std::string args;
        int exitCode;
        std::string lastLine;   // a fragment of the last line
        std::optional<size_t> requests = std::nullopt;   // requests the server got, when it matters
    };
    const std::vector<Case> cases = {
        {"no server, answered by --yes", [] {}, Args(testsupport::UnusedLoopbackPort(), "--yes --seconds 20"), 1,
         "stopped on a failure: server information not received"},
        {"no server, the dialog still up", [] {}, Args(testsupport::UnusedLoopbackPort(), "--seconds 3"), 1,
         "stopped on a failure: server information not received"},
        {"HTTP 501", [&] { server.OnPath("/info", TestReply::Status(501)); }, Args(port, "--yes --seconds 20"), 1, "HTTP status 501"},
        {"empty information", [&] { server.OnPath("/info", TestReply::Ok("")); }, Args(port, "--yes --seconds 20"), 1, "empty reply"},
        // Nothing is sent after the refusal: the information request is the only one.
        {"refused server address", [&] { server.OnPath("/info", TestReply::Ok(Info(port, "bad host!"))); }, Args(port, "--yes --seconds 20"),
         1, "stopped on a failure: server address refused for channel 1", 1u},
        {"login server answers garbage",
         [&] {
             server.OnPath("/info", TestReply::Ok(Info(port)));
             server.OnPath("/v1/register", TestReply::Ok("<html>garbage</html>", "text/html"));
         },
         Args(port, "--yes --seconds 30"), 1, "stopped on a failure: Login_Register failed: status 5"},
        {"reached the login screen", [&] { server.OnPath("/info", TestReply::Ok(Info(port))); }, Args(port, "--seconds 4"), 0,
         "stopped after"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.ClearRoutes();
        server.ClearRequests();
        std::filesystem::remove_all(m_dir / "d");
        c.script();
        const auto run = Run(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
        EXPECT_NE(LastLine(run.output).find(c.lastLine), std::string::npos) << run.output;
        EXPECT_NE(LastLine(LogFile()).find(c.lastLine), std::string::npos) << LogFile();
        if (c.requests) {
            EXPECT_EQ(server.RequestCount(), *c.requests);
        }
    }
}

// A sign-in reply with a status that is no number is refused with a log line naming the call and the
// member; the run without a player does not try again, and the account registered first is kept, so a
// later run signs in to it instead of registering another.
TEST_F(AppExit, AMistypedSignInReplyIsLoggedAndNotRepeated) {
    const uint16_t port = server.Port();
    server.OnPath("/info", TestReply::Ok(Info(port)));
    server.OnPath("/v1/register", TestReply::Ok(R"({"data":{"login":{"status":100,"data":{"uuid":"u-7","accessToken":"a-7","refreshToken":"r-7"}}}})"));
    server.OnPath("/v1/guestjoin", TestReply::Ok(R"({"data":{"login":{"status":1e999,"data":{}}}})"));
    server.OnPath("/v1/quicklogin", TestReply::Ok(R"({"data":{"login":{"status":"ok?","data":{}}}})"));

    auto run = Run(Args(port, "--yes --seconds 30"));
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("Login_GuestLogin: data.login.status is not a status number"), std::string::npos) << run.output;
    EXPECT_NE(LastLine(run.output).find("stopped on a failure: guest sign-in refused: status 10901"), std::string::npos) << run.output;
    EXPECT_EQ(Count(server, "/v1/register"), 1u);
    EXPECT_EQ(Count(server, "/v1/guestjoin"), 1u);

    // The next run knows the account: it asks for it by its id and registers nothing.
    server.ClearRequests();
    run = Run(Args(port, "--yes --seconds 30"));
    EXPECT_EQ(Count(server, "/v1/register"), 0u) << run.output;
    ASSERT_EQ(Count(server, "/v1/quicklogin"), 1u) << run.output;
    for (const auto& r : server.Requests()) {
        if (r.path == "/v1/quicklogin") {
            EXPECT_NE(r.body.find("uuid=u-7"), std::string::npos);
        }
    }
    EXPECT_NE(run.output.find("Login_QuickLogin: data.login.status is not a status number"), std::string::npos) << run.output;
}

// A client killed without warning has written every warning to its log file by then.
TEST_F(AppExit, TheLogFileHoldsTheLastWarningAfterAKill) {
    const std::string data = (m_dir / "d").string();
    const std::string port = std::to_string(testsupport::UnusedLoopbackPort());
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::chdir(m_dir.c_str());
        // The boot fails and then waits at its dialog for a player who never comes.
        ::execl(NORVIK_BINARY, NORVIK_BINARY, "--data", data.c_str(), "--server-port", port.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // The failure's two lines, the second ("boot stopped") written a moment after the first.
    const bool logged = testsupport::WaitFor(
        [&] {
            const std::string text = LogFile();
            return text.find("server information not received") != std::string::npos && text.find("boot stopped") != std::string::npos;
        },
        20s);
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_TRUE(logged) << LogFile();
    const std::string text = LogFile();
    EXPECT_NE(text.find("boot stopped"), std::string::npos) << text;
}

} // namespace apptest
