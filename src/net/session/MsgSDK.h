#pragma once

#include "net/session/GameSvrManager.h"
#include "net/system/Timers.h"

/// The game's one door to the game server. It ticks the session client and passes every request on to it,
/// reconnects once when the link drops, and tells the scenes when the network goes and comes.
/// Answers arrive as app messages. Before `Initialize`, and while the link is down, requests are dropped.
class MsgSDK : public ITimerEventHandler, public IProtocolEvent {
    using Client = GameSvrManager;
    using TUserID = TarenCommProto::TUserID;
    using Text = const std::string&;

public:
    static MsgSDK* Get();
    ~MsgSDK() override { Finalize(); }

    /// Calling it again changes nothing.
    void Initialize();
    void Finalize();

    // The connection

    void initConnSvr(Text openId, Text accessToken, int tokenType) {
        ask(&Client::InitReqInfo, openId, accessToken, tokenType);
    }
    void clearConnSvrInfo() { ask(&Client::ClearReqInfo); }
    /// NET_OK when the link is up. After NET_IN_PROGRESS the login is sent as soon as it is.
    NetResult requestConnSvr();
    void requestDisconnSvr(bool shut) {
        m_reconnectTicksLeft = 0;
        ask(&Client::requestDisconnSvr, shut);
    }
    /// Closes the link, and tells the scenes that the network is lost.
    void giveUpLink();
    void requestLogin(int code = TarenZoneProto::kLoginCode) { ask(&Client::requestLogin, code); }
    void requestRefreshToken(Text token) { ask(&Client::requestRefreshToken, token); }
    /// Leaves the server and the platform, and forgets the account's data and credentials.
    void requestLogout();
    /// False only when the device is known to have no network.
    static bool checkCurNetworkState();

    // Players and friends

    void requestAreaList() { ask(&Client::requestAreaList); }
    void requestUserInfo(uint32_t uin, int platType, Text openId) {
        ask(&Client::requestUserInfo, uin, platType, openId);
    }
    void requestGetRelation(uint32_t uin, int platType, Text openId) {
        ask(&Client::requestGetRelation, uin, platType, openId);
    }
    void requestGetFriends(TarenZoneProto::E_FRIENDS_TYPE kind, int count, int startIndex) {
        ask(&Client::requestGetFriends, kind, count, startIndex);
    }
    void requesetAddFollow(const TUserID& player) { ask(&Client::requesetAddFollow, player); }
    void requesetUnFollow(const TUserID& player) { ask(&Client::requesetUnFollow, player); }
    void requesetBlockFollow(const TUserID& player) { ask(&Client::requesetBlockFollow, player); }
    void requesetUnBlockFollow(const TUserID& player) { ask(&Client::requesetUnBlockFollow, player); }

    // The table

    void requestSitTable(int16_t zone) { ask(&Client::requestSitDown, zone); }
    void requestCreateTable(int16_t zone, Text password) { ask(&Client::requestCreateTable, zone, password); }
    /// Returns to a game that was left unfinished.
    void requestReplay(int16_t zone) { ask(&Client::requestReplay, zone); }
    void requestChangeTable(int16_t zone) { ask(&Client::requestChangeTable, zone); }
    /// The last two arguments of these two name the friend whose table it is.
    void requestSitTableWithID(int16_t zone, int16_t room, int16_t table, Text password, int platType,
                               uint32_t uin) {
        ask(&Client::requestSitDownWithPassword, zone, room, table, password, platType, uin);
    }
    void requestJoinTable(int16_t zone, int16_t room, int16_t table, int platType, uint32_t uin) {
        ask(&Client::requestJoinTable, zone, room, table, platType, uin);
    }
    /// Says that the player is ready.
    void requestStartGame() { ask(&Client::requestReady); }
    /// Always true: a player may leave even when the server cannot be told.
    bool requestLeaveTable();
    void requestSendGameMsg(std::span<const uint8_t> message) { ask(&Client::requestSendGameMsg, message); }
    void requestTalkOnTable(Text text, Text voice) { ask(&Client::requestTalkOnTable, text, voice); }

    // Contests and rankings

    void requestMatchList() { ask(&Client::requestMatchList); }
    void requestMatchDetail(int contestId) { ask(&Client::requestMatchDetail, contestId); }
    void requestMatchRank(int contestId) { ask(&Client::requestMatchRank, contestId); }
    void requestSignup(int contestId) { ask(&Client::requestSignup, contestId); }
    void requestUndoSignup(int contestId) { ask(&Client::requestUndoSignup, contestId); }
    void requestRefreshSignNum(int contestId) { ask(&Client::requestRefreshSignNum, contestId); }
    void requestMyResultList() { ask(&Client::requestMyResultList); }
    void requestRanktList(int rankType) { ask(&Client::requestRankList, rankType); }

    // Left from the board games: no answer to these reaches a screen, and the last five send nothing.

    void requestGetFriendsChessRank(int count, int start) {
        ask(&Client::requestGetFriendsChessRank, count, start);
    }
    void requestGetFriendsPVELevelInfo(int count, int start) {
        ask(&Client::requestGetFriendsPVELevelInfo, count, start);
    }
    void requestEnterPVE() { ask(&Client::requestEnterPVE, 0); }
    void requestLeavePVE() { ask(&Client::requestLeavePVE); }
    void requestGetFriendsPVERank(int a, int b) { ask(&Client::requestGetFriendsPVERank, a, b); }
    void requestGetPVEInfoByLevel(int a, int b) { ask(&Client::requestGetPVEInfoByLevel, a, b); }
    void requestGetCurrentLevelFriends(int a, int b) { ask(&Client::requestGetCurrentLevelFriends, a, b); }
    void requestSwitchWatch(uint32_t uin, int seat) { ask(&Client::requestSwitchWatch, uin, seat); }
    void requestUpdateGame() {}

    // What the timer and the link report

    void OnTimer(unsigned int id) override;
    /// The automatic reconnect has failed when it has not connected in this many ticks, 10 s: the link
    /// retries a refused connect without end, and would never say so.
    static constexpr int kReconnectPatienceTicks = 200;
    void OnConnConnected(bool ok, int code) override;
    void OnConnDisConnect() override;
    void OnReleaseConn() override {}
    void OnRecvData(std::string_view payload) override { ask(&Client::HandleRespData, payload); }
    void OnNetworkChanged(ApnType oldType, ApnType newType) override;

private:
    template <class... Parameters, class... Arguments>
    void ask(void (Client::*operation)(Parameters...), const Arguments&... arguments) {
        if (m_client) (*m_client.*operation)(arguments...);
    }

    std::unique_ptr<Client> m_client;
    /// From the first report of a lost link until a connect succeeds.
    bool m_isReconnecting = false;
    /// While the automatic reconnect is under way.
    int m_reconnectTicksLeft = 0;
};
