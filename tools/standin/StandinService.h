#pragma once
// The stand-in game server's answers, free of sockets: the server information, the login calls under
// "/v1", the GraphQL endpoint, the terms and content files. It computes no game rule: it answers from the
// sample player state in the world folder and stores only what the client creates (accounts, empire name
// and side, channel). Every request is logged with its method and status (never tokens or forms).
#include "StandinBan.h"
#include "StandinBattle.h"
#include "StandinFleet.h"
#include "StandinGremlinMaker.h"
#include "StandinGremlin.h"
#include "StandinGremlinItems.h"
#include "StandinHero.h"
#include "StandinIslandExplore.h"
#include "StandinIslandManage.h"
#include "StandinFriends.h"
#include "StandinMail.h"
#include "StandinMission.h"
#include "StandinScience.h"
#include "StandinCampaign.h"
#include "StandinChat.h"
#include "StandinStore.h"
#include "StandinTutorial.h"
#include "StandinWar.h"
#include "StandinMedal.h"
#include "StandinWarRace.h"

#include "engine/json/Json.h"
#include "engine/net/HttpHeaders.h"

#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

namespace standin {

// The sample world checked in beside the stand-in (info.json, player.json, replies/, battles/, terms/).
const std::filesystem::path& SampleWorldFolder();

struct StandinConfig {
    // The address the server listens on and names in its server information.
    std::string host = "127.0.0.1";
    uint16_t port = 20000;
    // info.json, player.json, replies/*.json (more sample replies) and terms/<lang>/<file>.
    std::filesystem::path worldFolder;
    // The account database (standin.db).
    std::filesystem::path dataFolder;
    // Served at "/content/"; empty serves nothing there.
    std::filesystem::path contentFolder;
    // The form field of the sign-in provider's credential on "/v1/snslogin" and "/v1/snsregister"; a
    // call without one is refused. The stand-in cannot ask the provider, so any credential passes.
    std::string snsTokenField = "sns_token";
    // The cost of the password hash; tests lower it.
    StandinPasswordCost passwordCost = StandinPasswordCost::Interactive();
    // Lines kept by `RequestLog`: the oldest go first.
    size_t requestLogLimit = 10000;
    // Open connections (HTTP and chat); at the cap the connection that has waited longest for its
    // request is closed for a new one, and more wait while none waits. Kept below the process's
    // descriptor limit.
    size_t maxConnections = 2048;
    // An HTTP connection that sends nothing for this long is closed.
    std::chrono::milliseconds idleTimeout{30000};
    // A new connection whose request line and headers are not in by then is closed.
    std::chrono::milliseconds headerTimeout{5000};
    // Threads that hash and check passwords while the server's thread answers other requests.
    size_t passwordWorkers = 4;
    // Open chat sockets; more are answered 503.
    size_t maxChatSessions = 256;
    // The race history and the whispers kept for offline empires.
    StandinChatLimits chat;
    // The largest chat message read; a larger one closes its socket.
    size_t chatMessageLimit = 64 * 1024;
    // The bytes a chat socket may have waiting to be sent; a client that falls further behind (it does
    // not read) is closed with the policy close code.
    size_t chatSendLimit = 1024 * 1024;
    // New empires start with every tutorial id "N" (off: they have no tutorial records, so the client
    // starts no tutorial).
    bool newTutorials = false;
};

// The lengths the client lets a player type (UTF-16 units, as its input fields count), and the stored
// texts that the client never limits.
struct StandinFieldLimits {
    static constexpr int kEmailMin = 3;
    static constexpr int kEmailMax = 254;   // the longest address mail can carry
    static constexpr int kPasswordMin = 2;
    static constexpr int kPasswordMax = 128;
    static constexpr int kNameMin = 2;
    static constexpr int kNameMax = 10;
    static constexpr int kSnsIdMax = 256;
};

struct StandinRequest {
    std::string method;   // "GET", "HEAD", "POST"
    std::string target;
    engine::net::HttpHeaders headers;
    std::string body;
};

struct StandinReply {
    int status = 200;
    std::string contentType = "application/json";
    engine::net::HttpHeaders headers;
    std::string body;
    // For HEAD: the length the GET would send, and no body.
    bool headOnly = false;
    uint64_t contentLength = 0;
};

// A reply with a slow part: `work` (a password hash or check; it touches no store and no other state)
// may run on any thread; `finish` then makes the change in the store in its transaction and answers, so
// a success is answered only once it is committed. The finishes run one at a time, in order, beside the
// thread that handles requests: they touch the store and the request log only.
struct StandinDeferredReply {
    std::function<void()> work;
    std::function<StandinReply()> finish;
};

using StandinAnswer = std::variant<StandinReply, StandinDeferredReply>;

class StandinService {
public:
    // A method status the client never gets from a real call: the stand-in does not know the method.
    static constexpr int kUnknownMethodStatus = 2500;
    static constexpr int kSuccess = 100;
    static constexpr int kNoEmpire = 121;
    static constexpr int kNameRefused = 9201;
    static constexpr int kInvalidAccessToken = 9301;
    // Login server numbers (the client adds 10000 to all but 100).
    static constexpr int kLoginFailed = 901;
    static constexpr int kLoginStoreFailed = 904;
    static constexpr int kLoginAccessTokenError = 906;
    static constexpr int kLoginUserNotFound = 941;
    static constexpr int kLoginUserExists = 942;
    static constexpr int kLoginSnsExists = 943;
    static constexpr int kLoginWrongPassword = 944;

