#pragma once

#include <optional>

#include "core/Deployment.h"
#include "engine/base/Clock.h"
#include "net/models/LoginModel.h"
#include "net/session/MsgSDK.h"
#include "platform/SdkConstants.h"
#include "server/PracticeServer.h"
#include "server/RawClient.h"
#include "server/TablePlayer.h"
#include "support/EngineTest.h"
#include "support/Eventually.h"
#include "support/PostedMsgs.h"
#include "support/TempFolder.h"
#include "support/TestAccount.h"

/// The practice server, stepped on the test's clock, and the game's own session as its client, with raw
/// clients beside it where a test needs more than one, or one that misbehaves.
class ServerTest : public EngineTest {
protected:
    ServerTest() {
        start();
        sdk.Initialize();
    }

    void start() {
        server.emplace(practice::PracticeServer::Options{.dataFolder = data.path()});
        Deployment::get().loginHost = "127.0.0.1";
        Deployment::get().loginPort = server->port();
    }
    /// The same data folder, new ports.
    void restart() {
        server.reset();
        start();
    }

    static practice::Millis now() {
        return std::chrono::duration_cast<practice::Millis>(engine::Clock::steadyTime());
    }
    /// The server and the game take what has come, and no time passes.
    void poll() {
        server->step(now());
        for (const auto id : {TIMER_ID_GAME_SERVER, TIMER_ID_RES_UPDATE}) {
            CModuleFactory::GetTimerManager().OnTimerEvent(id);
        }
        server->step(now());
    }
    /// Network ticks of the game, 50 ms each.
    void tick(int count) {
        while (count-- > 0) {
            engine::Clock::advance(std::chrono::milliseconds(kNetworkTickMs));
            poll();
        }
    }

    /// Waits, in real time, for the game to post the message after the one last awaited, and gives it. All
    /// that is posted is kept in `posted`.
    std::optional<Posted> awaitMsg(int id) {
        std::optional<Posted> found;
        eventually([&] {
            poll();
            for (const Posted& msg : takePosted()) posted.push_back(msg);
            for (; !found && m_awaited < posted.size(); ++m_awaited) {
                if (posted[m_awaited].id == id) found = posted[m_awaited];
            }
            return found.has_value();
        });
        return found;
    }
    /// From now on only what is posted later counts.
    void forgetPosted() {
        takePosted();
        posted.clear();
        m_awaited = 0;
    }
    bool hasPosted(int id) {
        for (const Posted& msg : takePosted()) posted.push_back(msg);
        return std::ranges::any_of(posted, [&](const Posted& msg) { return msg.id == id; });
    }

    /// The game logs in as practice account N, or with the token given; gives the login's result.
    int logIn(const std::string& openId, const std::string& token) {
        sdk.requestDisconnSvr(false);
        sdk.initConnSvr(openId, token, TOKEN_TYPE_PIM);
        sdk.requestConnSvr();
        const std::optional<Posted> result = awaitMsg(MSG_SERVER_LOGIN_RESULT);
        return result ? static_cast<int>(result->param) : -1;
    }
    int logIn(int n) { return logIn("player-" + std::to_string(n), "practice-" + std::to_string(n)); }

    /// The next package that comes to the raw client.
    std::optional<TarenCommProto::TPackage> awaitPackage(RawClient& client) {
        std::optional<TarenCommProto::TPackage> package;
        eventually([&] { return poll(), (package = client.take()).has_value(); });
        return package;
    }
    /// All that has come for the player so far, with no time passing: a heartbeat is sent, and everything
    /// before its answer is what the server had to say.
    void drain(TablePlayer& player) {
        player.client.request(SVRCMD_HELLO, TarenZoneProto::TRequestHello{});
        for (;;) {
            const std::optional<TarenCommProto::TPackage> package = awaitPackage(player.client);
            if (!package || package->stMsg.stHead.iCmd == SVRCMD_HELLO) return;
            player.take(*package);
        }
    }
    /// Sits the player, logged in, down at the table of the friend whom they follow: in a seat, or among the
    /// viewers. The answer is their first.
    void follow(TablePlayer& player, int16_t zone, TarenZoneProto::E_SIT_MODE mode, uint32_t friendUin) {
        player.sitDown(zone, mode, friendUin);
        drain(player);
        ASSERT_EQ(player.sitDownAnswers.size(), 1u);
    }
    bool awaitEnd(RawClient& client) {
        return eventually([&] { return poll(), client.hasEnded(); });
    }
    /// Logs the raw client in as practice account N, and gives the answer.
    TarenZoneProto::TResponseLogin logIn(RawClient& client, int n) {
        client.sendLogin("player-" + std::to_string(n), "practice-" + std::to_string(n));
        const auto package = awaitPackage(client);
        if (!package) return {.iResultID = -1};
        return kesh::decode<TarenZoneProto::TResponseLogin>(package->stMsg.vecBody);
    }

    static LoginStatus status() { return LoginModel::Get()->getLoginStatus(); }

    TempFolder data;
    std::optional<practice::PracticeServer> server;
    TestAccount account;
    MsgSDK& sdk = *MsgSDK::Get();
    PostedMsgs posted;

private:
    std::size_t m_awaited = 0;
};
