#include "net/session/GameSvrManager.h"

#include "core/ManageMsg.h"
#include "net/models/LoginModel.h"
#include "net/session/SessionKey.h"
#include "platform/SdkConstants.h"
#include "util/CCrypt.h"
#include "util/Utils.h"

using namespace TarenCommProto;

namespace {

constexpr int64_t kHeartbeatAfterMs = 10'000;
constexpr int64_t kDeadAfterMs = 60'000;
constexpr int64_t kTokenRefreshAfterMs = 30 * 60'000;

// Any other client type says so in its packages.
constexpr int kUsualClientType = 64;

// By E_OPEN_PLAT_TYPE.
constexpr int kLoginChannels[] = {10001, 10002, 10003};

int64_t nowMs() {
    return static_cast<int64_t>(Utils::getCurrentTime());
}

bool isAlwaysPlain(SvrCmdId cmd) {
    return cmd == SVRCMD_HELLO || cmd == SVRCMD_LOGIN || cmd == SVRCMD_RESOURCE;
}

}  // namespace

void GameSvrManager::InitReqInfo(const std::string& openId, const std::string& accessToken, int tokenType) {
    m_credentials = {openId, accessToken, tokenType, nowMs()};
}

void GameSvrManager::requestDisconnSvr(bool shut) {
    shut ? m_link->Shutup() : m_link->Close();
    LoginModel::Get()->setLoginStatus(LOGIN_STATUS_NONE);
}

void GameSvrManager::OnTimer() {
    if (LoginModel::Get()->isLoggedIn()) {
        const Stamp now = nowMs();
        keepAlive(now);
        if (m_credentials.remindedAt != 0 && now - m_credentials.remindedAt >= kTokenRefreshAfterMs) {
            m_credentials.remindedAt = now;
            postMsg(MSG_TOKEN_REFRESH_DUE);
        }
    }
    m_link->OnTimer();
}

void GameSvrManager::keepAlive(Stamp now) {
    // A clock that was set back must not silence the link for as long.
    if (now >= m_lastSent && now - m_lastSent < kHeartbeatAfterMs) return;
    if (m_lastReceived != 0 && now - m_lastReceived > kDeadAfterMs) return requestDisconnSvr(true);
    requestHello(now);
}

int GameSvrManager::openPlatType() const {
    if (m_credentials.tokenType == TOKEN_TYPE_PIM) return OPEN_PLAT_PIM;
    return m_credentials.tokenType == TOKEN_TYPE_NQ ? OPEN_PLAT_NQ : OPEN_PLAT_OTHER;
}

kesh::Bytes GameSvrManager::encodePackage(SvrCmdId cmd, kesh::Bytes body) {
    const bool encrypted = LoginModel::Get()->isLoggedIn() && !m_sessionKey.empty() && !isAlwaysPlain(cmd);
    if (encrypted) Utils::encryptBytes(body, body, m_sessionKey);

    TPackage package = m_link.newPackage(cmd, std::move(body));
    package.iAccountType = openPlatType();
    package.iClientFlag = Utils::getClientType() != kUsualClientType;
    package.uUin = LoginModel::Get()->getUin();
    package.sOpenID = m_credentials.openId;
    package.iLoginChannel = kLoginChannels[openPlatType()];
    package.iFlags = encrypted ? TPackage::kEncrypted : 0;
    return kesh::encode(package);
}

bool GameSvrManager::sendPackage(const kesh::Bytes& package) {
    if (m_link->IsConnValid()) {
        const bool sent = m_link.send(package);
        if (sent) m_lastSent = nowMs();
        return sent;
    }
    // Nothing else would get a link out of a half-made or failed state.
    if (!m_link->IsConnShutup() && !m_link->IsConnClosed() && !m_link->IsConnConnecting()) {
        requestDisconnSvr(true);
    }
    return false;
}

void GameSvrManager::HandleRespData(kesh::BytesView payload) {
    m_lastReceived = nowMs();
    try {
        bool encrypted = false;
        TMsg msg = decodePackage(payload, encrypted);
        if (msg.stHead.iResult == SVR_RESULT_RELOGIN) return postMsg(MSG_SERVER_RELOGIN);
        if (msg.stHead.iResult == SVR_RESULT_SERVER_ERROR) return postMsg(MSG_SERVER_ERROR);
        if (encrypted && !Utils::decryptBytes(msg.vecBody, msg.vecBody, m_sessionKey)) {
            return ServerLink::logDropped("its body does not decipher");
        }
        dispatch(msg.stHead, msg.vecBody);
    } catch (const kesh::VyxException& error) {
        ServerLink::logDropped(error.what());
    }
}

TMsg GameSvrManager::decodePackage(kesh::BytesView payload, bool& encrypted) {
    auto package = kesh::decode<TPackage>(payload);
    encrypted = package.iFlags & TPackage::kEncrypted;
    return std::move(package.stMsg);
}

std::optional<std::string> GameSvrManager::getEncryKey(const std::string& cipher, uint32_t uin) {
    kesh::Bytes key(cipher.begin(), cipher.end());
    if (!Utils::decryptBytes(key, key, sessionKeySeal(uin)) || key.size() != CCrypt::kKeySize)
        return std::nullopt;
    return std::string(key.begin(), key.end());
}
