// The stand-in server under load.
// - 1,000 requests in flight: 1,000 kept-alive connections each send a GraphQL query (the empire of a
//   signed-in account, read from the database) and the next one as soon as its answer is in, so 1,000
//   are always in flight. Round trips are counted in a window after all connections are up and before
//   any stops. Printed: requests a second, p50 and p99 of the round trips and their ratio; the goal is a
//   p99 within 2x the p50 (no request starved behind the others).
// - Registering with 100 and with 10,000 accounts stored: the median time of one "/v1/register" call
//   (its synced commit included) at each size and their ratio; the goal is flat, within 1.5x.
// - "/info" beside 16 clients that register with a password one after the other, at the real password
//   cost: the p99 of the "/info" round trips, and its ratio to the p99 with no registrations; the goal
//   is a p99 of at most 5 ms (the hashes run beside the server's thread, not on it).
#include "StandinServer.h"

#include "engine/core/Log.h"
#include "engine/json/Json.h"

#include <benchmark/benchmark.h>
#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <sqlite3.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;

// Each connection has at most one request out, so this count of connections is also the ceiling on
// requests in flight.
constexpr int kInFlight = 1000;
// Used twice: as the delay before the window opens, and as the tail that connections keep sending
// after it closes. With a 2,000 ms window, the load runs for about 3,000 ms per iteration.
constexpr auto kWarmUp = std::chrono::milliseconds(500);
constexpr auto kMeasured = std::chrono::milliseconds(2000);

// Only builds a path and creates nothing on disk. The random suffix keeps runs apart, and the
// caller removes the folder when done.
fs::path TempFolder(const char* name) {
    std::random_device rd;
    return fs::temp_directory_path() / (std::string(name) + std::to_string(rd()) + std::to_string(rd()));
}

// Port 0 lets the system pick a free port, so callers must read the real one from the server's
// Port(). The minimum password cost suits the benches that don't measure hashing; the "/info"
// bench replaces it.
standin::StandinConfig Config(const fs::path& data) {
    standin::StandinConfig config;
    config.port = 0;
    config.worldFolder = standin::SampleWorldFolder();
    config.dataFolder = data;
    config.passwordCost = standin::StandinPasswordCost::Minimum();
    return config;
}

// One kept-alive client connection sending its rounds one after the other.
struct Connection : std::enable_shared_from_this<Connection> {
    // The request and the latency vector are held by reference, so both must outlive the
    // io_context run that drives this connection.
    Connection(asio::io_context& io, const http::request<http::string_body>& request, std::vector<double>& latencies)
        : socket(io), request(request), latencies(latencies) {}

    // The object must already be owned by a shared_ptr, or shared_from_this() throws. Each pending
    // handler holds `self`, which keeps the connection alive until its chain of sends ends.
    void Start(const tcp::endpoint& endpoint, Clock::time_point from, Clock::time_point until) {
        measureFrom = from;
        stopAt = until;
        socket.async_connect(endpoint, [self = shared_from_this()](beast::error_code ec) {
            // A failed connect is counted and not retried, so this connection adds no load for the
            // rest of the iteration. The `, void()` lets the count and the return share one
            // statement in a handler that returns nothing.
            if (ec) return ++self->failures, void();
            self->Send();
        });
    }
    // One round: write the request, read the answer, then call Send again from the read handler.
    // The next write starts only after the previous answer is complete, so the members can be
    // reused without two rounds overlapping.
    void Send() {
        sentAt = Clock::now();
        // Every connection keeps sending until after the window, so the window always has 1,000 in flight.
        if (sentAt >= stopAt + kWarmUp) return;
        http::async_write(socket, request, [self = shared_from_this()](beast::error_code ec, size_t) {
            if (ec) return ++self->failures, void();
            // The response object is reused, so it is emptied before each read. The buffer is
            // kept, because a read may leave bytes in it that lie beyond the current message.
            self->response = {};
            http::async_read(self->socket, self->buffer, self->response, [self](beast::error_code readError, size_t) {
                // A read error or any status but 200 ends the chain, so a failing connection adds
                // at most one to the failures.
                if (readError || self->response.result_int() != 200) return ++self->failures, void();
                const auto now = Clock::now();
                // Only round trips that lie wholly inside the window count. With the window from
                // 500 to 2,500 ms, one sent at 490 and answered at 510 is dropped, and so is one
                // sent at 2,490 and answered at 2,510.
                if (self->sentAt >= self->measureFrom && now <= self->stopAt)
                    self->latencies.push_back(std::chrono::duration<double, std::milli>(now - self->sentAt).count());
                self->Send();
            });
        });
    }

