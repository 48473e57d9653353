/*
 * Connects to the login host and builds packages that carry the version, channel and sequence
 * number along with a command.
 */
#include "net/ServerLink.h"

#include "core/Deployment.h"
#include "engine/base/Log.h"
#include "net/IAccount.h"
#include "net/tcp/Dns.h"
#include "util/Utils.h"

NetResult ServerLink::connect() {
    // Calling again while the link is connecting or up starts nothing new, so callers may repeat
    // the call to learn the state.
    if (m_handler.IsConnConnecting()) return NET_IN_PROGRESS;
    if (m_handler.IsConnValid()) return NET_OK;
    // An address of 0 counts as a failed lookup and leaves the remembered one in place.
    if (const Ipv4Address address = sdk_dns(Deployment::get().loginHost)) m_lastAddress = address;
    if (m_lastAddress == 0) return NET_REFUSED;
    return m_handler.ConnectToServer(m_lastAddress, {Deployment::get().loginPort});
}

TarenCommProto::TPackage ServerLink::newPackage(SvrCmdId cmd, kesh::Bytes body) {
    return {.iVersion = Utils::getVersionNumber(),
            .iSeqID = m_handler.GetNextSequenceID(),
            .stMsg = {.stHead = {.iCmd = cmd}, .vecBody = std::move(body)},
            .sChannelID = IAccount::get().getChannelId(),
            .sVersionName = Utils::getVersionName()};
}

void ServerLink::logDropped(std::string_view reason) {
    engine::writeLog(engine::LogLevel::Warning, "net", "dropped a package: " + std::string(reason));
}
