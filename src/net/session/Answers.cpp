// What GameSvrManager does with the server's answers and pushes.

#include "core/ManageMsg.h"
#include "net/IAccount.h"
#include "net/models/AreaInfoModel.h"
#include "net/models/FriendsInfoModel.h"
#include "net/models/GameInfoModel.h"
#include "net/models/LoginModel.h"
#include "net/models/MatchInfoModel.h"
#include "net/models/PVEInfoModel.h"
#include "net/models/PlayerInfoModel.h"
#include "net/models/RankRangeModel.h"
#include "net/session/GameSvrManager.h"
#include "net/update/CUpdateGameHelper.h"

using namespace TarenCommProto;
using namespace TarenContestProto;
using namespace TarenPlayProto;
using namespace TarenZoneProto;
using kesh::decode;

namespace {

// Used both to ask for the file in onLogin and to know its answer in onResource, so the two cannot
// drift apart.
constexpr const char* kRankRanges = "RankRanged.ini";

void onKickedOut(const TNotifyKickedOut& push) {
    postMsg(MSG_KICKED_OUT, push.eReason, push.sText);
}

// The pointer leads into the decoded answer, which lasts only for this call, so it must not be
// kept. A refused request leaves the record as it was.
void onUserInfo(const TResponseUserInfo& answer) {
    if (answer.iResultID == SVR_RESULT_OK) PlayerInfoModel::Get()->setPlayerInfoData(&answer.stPlayerInfo);
}

void onRelation(const TResponseGetRelation& answer) {
    if (answer.iResultID == SVR_RESULT_OK) PlayerInfoModel::Get()->setPlayerRelationInfoData(answer);
}

// A failed page returns before the clearing, so the old list stays. The page with start index 0
// empties the list first, even if it brings no friends; a page starting at 20 leaves the earlier
// ones in place. The message goes out for each good page, not once for the whole list.
void onFriends(const TResponseFriends& page) {
    if (page.iResultID != SVR_RESULT_OK) return;
    if (page.iStartIndex == 0) FriendsInfoModel::Get()->clearFriendsInfo();
    FriendsInfoModel::Get()->setFriendsInfo(page);
    postMsg(MSG_FRIENDS_UPDATED);
}

// Unlike its neighbours it does not test the result but sends it along, so that a failure can be
// shown too.
void onFollow(MsgId id, const TResponseFollow& answer) {
    const TUserID& player = answer.tUserID;
    char text[48];
    // The longest text has 10 digits, two numbers of 11 characters and two bars, 34 in all, so 48
    // bytes hold it with its closing zero. Another field needs this sum done again.
    const int length = std::snprintf(text, sizeof text, "%u|%d|%d", player.uUin, player.iOpenPlatType,
                                     player.iMobilePlatType);
    // snprintf does not count the closing zero, so 1 is added to send it: "10001|1|2" has length 9
    // and goes out as 10 bytes. The span leads to a local array that ends with this function.
    postMsg(id, answer.iResultID, std::span(text, length + 1));
}

void onResource(const TResponseResource& answer) {
    // Other files go on whatever their result, since SVR_RESULT_RES_UNCHANGED is no failure for a
    // file that is cached. The rank ranges are asked for without a cached copy, so only
    // SVR_RESULT_OK counts for them.
    if (answer.sFileName != kRankRanges) return CUpdateGameHelper::Get()->onResourceAnswer(answer);
    if (answer.iResultID == SVR_RESULT_OK) RankRangeModel::Get()->setRankRangeData(answer.sContent);
}

/// Another account than the last has logged in: what the models hold of the last one is forgotten, so that
/// nothing it left, as its unread contest result, shows as this one's. The same account keeps it all.
void forgetLastAccount() {
    MatchInfoModel::Get()->forgetAccount();
    PlayerInfoModel::Get()->forgetAccount();
    GameInfoModel::Get()->forgetAccount();
    FriendsInfoModel::Get()->clearFriendsInfo();
    PVEInfoModel::Get()->clearPVEConfig();
    // The uin is left alone, as onLogin writes the new one right after this call. Any new state
    // that belongs to an account has to be reset in this function as well.
    LoginModel::Get()->areTipsShown = false;
}

}  // namespace

