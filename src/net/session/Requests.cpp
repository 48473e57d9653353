// What GameSvrManager asks of the server.

#include "net/models/GameInfoModel.h"
#include "net/proto/ContestProto.h"
#include "net/proto/PlayProto.h"
#include "net/session/GameSvrManager.h"
#include "rules/ZoneId.h"

using namespace TarenCommProto;
using namespace TarenContestProto;
using namespace TarenPlayProto;
using namespace TarenZoneProto;

namespace {

TRequestFriendsRank friendsRankPage(int count, int startIndex) {
    return {.iRankKind = 1, .iCount = count, .iStartIndex = startIndex};
}

void insertFriendsRankRule(TRequestFriendsRank& request, E_RANK_RULE_TYPE kind, int value) {
    request.vecRankRules.push_back({.eRuleType = kind, .iRuleValue = value});
}

void insertFriendsRankFilters(TRequestFriendsRank& request, E_RANK_FILTER_TYPE kind, int value2 = 0,
                              int value1 = 0) {
    request.vecRankFilters.push_back({.eFilterType = kind, .iFilterValue1 = value1, .iFilterValue2 = value2});
}

TRequestSitDown joinRequest(int16_t zone, int16_t room, int16_t table, int platType, uint32_t uin) {
    return {.nAreaID = zone,
            .nRoomID = room,
            .nTableID = table,
            .nMode = SIT_MODE_JOIN,
            .stFriendTableInfo = {.uUin = uin, .iOpenPlatType = platType}};
}

}  // namespace

// The session

void GameSvrManager::requestHello(int64_t nowMs) {
    send(SVRCMD_HELLO, TRequestHello{.iSeconds = static_cast<int32_t>(nowMs / 1000),
                                     .iMilliseconds = static_cast<int32_t>(nowMs % 1000)});
}

void GameSvrManager::requestLogin(int code) {
    if (m_credentials.accessToken.empty()) return;
    send(SVRCMD_LOGIN, TRequestLogin{.iCode = code, .sAccessToken = m_credentials.accessToken});
}

void GameSvrManager::requestLogout() {
    send(SVRCMD_LOGOUT, TNumber{});
}

void GameSvrManager::requestRefreshToken(const std::string& token) {
    send(SVRCMD_REFRESH_TOKEN, TRequestRefreshToken{.sAccessToken = token});
}

void GameSvrManager::requestUserInfo(uint32_t uin, int platType, const std::string& openId) {
    send(SVRCMD_USER_INFO, TRequestUserInfo{.uUin = uin, .iOpenPlatType = platType, .sOpenID = openId});
}

void GameSvrManager::requestAreaList() {
    send(SVRCMD_AREA_LIST, TNumber{});
}

void GameSvrManager::requestResource(const std::string& name, const std::string& md5) {
    send(SVRCMD_RESOURCE, TRequestResource{.sFileName = name, .sMd5 = md5});
}

// Friends

void GameSvrManager::requestGetFriends(E_FRIENDS_TYPE kind, int count, int startIndex) {
    send(SVRCMD_GET_FRIENDS,
         TRequestFriends{.eFriendsType = kind, .iCount = count, .iStartIndex = startIndex});
}

void GameSvrManager::requestGetFriendsChessRank(int count, int startIndex) {
    TRequestFriendsRank request = friendsRankPage(count, startIndex);
    insertFriendsRankRule(request, RANK_RULE_1, 0);
    insertFriendsRankRule(request, RANK_RULE_3, 0);
    insertFriendsRankFilters(request, RANK_FILTER_1);
    send(SVRCMD_GET_FRIENDS_RANK, request);
}

void GameSvrManager::requestGetFriendsPVELevelInfo(int count, int startIndex) {
    TRequestFriendsRank request = friendsRankPage(count, startIndex);
    insertFriendsRankRule(request, RANK_RULE_1, 3);
    insertFriendsRankFilters(request, RANK_FILTER_3, 2, 0);
    send(SVRCMD_GET_FRIENDS_RANK, request);
}

void GameSvrManager::requestGetRelation(uint32_t uin, int platType, const std::string& openId) {
    send(SVRCMD_GET_RELATION, TRequestGetRelation{.uUin = uin, .sOpenID = openId, .iOpenPlatType = platType});
}

void GameSvrManager::requesetAddFollow(const TUserID& player) {
    send(SVRCMD_ADD_FOLLOW, TRequestFollow{.tUserID = player});
}

void GameSvrManager::requesetUnFollow(const TUserID& player) {
    send(SVRCMD_UN_FOLLOW, TRequestFollow{.tUserID = player});
}

