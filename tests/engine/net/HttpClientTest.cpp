/*
 * Runs the HTTP client against small servers on the loopback address and checks what was sent,
 * what came back and how each failure is named. Send returns a handle at once; the transfer then
 * moves on only while the test calls Wait and Poll, and the callback runs from Poll. The tests
 * therefore loop on those two calls until the handle says it is done, then read its response.
 * Failures arrive as an error kind in that response, while an HTTP status such as 503 is an
 * ordinary reply. Downloads are also judged by the files left in a temporary folder, and the TLS
 * tests issue their own certificates.
 */
#include "engine/net/HttpClient.h"

#include "engine/core/Log.h"
#include "engine/net/TlsSettings.h"

#include "support/TestCertificates.h"
#include "support/TestServer.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <array>

#include <fstream>
#include <random>
#include <thread>

namespace {

using namespace engine::net;
using namespace testsupport;
using namespace std::chrono_literals;

// Gives each test its own server and client. Run sends one request and polls until it ends; tests
// that need to act in the middle of a transfer call Send themselves and poll by hand.
class HttpClientFixture : public ::testing::Test {
protected:
    // Polls like the frame loop until the transfer is done.
    bool PollUntilDone(const HttpHandle& h, std::chrono::milliseconds timeout = 5s) {
        // The condition does the work as well as the check: WaitFor repeats it, and each round
        // drives the client a little further. Without the Poll inside, the handle would never
        // become done.
        return WaitFor([&] {
            client.Wait(5ms);
            client.Poll();
            return h->IsDone();
        }, timeout);
    }

    // If the transfer doesn't end in time, the EXPECT records a failure but the response is still
    // returned, so the caller's checks may fail as well.
    HttpResponse Run(HttpRequest request) {
        auto h = client.Send(std::move(request));
        EXPECT_TRUE(PollUntilDone(h));
        return h->Response();
    }

    // Declared before the client, so it is destroyed after it: transfers still open at the end of
    // a test are dropped while their server exists.
    TestServer server;
    HttpClient client;
};

// Keeps the order and the spelling found in the headers, not those of the names asked for, so it
// can check order while ignoring headers the client or server adds by itself.
std::vector<HttpHeaders::Field> OnlyNamed(const HttpHeaders& headers, const std::vector<std::string>& names) {
    std::vector<HttpHeaders::Field> out;
    for (auto& f : headers) {
        for (auto& n : names) {
            if (HttpHeaders::NameEquals(f.first, n)) out.push_back(f);
        }
    }
    return out;
}

TEST_F(HttpClientFixture, PostsRawBodyWithHeadersInOrder) {
    server.OnPath("/graphql", TestReply::Ok(R"({"data":{}})"));
    const std::string body = "mutation{Island_Sell(IslandID : \"123\")}";
    auto request = HttpRequest::Post(server.Url("/graphql"), body, "application/graphql");
    request.headers.Add("access-token", "a-1");
    request.headers.Add("refresh-token", "r-2");
    request.headers.Add("platform", "app");
    // An empty value must still go out as a header, which is why Cookie appears in the expected
    // list below.
    request.headers.Add("Cookie", "");
    auto response = Run(std::move(request));

    EXPECT_TRUE(response.IsSuccess());
    EXPECT_EQ(response.body, R"({"data":{}})");
    auto sent = server.LastRequest();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->method, "POST");
    EXPECT_EQ(sent->body, body);
    EXPECT_EQ(sent->GraphQLMethod(), "Island_Sell");
    std::vector<HttpHeaders::Field> expected{
        {"Content-Type", "application/graphql"}, {"access-token", "a-1"}, {"refresh-token", "r-2"}, {"platform", "app"}, {"Cookie", ""}};
    EXPECT_EQ(OnlyNamed(sent->headers, {"Content-Type", "access-token", "refresh-token", "platform", "Cookie"}), expected);
    // With an Expect header a client may hold back the body until the server agrees, which costs a
    // round trip.
    EXPECT_FALSE(sent->headers.Has("Expect"));
}

TEST(HttpForm, EscapesLikeCurl) {
    struct Case {
        const char* input;
        const char* expected;
    } cases[] = {
        {"plain-Text_1.2~", "plain-Text_1.2~"},
        {"a b", "a%20b"},
        {"a+b@x.com", "a%2Bb%40x.com"},
        {"k=v&x/y?#", "k%3Dv%26x%2Fy%3F%23"},
        {"\xC3\xA9", "%C3%A9"},
        {"", ""},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.input);
        // Escaping works on bytes: the two bytes of an accented letter become %C3%A9. A space
        // becomes %20, never a plus, and letters, digits and - . _ ~ stay as they are.
        EXPECT_EQ(UrlEscape(c.input), c.expected);
    }
    // Names and values are escaped before they are joined, so the = and & inside a=b&c can't be
    // taken for separators.
    EXPECT_EQ(EncodeForm({{"os", "Linux"}, {"language_code", "en"}, {"token", "a=b&c"}}), "os=Linux&language_code=en&token=a%3Db%26c");
}

