#pragma once

#include "engine/base/Clock.h"
#include "net/models/LoginModel.h"
#include "net/session/MsgSDK.h"
#include "support/EngineTest.h"
#include "support/Eventually.h"
#include "support/Hex.h"
#include "support/PostedMsgs.h"
#include "support/ScriptedServer.h"
#include "support/TestAccount.h"
#include "util/Utils.h"

/// The session against a scripted server, over a real socket and on the test's clock.
class SessionTest : public EngineTest {
protected:
    static constexpr uint32_t kUin = 3'000'000'002;
    static constexpr std::string_view kKey{"\x00\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c\x0d\x0e\x0f",
                                           16};
    /// Made by another implementation of the protocol: it accepts kUin, and gives kKey.
    static constexpr const char* kLoginFrame =
        "004d0103f310012c3c46005c61271270018c9a0a0c1200014c092c0b1d00002c0c1300000000b2d05e02a6200a3074de3174"
        "88444280754211ff7d7210fc65c41be36b38de0196395fee84e70b";

    SessionTest() { sdk.Initialize(); }

    static void tick(int count = 1) {
        while (count-- > 0) {
            engine::Clock::advance(std::chrono::milliseconds(kNetworkTickMs));
            poll();
        }
    }
    /// A tick in which no time passes.
    static void poll() {
        for (const auto id : {TIMER_ID_GAME_SERVER, TIMER_ID_RES_UPDATE}) {
            CModuleFactory::GetTimerManager().OnTimerEvent(id);
        }
    }

    /// Takes the connection that the client has asked for, and gives the first package on it.
    TarenCommProto::TPackage accept() {
        server.accept();
        std::vector<std::string> frames;
        EXPECT_TRUE(eventually([&] { return poll(), !(frames = server.takeFrames()).empty(); }));
        return kesh::decode<TarenCommProto::TPackage>(frames.at(0));
    }

    TarenCommProto::TPackage connect(int tokenType = TOKEN_TYPE_PIM) {
        sdk.initConnSvr("open", "token", tokenType);
        sdk.requestConnSvr();
        return accept();
    }

    /// Logs in, and takes the four requests that follow.
    void logIn() {
        connect();
        sendHex(kLoginFrame);
        EXPECT_EQ(deliver(), (PostedMsgs{{MSG_SERVER_LOGIN_RESULT}}));
        for (int i = 0; i < 4; ++i) server.awaitFrame();
    }

    void sendHex(const std::string& hex) {
        const kesh::Bytes bytes = fromHex(hex);
        server.send({bytes.data(), bytes.size()});
    }

    /// Lets the client take all that the server has sent.
    void awaitSent() {
        constexpr uint32_t kMark = 0x7777;
        server.push(SVRCMD_USER_RELOGIN, TarenCommProto::TNumber{.iValue = kMark});
        EXPECT_TRUE(eventually([] {
            poll();
            const Msg* last = ManageMsg::Get()->getLastMsg();
            return last && last->param == kMark;
        }));
        ManageMsg::Get()->removeMsg(ManageMsg::Get()->getLastMsg());
    }
    /// The same, and gives the app messages that came of it.
    PostedMsgs deliver() {
        awaitSent();
        return takePosted();
    }

    /// Deciphered, if the package says that it is enciphered.
    static kesh::Bytes bodyOf(const TarenCommProto::TPackage& package) {
        kesh::Bytes body = package.stMsg.vecBody;
        if (package.iFlags != 0) {
            EXPECT_TRUE(Utils::decryptBytes(body, body, kKey));
        }
        return body;
    }

    static LoginStatus status() { return LoginModel::Get()->getLoginStatus(); }

    ScriptedServer server;
    TestAccount account;
    MsgSDK& sdk = *MsgSDK::Get();
};
