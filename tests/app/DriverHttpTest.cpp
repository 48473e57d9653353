/*
 * Plays the whole game against a loopback HTTP server to pin down how long a frame holds still for
 * an answer. Patience is counted in real time while wait() counts game time, so the first test
 * gives one frame much patience and the second gives many frames little.
 */
#include <gmock/gmock.h>

#include "engine/http/HttpClient.h"
#include "support/Eventually.h"
#include "support/LoopbackHttpServer.h"
#include "support/driver/Driver.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

TEST(DriverHttp, OneFrameOfWaitingBringsAnAnswerAndTheAnswerToWhatThatAsks) {
    LoopbackHttpServer server;
    server.reply("/page", {.body = "page"});
    Driver game({.httpPatience = 60s});

    std::string body;
    // The callback of the first answer sends the second request, so the body is filled only if the
    // same frame waits for that one too.
    HttpCall call = HttpClient::send({.url = server.url("/none")}, [&](const HttpResponse&) {
        call = HttpClient::send({.url = server.url("/page")},
                                [&](const HttpResponse& response) { body = response.body; });
    });
    game.wait(1.0 / 60);
    EXPECT_EQ(body, "page");
}

TEST(DriverHttp, ASilentServerIsWaitedForOnceAndNotInEveryFrame) {
    LoopbackHttpServer server;
    server.reply("/held", {.held = true});
    Driver game({.httpPatience = 100ms});

    // Were it waited for in every frame, the request would stall out long before these frames end.
    const HttpCall call = HttpClient::send({.url = server.url("/held")});
    game.wait(30);
    EXPECT_TRUE(call.isPending());

    server.release();
    // The released answer still has to cross a socket, so its arrival is polled for.
    EXPECT_TRUE(eventually([&] {
        game.wait(0.1);
        return !call.isPending();
    }));
}

}  // namespace
