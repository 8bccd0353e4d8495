// The memory a reply may cost once it is within its limits: the largest battle records and server list
// the value and byte limits let through are decoded and mapped as the client does, each in a child
// process so that only that reply counts, and the child's peak resident size stays under 200 MB.
#include "network/HttpRequestDataParams.h"
#include "network/HttpRequestKind.h"
#include "network/HttpResponse.h"
#include "network/HttpServerInfo.h"
#include "network/HttpStatusCode.h"
#include "network/ReplyLimits.h"
#include "player/PlayerWarBattle.h"
#include "support/Sanitizers.h"

#include "engine/json/Json.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace battletest {
namespace {

using Norvik::Network::ReplyLimits;

constexpr long kPeakLimitKiB = 200 * 1024;

long PeakKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

struct Peak {
    long before = -1;  // the child's peak when it starts decoding
    long after = -1;   // once the reply is decoded and mapped; -1 when it was refused
};

// Runs `decode` in a child process and reads back its peak resident size before and after.
Peak PeakInChild(const std::function<bool()>& decode) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        Peak peak;
        peak.before = PeakKiB();
        if (decode()) peak.after = PeakKiB();
        const auto written = write(fds[1], &peak, sizeof peak);
        _exit(written == sizeof peak ? 0 : 1);
    }
    close(fds[1]);
    Peak peak;
    const auto got = read(fds[0], &peak, sizeof peak);
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return got == sizeof peak && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? peak : Peak{};
}

boost::json::object SampleRecord() {
    std::ifstream in(std::string(NORVIK_BATTLE_RECORDS) + "/1100.json");
    std::stringstream text;
    text << in.rdbuf();
    auto parsed = engine::json::Parse(text.str());
    return parsed && parsed->is_object() ? parsed->as_object() : boost::json::object{};
}

std::string BattleReply(const boost::json::object& record) {
    boost::json::object method{{"status", 100}, {"data", record}};
    return engine::json::Serialize(boost::json::object{{"data", boost::json::object{{"WarBattle_Enemy", method}}}});
}

std::size_t ValuesOf(const boost::json::value& v) {
    std::size_t n = 1;
    if (v.is_object())
        for (const auto& member : v.as_object()) n += ValuesOf(member.value());
    if (v.is_array())
        for (const auto& element : v.as_array()) n += ValuesOf(element);
    return n;
}

// The sample record with its third turn repeated until the reply nearly reaches the value limit.
std::string RealShapedBattle() {
    auto record = SampleRecord();
    auto& turns = record["turn_datas"].as_array();
    const boost::json::value turn = turns.at(2);
    const std::size_t base = ValuesOf(boost::json::value(record)) + 8;  // and the reply around it
    const std::size_t copies = (ReplyLimits::GameReplyValues - base) * 98 / 100 / ValuesOf(turn);
    for (std::size_t i = 0; i < copies; ++i) {
        auto copy = turn;
        copy.as_object()["turnCur"] = static_cast<int>(turns.size()) + 1;
        turns.push_back(std::move(copy));
    }
    return BattleReply(record);
}

// The sample record with one sub-action aimed at empty targets up to the value limit: the most records per
// byte a reply can carry.
std::string EmptyTargetsBattle() {
    auto record = SampleRecord();
    const std::string base = BattleReply(record);
    std::size_t baseValues = 0;
    while (engine::json::HasMoreValuesThan(base, baseValues)) baseValues += 50;
    auto& sub = record["turn_datas"].as_array().at(2).as_object()["actions"].as_array().at(0).as_object()["sub_actions"].as_array().at(0);
    boost::json::array targets;
    targets.resize(ReplyLimits::GameReplyValues - baseValues - 100, boost::json::object{});
    sub.as_object()["target"] = std::move(targets);
    return BattleReply(record);
}

// A server list of channels with long names, up to both its value and byte limits.
std::string FullServerList() {
    boost::json::array channels;
    const std::size_t count = ReplyLimits::ServerInfoValues - 200;
    const std::size_t nameBytes = static_cast<std::size_t>(ReplyLimits::ServerInfoBytes) / count - 8;
    for (std::size_t i = 0; i < count; ++i) channels.emplace_back(std::string(nameBytes, 'c'));
    boost::json::object server{{"status", 1}, {"channel_list", std::move(channels)}};
    boost::json::object region{{"number", 1}, {"status", 1}, {"server", std::move(server)}};
    return engine::json::Serialize(boost::json::object{{"status", 1}, {"region", boost::json::array{std::move(region)}}});
}

TEST(ReplyMemory, TheLargestRepliesWithinTheLimitsPeakUnder200MB) {
#if NORVIK_UNDER_ASAN
    GTEST_SKIP() << "the sanitizer's shadow memory makes resident sizes meaningless";
#endif
    struct Case {
        const char* name;
        std::function<std::string()> make;
        std::size_t maxValues;
        std::int64_t maxBytes;
        std::function<bool(const std::string&)> decode;
    };
    auto battle = [](const std::string& reply) {
        Norvik::Network::HttpRequestDataParams params;
        params.SetMethodType("mutation").SetMethod("WarBattle_Enemy");
        auto response = Norvik::Network::HttpDownloadFactory::Create(Norvik::HttpRequestKind::WarBattle_Enemy, params, reply, 200);
        return response.statusCode == Norvik::Network::HttpStatusCode::SUCCESS && response.payload &&
               Norvik::Player::PlayerWarBattle::Instance().ApplyBattleReply(*response.payload);
    };
    auto serverList = [](const std::string& reply) { return Norvik::Network::HttpServerInfo::ResponseInfoFromServer(reply).has_value(); };
    const Case cases[] = {
        {"battle record of real turns", RealShapedBattle, ReplyLimits::GameReplyValues, ReplyLimits::GameReplyBytes, battle},
        {"battle record of empty targets", EmptyTargetsBattle, ReplyLimits::GameReplyValues, ReplyLimits::GameReplyBytes, battle},
        {"server list of long channel names", FullServerList, ReplyLimits::ServerInfoValues, ReplyLimits::ServerInfoBytes, serverList},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string reply = c.make();
        ASSERT_FALSE(engine::json::HasMoreValuesThan(reply, c.maxValues)) << "within the value limit";
        ASSERT_TRUE(engine::json::HasMoreValuesThan(reply, c.maxValues * 9 / 10)) << "and close to it";
        ASSERT_LE(static_cast<std::int64_t>(reply.size()), c.maxBytes) << "within the byte limit";
        const auto& decode = c.decode;
        const Peak peak = PeakInChild([&] { return decode(reply); });
        ASSERT_GE(peak.after, 0) << "the reply was refused";
        std::printf("[ reply memory ] %s: %.1f MB of text, peak resident %.1f MB (%.1f MB at the start)\n", c.name,
                    static_cast<double>(reply.size()) / 1e6, static_cast<double>(peak.after) / 1024, static_cast<double>(peak.before) / 1024);
        EXPECT_LT(peak.after, kPeakLimitKiB);
    }
}

} // namespace
} // namespace battletest
