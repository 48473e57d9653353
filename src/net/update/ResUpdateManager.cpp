/*
 * Asks a server over a link of its own for the update description and hands the answer to
 * CUpdateGameHelper. startReqResource connects, OnConnConnected sends the request with the MD5 of
 * the cached copy, and HandleRespData unpacks the reply. m_isRequesting is set from the start
 * until an answer or a close, and keeps a second fetch from starting meanwhile. The timer added in
 * the constructor drives the link.
 */
#include "net/update/ResUpdateManager.h"

#include "net/update/CUpdateGameHelper.h"

using namespace TarenCommProto;
using namespace TarenZoneProto;

ResUpdateManager* ResUpdateManager::Get() {
    static auto* instance = new ResUpdateManager;
    return instance;
}

ResUpdateManager::ResUpdateManager() {
    CModuleFactory::GetTimerManager().AddTimer(TIMER_ID_RES_UPDATE, kNetworkTickMs, this);
}

ResUpdateManager::~ResUpdateManager() {
    CModuleFactory::GetTimerManager().DeleteTimer(TIMER_ID_RES_UPDATE);
}

NetResult ResUpdateManager::startReqResource() {
    if (std::exchange(m_isRequesting, true)) return NET_IN_PROGRESS;
    return m_link.connect();
}

void ResUpdateManager::stopReqResource() {
    m_link->Close();
    m_isRequesting = false;
}

void ResUpdateManager::OnTimer(unsigned int id) {
    if (id == TIMER_ID_RES_UPDATE) m_link->OnTimer();
}

void ResUpdateManager::OnConnConnected(bool ok, int) {
    if (!ok) return stopReqResource();
    getResource(CUpdateGameHelper::kDescription, CUpdateGameHelper::getCachedMd5());
}

void ResUpdateManager::getResource(const std::string& name, const std::string& md5) {
    sendPackage(
        encodePackage(SVRCMD_RESOURCE, kesh::encode(TRequestResource{.sFileName = name, .sMd5 = md5})));
}

kesh::Bytes ResUpdateManager::encodePackage(SvrCmdId cmd, kesh::Bytes body) {
    return kesh::encode(m_link.newPackage(cmd, std::move(body)));
}

bool ResUpdateManager::sendPackage(const kesh::Bytes& package) {
    // A link that has gone down ends the fetch here, which clears the flag so that
    // startReqResource can connect anew.
    if (m_link->IsConnValid()) return m_link.send(package);
    stopReqResource();
    return false;
}

void ResUpdateManager::HandleRespData(kesh::BytesView payload) {
    try {
        const TMsg msg = decodePackage(payload);
        if (msg.stHead.iCmd == SVRCMD_RESOURCE) HandleResourceRespData(msg.vecBody);
    } catch (const kesh::VyxException& error) {
        ServerLink::logDropped(error.what());
    }
}

TMsg ResUpdateManager::decodePackage(kesh::BytesView payload) {
    return kesh::decode<TPackage>(payload).stMsg;
}

void ResUpdateManager::HandleResourceRespData(kesh::BytesView body) {
    // Cleared before the decoding, which may throw: a broken body must not leave later fetches
    // refused with NET_IN_PROGRESS.
    m_isRequesting = false;
    CUpdateGameHelper::Get()->onResourceAnswer(kesh::decode<TResponseResource>(body));
}
