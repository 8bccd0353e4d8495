// norvik-standin as a process: writes that fail, kills in the middle of a burst, descriptor exhaustion,
// the connection cap and idle connections.
#include "StandinProcess.h"

#include "engine/json/Json.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <filesystem>
#include <mutex>
#include <random>
#include <set>
#include <thread>

namespace {

namespace fs = std::filesystem;
using standintest::HttpCall;
using standintest::StandinProcess;

constexpr int kSuccess = 100;
constexpr int kStoreFailed = 904;

int LoginStatus(const standintest::HttpResult& r) {
    auto parsed = engine::json::Parse(r.body);
    return parsed ? engine::json::GetInt(*parsed, "data.login.status") : -1;
}
std::string Member(const standintest::HttpResult& r, const char* path) {
    auto parsed = engine::json::Parse(r.body);
    return parsed ? engine::json::GetString(*parsed, path) : std::string();
}

// Rows of the stand-in's database, read straight from the file.
int64_t CountRows(const fs::path& db, const std::string& sql) {
    sqlite3* handle = nullptr;
    int64_t n = -1;
    if (sqlite3_open_v2(db.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(handle, sql.c_str(), -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW) n = sqlite3_column_int64(s, 0);
        sqlite3_finalize(s);
    }
    sqlite3_close(handle);
    return n;
}

class StandinProcessTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        m_dir = fs::temp_directory_path() / ("norvik_standin_proc_" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(m_dir);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }
    StandinProcess::Options Options() const { return {m_dir / "data", m_dir / "standin.log", {}, {}, {}}; }
    fs::path Db() const { return m_dir / "data" / "standin.db"; }

    fs::path m_dir;
};

TEST_F(StandinProcessTest, WritesThatCannotBeSavedAreRefusedAndLeaveNothingBehind) {
    // A small file-size limit stands in for a full disk: the write-ahead log soon cannot grow.
    auto options = Options();
    options.fileSizeLimit = 256 * 1024;
    std::vector<std::string> uuids;
    std::vector<std::string> tokens;
    {
        StandinProcess standin(options);
        ASSERT_NE(standin.Port(), 0) << standin.Log();
        standintest::HttpResult refused;
        for (int i = 0; i < 500; ++i) {
            auto r = HttpCall(standin.Port(), "POST", "/v1/register", "os=linux");
            ASSERT_EQ(r.status, 200) << i;
            if (LoginStatus(r) != kSuccess) {
                refused = r;
                break;
            }
            uuids.push_back(Member(r, "data.login.data.uuid"));
            tokens.push_back(Member(r, "data.login.data.accessToken"));
        }
        ASSERT_FALSE(uuids.empty());
        ASSERT_EQ(LoginStatus(refused), kStoreFailed) << refused.body;
        EXPECT_EQ(Member(refused, "data.login.data.uuid"), "");

        // Later changes are refused while there is no room, or saved when a small one still fits; each
        // answer says which, and the running server then holds exactly what it acknowledged.
        std::set<std::string> joined;
        size_t refusedJoins = 0;
        for (size_t i = 0; i < tokens.size(); ++i) {
            const std::string email = "user" + std::to_string(i) + "%40disk.test";
            const int status = LoginStatus(HttpCall(standin.Port(), "POST", "/v1/join", "access_token=" + tokens[i] + "&email=" + email + "&passwd=pw"));
            ASSERT_TRUE(status == kSuccess || status == kStoreFailed) << status;
            if (status == kSuccess) joined.insert("user" + std::to_string(i) + "@disk.test");
            else ++refusedJoins;
        }
        EXPECT_GT(refusedJoins, 0u) << tokens.size();
        for (size_t i = 0; i < tokens.size(); ++i) {
            auto list = engine::json::Parse(HttpCall(standin.Port(), "POST", "/v1/snslist", "access_token=" + tokens[i]).body);
            ASSERT_TRUE(list);
            EXPECT_EQ(engine::json::GetBool(*list, "data.login.data.email"), joined.count("user" + std::to_string(i) + "@disk.test") == 1) << i;
        }
        EXPECT_TRUE(standin.Running()) << "a failed write must not end the server";
        standin.Kill(SIGKILL);
        // The file holds the acknowledged changes and nothing of the refused ones.
        EXPECT_EQ(CountRows(Db(), "SELECT count(*) FROM accounts"), static_cast<int64_t>(uuids.size()));
        EXPECT_EQ(CountRows(Db(), "SELECT count(*) FROM accounts WHERE email IS NOT NULL"), static_cast<int64_t>(joined.size()));
        for (const auto& email : joined)
            EXPECT_EQ(CountRows(Db(), "SELECT count(*) FROM accounts WHERE email = '" + email + "'"), 1) << email;
    }
    // With room again, each of them signs in.
    StandinProcess again(Options());
    ASSERT_NE(again.Port(), 0) << again.Log();
    for (const auto& uuid : uuids) EXPECT_EQ(LoginStatus(HttpCall(again.Port(), "POST", "/v1/quicklogin", "uuid=" + uuid)), kSuccess);
}

TEST_F(StandinProcessTest, EmpireThatCannotBeSavedIsAnsweredWithAServerErrorAndNotKept) {
    // Room for the tables and a first account; the empire's write is then the one that fails.
    std::string token;
    {
        StandinProcess standin(Options());
        ASSERT_NE(standin.Port(), 0) << standin.Log();
        token = Member(HttpCall(standin.Port(), "POST", "/v1/register", "os=linux"), "data.login.data.accessToken");
    }
    auto options = Options();
    options.fileSizeLimit = fs::file_size(Db()) + fs::file_size(m_dir / "data" / "standin.db-wal");
    StandinProcess standin(options);
    ASSERT_NE(standin.Port(), 0) << standin.Log();
    // GraphQL calls carry the token in a header of their own.
    auto graphql = [&](const std::string& document) {
        return HttpCall(standin.Port(), "POST", "/graphql", document, "application/graphql", std::chrono::seconds(10),
                        "access-token: " + token + "\r\n");
    };
    auto created = graphql(R"(mutation{Empire_Create(UserName : "Fulldisk" SideID : "1" ServerNumber : "1")})");
    EXPECT_EQ(created.status, 500) << created.body;
    // The running server holds no empire either.
    auto info = graphql("query{EmpireInfo }");
    ASSERT_EQ(info.status, 200);
    auto parsed = engine::json::Parse(info.body);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(engine::json::GetInt(*parsed, "data.EmpireInfo.status"), 121);
    standin.Kill(SIGKILL);
    EXPECT_EQ(CountRows(Db(), "SELECT count(*) FROM empires"), 0);
}

TEST_F(StandinProcessTest, EveryAcknowledgedWriteSurvivesAKillInTheMiddleOfABurst) {
    std::mutex mutex;
    std::set<std::string> acknowledged;
    {
        StandinProcess standin(Options());
        ASSERT_NE(standin.Port(), 0) << standin.Log();
        std::atomic<bool> stop{false};
        std::vector<std::thread> clients;
        for (int t = 0; t < 8; ++t) {
            clients.emplace_back([&] {
                while (!stop) {
                    auto r = HttpCall(standin.Port(), "POST", "/v1/register", "os=linux", "application/x-www-form-urlencoded",
                                      std::chrono::milliseconds(3000));
                    if (r.status != 200 || LoginStatus(r) != kSuccess) continue;
                    std::lock_guard lock(mutex);
                    acknowledged.insert(Member(r, "data.login.data.uuid"));
                }
            });
        }
        // Kill once a good number of writes were acknowledged, with the clients still sending.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < until) {
            {
                std::lock_guard lock(mutex);
                if (acknowledged.size() >= 150) break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_EQ(standin.Kill(SIGKILL), 128 + SIGKILL);
        stop = true;
        for (auto& c : clients) c.join();
    }
    ASSERT_GE(acknowledged.size(), 150u);
    StandinProcess again(Options());
    ASSERT_NE(again.Port(), 0) << again.Log();
    size_t missing = 0;
    for (const auto& uuid : acknowledged) missing += LoginStatus(HttpCall(again.Port(), "POST", "/v1/quicklogin", "uuid=" + uuid)) != kSuccess;
    EXPECT_EQ(missing, 0u);
    EXPECT_GE(CountRows(Db(), "SELECT count(*) FROM accounts"), static_cast<int64_t>(acknowledged.size()));
}

// What one empire holds that the two sample mails change: the mails still waiting, gold, mineral and
// item 132, read back from the server.
struct MailHoldings {
    std::set<int64_t> mails;
    int64_t gold = -1, mineral = -1, item132 = 0;
};

class MailClaimProcessTest : public StandinProcessTest {
protected:
    static standintest::HttpResult GraphQL(uint16_t port, const std::string& token, const std::string& document) {
        return HttpCall(port, "POST", "/graphql", document, "application/graphql", std::chrono::seconds(3), "access-token: " + token + "\r\n");
    }
    static int Status(const standintest::HttpResult& r, const std::string& method) {
        auto parsed = engine::json::Parse(r.body);
        return r.status == 200 && parsed ? engine::json::GetInt(*parsed, "data." + method + ".status", -1) : -1;
    }
    static MailHoldings Holdings(uint16_t port, const std::string& token) {
        MailHoldings out;
        auto read = [&](const char* method) {
            auto r = GraphQL(port, token, std::string("query{") + method + " }");
            auto parsed = engine::json::Parse(r.body);
            EXPECT_TRUE(parsed && Status(r, method) == kSuccess) << method << " " << r.body;
            return parsed ? *parsed : engine::json::Value();
        };
        const auto empire = read("EmpireInfo");
        out.gold = engine::json::GetInt64(empire, "data.EmpireInfo.data.empire.gold", -1);
        out.mineral = engine::json::GetInt64(empire, "data.EmpireInfo.data.empire.mineral", -1);
        const auto gifts = read("GiftInfoList");
        if (const auto* list = engine::json::FindArray(gifts, "data.GiftInfoList.data.gift"))
            for (const auto& gift : *list) out.mails.insert(engine::json::GetInt64(gift, "uid"));
        const auto items = read("InventoryItemList");
        if (const auto* list = engine::json::FindArray(items, "data.InventoryItemList.data.item"))
            for (const auto& item : *list)
                if (engine::json::GetInt64(item, "item_id") == 132) out.item132 += engine::json::GetInt64(item, "item_cnt");
        return out;
    }
};

TEST_F(MailClaimProcessTest, AKillWhileMailsAreClaimedLeavesEachClaimWhollyAppliedOrNotAtAll) {
    // Mail 1002 gives 1000 gold and 500 mineral; mail 1001 gives 500 gold and three of item 132.
    constexpr int kEmpires = 24;
    std::vector<std::string> uuids, tokens;
    std::vector<MailHoldings> before;
    std::mutex mutex;
    std::set<std::pair<size_t, int64_t>> acknowledged;
    {
        StandinProcess standin(Options());
        ASSERT_NE(standin.Port(), 0) << standin.Log();
        for (int i = 0; i < kEmpires; ++i) {
            auto r = HttpCall(standin.Port(), "POST", "/v1/register", "os=linux");
            ASSERT_EQ(LoginStatus(r), kSuccess) << r.body;
            uuids.push_back(Member(r, "data.login.data.uuid"));
            tokens.push_back(Member(r, "data.login.data.accessToken"));
            const auto created = GraphQL(standin.Port(), tokens.back(),
                                         "mutation{Empire_Create(UserName : \"Claimer" + std::to_string(i) + "\" SideID : \"1\" ServerNumber : \"1\")}");
            ASSERT_EQ(Status(created, "Empire_Create"), kSuccess) << created.body;
            before.push_back(Holdings(standin.Port(), tokens.back()));
            ASSERT_TRUE(before.back().mails.count(1001) && before.back().mails.count(1002)) << "the sample mailbox holds both mails";
        }
        // Every empire claims both mails, again and again, while the server is killed under them.
        std::atomic<bool> stop{false};
        std::atomic<size_t> next{0};
        std::vector<std::thread> clients;
        for (int t = 0; t < 6; ++t) {
            clients.emplace_back([&] {
                while (!stop) {
                    const size_t at = next++ % kEmpires;
                    for (const int64_t mail : {1002, 1001}) {
                        auto r = GraphQL(standin.Port(), tokens[at], "mutation{Gift_Open(GiftID : \"" + std::to_string(mail) + "\")}");
                        if (Status(r, "Gift_Open") != kSuccess) continue;
                        std::lock_guard lock(mutex);
                        EXPECT_TRUE(acknowledged.insert({at, mail}).second) << "mail " << mail << " of empire " << at << " granted twice";
                    }
                }
            });
        }
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < until) {
            {
                std::lock_guard lock(mutex);
                if (acknowledged.size() >= kEmpires / 2) break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_EQ(standin.Kill(SIGKILL), 128 + SIGKILL);
        stop = true;
        for (auto& c : clients) c.join();
    }
    ASSERT_GE(acknowledged.size(), static_cast<size_t>(kEmpires / 2));
    ASSERT_LT(acknowledged.size(), static_cast<size_t>(2 * kEmpires)) << "the kill came after every claim; nothing was in flight";

    StandinProcess again(Options());
    ASSERT_NE(again.Port(), 0) << again.Log();
    for (size_t i = 0; i < uuids.size(); ++i) {
        SCOPED_TRACE("empire " + std::to_string(i));
        const auto login = HttpCall(again.Port(), "POST", "/v1/quicklogin", "uuid=" + uuids[i]);
        ASSERT_EQ(LoginStatus(login), kSuccess);
        const std::string token = Member(login, "data.login.data.accessToken");
        const auto after = Holdings(again.Port(), token);
        const bool took1001 = !after.mails.count(1001), took1002 = !after.mails.count(1002);
        // An acknowledged claim was kept; each kept claim brought all it gives, and nothing came from one
        // that was not kept.
        if (acknowledged.count({i, 1001})) { EXPECT_TRUE(took1001); }
        if (acknowledged.count({i, 1002})) { EXPECT_TRUE(took1002); }
        EXPECT_EQ(after.gold - before[i].gold, (took1002 ? 1000 : 0) + (took1001 ? 500 : 0));
        EXPECT_EQ(after.mineral - before[i].mineral, took1002 ? 500 : 0);
        EXPECT_EQ(after.item132 - before[i].item132, took1001 ? 3 : 0);
        // A mail taken before the kill is not there to take a second time.
        for (const int64_t mail : {1001, 1002}) {
            const bool taken = mail == 1001 ? took1001 : took1002;
            const auto r = GraphQL(again.Port(), token, "mutation{Gift_Open(GiftID : \"" + std::to_string(mail) + "\")}");
            EXPECT_EQ(Status(r, "Gift_Open"), taken ? 2509 : kSuccess) << mail;
        }
        const auto last = Holdings(again.Port(), token);
        EXPECT_EQ(last.gold - before[i].gold, 1500) << "both mails once each";
        EXPECT_EQ(last.item132 - before[i].item132, 3);
    }
}

TEST_F(StandinProcessTest, OutOfDescriptorsItBacksOffAndAnswersAgainOnceConnectionsClose) {
    auto options = Options();
    options.descriptorLimit = 48;
    StandinProcess standin(options);
    ASSERT_NE(standin.Port(), 0) << standin.Log();
    ASSERT_EQ(HttpCall(standin.Port(), "POST", "/info").status, 200);
    // Far more connections than the server has descriptors: the extra ones wait in its queue.
    std::vector<int> held;
    for (int i = 0; i < 120; ++i) {
        const int fd = standintest::Connect(standin.Port());
        if (fd >= 0) held.push_back(fd);
    }
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    // The cap was kept below the descriptor limit, so the extra connections wait instead of failing.
    EXPECT_GE(standin.CountLogLines("descriptor limit of 48"), 1u);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // At most one line a second (and one for the first failure).
    EXPECT_LE(standin.CountLogLines("accept failed"), static_cast<size_t>(seconds) + 2);
    for (int fd : held) ::close(fd);
    // The queued connections are accepted and closed in turn; then a new call is answered.
    standintest::HttpResult info;
    for (auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10); std::chrono::steady_clock::now() < until;) {
        info = HttpCall(standin.Port(), "POST", "/info", {}, "application/x-www-form-urlencoded", std::chrono::milliseconds(2000));
        if (info.status == 200) break;
    }
    EXPECT_EQ(info.status, 200);
    EXPECT_NE(info.body.find("\"region\""), std::string::npos);
    EXPECT_TRUE(standin.Running());
}

TEST_F(StandinProcessTest, AtTheConnectionCapTheLongestWaitingConnectionMakesRoom) {
    auto options = Options();
    options.args = {"--max-connections", "3", "--idle-timeout", "1"};
    StandinProcess standin(options);
    ASSERT_NE(standin.Port(), 0) << standin.Log();
    std::vector<int> idle;
    for (int i = 0; i < 3; ++i) idle.push_back(standintest::Connect(standin.Port()));
    const auto start = std::chrono::steady_clock::now();
    // The fourth does not wait for the silent ones: the oldest of them is closed to make room.
    auto r = HttpCall(standin.Port(), "POST", "/info", {}, "application/x-www-form-urlencoded", std::chrono::seconds(10));
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(r.status, 200);
    EXPECT_LE(waited, std::chrono::seconds(5));
    // The server closed each silent connection (the others at their header time): reading gives the end
    // of the stream.
    for (int fd : idle) {
        char c;
        EXPECT_EQ(::recv(fd, &c, 1, 0), 0);
        ::close(fd);
    }
    EXPECT_EQ(standin.CountLogLines("the one waiting longest for its request is closed"), 1u);
}

} // namespace
