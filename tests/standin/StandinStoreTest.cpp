#include "StandinService.h"
#include "StandinStore.h"

#include "engine/crypto/Crypto.h"
#include "engine/json/Json.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using standin::StandinRequest;
using standin::StandinService;
using standin::StandinStore;
using standin::StoreResult;

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteFile(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// The older store's file: accounts with a salted SHA-256 password, a linked sign-in and empires.
std::string OldAccountFile() {
    const std::string hash = engine::crypto::Sha256Hex("salt1234:old-secret");
    return R"({"version":1,"accounts":[
      {"userIdx":7,"uuid":"uuid-7","accessToken":"at-7","refreshToken":"rt-7","session":"s-7","email":"old@mail.test",
       "passwordSalt":"salt1234","passwordHash":")" + hash + R"(","sns":[{"type":2,"id":"g-7"}],
       "empires":[{"idx":1004,"channel":1,"name":"Oldcrown","side":2}]},
      {"userIdx":9,"uuid":"uuid-9","accessToken":"at-9","refreshToken":"rt-9","session":"s-9","email":"",
       "passwordSalt":"","passwordHash":"","sns":[],"empires":[]}]})";
}

class StandinStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        m_dir = fs::temp_directory_path() / ("norvik_standin_store_" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(Data());
        config.port = 20124;
        config.worldFolder = standin::SampleWorldFolder();
        config.dataFolder = Data();
        config.passwordCost = standin::StandinPasswordCost::Minimum();
    }
    void TearDown() override {
        service.reset();
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }
    fs::path Data() const { return m_dir / "data"; }
    void Start() {
        service.reset();
        service = std::make_unique<StandinService>(config);
    }
    engine::json::Value Post(const std::string& target, const std::string& body, const std::string& token = {}) {
        StandinRequest request{"POST", target, {}, body};
        if (!token.empty()) request.headers.Add("access-token", token);
        last = service->Handle(request);
        auto parsed = engine::json::Parse(last.body);
        return parsed ? *parsed : engine::json::Value();
    }
    int LoginStatus(const std::string& call, const std::string& body) {
        return engine::json::GetInt(Post("/v1/" + call, body), "data.login.status");
    }
    std::string Register() {
        return engine::json::GetString(Post("/v1/register", "os=linux&language_code=en"), "data.login.data.accessToken");
    }
    // Files of the data folder, by name.
    std::vector<std::string> DataFiles() const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(Data())) out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }

    fs::path m_dir;
    standin::StandinConfig config;
    std::unique_ptr<StandinService> service;
    standin::StandinReply last;
};

TEST_F(StandinStoreTest, OldAccountFileIsImportedOnceAndKeptAside) {
    const std::string old = OldAccountFile();
    WriteFile(Data() / "accounts.json", old);
    WriteFile(Data() / "accounts.json.tmp-123-4", "{\"accounts\":[{\"accessToken\":\"half-written\"");
    Start();
    auto& store = service->Store();
    EXPECT_EQ(store.AccountCount(), 2u);
    const auto a = store.FindByUuid("uuid-7");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->userIdx, 7);
    EXPECT_EQ(a->email, "old@mail.test");
    ASSERT_EQ(a->empires.size(), 1u);
    EXPECT_EQ(a->empires[0].idx, 1004);
    EXPECT_EQ(a->empires[0].name, "Oldcrown");
    EXPECT_EQ(store.FindBySns(2, "g-7")->userIdx, 7);
    EXPECT_EQ(store.FindByAccessToken("at-9")->userIdx, 9);
    // The file is kept as it was; the interrupted rewrite holding a token is gone.
    EXPECT_EQ(ReadFile(Data() / "accounts.json.imported"), old);
    EXPECT_EQ(DataFiles(), (std::vector<std::string>{"accounts.json.imported", "standin.db", "standin.db-shm", "standin.db-wal"}));

    // New records go on after the imported ones.
    const auto fresh = store.Register();
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->userIdx, 10);
    int64_t idx = 0;
    ASSERT_EQ(store.CreateEmpire(fresh->userIdx, "Newcrown", 1, 1, idx), StoreResult::Saved);
    EXPECT_EQ(idx, 1005);

    // A second start with another (damaged) old file imports nothing and touches neither file.
    WriteFile(Data() / "accounts.json", "{\"accounts\": [ broken");
    Start();
    EXPECT_EQ(service->Store().AccountCount(), 3u);
    EXPECT_EQ(ReadFile(Data() / "accounts.json.imported"), old);
    EXPECT_EQ(ReadFile(Data() / "accounts.json"), "{\"accounts\": [ broken");
}

