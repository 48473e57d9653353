#pragma once

#include "net/proto/CommProto.h"
#include "net/tcp/CBaseProtocolHandlerImp.h"

/// A link to the deployment's game server. The session has one, and the resource update another.
class ServerLink {
public:
    explicit ServerLink(IProtocolEvent& sink) { m_handler.Initialize(&sink); }

    IBaseProtocolHandler* operator->() { return &m_handler; }

    /// NET_OK when the link is up, NET_IN_PROGRESS while it is connecting, else a failure. The host's name is
    /// resolved afresh; when that fails, the last address that it had is used.
    NetResult connect();

    /// A package of the command, filled with what both links say: versions, channel and sequence number.
    TarenCommProto::TPackage newPackage(SvrCmdId cmd, kesh::Bytes body);
    /// False when nothing was sent.
    bool send(const kesh::Bytes& package) { return m_handler.SendPackage({package.data(), package.size()}); }

    /// Notes why a package that came was of no use. The reason must hold nothing of its content.
    static void logDropped(std::string_view reason);

private:
    CBaseProtocolHandlerImp m_handler;
    Ipv4Address m_lastAddress = 0;
};
