#pragma once

#include "engine/base/Ref.h"
#include "net/ServerLink.h"
#include "net/proto/FriendsProto.h"
#include "net/proto/LoginProto.h"
#include "net/proto/TableProto.h"

/// The client of the game-server session. It logs in, keeps the link alive, sends the game's requests, and
/// turns answers and pushes into changes of the models and app messages. Only MsgSDK calls it.
class GameSvrManager : public engine::Ref {
public:
    explicit GameSvrManager(IProtocolEvent& sink) : m_link(sink) {}

    // The link, the credentials and the envelope: GameSvrManager.cpp.

    void InitReqInfo(const std::string& openId, const std::string& accessToken, int tokenType);
    /// Forgets the credentials. The session key stays until the next login replaces it.
    void ClearReqInfo() { m_credentials = {}; }
    NetResult requestConnSvr() { return m_link.connect(); }
    /// Ends the login. A link that is shut is reported as lost later; one that is closed is not.
    void requestDisconnSvr(bool shut);
    /// The network tick: the heartbeat, the token's reminder, and then the link's own.
    void OnTimer();
    /// A payload that does not decode or decipher is dropped whole.
    void HandleRespData(kesh::BytesView payload);

    // Requests.cpp. A request that is made while the link is down is dropped, not queued.

    void requestHello(int64_t nowMs);
    /// Sends nothing without an access token.
    void requestLogin(int code);
    void requestLogout();
    void requestRefreshToken(const std::string& token);
    void requestUserInfo(uint32_t uin, int platType, const std::string& openId);
    void requestAreaList();
    void requestResource(const std::string& name, const std::string& md5);

    void requestGetFriends(TarenZoneProto::E_FRIENDS_TYPE kind, int count, int startIndex);
    void requestGetFriendsChessRank(int count, int startIndex);
    void requestGetFriendsPVELevelInfo(int count, int startIndex);
    void requestGetRelation(uint32_t uin, int platType, const std::string& openId);
    void requesetAddFollow(const TarenCommProto::TUserID& player);
    void requesetUnFollow(const TarenCommProto::TUserID& player);
    void requesetBlockFollow(const TarenCommProto::TUserID& player);
    void requesetUnBlockFollow(const TarenCommProto::TUserID& player);

    void requestMatchList();
    void requestMatchDetail(int contestId);
    void requestMatchRank(int contestId);
    void requestSignup(int contestId);
    void requestUndoSignup(int contestId);
    void requestRefreshSignNum(int contestId);
    void requestMyResultList();
    void requestRankList(int rankType);

    /// Every way to sit down ends here.
    void requestQuickPlay(const TarenZoneProto::TRequestSitDown& request);
    void requestSitDown(int16_t zone) { requestCreateTable(zone, {}); }
    void requestCreateTable(int16_t zone, const std::string& password);
    void requestReplay(int16_t zone);
    void requestChangeTable(int16_t zone);
    void requestSitDownWithPassword(int16_t zone, int16_t room, int16_t table, const std::string& password,
                                    int platType, uint32_t uin);
    void requestJoinTable(int16_t zone, int16_t room, int16_t table, int platType, uint32_t uin);
    void requestStandUp();
    void requestReady();
    /// A table game message, whose first byte is its command.
    void requestSendGameMsg(std::span<const uint8_t> message);
    void requestTalkOnTable(const std::string& text, const std::string& voice);

    void requestEnterPVE(unsigned int);
    void requestLeavePVE();

    // The protocol has no request for these.
    void requestSwitchWatch(uint32_t, int) {}
    void requestGetFriendsPVERank(int, int) {}
    void requestGetPVEInfoByLevel(int, int) {}
    void requestGetCurrentLevelFriends(int, int) {}

private:
    /// Milliseconds since 1970; 0 is never.
    using Stamp = int64_t;

    struct Credentials {
        std::string openId;
        std::string accessToken;
        int tokenType = 0;
        Stamp remindedAt = 0;  ///< when the token was given, or its refresh last asked for
    };

    bool send(SvrCmdId cmd, const kesh::Structure auto& body) {
        return sendPackage(encodePackage(cmd, kesh::encode(body)));
    }
    kesh::Bytes encodePackage(SvrCmdId cmd, kesh::Bytes body);
    bool sendPackage(const kesh::Bytes& package);
    static TarenCommProto::TMsg decodePackage(kesh::BytesView payload, bool& encrypted);
    /// Deciphers the session key of a login answer; nothing when it holds none.
    static std::optional<std::string> getEncryKey(const std::string& cipher, uint32_t uin);
    /// The platform of the token's account, as the server numbers it.
    int openPlatType() const;
    void keepAlive(Stamp now);

    // Answers.cpp.
    void dispatch(const TarenCommProto::TMsgHead& head, kesh::BytesView body);
    void onLogin(const TarenZoneProto::TResponseLogin& answer);

    ServerLink m_link;
    Credentials m_credentials;
    std::string m_sessionKey;
    Stamp m_lastSent = 0;
    Stamp m_lastReceived = 0;
};
