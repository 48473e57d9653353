/*
 * Holds the bodies of the contest and ranking commands in SvrCmdId. The smaller structs are built
 * into larger ones: TContestDetailInfo joins base data, notice, rounds, rank list and the player's
 * own result, and several of these also travel in other messages, so a change to one reaches each
 * message that holds it. GameSvrManager::dispatch picks the struct by the command, decodes it and
 * hands the answers and pushes to MatchInfoModel. The number before a member is its tag in the
 * message, so tag and type have to agree with the server.
 */
#pragma once

#include "net/proto/CommProto.h"

/// Contests, and the rank lists. Times are seconds since 1970; a skill index is in hundredths.
namespace TarenContestProto {

// The numbers themselves are sent. 0 names no status, and the enum can hold any int32_t that the
// server sends, so a switch over it has to allow for values without a name.
enum E_CONTEST_STATUS : int32_t {
    CONTEST_STATUS_NOT_OPEN = 1,
    CONTEST_STATUS_RUNNING = 2,
    CONTEST_STATUS_OVER = 3,
};

// The same struct is an entry of the contest list and the head of the detail answer, so both show
// a contest from the same data.
struct TContestBaseInfo : kesh::VyxStruct<TContestBaseInfo> {
    VYX_REQUIRED(0, int32_t, iContestID);
    VYX_REQUIRED(1, E_CONTEST_STATUS, iStatus);
    VYX_REQUIRED(2, std::string, sUnused2);
    VYX_REQUIRED(3, int32_t, iStartTime);
    VYX_REQUIRED(4, int32_t, iEndTime);
    VYX_REQUIRED(5, std::string, sPicUrl);
};

struct TContestNotice : kesh::VyxStruct<TContestNotice> {
    VYX_REQUIRED(0, std::string, sUnused0);
    VYX_REQUIRED(1, std::string, sRuleText);
    VYX_OPTIONAL(2, std::string, sPicUrl);
    VYX_OPTIONAL(3, std::string, sFooterText);  // under the entrance tab
    VYX_OPTIONAL(4, std::string, sRuleText2);
};

// 2 has no name here, so the kinds are not a range to loop over or to index an array with.
enum E_RECORD_KIND : int32_t {
    RECORD_KIND_FINISHED = 1,
    RECORD_KIND_ENDED_EARLY = 3,  ///< a player left the table
};

// One record comes by three ways: in the contest's detail, in the player's own result list, and
// alone in the push TNotifyContestResultInfo.
struct TContestRoundRecord : kesh::VyxStruct<TContestRoundRecord> {
    VYX_REQUIRED(0, int32_t, iUnused0);
    VYX_REQUIRED(1, int32_t, iUnused1);
    VYX_REQUIRED(2, int32_t, iTime);
    VYX_REQUIRED(3, int32_t, iRank);
    VYX_REQUIRED(4, int32_t, iCoins);
    VYX_REQUIRED(5, int32_t, iContestPoints);
    VYX_REQUIRED(6, int32_t, iRewardCount);
    // In hundredths, so 1234 stands for 12.34; divide only for display.
    VYX_REQUIRED(7, int32_t, iSkillIndex);
    VYX_OPTIONAL(8, int32_t, iBoardsDone);
    VYX_OPTIONAL(9, E_RECORD_KIND, iRecordKind);
};

/// A player's own figures.
struct TContestResultInfo : kesh::VyxStruct<TContestResultInfo> {
    VYX_REQUIRED(0, TarenCommProto::TPlayerInfo, stPlayerInfo);
    VYX_REQUIRED(1, int32_t, iSkillIndex);
    VYX_REQUIRED(2, int32_t, iUnused2);
    // As 0 is the lowest number but no rank, test for it before comparing: sorted by rank alone,
    // an unranked player would stand before the first.
    VYX_REQUIRED(3, int32_t, iRank);  // 0 is not ranked
    VYX_REQUIRED(4, int32_t, iUnused4);
    VYX_REQUIRED(5, int32_t, iLevelPoints);
    VYX_REQUIRED(6, int32_t, iRoundCount);
    VYX_REQUIRED(7, int32_t, iUnused7);
    VYX_REQUIRED(8, int32_t, iWeekCount);
    VYX_REQUIRED(9, int32_t, iUnused9);
};

// An entry has no member for its rank, so sorting or filtering the list loses the order in which
// the server sent it.
struct TContestRankInfo : kesh::VyxStruct<TContestRankInfo> {
    VYX_REQUIRED(0, TarenCommProto::TUserID, tUserID);
    VYX_REQUIRED(1, int32_t, iContestCount);
    VYX_REQUIRED(2, int32_t, iSkillIndex);
    VYX_REQUIRED(3, std::string, sNickName);
};

struct TContestRankList : kesh::VyxStruct<TContestRankList> {
    VYX_REQUIRED(0, std::vector<TContestRankInfo>, vecRankInfos);
};

struct TContestDetailInfo : kesh::VyxStruct<TContestDetailInfo> {
    VYX_REQUIRED(0, TContestBaseInfo, stBaseInfo);
    VYX_REQUIRED(1, TContestNotice, stNotice);
    VYX_REQUIRED(2, std::vector<TContestRoundRecord>, vecRoundRecords);
    VYX_REQUIRED(3, TContestRankList, stRankList);
    VYX_REQUIRED(4, TContestResultInfo, stResultInfo);
    // The same count comes alone in TContestSignStatus, so it can be refreshed without fetching
    // the whole detail again.
    VYX_REQUIRED(5, int32_t, iSignNum);
    VYX_OPTIONAL(6, bool, bSignedUp, true);
};

struct TContestSignStatus : kesh::VyxStruct<TContestSignStatus> {
    VYX_REQUIRED(0, int32_t, iSignNum);
    VYX_OPTIONAL(1, bool, bUnused1);
};

struct TContestSignUpInfo : kesh::VyxStruct<TContestSignUpInfo> {
    VYX_REQUIRED(0, int32_t, iUnused0);
};

struct TRankItemInfo : kesh::VyxStruct<TRankItemInfo> {
    VYX_REQUIRED(0, TarenCommProto::TUserID, tUserID);
    VYX_REQUIRED(1, std::string, sNickName);
    // An item does not say which ranking it belongs to. That number is two levels up, in
    // TResponseGetRank::iRankType, and has to be kept with the items for the values to be read.
    VYX_REQUIRED(2, int32_t, iValueA);  // what the two values are depends on the ranking
    VYX_OPTIONAL(3, int32_t, iValueB);
};

struct TRankInfo : kesh::VyxStruct<TRankInfo> {
    VYX_REQUIRED(0, std::string, sCategoryName);
    VYX_REQUIRED(1, std::vector<TRankItemInfo>, vecItems);
    VYX_OPTIONAL(2, int32_t, iUnused2);
};

// Requests and answers

struct TRequestContest : kesh::VyxStruct<TRequestContest> {
    // Five commands send this one body: detail, rank, sign-up, undoing it, and the refresh of the
    // sign-up count. Only the command tells them apart.
    VYX_REQUIRED(0, int32_t, iContestID);
};

struct TResponseGetContestList : kesh::VyxStruct<TResponseGetContestList> {
    VYX_REQUIRED(0, int32_t, iResultID);
    VYX_REQUIRED(1, std::vector<TContestBaseInfo>, vecContests);
};

struct TResponseGetContestDetail : kesh::VyxStruct<TResponseGetContestDetail> {
    VYX_REQUIRED(0, int32_t, iResultID);
    VYX_REQUIRED(1, TContestDetailInfo, stDetailInfo);
};

// The answer does not name the contest it is for; whoever takes it has to know which one was asked
// about.
struct TResponseGetContestRank : kesh::VyxStruct<TResponseGetContestRank> {
    VYX_REQUIRED(0, int32_t, iResultID);
    VYX_REQUIRED(1, TContestRankList, stRankList);
};

using TResponseUndoSignUp = TarenCommProto::TResponseResult;

struct TResponseGetMyContentResultList : kesh::VyxStruct<TResponseGetMyContentResultList> {
    VYX_REQUIRED(0, int32_t, iResultID);
    VYX_REQUIRED(1, std::vector<TContestRoundRecord>, vecRoundRecords);
};

struct TResponseGetRank : kesh::VyxStruct<TResponseGetRank> {
    VYX_REQUIRED(0, int32_t, iResultID);
    VYX_REQUIRED(1, std::vector<TRankInfo>, vecRankInfos);
    // The request is a bare TNumber, and the answer names the ranking again, so it can be filed
    // without recalling the request.
    VYX_REQUIRED(2, int32_t, iRankType);  // 1 to 6
};

// Like the rank answer, this one holds a count but no contest ID.
struct TResponsePollingSignStatus : kesh::VyxStruct<TResponsePollingSignStatus> {
    VYX_REQUIRED(0, int32_t, iResultID);
    VYX_REQUIRED(1, TContestSignStatus, stSignStatus);
};

// Pushes

struct TNotifySignUpInfo : kesh::VyxStruct<TNotifySignUpInfo> {
    VYX_REQUIRED(0, TContestSignUpInfo, stSignUpInfo);
};

// Comes unasked when the server sends it, so unlike the answers it has no iResultID to test.
struct TNotifyContestResultInfo : kesh::VyxStruct<TNotifyContestResultInfo> {
    VYX_REQUIRED(0, TContestRoundRecord, stRoundRecord);
};

struct TNotifyContestBegin : kesh::VyxStruct<TNotifyContestBegin> {
    VYX_REQUIRED(0, int32_t, iUnused0);
};

struct TNotifyContestEnd : kesh::VyxStruct<TNotifyContestEnd> {
    VYX_REQUIRED(0, int32_t, iUnused0);
    VYX_REQUIRED(1, int32_t, iUnused1);
};

}  // namespace TarenContestProto