TEST_F(StandinStoreTest, DamagedFilesAreKeptAsideAndNeverReplaced) {
    struct Case {
        const char* name;
        const char* file;        // written before each of two starts
        const char* firstAside;
        const char* secondAside;
    };
    const Case cases[] = {
        {"old account file", "accounts.json", "accounts.json.broken", "accounts.json.broken.2"},
        {"database", "standin.db", "standin.db.broken", "standin.db.broken.2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(Data());
        fs::create_directories(Data());
        for (const char* text : {"first damaged file, not JSON and not SQLite", "second damaged file"}) {
            service.reset();
            // Each damaged start begins from a folder without a database, as after the first one's loss.
            if (std::string(c.file) == "accounts.json") {
                for (const char* db : {"standin.db", "standin.db-wal", "standin.db-shm"}) fs::remove(Data() / db);
            }
            WriteFile(Data() / c.file, text);
            Start();
            EXPECT_TRUE(service->Store().IsOpen());
            EXPECT_TRUE(service->Store().Register());
        }
        EXPECT_EQ(ReadFile(Data() / c.firstAside), "first damaged file, not JSON and not SQLite");
        EXPECT_EQ(ReadFile(Data() / c.secondAside), "second damaged file");
    }
}

TEST_F(StandinStoreTest, OldPasswordHashIsReplacedAtTheNextSignIn) {
    WriteFile(Data() / "accounts.json", OldAccountFile());
    Start();
    const std::string oldHash = service->Store().FindByEmail("old@mail.test")->passwordHash;
    // A wrong password changes nothing.
    EXPECT_EQ(LoginStatus("login", "email=old%40mail.test&passwd=wrong"), StandinService::kLoginWrongPassword);
    EXPECT_EQ(service->Store().FindByEmail("old@mail.test")->passwordHash, oldHash);

    EXPECT_EQ(LoginStatus("login", "email=old%40mail.test&passwd=old-secret"), StandinService::kSuccess);
    const auto upgraded = service->Store().FindByEmail("old@mail.test");
    EXPECT_TRUE(upgraded->passwordHash.starts_with("$argon2id$")) << upgraded->passwordHash;
    EXPECT_TRUE(upgraded->passwordSalt.empty());
    // The new hash holds across a restart and still takes the same password, and only that one.
    Start();
    EXPECT_EQ(LoginStatus("login", "email=old%40mail.test&passwd=old-secret"), StandinService::kSuccess);
    EXPECT_EQ(LoginStatus("login", "email=old%40mail.test&passwd=old-secreT"), StandinService::kLoginWrongPassword);
    EXPECT_EQ(service->Store().FindByEmail("old@mail.test")->passwordHash, upgraded->passwordHash);

    // A hash made at a lower cost than the server's is replaced the same way.
    config.passwordCost.opsLimit += 1;
    Start();
    EXPECT_EQ(LoginStatus("login", "email=old%40mail.test&passwd=old-secret"), StandinService::kSuccess);
    EXPECT_NE(service->Store().FindByEmail("old@mail.test")->passwordHash, upgraded->passwordHash);
}

TEST_F(StandinStoreTest, FieldsOutsideTheClientsLengthsAreRefusedAndNotStored) {
    Start();
    const std::string token = Register();
    ASSERT_FALSE(token.empty());
    auto repeat = [](const std::string& s, size_t n) {
        std::string out;
        for (size_t i = 0; i < n; ++i) out += s;
        return out;
    };
    const std::string at = "%40mail.test";   // 10 characters once decoded
    struct Case {
        const char* name;
        std::string call;
        std::string body;
        bool withToken;
        int status;
    };
    const std::vector<Case> cases = {
        {"address of 254", "join", "email=" + repeat("a", 244) + at + "&passwd=pw", true, StandinService::kSuccess},
        {"address of 255", "emailregister", "email=" + repeat("b", 245) + at + "&passwd=pw", false, StandinService::kLoginFailed},
        {"address of 2", "emailregister", "email=a%40&passwd=pw", false, StandinService::kLoginFailed},
        {"address without @", "emailregister", "email=nobody.mail.test&passwd=pw", false, StandinService::kLoginFailed},
        {"password of 1", "emailregister", "email=c" + at + "&passwd=p", false, StandinService::kLoginFailed},
        {"password of 128", "emailregister", "email=d" + at + "&passwd=" + repeat("p", 128), false, StandinService::kSuccess},
        {"password of 129", "emailregister", "email=e" + at + "&passwd=" + repeat("p", 129), false, StandinService::kLoginFailed},
        {"megabyte password", "emailregister", "email=f" + at + "&passwd=" + repeat("p", 1 << 20), false, StandinService::kLoginFailed},
        {"join without a token", "join", "email=g" + at + "&passwd=pw", false, StandinService::kLoginAccessTokenError},
        {"provider id of 257", "snsregister", "type=2&sns_token=t&id=" + repeat("i", 257), true, StandinService::kLoginFailed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string body = c.withToken ? "access_token=" + token + "&" + c.body : c.body;
        EXPECT_EQ(LoginStatus(c.call, body), c.status);
        EXPECT_EQ(last.status, 200);
    }
    // Only the accepted ones were stored: the registered device and the one e-mail sign-up.
    EXPECT_EQ(service->Store().AccountCount(), 2u);
    EXPECT_TRUE(service->Store().FindByEmail(repeat("a", 244) + "@mail.test"));
    for (const char* refused : {"c@mail.test", "e@mail.test", "f@mail.test", "g@mail.test"}) EXPECT_FALSE(service->Store().FindByEmail(refused)) << refused;
    EXPECT_TRUE(service->Store().FindByAccessToken(token)->sns.empty());
}

TEST_F(StandinStoreTest, CommanderNamesHaveTheClientsLengths) {
    Start();
    struct Case {
        const char* name;
        std::string commander;
        int status;
    };
    const std::vector<Case> cases = {
        {"one letter", "A", StandinService::kNameRefused},
        {"two letters", "Ab", StandinService::kSuccess},
        {"ten letters", "Abcdefghij", StandinService::kSuccess},
        {"eleven letters", "Abcdefghijk", StandinService::kNameRefused},
        {"ten Hangul syllables", "가나다라마바사아자차", StandinService::kSuccess},
        {"eleven Hangul syllables", "가나다라마바사아자차카", StandinService::kNameRefused},
        {"five characters of two units each", "\U0001F600\U0001F601\U0001F602\U0001F603\U0001F604", StandinService::kSuccess},
        {"six characters of two units each", "\U0001F600\U0001F601\U0001F602\U0001F603\U0001F604\U0001F605", StandinService::kNameRefused},
        {"a kilobyte", std::string(1024, 'x'), StandinService::kNameRefused},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string token = Register();
        auto created = Post("/graphql", R"(mutation{Empire_Create(UserName : ")" + c.commander + R"(" SideID : "1" ServerNumber : "1")})", token);
        EXPECT_EQ(engine::json::GetInt(created, "data.Empire_Create.status"), c.status);
        EXPECT_EQ(service->Store().FindByAccessToken(token)->empires.size(), c.status == StandinService::kSuccess ? 1u : 0u);
        auto info = Post("/graphql", "query{EmpireInfo }", token);
        EXPECT_EQ(engine::json::GetInt(info, "data.EmpireInfo.status"), c.status == StandinService::kSuccess ? 100 : StandinService::kNoEmpire);
    }
}

TEST_F(StandinStoreTest, RequestLogKeepsOnlyTheLatestLines) {
    config.requestLogLimit = 5;
    Start();
    for (int i = 0; i < 20; ++i) service->Handle(StandinRequest{"GET", "/terms/none-" + std::to_string(i), {}, {}});
    const auto log = service->RequestLog();
    ASSERT_EQ(log.size(), 5u);
    EXPECT_EQ(log.front(), "GET /terms/none-15");
    EXPECT_EQ(log.back(), "GET /terms/none-19");
}

} // namespace