    tcp::socket socket;
    const http::request<http::string_body>& request;
    std::vector<double>& latencies;
    beast::flat_buffer buffer;
    http::response<http::string_body> response;
    Clock::time_point sentAt, measureFrom, stopAt;
    int failures = 0;
};

// Takes a copy, so the caller's order is untouched by the sort. The index is p times the count,
// rounded down: the median of 200 values is index 100. The clamp covers p = 1, which would give
// index 200, one past the end. An empty sample yields 0, which the callers' checks on ratios treat
// as not met.
double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<size_t>(p * static_cast<double>(values.size())))];
}

void BM_StandinThousandInFlight(benchmark::State& state) {
    // Both ends of 1,000 connections live in this process.
    rlimit limit{};
    // Each connection takes two descriptors here, 2,000 in all, besides the server's own files. A
    // process may raise its soft limit as far as its hard limit without privileges.
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
    engine::Log::SetLevel(engine::LogLevel::Warn);

    const fs::path data = TempFolder("norvik_standin_bench_");
    standin::StandinServer server(Config(data));
    // Set-up calls go straight to the service's Handle, with no socket between. The access token
    // from this reply signs both the mutation below and the measured query.
    auto registered = server.Service().Handle({"POST", "/v1/register", {}, "os=linux"});
    const std::string token = engine::json::GetString(*engine::json::Parse(registered.body), "data.login.data.accessToken");
    // The account needs an empire before the load starts, since that is what the measured query
    // reads.
    standin::StandinRequest create{"POST", "/graphql", {}, R"(mutation{Empire_Create(UserName : "Bench" SideID : "1" ServerNumber : "1")})"};
    create.headers.Add("access-token", token);
    server.Service().Handle(create);

    // One request serves all the connections, which only read it. Version 11 is HTTP/1.1, where
    // connections are kept alive by default.
    http::request<http::string_body> request{http::verb::post, "/graphql", 11};
    request.set(http::field::host, "127.0.0.1");
    request.set(http::field::content_type, "application/graphql");
    request.set("access-token", token);
    request.body() = "query{EmpireInfo }";
    // Sets the Content-Length from the body, so it has to follow the assignment of the body.
    request.prepare_payload();
    const tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), server.Port());

    // Collects the round trips of every iteration, so the percentiles are taken over the pooled
    // sample rather than averaged per run.
    std::vector<double> all;
    double seconds = 0;
    int failures = 0;
    size_t measured = 0, before = 0;
    for (auto _ : state) {
        // Declared before the connections so that it is destroyed after them: their sockets depend
        // on it.
        asio::io_context io;
        std::vector<std::vector<double>> latencies(kInFlight);
        std::vector<std::shared_ptr<Connection>> connections;
        for (int i = 0; i < kInFlight; ++i) connections.push_back(std::make_shared<Connection>(io, request, latencies[static_cast<size_t>(i)]));
        // The window is fixed before the first connect starts, so the warm-up has to cover the
        // opening of all the connections.
        const auto from = Clock::now() + kWarmUp, until = from + kMeasured;
        for (auto& c : connections) c->Start(endpoint, from, until);
        // Runs every handler on this one thread, so the connections need no locks. It returns once
        // no work is left, that is, when each connection has passed the tail or failed; only then
        // are latencies and failures read.
        io.run();
        seconds += std::chrono::duration<double>(kMeasured).count();
        for (auto& l : latencies) all.insert(all.end(), l.begin(), l.end());
        for (auto& c : connections) failures += c->failures;
        // `all` keeps growing, so only the part added by this iteration is counted. If it goes
        // from 50,000 to 98,000, this adds 48,000.
        measured += all.size() - before;
        before = all.size();
    }
    const double p50 = Percentile(all, 0.50), p99 = Percentile(all, 0.99);
    const double perSecond = static_cast<double>(measured) / seconds;
    state.counters["requests_per_s"] = perSecond;
    state.counters["p50_ms"] = p50;
    state.counters["p99_ms"] = p99;
    state.counters["failures"] = failures;
    const double spread = p50 > 0 ? p99 / p50 : 0.0;
    // A spread of 0 means there was no usable sample, so it must not pass as a good result; nor
    // may a run with any failure.
    const bool spreadMet = spread > 0 && spread <= 2.0 && failures == 0;
    std::printf("%d requests in flight: %.0f requests a second, p50 %.2f ms, p99 %.2f ms: p99/p50 %.2f (goal <= 2.00)%s %s\n", kInFlight,
                perSecond, p50, p99, spread, failures ? " with failures" : "", spreadMet ? "met" : "NOT met");
    std::printf("BENCH name=StandinBench.p99_per_p50 figure=%.2f goal=2.00 met=%s\n", spread, spreadMet ? "yes" : "no");
    // The server is stopped before its data folder is removed.
    server.Stop();
    std::error_code ec;
    fs::remove_all(data, ec);
}