// Turns one message into one call, with the command choosing the type to decode; that type has to
// agree with the table in SvrCmdId. Of the head only the command and the message type are read, so
// a result carried in the head plays no part here.
void GameSvrManager::dispatch(const TMsgHead& head, kesh::BytesView body) {
    MatchInfoModel& contests = *MatchInfoModel::Get();
    GameInfoModel& table = *GameInfoModel::Get();
    switch (head.iCmd) {
        case SVRCMD_LOGIN: return onLogin(decode<TResponseLogin>(body));
        case SVRCMD_LOGOUT: return postMsg(MSG_LOGOUT_RESULT, decode<TResponseResult>(body).iResultID);
        case SVRCMD_USER_RELOGIN: return postMsg(MSG_RELOGIN_REQUIRED, decode<TNumber>(body).iValue);
        case SVRCMD_USER_KICKED_OUT: return onKickedOut(decode<TNotifyKickedOut>(body));
        case SVRCMD_USER_INFO: return onUserInfo(decode<TResponseUserInfo>(body));
        case SVRCMD_AREA_LIST: return AreaInfoModel::Get()->setAreaInfoData(decode<TResponseAreaList>(body));
        case SVRCMD_RESOURCE: return onResource(decode<TResponseResource>(body));

        case SVRCMD_GET_FRIENDS: return onFriends(decode<TResponseFriends>(body));
        case SVRCMD_GET_RELATION: return onRelation(decode<TResponseGetRelation>(body));
        case SVRCMD_ADD_FOLLOW: return onFollow(MSG_FOLLOW_RESULT, decode<TResponseFollow>(body));
        case SVRCMD_UN_FOLLOW: return onFollow(MSG_UNFOLLOW_RESULT, decode<TResponseFollow>(body));
        case SVRCMD_BLOCK_FOLLOW: return onFollow(MSG_BLOCK_RESULT, decode<TResponseFollow>(body));
        case SVRCMD_UN_BLOCK_FOLLOW: return onFollow(MSG_UNBLOCK_RESULT, decode<TResponseFollow>(body));

        case SVRCMD_CONTEST_LIST: return contests.setContestList(decode<TResponseGetContestList>(body));
        // Both answers go to functions of one name, and the decoded type picks the overload. A
        // wrong type here could still compile and take the other path.
        case SVRCMD_CONTEST_DETAIL: return contests.setContestList(decode<TResponseGetContestDetail>(body));
        case SVRCMD_CONTEST_RANK: return contests.setContestRank(decode<TResponseGetContestRank>(body));
        case SVRCMD_SIGNUP: return contests.setSignup(decode<TResponseResult>(body).iResultID);
        case SVRCMD_UNDO_SIGNUP: return contests.setUndoSignup(decode<TResponseUndoSignUp>(body));
        case SVRCMD_SIGNUP_INFO: return contests.setSignupInfo(decode<TNotifySignUpInfo>(body));
        case SVRCMD_REFRESH_SIGN_NUM:
            return contests.setRuKouRefreshInfo(decode<TResponsePollingSignStatus>(body));
        case SVRCMD_MY_RESULT_LIST:
            return contests.setMyResultInfo(decode<TResponseGetMyContentResultList>(body));
        case SVRCMD_GAME_RESULT_INFO:
            return contests.NotifyResultInfo(decode<TNotifyContestResultInfo>(body));
        case SVRCMD_GAME_BEGIN_NOTIFY: return contests.NotifyMatchBegin(decode<TNotifyContestBegin>(body));
        case SVRCMD_GAME_END_NOTIFY: return contests.NotifyGameEnd(decode<TNotifyContestEnd>(body));
        case SVRCMD_RANK_LIST: return contests.setHallRank(decode<TResponseGetRank>(body));

        case SVRCMD_SIT_DOWN: return table.onResponseSitDown(decode<TResponseSitDown>(body));
        case SVRCMD_READY: return table.onResponseMyReady(decode<TResponseReady>(body));
        case SVRCMD_GAME_EVENT: return table.onGameEvent(decode<TGameEvent>(body));
        case SVRCMD_ROOM_EVENT: return table.onRoomEvent(decode<TRoomEvent>(body));
        case SVRCMD_TALK_ON_TABLE:
            if (table.isLocalTable()) return;
            // One command brings both the answer to one's own line and the push of another
            // player's. The answer has no speaker in it, so the own uin is sent along; 0 marks a
            // push, whose body begins with the speaker. The body goes on undecoded, and the
            // receiver needs this number to choose between the two layouts.
            return postMsg(MSG_TABLE_CHAT, head.iType == MSG_TYPE_NOTIFY ? 0 : LoginModel::Get()->getUin(),
                           body);

        // Of no use to the game, but read, so that the log tells of a server that speaks otherwise.
        case SVRCMD_HELLO: return void(decode<TResponseHello>(body));
        case SVRCMD_REFRESH_TOKEN: return void(decode<TResponseResult>(body));
        case SVRCMD_GET_FRIENDS_RANK: return void(decode<TResponseFriendsRank>(body));
        case SVRCMD_PLAY: return void(decode<TResponsePlay>(body));
        // Ends here for the pushes SVRCMD_REPLAY and SVRCMD_SWITCH_WATCH, for the answers to
        // entering and leaving PVE and to standing up, and for any unknown command.
        default: return;
    }
}