void GameSvrManager::requesetBlockFollow(const TUserID& player) {
    send(SVRCMD_BLOCK_FOLLOW, TRequestFollow{.tUserID = player});
}

void GameSvrManager::requesetUnBlockFollow(const TUserID& player) {
    send(SVRCMD_UN_BLOCK_FOLLOW, TRequestFollow{.tUserID = player});
}

// Contests

void GameSvrManager::requestMatchList() {
    send(SVRCMD_CONTEST_LIST, TNumber{});
}

void GameSvrManager::requestMatchDetail(int contestId) {
    send(SVRCMD_CONTEST_DETAIL, TRequestContest{.iContestID = contestId});
}

void GameSvrManager::requestMatchRank(int contestId) {
    send(SVRCMD_CONTEST_RANK, TRequestContest{.iContestID = contestId});
}

void GameSvrManager::requestSignup(int contestId) {
    send(SVRCMD_SIGNUP, TRequestContest{.iContestID = contestId});
}

void GameSvrManager::requestUndoSignup(int contestId) {
    send(SVRCMD_UNDO_SIGNUP, TRequestContest{.iContestID = contestId});
}

void GameSvrManager::requestRefreshSignNum(int contestId) {
    send(SVRCMD_REFRESH_SIGN_NUM, TRequestContest{.iContestID = contestId});
}

void GameSvrManager::requestMyResultList() {
    send(SVRCMD_MY_RESULT_LIST, TNumber{});
}

void GameSvrManager::requestRankList(int rankType) {
    send(SVRCMD_RANK_LIST, TNumber{.iValue = rankType});
}

// The table

void GameSvrManager::requestQuickPlay(const TRequestSitDown& request) {
    send(SVRCMD_SIT_DOWN, request);
}

void GameSvrManager::requestCreateTable(int16_t zone, const std::string& password) {
    requestQuickPlay({.nAreaID = zone, .nMode = SIT_MODE_QUICK, .sPassword = password});
}

void GameSvrManager::requestReplay(int16_t zone) {
    TRequestSitDown request{.nAreaID = zone, .nMode = SIT_MODE_REPLAY};
    if (zone == ZONE_FRIEND_10 || zone == ZONE_FRIEND_20)
        request.sPassword = GameInfoModel::INVITE_PASSWORD();
    requestQuickPlay(request);
}

void GameSvrManager::requestChangeTable(int16_t zone) {
    requestQuickPlay({.nAreaID = zone, .nMode = SIT_MODE_CHANGE});
}

void GameSvrManager::requestSitDownWithPassword(int16_t zone, int16_t room, int16_t table,
                                                const std::string& password, int platType, uint32_t uin) {
    TRequestSitDown request = joinRequest(zone, room, table, platType, uin);
    request.sPassword = password;
    requestQuickPlay(request);
}

void GameSvrManager::requestJoinTable(int16_t zone, int16_t room, int16_t table, int platType, uint32_t uin) {
    TRequestSitDown request = joinRequest(zone, room, table, platType, uin);
    if (zone == ZONE_CONTEST) request.nMode = SIT_MODE_JOIN_CONTEST;
    requestQuickPlay(request);
}

void GameSvrManager::requestStandUp() {
    GameInfoModel& table = *GameInfoModel::Get();
    if (send(SVRCMD_STAND_UP,
             TRequestStandUp{.nRoomID = table.getRoomID(), .nTableID = table.getTableID()})) {
        table.clearMyAllinfo();
    }
}

void GameSvrManager::requestReady() {
    send(SVRCMD_READY, TNumber{});
}

void GameSvrManager::requestSendGameMsg(std::span<const uint8_t> message) {
    if (message.empty()) return;
    const GameInfoModel& table = *GameInfoModel::Get();
    send(SVRCMD_PLAY, TRequestPlay{.nGameCmd = message.front(),
                                   .nRoomID = table.getRoomID(),
                                   .nTableID = table.getTableID(),
                                   .nSeatID = static_cast<int16_t>(table.getReferenceSeat()),
                                   .vecGameMsg = kesh::Bytes(message.begin(), message.end())});
}

void GameSvrManager::requestTalkOnTable(const std::string& text, const std::string& voice) {
    send(SVRCMD_TALK_ON_TABLE, TRequestTalkOnTable{.sText = text, .sVoiceName = voice});
}

// The stage game

void GameSvrManager::requestEnterPVE(unsigned int) {
    send(SVRCMD_ENTER_PVE, TNumber{});
}

void GameSvrManager::requestLeavePVE() {
    send(SVRCMD_LEAVE_PVE, TNumber{});
}
