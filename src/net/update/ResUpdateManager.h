#pragma once

#include "net/ServerLink.h"
#include "net/system/Timers.h"

/// Fetches the update description at start, over a link of its own, which needs no login. Nobody hears of a
/// failure: the game simply goes on.
class ResUpdateManager : public ITimerEventHandler, public IProtocolEvent {
public:
    static ResUpdateManager* Get();

    ResUpdateManager();
    ~ResUpdateManager() override;

    /// Connects, and asks once the link is up. While a fetch is under way it gives NET_IN_PROGRESS at once.
    NetResult startReqResource();
    void stopReqResource();

    void OnTimer(unsigned int id) override;
    void OnConnConnected(bool ok, int code) override;
    void OnConnDisConnect() override { stopReqResource(); }
    void OnReleaseConn() override { m_isRequesting = false; }
    void OnRecvData(std::string_view payload) override { HandleRespData(payload); }
    void OnNetworkChanged(ApnType, ApnType) override {}

private:
    void getResource(const std::string& name, const std::string& md5);
    kesh::Bytes encodePackage(SvrCmdId cmd, kesh::Bytes body);
    bool sendPackage(const kesh::Bytes& package);

    void HandleRespData(kesh::BytesView payload);
    static TarenCommProto::TMsg decodePackage(kesh::BytesView payload);
    void HandleResourceRespData(kesh::BytesView body);

    ServerLink m_link{*this};
    bool m_isRequesting = false;
};