// Works in a fixed order: drop the last account's data, store the new session, announce the login,
// then ask for more. A refused login changes nothing but the ban time.
void GameSvrManager::onLogin(const TResponseLogin& answer) {
    LoginModel& login = *LoginModel::Get();
    if (answer.iResultID != SVR_RESULT_OK) {
        login.setBanEndTime(answer.iBanEndTime);
        return postMsg(MSG_SERVER_LOGIN_RESULT, answer.iResultID);
    }

    // Has to come before setUin, while the model still knows the last account. From 10001 to 10002
    // the data is forgotten; from 10001 to 10001 it stays, as it does at the first login, when the
    // uin is 0.
    if (login.getUin() != 0 && !login.isMe(answer.uUin)) forgetLastAccount();
    login.setUin(answer.uUin);
    login.isFirstLogin = answer.bLoginFlag12;
    // When no key can be had from the answer, the one already held stays in use.
    m_sessionKey = getEncryKey(answer.sEncryptKey, answer.uUin).value_or(m_sessionKey);
    // Now checks the stored record against the new uin. This also catches a record of someone else
    // when the uin was 0 before and the step above was skipped.
    if (!login.isMe(PlayerInfoModel::Get()->getMyInfo().tUserID.uUin))
        PlayerInfoModel::Get()->clearPlayerInfoData();
    IAccount& account = IAccount::get();
    login.setLoginStatus(account.getLoginType() == LOGIN_TYPE_GUEST ? LOGIN_STATUS_GUEST
                                                                    : LOGIN_STATUS_LOGGED_IN);
    account.processWakeupAfterLoginResponse();
    login.loginFlag5 = answer.bLoginFlag5;
    // Set at every good login, so a place left from an earlier login is overwritten.
    login.setGameReplay({.iZoneID = answer.iReplayZoneID,
                         .iReplayInfo2 = answer.iReplayInfo2,
                         .iReplayInfo3 = answer.iReplayInfo3},
                        answer.eGameState);
    // Sent only after the models are filled, so a receiver finds the new account in them. The
    // player's record and the areas are requested below and arrive later, each through dispatch.
    postMsg(MSG_SERVER_LOGIN_RESULT, SVR_RESULT_OK);

    requestUserInfo(answer.uUin, openPlatType(), m_credentials.openId);
    requestAreaList();
    // The empty checksum says that there is no cached copy, so the content is sent; the
    // description below gives the checksum of its copy and may be answered as unchanged.
    requestResource(kRankRanges, "");
    requestResource(CUpdateGameHelper::kDescription, CUpdateGameHelper::getCachedMd5());
}
