// GraphQL-sized POSTs to the loopback test server: the polled HttpClient one at a time and 50 in
// flight, against a bare libcurl easy loop on the same server. Each iteration sends 1,000 requests.
#include "engine/net/HttpClient.h"

#include "support/TestServer.h"

#include <benchmark/benchmark.h>
#include <curl/curl.h>

namespace {

using namespace engine::net;
using namespace testsupport;

constexpr int kRequests = 1000;

// Created on the first call and shared by all three benchmarks, so they meet the same server. As
// it is never deleted, no destructor runs at process exit.
TestServer& Server() {
    static TestServer* server = new TestServer; // lives until the process ends
    return *server;
}

// Pads the body to exactly 300 bytes: the 2 held back are the closing quote and brace. The fixed
// part must stay within 298 bytes, or the unsigned subtraction wraps round.
std::string Body() {
    std::string body = R"({"query":"query{ getEmpire(empireId : \"12345\", channel : \"1\", fields : \"level,name,gold,ap\")}","pad":")";
    body.append(300 - body.size() - 2, 'x');
    return body + "\"}";
}

// Same scheme as Body, to 200 bytes, with 5 held back for the quote and the four braces that close
// the nested objects.
std::string Reply() {
    std::string reply = R"({"data":{"getEmpire":{"status":100,"data":{"level":7,"name":"Norvik","gold":123456,"pad":")";
    reply.append(200 - reply.size() - 5, 'y');
    return reply + "\"}}}}";
}

// The static initialiser registers the reply once, however often the library calls the benchmarks.
void Prepare() {
    static bool ready = [] {
        Server().OnGraphQL("getEmpire", TestReply::Ok(Reply()));
        return true;
    }();
    (void)ready;
}

HttpRequest MakeRequest(const std::string& url, const std::string& body) {
    auto request = HttpRequest::Post(url, body, "application/json");
    request.headers.Add("access-token", "a");
    request.headers.Add("platform", "app");
    request.timeout = std::chrono::seconds(10);
    return request;
}

// Keeps up to inFlight requests open until all of an iteration's requests have called back. The
// callback holds references to locals of the iteration, so the loop may end only when done reaches
// kRequests.
void RunClient(benchmark::State& state, int inFlight) {
    Prepare();
    const std::string url = Server().Url("/graphql");
    const std::string body = Body();
    HttpClientOptions options;
    // Above the 50 of the widest benchmark, so this limit isn't what holds requests back.
    options.maxConnectionsPerHost = 64;
    HttpClient client(options);
    int failures = 0;
    for (auto _ : state) {
        int sent = 0, done = 0;
        // The counters are plain ints, which relies on the callbacks running on this thread.
        auto onDone = [&](const HttpResponse& r) {
            ++done;
            if (!r.IsSuccess()) ++failures;
        };
        while (done < kRequests) {
            // Refills the window: with 50 allowed, 50 sent and 3 done, three more go out. With 1
            // allowed, each request waits for the one before.
            while (sent < kRequests && sent - done < inFlight) {
                client.Send(MakeRequest(url, body), onDone);
                ++sent;
            }
            client.Wait(std::chrono::milliseconds(5));
            client.Poll();
        }
    }
    state.SetItemsProcessed(state.iterations() * kRequests);
    state.counters["failures"] = failures;
}

void BM_HttpClientSequential(benchmark::State& state) { RunClient(state, 1); }
void BM_HttpClient50InFlight(benchmark::State& state) { RunClient(state, 50); }

// libcurl takes any return other than the full byte count as a write error and aborts the
// transfer.
size_t Discard(char*, size_t size, size_t count, void*) { return size * count; }

void BM_CurlEasyLoop(benchmark::State& state) {
    Prepare();
    const std::string url = Server().Url("/graphql");
    const std::string body = Body();
    // One handle serves all requests, which lets libcurl reuse its connection.
    CURL* easy = curl_easy_init();
    curl_slist* headers = nullptr;
    headers = curl_slist_append(headers, "Content-Type: application/json");
    headers = curl_slist_append(headers, "access-token: a");
    headers = curl_slist_append(headers, "platform: app");
    // A header name with no value tells libcurl not to send its own Expect header.
    headers = curl_slist_append(headers, "Expect:");
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    // libcurl keeps only the pointer, so body must outlive the transfers; the same goes for the
    // header list, freed after the loop.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body.data());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Discard);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    int failures = 0;
    for (auto _ : state) {
        for (int i = 0; i < kRequests; ++i) {
            if (curl_easy_perform(easy) != CURLE_OK) ++failures;
        }
    }
    curl_slist_free_all(headers);
    curl_easy_cleanup(easy);
    state.SetItemsProcessed(state.iterations() * kRequests);
    state.counters["failures"] = failures;
}

} // namespace

// Real time, because much of a request is spent waiting, which CPU time would leave out.
BENCHMARK(BM_CurlEasyLoop)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HttpClientSequential)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HttpClient50InFlight)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
