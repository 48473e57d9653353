#pragma once

#include "core/Deployment.h"
#include "net/proto/CommProto.h"
#include "support/LoopbackPeer.h"

/// A game server that says only what the test tells it to. The game's links connect to the newest one.
class ScriptedServer : public LoopbackPeer {
public:
    ScriptedServer() {
        Deployment::get().loginHost = "127.0.0.1";
        Deployment::get().loginPort = port();
    }

    void push(const TarenCommProto::TMsgHead& head, const kesh::Bytes& body, int flags = 0) {
        const kesh::Bytes package = kesh::encode(
            TarenCommProto::TPackage{.iFlags = flags, .stMsg = {.stHead = head, .vecBody = body}});
        sendFrame({package.data(), package.size()});
    }
    void push(SvrCmdId cmd, const kesh::Structure auto& body) { push({.iCmd = cmd}, kesh::encode(body)); }

    TarenCommProto::TPackage awaitPackage() { return kesh::decode<TarenCommProto::TPackage>(awaitFrame()); }
    SvrCmdId awaitCommand() { return awaitPackage().stMsg.stHead.iCmd; }
};