    // Reads the world folder; a missing or broken file is logged and answered as empty.
    explicit StandinService(StandinConfig config);

    // The reply, its slow part run in place.
    StandinReply Handle(const StandinRequest& request);
    // The reply, or its slow part and the rest for the caller to run (see `StandinDeferredReply`).
    StandinAnswer Begin(const StandinRequest& request);

    StandinStore& Store() { return m_store; }
    StandinTutorial& Tutorials() { return m_tutorial; }
    // The empire the account of `accessToken` plays (the one on its selected channel, or its first when none was selected); none for an
    // unknown token or an account without an empire.
    std::optional<StandinEmpire> EmpireByAccessToken(std::string_view accessToken);
    // The sample player state (its empire's level and portrait stand for every chat sender).
    const engine::json::Value& PlayerWorld() const { return m_player; }
    // Answers the next "/v1/<call>" with the login server's `status` instead of handling it, once: how
    // a player sees the refusals the sample world never gives.
    void RefuseNextLogin(const std::string& call, int status);
    // Answers the next call of the GraphQL `method` with `status` instead of handling it, once: the
    // refusals of a real server that the sample world never gives (a raid that has ended, say).
    void RefuseNext(const std::string& method, int status);
    // "METHOD path" of the latest requests, and "  type Method status" per GraphQL method, in order; at
    // most `requestLogLimit` lines.
    std::vector<std::string> RequestLog() const;
    // The arguments of the latest call of a GraphQL method ("name=value" in document order), empty when
    // it was not called: what the client sent, where the stand-in's answer does not show it. Kept for
    // the methods the stand-in knows, called with a valid access token.
    std::vector<std::string> LastArguments(const std::string& method) const;
    const StandinConfig& Config() const { return m_config; }
    // The port the server really listens on (when the system picked it).
    void SetListeningPort(uint16_t port) { m_config.port = port; }
    // "http://host:port".
    std::string BaseUrl() const;

private:
    StandinReply HandleInfo();
    StandinAnswer HandleLogin(const std::string& call, const std::string& body);
    // Logs the request with its reply's status.
    StandinReply Logged(const std::string& method, const std::string& path, StandinReply reply);
    StandinReply HandleGraphQL(const StandinRequest& request);
    StandinReply AnswerSelection(const GraphQLDocument& doc);
    StandinReply HandleFile(const std::string& method, const std::filesystem::path& folder, std::string_view relative);
    // `storeFailed` is set when a change could not be saved.
    // Takes the refusal set for `method`, if any, into `status`.
    bool TakeRefusal(const std::string& method, int& status);
    engine::json::Value AnswerMethod(const std::optional<StandinAccount>& account, const std::string& type,
                                     const struct GraphQLMethod& method, int& status, bool& storeFailed);
    void AddLogLine(std::string line);
    // What `LastArguments` answers for `method`.
    void KeepArguments(const struct GraphQLMethod& method);
    std::optional<StandinEmpire> SelectedEmpire(const StandinAccount& account);
    // Drops what every handler holds of the empire's state, so that it is read from the store again.
    void ForgetEmpire(int64_t empireIdx);

    StandinConfig m_config;
    StandinStore m_store;
    // One island list per empire: the explore side owns it, the manage side removes sold islands from it.
    StandinIslandExplore m_islandExplore{m_store};
    // Fleets, their heroes and presets, and what those calls change of the empire, kept in the store.
    StandinFleet m_fleet{m_store};
    StandinIslandManage m_islandManage{m_islandExplore, m_fleet};
    // The hero calls, on the same state and the island list.
    StandinHero m_hero{m_fleet, m_islandExplore};
    // The gremlin maker calls, on the same state.
    StandinGremlinMaker m_gremlinMaker{m_fleet};
    StandinScience m_science{m_fleet};
    StandinGremlin m_gremlin{m_fleet};
    StandinGremlinItems m_gremlinItems{m_fleet};
    // The battle calls: recorded battles from world/battles, else the generator over the same fleets.
    // The war-mode calls around the fights, on the same state.
    StandinWar m_war{m_fleet};
    // The race-war map, enemies, previews and histories.
    StandinWarRace m_warRace{m_store};
    StandinBattle m_battle{m_fleet, m_config.worldFolder / "battles"};
    StandinMail m_mail{m_store, m_fleet};
    StandinMission m_mission{m_store, m_fleet};
    StandinFriends m_friends{m_store};
    StandinBan m_ban;
    // The campaign, bounty and raid calls, on their own per-empire document.
    StandinCampaign m_campaign{m_store, m_fleet};
    // The medal exchange, on the fleet state's medals, items and heroes.
    StandinMedal m_medal{m_store, m_fleet, m_mail};
    // The tutorial statuses, and the completion that a call's tutorial argument brings.
    StandinTutorial m_tutorial{m_store, m_fleet, m_config.newTutorials};
    engine::json::Value m_info;
    engine::json::Value m_player;
    // The channel each signed-in account last selected (kept for the run only).
    std::mutex m_mutex;
    std::map<int64_t, int32_t> m_selectedChannel;
    std::map<std::string, int> m_loginRefusals;
    std::map<std::string, int> m_methodRefusals;
    mutable std::mutex m_logMutex;
    std::deque<std::string> m_requestLog;
    std::map<std::string, std::vector<std::string>> m_lastArguments;
};

} // namespace standin