TEST_F(HttpClientFixture, PostsFormFieldsInOrder) {
    server.OnPath("/v1/login", TestReply::Ok("{}"));
    auto response = Run(HttpRequest::PostForm(server.Url("/v1/login"), {{"email", "a+b@x.com"}, {"passwd", "p&ss=w rd"}}));
    EXPECT_EQ(response.status, 200);
    auto sent = server.LastRequest();
    ASSERT_TRUE(sent);
    // The plus has to be sent as %2B, as form decoders read a bare plus as a space.
    EXPECT_EQ(sent->body, "email=a%2Bb%40x.com&passwd=p%26ss%3Dw%20rd");
    EXPECT_EQ(sent->headers.Get("Content-Type"), "application/x-www-form-urlencoded");
}

TEST_F(HttpClientFixture, KeepsEveryResponseHeaderInOrder) {
    server.OnPath("/login", TestReply::Ok("{}")
                                .WithHeader("Set-Cookie", "session=abc; Path=/")
                                .WithHeader("X-Between", "1")
                                .WithHeader("Set-Cookie", "lang=en")
                                .WithHeader("set-cookie", "theme=dark"));
    auto response = Run(HttpRequest::Get(server.Url("/login")));
    EXPECT_EQ(response.status, 200);
    // Repeated headers are neither merged nor overwritten, and the lookup ignores case, so the
    // line sent as set-cookie is found as the third value.
    EXPECT_EQ(response.headers.GetAll("Set-Cookie"), (std::vector<std::string>{"session=abc; Path=/", "lang=en", "theme=dark"}));
    EXPECT_EQ(response.headers.Get("x-between"), "1");
    auto all = OnlyNamed(response.headers, {"Set-Cookie", "X-Between"});
    ASSERT_EQ(all.size(), 4u);
    // Place 1 of the four shows that X-Between kept its position among the cookies instead of
    // being grouped after them.
    EXPECT_EQ(all[1].first, "X-Between");
}

TEST_F(HttpClientFixture, ReportsHttpErrorStatusWithBody) {
    server.OnPath("/missing", TestReply::Status(503, "busy"));
    auto response = Run(HttpRequest::Get(server.Url("/missing")));
    // A status of 503 is a completed exchange, so the error kind stays None; IsHttpError is what
    // tells it from a success.
    EXPECT_EQ(response.error, HttpErrorKind::None);
    EXPECT_EQ(response.status, 503);
    EXPECT_TRUE(response.IsHttpError());
    EXPECT_EQ(response.body, "busy");
}

TEST_F(HttpClientFixture, TimesOutAtTheSetTime) {
    server.OnPath("/slow", TestReply::Hanging());
    auto request = HttpRequest::Get(server.Url("/slow"));
    // Limits the whole request. The server takes the connection but never replies, so nothing else
    // ends the call.
    request.timeout = 300ms;
    auto start = std::chrono::steady_clock::now();
    auto response = Run(std::move(request));
    auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(response.error, HttpErrorKind::Timeout);
    EXPECT_EQ(response.status, 0);
    // Allows 20 ms less than the limit, so a small difference between clocks doesn't fail the
    // test.
    EXPECT_GE(elapsed, 280ms);
    // The server never answers: any bound shows the time-out ended the call (a tight one fails on a busy
    // machine).
    EXPECT_LT(elapsed, 10s);
}

TEST_F(HttpClientFixture, AbortCompletesOnceAsAbortedAtTheNextPoll) {
    server.OnPath("/slow", TestReply::Hanging());
    int calls = 0;
    HttpErrorKind seen = HttpErrorKind::None;
    auto h = client.Send(HttpRequest::Get(server.Url("/slow")), [&](const HttpResponse& r) {
        ++calls;
        seen = r.error;
    });
    // Waits until the request has reached the server, so that the abort hits a transfer under way
    // and not one that hasn't started.
    ASSERT_TRUE(WaitFor([&] {
        client.Wait(5ms);
        client.Poll();
        return server.RequestCount() == 1;
    }));
    // Abort only asks for the end. The callback and the done state follow in the next Poll, so
    // code that aborts is not called back from within its own call.
    h->Abort();
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(h->IsDone());
    client.Poll();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, HttpErrorKind::Aborted);
    EXPECT_TRUE(h->IsDone());
    // Aborting a finished transfer changes nothing: the count of calls stays at 1 after another
    // Poll.
    client.Abort(h);
    client.Poll();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(client.ActiveCount(), 0u);
}

