/*
 * Runs the HTTP client against a server on the loopback interface and checks what comes back, what
 * the server received and who gets an answer. Answers are queued as tasks, and the callbacks run
 * when the test calls runPostedTasks(), so the helpers work through that queue until a condition
 * holds. An HttpCall owns its request: destroying, replacing or cancelling it drops the answer,
 * and detach() gives up that hold.
 */
#include "engine/http/HttpClient.h"

#include <gmock/gmock.h>

#include <ctime>

#include "engine/base/EngineThread.h"
#include "engine/io/Files.h"
#include "support/Eventually.h"
#include "support/LoopbackHttpServer.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class HttpClientTest : public testing::Test {
protected:
    HttpClientTest() {
        server.reply("/quick", {.body = "quick"});
        // Stays unanswered until server.release(), which keeps a request pending for as long as a
        // test needs.
        server.reply("/held", {.body = "held", .held = true});
    }
    // Drops what is still pending while `answered` exists, since callbacks refer to it.
    ~HttpClientTest() override { HttpClient::shutdown(); }

    /// Sends a GET whose callback adds the tag to `answered`.
    HttpCall get(const std::string& path, const std::string& tag) {
        return HttpClient::send({.url = server.url(path), .tag = tag},
                                [this](const HttpResponse& response) { answered.push_back(response.tag); });
    }

    HttpResponse fetch(HttpRequest request) {
        std::optional<HttpResponse> result;
        // Has to be kept until the answer is in, as dropping it would cancel the request.
        const HttpCall call =
            HttpClient::send(std::move(request), [&](const HttpResponse& response) { result = response; });
        EXPECT_FALSE(result) << "the callback ran inside send";
        runFramesUntil([&] { return result.has_value(); });
        return result.value_or(HttpResponse{});
    }

    void runFramesUntil(const std::function<bool()>& condition) {
        EXPECT_TRUE(eventually([&] {
            // Callbacks run here, on the test's own thread, so `answered` needs no lock.
            runPostedTasks();
            return condition();
        }));
    }

    bool serverReceives(std::size_t count) {
        return eventually([&] { return server.requests().size() == count; });
    }

    LoopbackHttpServer server;
    std::vector<std::string> answered;
};