// Adds accounts straight into the database, in one transaction, until it holds `count`.
void FillAccounts(const fs::path& db, int count) {
    sqlite3* handle = nullptr;
    sqlite3_open(db.c_str(), &handle);
    // The service has the same database open, so wait up to five seconds for a lock instead of
    // failing at once.
    sqlite3_busy_timeout(handle, 5000);
    sqlite3_exec(handle, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* s = nullptr;
    // The WHERE clause recounts at each step, so the insert does nothing once the target is
    // reached. With 300 accounts stored and a target of 10,000, the first 9,700 steps insert and
    // the last 300 add none.
    sqlite3_prepare_v2(handle,
                       "INSERT INTO accounts(uuid, access_token, refresh_token, session) "
                       "SELECT hex(randomblob(32)), hex(randomblob(32)), hex(randomblob(32)), hex(randomblob(32)) "
                       "WHERE (SELECT count(*) FROM accounts) < ?1",
                       -1, &s, nullptr);
    for (int i = 0; i < count; ++i) {
        sqlite3_bind_int(s, 1, count);
        sqlite3_step(s);
        sqlite3_reset(s);
    }
    sqlite3_finalize(s);
    sqlite3_exec(handle, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(handle);
}

// Times the service call alone, without a network round trip. The reply is checked after the clock
// is read, so the text search is not part of the figure.
double MedianRegisterMs(standin::StandinService& service, int calls) {
    std::vector<double> times;
    for (int i = 0; i < calls; ++i) {
        const auto start = Clock::now();
        auto reply = service.Handle({"POST", "/v1/register", {}, "os=linux&language_code=en"});
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        if (reply.body.find("\"status\":100") == std::string::npos) std::printf("register failed: %s\n", reply.body.c_str());
    }
    return Percentile(times, 0.5);
}

void BM_StandinRegisterAtSizes(benchmark::State& state) {
    engine::Log::SetLevel(engine::LogLevel::Warn);
    double small = 0, large = 0;
    for (auto _ : state) {
        const fs::path data = TempFolder("norvik_standin_register_");
        {
            // The inner scope destroys the service before the folder is removed. The service also
            // has to exist before FillAccounts runs, which inserts into the accounts table but
            // does not create it.
            standin::StandinService service(Config(data));
            FillAccounts(service.Store().FilePath(), 100);
            // The timed calls add accounts themselves, so this size drifts from 100 to 300 while
            // it is measured, and the large one from 10,000 to 10,200.
            small = MedianRegisterMs(service, 200);
            FillAccounts(service.Store().FilePath(), 10000);
            large = MedianRegisterMs(service, 200);
        }
        std::error_code ec;
        fs::remove_all(data, ec);
    }
    state.counters["at_100_ms"] = small;
    state.counters["at_10000_ms"] = large;
    const double growth = small > 0 ? large / small : 0.0;
    const bool flat = growth > 0 && growth <= 1.5;
    std::printf("register: median %.3f ms with 100 accounts, %.3f ms with 10,000: ratio %.2f (goal <= 1.50) %s\n", small, large, growth,
                flat ? "met" : "NOT met");
    std::printf("BENCH name=StandinBench.register_10000_per_100 figure=%.2f goal=1.50 met=%s\n", growth, flat ? "yes" : "no");
}

// The p99 of `rounds` "/info" round trips on one kept-alive connection, one after the other.
double InfoP99(uint16_t port, int rounds) {
    asio::io_context io;
    tcp::socket socket(io);
    // These calls take no error_code, so a failed connect, write or read throws instead of leaving
    // a shortened sample.
    socket.connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), port));
    http::request<http::string_body> request{http::verb::get, "/info", 11};
    request.set(http::field::host, "127.0.0.1");
    beast::flat_buffer buffer;
    std::vector<double> times;
    for (int i = 0; i < rounds; ++i) {
        const auto start = Clock::now();
        http::write(socket, request);
        http::response<http::string_body> response;
        http::read(socket, buffer, response);
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    // With 200 rounds this is the second slowest trip, with 1,000 the tenth slowest.
    return Percentile(times, 0.99);
}