TEST_F(HttpClientFixture, RefusedConnectionIsAConnectError) {
    // A port with no listener refuses at once, which gives Connect and not Timeout; the status
    // stays 0 as no reply came.
    auto response = Run(HttpRequest::Get("http://127.0.0.1:" + std::to_string(UnusedLoopbackPort()) + "/x"));
    EXPECT_EQ(response.error, HttpErrorKind::Connect);
    EXPECT_EQ(response.status, 0);
}

TEST_F(HttpClientFixture, RefusesSchemesOtherThanHttp) {
    // Even a path that may well exist on the machine must not be read, hence the check for an
    // empty body.
    auto response = Run(HttpRequest::Get("file:///etc/hostname"));
    EXPECT_EQ(response.error, HttpErrorKind::Other);
    EXPECT_TRUE(response.body.empty());
}

TEST_F(HttpClientFixture, RunsCallbacksOnlyFromPollOnTheCallingThread) {
    server.OnPath("/a", TestReply::Ok("A"));
    std::thread::id ranOn;
    int calls = 0;
    auto h = client.Send(HttpRequest::Get(server.Url("/a")), [&](const HttpResponse&) {
        ++calls;
        ranOn = std::this_thread::get_id();
    });
    // Leaves time for the reply to arrive. Without a Poll, neither the callback nor the done state
    // may show it.
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(h->IsDone());
    ASSERT_TRUE(PollUntilDone(h));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(HttpClientFixture, ReusesOneConnectionAndAcceptsSendsFromCallbacks) {
    server.OnPath("/n", TestReply::Ok("n"));
    int done = 0;
    // A named std::function and not a plain lambda, because the callback passes itself on to the
    // next Send. It must stay alive until the fifth reply, which the loop below waits for.
    std::function<void(const HttpResponse&)> next = [&](const HttpResponse& r) {
        EXPECT_EQ(r.body, "n");
        if (++done < 5) client.Send(HttpRequest::Get(server.Url("/n")), next);
    };
    client.Send(HttpRequest::Get(server.Url("/n")), next);
    ASSERT_TRUE(WaitFor([&] {
        client.Wait(5ms);
        client.Poll();
        return done == 5;
    }));
    EXPECT_EQ(server.RequestCount(), 5u);
    // Each request starts inside the callback of the one before, and all five still share one
    // connection.
    EXPECT_EQ(server.ConnectionCount(), 1u);
}

TEST_F(HttpClientFixture, EndingTheClientDropsTransfersWithoutCallbacks) {
    server.OnPath("/slow", TestReply::Hanging());
    int calls = 0;
    HttpHandle h;
    {
        // The inner scope ends the client while its transfer is open. The handle lives on outside
        // it and must then read as done and aborted, although the callback was not run.
        HttpClient local;
        h = local.Send(HttpRequest::Get(server.Url("/slow")), [&](const HttpResponse&) { ++calls; });
        local.Poll();
    }
    EXPECT_TRUE(h->IsDone());
    EXPECT_EQ(h->Response().error, HttpErrorKind::Aborted);
    EXPECT_EQ(calls, 0);
    h->Abort(); // harmless once the client is gone
}

// Adds a temporary folder to the client tests: content holds the files to serve, and the downloads
// go elsewhere below dir, so the two can't be mixed up.
class HttpDownloadFixture : public HttpClientFixture {
protected:
    void SetUp() override {
        // The random number keeps test processes that run at the same time out of each other's
        // folders.
        dir = std::filesystem::temp_directory_path() / ("norvik-http-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(dir / "content");
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    static std::string MakeData(size_t size) {
        std::string data(size, '\0');
        // The bytes run 0, 131, 11 (262 - 251) and so on, and repeat after 251. As 251 is odd, the
        // pattern doesn't line up with buffers sized in powers of two, so a lost or swapped block
        // shows up in a comparison.
        for (size_t i = 0; i < size; ++i) data[i] = static_cast<char>((i * 131) % 251);
        return data;
    }

    // The stream is a temporary, so the file is flushed and closed by the end of the statement and
    // can be served straight away. Binary mode keeps line ends untouched.
    static void WriteFile(const std::filesystem::path& path, const std::string& data) { std::ofstream(path, std::ios::binary) << data; }

    static std::string ReadFile(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Every file in the target folder: a download leaves only its target behind.
    std::vector<std::string> FilesIn(const std::filesystem::path& folder) {
        std::vector<std::string> out;
        // A folder that was never made counts as empty, so a download that failed early passes the
        // same check as one that cleaned up.
        if (!std::filesystem::exists(folder)) return out;
        for (auto& e : std::filesystem::directory_iterator(folder)) out.push_back(e.path().filename().string());
        return out;
    }

    std::filesystem::path dir;
};

TEST_F(HttpDownloadFixture, StreamsIntoTheFileAndReportsProgress) {
    // Eight megabytes take more than one round of polling, which the check for progress between 0
    // and 1 depends on.
    const std::string data = MakeData(8 * 1024 * 1024);
    WriteFile(dir / "content" / "pack.bin", data);
    server.ServeFolder("/files", dir / "content");
    // Neither cache nor en exists yet, so the client has to create the folders itself.
    const auto target = dir / "cache" / "en" / "pack.bin";

    auto h = client.Send(HttpRequest::Download(server.Url("/files/pack.bin"), target));
    std::vector<float> progress;
    ASSERT_TRUE(WaitFor([&] {
        client.Wait(1ms);
        client.Poll();
        // Sampled after each Poll, including the last, so the list ends with the value of the
        // finished transfer.
        progress.push_back(h->Progress());
        return h->IsDone();
    }, 10s));

    const auto& response = h->Response();
    EXPECT_TRUE(response.IsSuccess()) << response.errorText;
    // The data went to the file as it arrived and is not held in memory a second time.
    EXPECT_TRUE(response.body.empty());
    EXPECT_EQ(response.savedPath, target);
    EXPECT_EQ(ReadFile(target), data);
    EXPECT_EQ(FilesIn(target.parent_path()), std::vector<std::string>{"pack.bin"});
    EXPECT_EQ(h->BytesExpected(), static_cast<int64_t>(data.size()));
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    // At least one sample lies strictly in between, so progress is reported on the way and doesn't
    // jump from 0 to 1.
    EXPECT_TRUE(std::any_of(progress.begin(), progress.end(), [](float p) { return p > 0.0f && p < 1.0f; }));
    EXPECT_EQ(progress.back(), 1.0f);
}

TEST_F(HttpDownloadFixture, FailedDownloadLeavesNoPartialFile) {
    struct Case {
        const char* name;
        TestReply reply;
        bool oldFile;
    } cases[] = {
        {"server closes mid-body", TestReply::Cut(MakeData(200000), 70000), false},
        {"server closes mid-body over an old file", TestReply::Cut(MakeData(200000), 70000), true},
        {"not found", TestReply::Status(404, "missing"), true},
        {"dropped", TestReply::Dropped(), false},
    };
    // Each case gets its own folder, named after it, so files left by one can't hide in the
    // listing of the next.
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto folder = dir / c.name;
        const auto target = folder / "notice.png";
        std::filesystem::create_directories(folder);
        if (c.oldFile) WriteFile(target, "old");
        server.OnPath("/notice.png", c.reply);

        auto response = Run(HttpRequest::Download(server.Url("/notice.png"), target));
        EXPECT_FALSE(response.IsSuccess());
        if (c.oldFile) {
            // The old file must survive both a body that breaks off and a 404 whose reply has a
            // body of its own. This rules out writing to the target before the download has
            // succeeded.
            EXPECT_EQ(ReadFile(target), "old");
            EXPECT_EQ(FilesIn(folder), std::vector<std::string>{"notice.png"});
        } else {
            EXPECT_TRUE(FilesIn(folder).empty());
        }
    }
}

TEST_F(HttpDownloadFixture, AbortedDownloadRemovesItsTemporaryFile) {
    server.OnPath("/big.bin", TestReply::Hanging());
    const auto target = dir / "abort" / "big.bin";
    auto h = client.Send(HttpRequest::Download(server.Url("/big.bin"), target));
    // The file is there as soon as Send returns, before the first Poll, so an abort has something
    // to remove even this early.
    EXPECT_EQ(FilesIn(target.parent_path()).size(), 1u); // the temporary file
    ASSERT_TRUE(WaitFor([&] {
        client.Wait(5ms);
        client.Poll();
        return server.RequestCount() == 1;
    }));
    client.Abort(h);
    client.Poll();
    EXPECT_EQ(h->Response().error, HttpErrorKind::Aborted);
    EXPECT_TRUE(FilesIn(target.parent_path()).empty());
}

TEST_F(HttpDownloadFixture, HeadGivesTheSizeWithoutABody) {
    WriteFile(dir / "content" / "terms.txt", MakeData(12345));
    server.ServeFolder("/files", dir / "content");
    auto response = Run(HttpRequest::Head(server.Url("/files/terms.txt")));
    EXPECT_EQ(response.status, 200);
    // HEAD carries the headers a GET would have, so the size of 12345 is known without moving the
    // data.
    EXPECT_EQ(response.headers.Get("Content-Length"), "12345");
    EXPECT_TRUE(response.body.empty());
    EXPECT_EQ(server.LastRequest()->method, "HEAD");
}

} // namespace

namespace {

TEST_F(HttpClientFixture, StalledReplyFailsAtTheStallLimit) {
    HttpClientOptions options;
    // Counts time without data, not total time. A client of its own is needed, as this is set
    // through the options given when it is made.
    options.stallLimit = 400ms;
    HttpClient quick(options);
    // Sends 20000 of 100000 bytes and then goes silent, so the body is under way when the limit
    // applies and BytesReceived must read 20000.
    server.OnPath("/stall", TestReply::Stalled(std::string(100000, 's'), 20000));
    const auto dir = std::filesystem::temp_directory_path() / ("norvik-stall-" + std::to_string(std::random_device{}()));
    struct Case {
        const char* name;
        HttpRequest request;
    } cases[] = {
        {"reply in memory", HttpRequest::Get(server.Url("/stall"))},
        {"download to a file", HttpRequest::Download(server.Url("/stall"), dir / "stall.bin")},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto start = std::chrono::steady_clock::now();
        auto h = quick.Send(c.request);
        ASSERT_TRUE(WaitFor([&] {
            quick.Wait(5ms);
            quick.Poll();
            return h->IsDone();
        }, 5s));
        auto elapsed = std::chrono::steady_clock::now() - start;
        // A stall is reported with the same kind as a request that runs out of time.
        EXPECT_EQ(h->Response().error, HttpErrorKind::Timeout);
        EXPECT_EQ(h->BytesReceived(), 20000);
        EXPECT_GE(elapsed, 380ms);
        EXPECT_LT(elapsed, 2s);
    }
    // The download may have made its folder or not, but no partial file may remain in it.
    EXPECT_TRUE(!std::filesystem::exists(dir) || std::filesystem::is_empty(dir));
    std::filesystem::remove_all(dir);
}

TEST_F(HttpClientFixture, AsksForCompressedRepliesAndDecodesThem) {
    const std::string text = [] {
        std::string t;
        for (int i = 0; i < 40; ++i) t += "compressed reply body ";
        return t;
    }();
    // The array holds zero bytes, so its length is taken with sizeof below, less one for the
    // closing zero; a length found by searching for the end would stop too soon.
    static const char gzipBody[] = "\x1f\x8b\x08\x00\x00\x00\x00\x00\x02\x03\x4b\xce\xcf\x2d\x28\x4a\x2d\x2e\x4e\x4d\x51\x28\x4a\x2d"
                                   "\xc8\xa9\x54\x48\xca\x4f\xa9\x54\x48\x1e\x15\x1d\x15\x1d\x15\xa5\x81\x28\x00\x6e\x78\xff\xd2\x70"
                                   "\x03\x00\x00";
    static const char deflateBody[] = "\x78\x9c\x4b\xce\xcf\x2d\x28\x4a\x2d\x2e\x4e\x4d\x51\x28\x4a\x2d\xc8\xa9\x54\x48\xca\x4f\xa9"
                                      "\x54\x48\x1e\x15\x1d\x15\x1d\x15\xa5\x81\x28\x00\x49\xd3\x51\x68";
    struct Case {
        const char* encoding;
        std::string body;
    } cases[] = {
        {"gzip", std::string(gzipBody, sizeof(gzipBody) - 1)},
        {"deflate", std::string(deflateBody, sizeof(deflateBody) - 1)},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.encoding);
        server.OnPath("/packed", [&c](const TestRequest& r) {
            // If the client didn't offer this encoding, the reply is plain text that differs from
            // the expected body, so the test fails.
            if (r.headers.Get("Accept-Encoding").find(c.encoding) == std::string::npos) return TestReply::Ok("not asked");
            return TestReply::Ok(c.body, "text/plain").WithHeader("Content-Encoding", c.encoding);
        });
        auto response = Run(HttpRequest::Get(server.Url("/packed")));
        EXPECT_TRUE(response.IsSuccess()) << response.errorText;
        EXPECT_EQ(response.body, text);
    }
    // A size query asks for the file as it is.
    Run(HttpRequest::Head(server.Url("/packed")));
    EXPECT_FALSE(server.LastRequest()->headers.Has("Accept-Encoding"));
}

TEST_F(HttpClientFixture, RefusesHeadersWithLineBreaksOrNulBeforeSending) {
    struct Case {
        const char* name;
        std::string headerName;
        std::string value;
    } cases[] = {
        {"CR LF in a value", "access-token", "a-1\r\nX-Injected: 1"},
        {"LF in a value", "refresh-token", "r\nx"},
        {"CR in a value", "Cookie", "session=abc\r"},
        {"NUL in a value", "access-token", std::string("a\0b", 3)},
        {"line break in a name", "X-Bad\r\nX-Injected", "1"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto request = HttpRequest::Post(server.Url("/graphql"), "query{Player}", "application/graphql");
        request.headers.Add(c.headerName, c.value);
        auto response = Run(std::move(request));
        EXPECT_EQ(response.error, HttpErrorKind::InvalidRequest);
        // The error text must not repeat the value, which may be a token. In the last case the
        // value is "1", so a message for it must not contain that digit at all.
        EXPECT_EQ(response.errorText.find(c.value), std::string::npos);
    }
    // A clean request afterwards is the first to reach the server.
    server.OnPath("/graphql", TestReply::Ok("{}"));
    EXPECT_TRUE(Run(HttpRequest::Get(server.Url("/graphql"))).IsSuccess());
    // Exactly one request reached the server, so the five refused ones were stopped before
    // anything was sent.
    EXPECT_EQ(server.RequestCount(), 1u);
}

TEST_F(HttpClientFixture, ReplyBodyOverTheLimitFailsAsTooLarge) {
    HttpClientOptions options;
    // The limit is inclusive: a body of 1000 bytes passes and one of 1001 fails.
    options.maxBodyBytes = 1000;
    HttpClient limited(options);
    // Chunk sizes are hexadecimal: 258 is 600 bytes, so two chunks make 1200. No total is
    // announced, so the client can find out only by counting.
    const std::string chunked = "258\r\n" + std::string(600, 'c') + "\r\n258\r\n" + std::string(600, 'c') + "\r\n0\r\n\r\n";
    const auto dir = std::filesystem::temp_directory_path() / ("norvik-limit-" + std::to_string(std::random_device{}()));
    server.OnPath("/fits", TestReply::Ok(std::string(1000, 'f')));
    server.OnPath("/big", TestReply::Ok(std::string(1001, 'b')));
    server.OnPath("/chunked", TestReply::Ok(chunked, "text/plain").WithHeader("Transfer-Encoding", "chunked"));
    struct Case {
        const char* name;
        HttpRequest request;
        HttpErrorKind expected;
    } cases[] = {
        {"at the limit", HttpRequest::Get(server.Url("/fits")), HttpErrorKind::None},
        {"announced over the limit", HttpRequest::Get(server.Url("/big")), HttpErrorKind::TooLarge},
        {"chunked past the limit", HttpRequest::Get(server.Url("/chunked")), HttpErrorKind::TooLarge},
        {"download past the limit", HttpRequest::Download(server.Url("/chunked"), dir / "big.bin"), HttpErrorKind::TooLarge},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto h = limited.Send(c.request);
        ASSERT_TRUE(WaitFor([&] {
            limited.Wait(5ms);
            limited.Poll();
            return h->IsDone();
        }));
        EXPECT_EQ(h->Response().error, c.expected) << h->Response().errorText;
        if (c.expected != HttpErrorKind::None) {
            // What is kept of a refused body must stay within the limit too.
            EXPECT_LE(h->Response().body.size(), 1000u);
        }
    }
    EXPECT_TRUE(!std::filesystem::exists(dir) || std::filesystem::is_empty(dir));
    std::filesystem::remove_all(dir);
}

// `size` zero bytes, gzip-compressed: a body of a few kilobytes that decodes to `size`.
std::string GzipBomb(size_t size) {
    // Feeds the compressor pieces of up to 1 MiB from one block of zeros, so a large size needs
    // little memory. A size of 0 skips the loop and gives an empty string, without even a gzip
    // header.
    z_stream z{};
    // Window bits of 15 + 16 ask zlib for a gzip wrapper instead of its own format.
    EXPECT_EQ(deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY), Z_OK);
    const std::string zeros(1 << 20, '\0');
    std::string out;
    std::array<char, 1 << 16> buf{};
    for (size_t left = size; left > 0 || z.avail_in > 0;) {
        if (z.avail_in == 0 && left > 0) {
            const size_t n = std::min(left, zeros.size());
            // The cast only suits zlib's interface, whose input pointer isn't const by default;
            // deflate doesn't write to its input.
            z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.data()));
            z.avail_in = static_cast<uInt>(n);
            left -= n;
        }
        do {
            z.next_out = reinterpret_cast<Bytef*>(buf.data());
            z.avail_out = static_cast<uInt>(buf.size());
            // left reaches 0 as soon as the last piece is loaded, so that piece is compressed and
            // the stream finished in one go. For a size of 1000 the first pass is already the
            // last. The inner loop repeats while the output buffer comes back full, as more may be
            // waiting.
            deflate(&z, left == 0 ? Z_FINISH : Z_NO_FLUSH);
            out.append(buf.data(), buf.size() - z.avail_out);
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    return out;
}

// Each limit holds while the body arrives (an endless body, a body that stalls past the limit) and on
// what it decodes to (a gzip bomb), per request as well as for the client.
TEST_F(HttpClientFixture, BodyLimitHoldsWhileReceivingAndOnTheDecodedSize) {
    constexpr int64_t limit = 64 * 1024;
    const std::string bomb = GzipBomb(64u << 20);
    // If the compressed body were over the limit by itself, the case would no longer show that the
    // decoded size is counted.
    ASSERT_LT(bomb.size(), static_cast<size_t>(limit)) << "the compressed body alone is within the limit";
    server.OnPath("/bomb", TestReply::Ok(bomb).WithHeader("Content-Encoding", "gzip"));
    server.OnPath("/small-gzip", TestReply::Ok(GzipBomb(1000)).WithHeader("Content-Encoding", "gzip"));
    // Chunked past the limit, then silent: only a limit counted while receiving ends it before the stall.
    std::string chunks;
    // Each chunk is 0x4000 = 16384 bytes, so eight make 131072, twice the limit of 65536. The
    // closing zero chunk is left out, so the body never ends by itself.
    for (int i = 0; i < 8; ++i) chunks += "4000\r\n" + std::string(0x4000, 's') + "\r\n";
    server.OnPath("/stall", TestReply::Stalled(chunks, chunks.size()).WithHeader("Transfer-Encoding", "chunked"));
    EndlessBodyServer endless;

    struct Case {
        const char* name;
        std::string url;
        HttpErrorKind expected;
    } cases[] = {
        {"gzip bomb", server.Url("/bomb"), HttpErrorKind::TooLarge},
        {"small gzip body", server.Url("/small-gzip"), HttpErrorKind::None},
        {"over the limit, then silent", server.Url("/stall"), HttpErrorKind::TooLarge},
        {"endless body", endless.Url("/"), HttpErrorKind::TooLarge},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto request = HttpRequest::Get(c.url);
        request.maxBodyBytes = limit;
        request.stallLimit = 20s;  // longer than the wait below: a stall never ends a case here
        const auto started = std::chrono::steady_clock::now();
        auto h = client.Send(std::move(request));
        ASSERT_TRUE(PollUntilDone(h, 10s));
        EXPECT_EQ(h->Response().error, c.expected) << h->Response().errorText;
        EXPECT_LE(h->Response().body.size(), static_cast<size_t>(limit));
        // Well below the 20 s stall limit, so a case that ends in time was ended by the size check
        // or by the end of its body.
        EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);
        if (c.expected == HttpErrorKind::TooLarge) {
            // The message names the limit that was applied, here 65536, which shows that the
            // request's own value was used.
            EXPECT_NE(h->Response().errorText.find(std::to_string(limit)), std::string::npos) << h->Response().errorText;
        }
    }
    // The endless server stopped once the client hung up, not long after the limit.
    EXPECT_LT(endless.BytesSent(), 64LL << 20);

    // A request's own limit of zero lifts the client's.
    HttpClientOptions options;
    options.maxBodyBytes = 1000;
    HttpClient limited(options);
    server.OnPath("/big", TestReply::Ok(std::string(5000, 'b')));
    auto unlimited = HttpRequest::Get(server.Url("/big"));
    // Zero means no limit, not a limit of nothing: 5000 bytes pass although the client allows
    // 1000.
    unlimited.maxBodyBytes = 0;
    auto h = limited.Send(std::move(unlimited));
    ASSERT_TRUE(WaitFor([&] {
        limited.Wait(5ms);
        limited.Poll();
        return h->IsDone();
    }));
    EXPECT_TRUE(h->Response().IsSuccess()) << h->Response().errorText;
    EXPECT_EQ(h->Response().body.size(), 5000u);
}

// A wait that runs out is logged as a warning with the address, whoever made the request.
TEST_F(HttpClientFixture, StallsAndTimeOutsAreLoggedWithTheAddress) {
    server.OnPath("/trickle", TestReply::Stalled(std::string(1000, 't'), 10));
    server.OnPath("/hang", TestReply::Hanging());
    struct Case {
        const char* name;
        std::string path;
        std::chrono::milliseconds timeout;
        std::chrono::milliseconds stall;
        std::string logged;
    } cases[] = {
        {"stalled body", "/trickle", 0ms, 200ms, "stalled: no data for 200 ms"},
        {"no answer in time", "/hang", 300ms, 0ms, "timed out"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Made before the request and anew for each case, so a warning is looked for only in the
        // case that should cause it.
        engine::LogCapture logs;
        auto request = HttpRequest::Get(server.Url(c.path));
        // Each case sets one of the two waits and leaves the other at 0, which doesn't end the
        // request; the wording of the log then tells which one ran out.
        request.timeout = c.timeout;
        request.stallLimit = c.stall;
        auto response = Run(std::move(request));
        EXPECT_EQ(response.error, HttpErrorKind::Timeout);
        EXPECT_TRUE(logs.Contains(engine::LogLevel::Warn, server.Url(c.path) + " " + c.logged)) << server.Url(c.path);
    }
}

// A server that keeps sending, one byte at a time, never stalls; the rate floor ends it instead.
TEST_F(HttpClientFixture, ATransferUnderItsMinimumRateFailsAsATimeout) {
    server.OnPath("/drip", TestReply::Dripping(std::string(5000, 'd'), 100ms));
    auto request = HttpRequest::Get(server.Url("/drip"));
    // Longer than the 100 ms between two bytes, so the stall limit keeps being reset and can't be
    // what ends this transfer.
    request.stallLimit = 500ms;
    // Ten bytes a second are far below the 1024 asked for, so the rate is what fails.
    request.minimumRate = {1024, std::chrono::seconds(1)};
    const auto started = std::chrono::steady_clock::now();
    auto response = Run(std::move(request));
    EXPECT_EQ(response.error, HttpErrorKind::Timeout);
    // 5,000 bytes at ten a second would take over eight minutes.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(30));
    EXPECT_LT(response.body.size(), 5000u);
}

TEST_F(HttpClientFixture, RedirectComesBackAsItIsAndItsTargetIsNeverAsked) {
    server.OnPath("/moved", TestReply::Status(302, "moved").WithHeader("Location", server.Url("/target")));
    server.OnPath("/target", TestReply::Ok("followed"));
    auto response = Run(HttpRequest::Get(server.Url("/moved")));
    EXPECT_EQ(response.error, HttpErrorKind::None);
    EXPECT_EQ(response.status, 302);
    EXPECT_EQ(response.body, "moved");
    EXPECT_EQ(response.headers.Get("Location"), server.Url("/target"));
    // Gives a wrongly sent second request time to arrive before the count is checked.
    std::this_thread::sleep_for(20ms);
    ASSERT_EQ(server.RequestCount(), 1u);
    EXPECT_EQ(server.LastRequest()->path, "/moved");
}

} // namespace

namespace {

// Runs one GET with `client` to completion.
HttpResponse RunWith(HttpClient& client, HttpRequest request) {
    auto h = client.Send(std::move(request));
    // As in the fixture's Run, a transfer that doesn't end in time is recorded as a failure and
    // the response is returned anyway.
    EXPECT_TRUE(WaitFor([&] {
        client.Wait(5ms);
        client.Poll();
        return h->IsDone();
    }));
    return h->Response();
}

TEST(HttpClientTls, TrustsTheConfiguredAuthorityAndSaysWhyItRefusesACertificate) {
    TestCertificateAuthority ca;
    // Issues certificates in the same way, but its file is never given to the client.
    TestCertificateAuthority stranger("someone else");
    struct Case {
        const char* name;
        TestTlsIdentity identity;
        HttpErrorKind expected;
        // Empty for the valid case; an empty text is found in any string, so the check below
        // passes there by itself.
        const char* because; // part of the error text
    } cases[] = {
        {"valid for 127.0.0.1", ca.Issue({"127.0.0.1", "localhost"}), HttpErrorKind::None, ""},
        {"expired", ca.Issue({"127.0.0.1"}, -std::chrono::hours(48), -std::chrono::hours(24)), HttpErrorKind::Tls, "expired"},
        {"for another host", ca.Issue({"other.example"}), HttpErrorKind::Tls, "127.0.0.1"},
        {"from an unknown authority", stranger.Issue({"127.0.0.1"}), HttpErrorKind::Tls, "issuer"},
    };
    HttpClientOptions options;
    options.caFile = ca.CaFile().string();
    HttpClient client(options);
    std::vector<std::string> reasons;
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own server, as the certificate is fixed when the server is made. The
        // client stays the same throughout.
        TestServer server(c.identity);
        server.OnPath("/info", TestReply::Ok("secure"));
        auto response = RunWith(client, HttpRequest::Get(server.Url("/info")));
        EXPECT_EQ(response.error, c.expected) << response.errorText;
        EXPECT_NE(response.errorText.find(c.because), std::string::npos) << response.errorText;
        if (c.expected == HttpErrorKind::None) {
            EXPECT_EQ(response.body, "secure");
        } else {
            // A refused certificate ends the connection during the handshake, so the request must
            // not have reached the server.
            EXPECT_EQ(server.RequestCount(), 0u);
            reasons.push_back(response.errorText);
        }
    }
    std::sort(reasons.begin(), reasons.end());
    // std::unique only notices equal neighbours, hence the sort before it. If it returns the end,
    // nothing was removed and the three refusals have three different texts.
    EXPECT_EQ(std::unique(reasons.begin(), reasons.end()), reasons.end());
}

TEST(HttpClientTls, UsesTheProcessCaFileWhenGivenNone) {
    TestCertificateAuthority ca;
    TestServer server(ca.Issue({"127.0.0.1"}));
    server.OnPath("/info", TestReply::Ok("secure"));
    HttpClient client;
    // The first request fails because nothing trusted so far has issued this certificate. The same
    // client succeeds afterwards, so the process-wide file is picked up after the client was made
    // and not only at its start.
    EXPECT_EQ(RunWith(client, HttpRequest::Get(server.Url("/info"))).error, HttpErrorKind::Tls);
    SetDefaultCaFile(ca.CaFile().string());
    auto response = RunWith(client, HttpRequest::Get(server.Url("/info")));
    // The setting belongs to the whole process, so it is cleared before the checks; otherwise
    // later tests would run with this authority.
    SetDefaultCaFile({});
    EXPECT_TRUE(response.IsSuccess()) << response.errorText;
    EXPECT_EQ(response.body, "secure");
}

} // namespace