TEST_F(HttpClientTest, GetFollowsRedirectsAndPostCarriesItsBytesAndHeaders) {
    // The suffix keeps the leading zero byte, at which a plain literal would end.
    const std::string bytes = "\0\xFF&="s + std::string(200'000, 'x');
    server.reply("/moved", {.status = 302, .location = "/picture"});
    server.reply("/picture", {.body = bytes});
    server.reply("/upload", {.status = 500, .body = "full"});

    // The limit equals the length of the body, 200,004 bytes, so a body that just fits must be
    // accepted.
    const HttpResponse picture =
        fetch({.url = server.url("/moved"), .tag = "7", .maxResponseBytes = bytes.size()});
    EXPECT_TRUE(picture.succeeded());
    EXPECT_TRUE(picture.body == bytes);
    EXPECT_EQ(picture.tag, "7");

    // An error status still comes with a whole answer, so its status and body are passed on.
    const HttpResponse refusal = fetch({.method = HttpMethod::Post,
                                        .url = server.url("/upload?name=log"),
                                        .body = bytes.substr(0, 1000),
                                        .headers = {"Referer: lobby"}});
    EXPECT_FALSE(refusal.succeeded());
    EXPECT_EQ(refusal.status, 500);
    EXPECT_EQ(refusal.body, "full");

    auto post = server.requests().back();
    EXPECT_EQ(post.method, "POST");
    EXPECT_EQ(post.target, "/upload?name=log");
    EXPECT_EQ(post.body, bytes.substr(0, 1000));
    EXPECT_EQ(post.headers["referer"], "lobby");
}

TEST_F(HttpClientTest, AnAnswerThatIsNotWholeGivesNoStatusAndNoBody) {
    server.reply("/cut", {.body = "half of this", .cutShort = true});
    server.reply("/loop", {.status = 302, .location = "/loop"});
    const HttpRequest requests[] = {
        {.url = "http://127.0.0.1:1/", .tag = "nobody listens"},
        {.url = server.url("/cut"), .tag = "cut short"},
        {.url = server.url("/loop"), .tag = "endless redirects"},
        {.url = server.url("/quick"), .tag = "too long", .maxResponseBytes = 4},
        {.url = server.url("/held"), .tag = "stalled", .stallTimeout = 1s},
    };
    // A failure must still reach the callback with its tag, or fetch() would run out of time.
    // "quick" has five bytes and so exceeds the limit of four.
    for (const HttpRequest& request : requests) {
        const HttpResponse response = fetch(request);
        EXPECT_EQ(response.tag, request.tag);
        EXPECT_EQ(response.status, 0) << request.tag;
        EXPECT_EQ(response.body, "") << request.tag;
    }
}

TEST_F(HttpClientTest, OnlyWellFormedHttpIsSpoken) {
    const TempFolder root;
    files::write(root.path() + "secret", "token");
    const std::string hostAndPort = server.url("").substr("http://"s.size());
    server.reply("/to-file", {.status = 302, .location = "file://" + root.path() + "secret"});
    // An FTP client would wait here for a greeting, for longer than the test does.
    server.reply("/to-ftp", {.status = 302, .location = "ftp://" + hostAndPort + "/"});

    // If they were passed on, the zero byte could cut the address short, and the line break would
    // start a header of its own.
    const HttpRequest requests[] = {
        {.url = ""},
        {.url = "file://" + root.path() + "secret"},
        {.url = hostAndPort + "/quick"},
        {.url = server.url("/quick\0.png"s)},
        {.url = server.url("/quick"), .headers = {"Referer: a\r\nCookie: b"}},
        {.url = server.url("/to-file")},
        {.url = server.url("/to-ftp")},
    };
    for (const HttpRequest& request : requests) {
        const HttpResponse response = fetch(request);
        EXPECT_EQ(response.status, 0) << request.url;
        EXPECT_EQ(response.body, "") << request.url;
    }
    // The two redirects are what reaches the server; the other five must be refused before
    // anything is sent.
    EXPECT_EQ(server.requests().size(), 2u);
}

TEST_F(HttpClientTest, LoopbackBypassesTheProxy) {
    // Nothing is expected to listen on port 1, so a request through this proxy would fail. The
    // exception in no_proxy names another host and cannot be what saves it.
    setenv("http_proxy", "http://127.0.0.1:1", true);
    setenv("no_proxy", "example.com", true);
    const std::string portAndPath = server.url("/quick").substr("http://127.0.0.1"s.size());
    EXPECT_EQ(fetch({.url = "http://127.0.0.1" + portAndPath}).body, "quick");
    EXPECT_EQ(fetch({.url = "http://localhost" + portAndPath}).body, "quick");
}

TEST_F(HttpClientTest, RequestsRunSideBySideAndEachOwnerCancelsOnlyItsOwn) {
    const HttpCall kept = get("/held", "kept");
    std::optional<HttpCall> destroyed = get("/held", "destroyed");
    HttpCall reused = get("/held", "replaced");
    get("/held", "detached").detach();
    HttpClient::send({.url = server.url("/held")}).detach();
    // Five requests have arrived and none is answered, so they do not wait for one another.
    ASSERT_TRUE(serverReceives(5));

    destroyed.reset();
    // Assigning over a pending call cancels it, so "replaced" must not turn up in `answered`.
    reused = get("/quick", "quick");
    runFramesUntil([&] { return !reused.isPending(); });
    EXPECT_TRUE(kept.isPending());

    server.release();
    // The request without a callback has to finish too before the client is idle. The order of the
    // released answers is open, hence the unordered match below.
    runFramesUntil(HttpClient::isIdle);
    EXPECT_THAT(answered, UnorderedElementsAre("quick", "kept", "detached"));
}

TEST_F(HttpClientTest, ACallbackMayCancelAnAnswerThatIsAlreadyQueued) {
    // Requests that are refused are answered in order, and before a later one reaches the server.
    std::vector<HttpCall> calls;
    for (const char* tag : {"first", "second"}) {
        calls.push_back(HttpClient::send({.tag = tag}, [&](const HttpResponse& response) {
            // Destroys both calls, even the one whose callback is running, which must stay usable
            // until it returns. The answer to "second" is queued by now and must still be dropped.
            calls.clear();
            answered.push_back(response.tag);
        }));
    }
    const HttpCall later = get("/held", "later");
    // `later` was sent last, so its arrival shows that both refusals are queued.
    ASSERT_TRUE(serverReceives(1));
    EXPECT_THAT(answered, IsEmpty());

    runPostedTasks();
    EXPECT_THAT(answered, ElementsAre("first"));
}

TEST_F(HttpClientTest, ShutdownDropsEverythingAtOnceAndTheClientWorksAgain) {
    // The callback shares ownership of the call it belongs to, a cycle that reference counting
    // cannot break. shutdown() has to destroy the callback, and `watch` shows whether it did.
    auto owner = std::make_shared<HttpCall>();
    const std::weak_ptr<HttpCall> watch = owner;
    *owner = HttpClient::send({.url = server.url("/held")}, [owner](const HttpResponse&) { ADD_FAILURE(); });
    owner.reset();
    HttpCall stale = get("/held", "stale");
    ASSERT_TRUE(serverReceives(2));

    const auto start = std::chrono::steady_clock::now();
    HttpClient::shutdown();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    EXPECT_TRUE(watch.expired());

    server.release();
    const HttpCall fresh = get("/quick", "fresh");
    // A call from before the shutdown must not cancel `fresh`, which was sent after it.
    stale.cancel();
    runFramesUntil(HttpClient::isIdle);
    EXPECT_THAT(answered, ElementsAre("fresh"));
}

TEST_F(HttpClientTest, AnIdleWorkerSleeps) {
    fetch({.url = server.url("/quick")});
    const std::clock_t before = std::clock();
    std::this_thread::sleep_for(200ms);
    // clock() measures processor time, not elapsed time: a worker that polled without rest would
    // use up to 200 ms, and 50 ms are allowed.
    EXPECT_LT(std::clock() - before, CLOCKS_PER_SEC / 20);
}

}  // namespace
}  // namespace engine