void BM_StandinInfoBesideRegistrations(benchmark::State& state) {
    constexpr int kRegistering = 16;
    constexpr double kGoalMs = 5.0;
    engine::Log::SetLevel(engine::LogLevel::Warn);
    double quiet = 0, busy = 0;
    size_t registered = 0;
    for (auto _ : state) {
        const fs::path data = TempFolder("norvik_standin_hash_");
        auto config = Config(data);
        // Real hashing cost is the point of this bench, so the minimum set by Config is replaced
        // before the server starts.
        config.passwordCost = standin::StandinPasswordCost::Interactive();
        standin::StandinServer server(config);
        // The baseline is taken before any registering thread exists.
        quiet = InfoP99(server.Port(), 200);
        std::atomic<bool> stop{false};
        std::atomic<size_t> done{0};
        std::vector<std::thread> clients;
        for (int c = 0; c < kRegistering; ++c)
            clients.emplace_back([&, c] {
                // Each thread has its own io_context and opens a new connection for every
                // registration. The lambda takes `c` by value because the loop changes it; the
                // rest is captured by reference, so the threads must be joined before those locals
                // go away.
                asio::io_context io;
                for (int n = 0; !stop; ++n) {
                    tcp::socket socket(io);
                    beast::error_code ec;
                    socket.connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), server.Port()), ec);
                    if (ec) return;
                    http::request<http::string_body> request{http::verb::post, "/v1/emailregister", 11};
                    request.set(http::field::host, "127.0.0.1");
                    request.set(http::field::content_type, "application/x-www-form-urlencoded");
                    // Client and round number make each email unique: client 3 in its eighth round
                    // sends one starting with "c3n7". No registration therefore repeats an earlier
                    // one.
                    request.body() = "email=c" + std::to_string(c) + "n" + std::to_string(n) + "%40bench.test&passwd=secret";
                    request.prepare_payload();
                    http::write(socket, request, ec);
                    beast::flat_buffer buffer;
                    http::response<http::string_body> response;
                    // `ec` carries the first error through: after a failed write the read is
                    // skipped, and only a complete 200 reply is counted as done.
                    if (!ec) http::read(socket, buffer, response, ec);
                    if (!ec && response.result_int() == 200) ++done;
                }
            });
        // The hashes are under way before the round trips are timed.
        while (done.load() < 2 * static_cast<size_t>(config.passwordWorkers)) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        busy = InfoP99(server.Port(), 1000);
        // The flag is read only between rounds, so each client first finishes the registration it
        // has begun. The server must stay up until the joins return.
        stop = true;
        for (auto& t : clients) t.join();
        // Read after the joins, so it includes registrations from the warm-up and those that
        // finished after the last timed "/info".
        registered = done.load();
        server.Stop();
        std::error_code ec;
        fs::remove_all(data, ec);
    }
    state.counters["quiet_p99_ms"] = quiet;
    state.counters["busy_p99_ms"] = busy;
    state.counters["registrations"] = static_cast<double>(registered);
    // The goal is judged on the busy p99 alone; the ratio to the quiet one is printed for
    // information.
    std::printf("/info beside %d registering clients (%zu registrations): p99 %.2f ms, %.2f ms with none: ratio %.2f (goal: p99 at most %.0f ms) %s\n",
                kRegistering, registered, busy, quiet, quiet > 0 ? busy / quiet : 0.0, kGoalMs, busy <= kGoalMs ? "met" : "NOT met");
    std::printf("BENCH name=StandinBench.info_p99_beside_registrations_ms figure=%.2f goal=%.0f met=%s\n", busy, kGoalMs,
                busy <= kGoalMs ? "yes" : "no");
}

} // namespace

// Each iteration lasts about three seconds of wall time, so the count is fixed rather than left to
// the library to size.
BENCHMARK(BM_StandinThousandInFlight)->Iterations(3)->Unit(benchmark::kMillisecond);
// One iteration is enough: the medians come from 200 calls at each size, and a further iteration
// would overwrite them, not add to them.
BENCHMARK(BM_StandinRegisterAtSizes)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StandinInfoBesideRegistrations)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
