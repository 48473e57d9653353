#include "net/session/MsgSDK.h"

#include "core/ManageMsg.h"
#include "net/IAccount.h"
#include "net/models/FriendsInfoModel.h"
#include "net/models/LoginModel.h"
#include "net/models/PVEInfoModel.h"
#include "net/models/PlayerInfoModel.h"

MsgSDK* MsgSDK::Get() {
    static auto* instance = new MsgSDK;
    return instance;
}

void MsgSDK::Initialize() {
    if (m_client) return;
    CModuleFactory::GetTimerManager().AddTimer(TIMER_ID_GAME_SERVER, kNetworkTickMs, this);
    m_client = std::make_unique<GameSvrManager>(*this);
}

void MsgSDK::Finalize() {
    CModuleFactory::GetTimerManager().DeleteTimer(TIMER_ID_GAME_SERVER);
    m_client = nullptr;
}

NetResult MsgSDK::requestConnSvr() {
    const NetResult result = m_client ? m_client->requestConnSvr() : NET_REFUSED;
    if (result == NET_OK) m_isReconnecting = false;
    return result;
}

void MsgSDK::requestLogout() {
    ask(&Client::requestLogout);
    FriendsInfoModel::Get()->clearFriendsInfo();
    PlayerInfoModel::Get()->clearPlayerInfoData();
    PVEInfoModel::Get()->clearPVEConfig();
    IAccount::get().Logout();
    requestDisconnSvr(false);
    clearConnSvrInfo();
}

bool MsgSDK::checkCurNetworkState() {
    return queryApnType() != APN_TYPE_UNREACHABLE;
}

bool MsgSDK::requestLeaveTable() {
    ask(&Client::requestStandUp);
    return true;
}

void MsgSDK::OnTimer(unsigned int id) {
    if (id != TIMER_ID_GAME_SERVER) return;
    ask(&Client::OnTimer);
    if (m_reconnectTicksLeft > 0 && --m_reconnectTicksLeft == 0) giveUpLink();
}

void MsgSDK::OnConnConnected(bool ok, int) {
    if (!ok) return OnConnDisConnect();
    m_reconnectTicksLeft = 0;
    requestLogin();
    m_isReconnecting = false;
}

void MsgSDK::OnConnDisConnect() {
    LoginModel::Get()->setLoginStatus(LOGIN_STATUS_NONE);
    if (m_isReconnecting) return giveUpLink();

    m_isReconnecting = true;
    const NetResult result = requestConnSvr();
    if (result == NET_IN_PROGRESS) m_reconnectTicksLeft = kReconnectPatienceTicks;
    if (result == NET_OK || result == NET_IN_PROGRESS)
        LoginModel::Get()->setLoginStatus(LOGIN_STATUS_LOGGING_IN);
    if (result == NET_OK) requestLogin();
}

void MsgSDK::OnNetworkChanged(ApnType oldType, ApnType newType) {
    if (oldType == APN_TYPE_UNREACHABLE && isKnownNetwork(newType)) postMsg(MSG_NETWORK_RESTORED);
    if (newType == APN_TYPE_UNREACHABLE && isKnownNetwork(oldType)) giveUpLink();
}

void MsgSDK::giveUpLink() {
    requestDisconnSvr(false);
    postMsg(MSG_NETWORK_LOST);
}
