/*
 * Holds the bodies for the friends list, for following and blocking, for relations and for the
 * friends' ranking. The list comes in pages: the answer repeats the start index, and onFriends in
 * Answers.cpp uses it to tell a new list from a further page. Following, unfollowing, blocking and
 * unblocking share one request and one answer, told apart by the command alone. Answers name the
 * player they concern where one is concerned, so they need not be matched to a request by their
 * order.
 */
#pragma once

#include "net/proto/CommProto.h"
#include "net/proto/GameState.h"

// The zone server's messages about friends: the list, following and blocking, and their rankings.
namespace TarenZoneProto {

enum E_FRIENDS_TYPE : int32_t { FRIENDS_TYPE_ALL = 0 };

struct TRequestFriends : kesh::VyxStruct<TRequestFriends> {
    VYX_REQUIRED(0, E_FRIENDS_TYPE, eFriendsType);
    VYX_REQUIRED(1, int32_t, iCount);  // friends to a page
    VYX_REQUIRED(2, int32_t, iStartIndex);
};

// One row of the friends list. The state comes with it, so showing what a friend is doing takes no
// further request for each friend.
struct TGameFriendInfo : kesh::VyxStruct<TGameFriendInfo> {
    VYX_REQUIRED(0, uint32_t, uUin);
    VYX_REQUIRED(1, std::string, sOpenID);
    VYX_REQUIRED(2, int32_t, iOpenPlatType);
    VYX_REQUIRED(3, std::string, sNickName);
    VYX_REQUIRED(4, std::string, sHeadUrl);
    // Its zone, room and table IDs have 32 bits, while TRequestSitDown has 16 for each, so an ID
    // above 32767 does not fit when a friend's table is to be joined.
    VYX_REQUIRED(5, GameState::TState, stState);
    VYX_REQUIRED(6, int32_t, iFriendInfo6);
    VYX_OPTIONAL(7, bool, bFriendFlag7, true);  // their panel may stay beside another player's
    VYX_OPTIONAL(8, bool, bFriendFlag8, true);
    VYX_OPTIONAL(9, int64_t, lPoints);
};

struct TResponseFriends : kesh::VyxStruct<TResponseFriends> {
    VYX_REQUIRED(0, int32_t, iResultID);
    VYX_REQUIRED(1, E_FRIENDS_TYPE, eFriendsType);
    VYX_REQUIRED(2, int32_t, iFriendsInfo2);
    VYX_REQUIRED(3, int32_t, iStartIndex);  // 0 marks the first page
    VYX_REQUIRED(4, int32_t, iTotalCount);
    VYX_REQUIRED(5, std::vector<TGameFriendInfo>, vecFriends);
};

/// To follow, unfollow, block or unblock a player.
struct TRequestFollow : kesh::VyxStruct<TRequestFollow> {
    VYX_REQUIRED(0, TarenCommProto::TUserID, tUserID);
};

// Repeats the player, because the four follow commands may be under way for several players at
// once; onFollow passes these IDs on with the result.
struct TResponseFollow : kesh::VyxStruct<TResponseFollow> {
    VYX_REQUIRED(0, int32_t, iResultID);
    VYX_REQUIRED(1, TarenCommProto::TUserID, tUserID);
};

// The open ID comes before the platform here, while TRequestUserInfo has the same three members
// with the platform first. Fill them by name, not by position.
struct TRequestGetRelation : kesh::VyxStruct<TRequestGetRelation> {
    VYX_REQUIRED(0, uint32_t, uUin);
    VYX_REQUIRED(1, std::string, sOpenID);
    VYX_REQUIRED(2, int32_t, iOpenPlatType);
};

struct TResponseGetRelation : kesh::VyxStruct<TResponseGetRelation> {
    VYX_REQUIRED(0, int32_t, iResultID);
    // The player comes back as uin and platform, without the open ID that the request also
    // carries, so match the answer by these two.
    VYX_REQUIRED(1, uint32_t, uUin);
    VYX_REQUIRED(2, int32_t, iOpenPlatType);
    VYX_REQUIRED(3, TarenCommProto::UserRelationInfo, stRelation);
};

// Only the server knows what the rules and filters of a ranking mean. The client drops the answer.
enum E_RANK_RULE_TYPE : int32_t { RANK_RULE_1 = 1, RANK_RULE_3 = 3 };
// As with the rules, 1 and 3 are named and 2 is not.
enum E_RANK_FILTER_TYPE : int32_t { RANK_FILTER_1 = 1, RANK_FILTER_3 = 3 };

struct TRankRule : kesh::VyxStruct<TRankRule> {
    VYX_REQUIRED(0, E_RANK_RULE_TYPE, eRuleType);
    VYX_REQUIRED(1, int32_t, iRuleValue);
};

// Both values are optional, so a filter may consist of its type alone.
struct TRankFilter : kesh::VyxStruct<TRankFilter> {
    VYX_REQUIRED(0, E_RANK_FILTER_TYPE, eFilterType);
    VYX_OPTIONAL(1, int32_t, iFilterValue1);
    VYX_OPTIONAL(2, int32_t, iFilterValue2);
};

struct TRequestFriendsRank : kesh::VyxStruct<TRequestFriendsRank> {
    VYX_REQUIRED(0, int32_t, iRankKind);
    VYX_REQUIRED(1, int32_t, iCount);
    VYX_REQUIRED(2, int32_t, iStartIndex);
    VYX_REQUIRED(3, std::vector<TRankRule>, vecRankRules);
    VYX_REQUIRED(4, std::vector<TRankFilter>, vecRankFilters);
};

struct TPlayerRankPrifileInfo : kesh::VyxStruct<TPlayerRankPrifileInfo> {
    VYX_REQUIRED(0, std::string, sNickName);
    VYX_REQUIRED(1, std::string, sHeadUrl);
    VYX_OPTIONAL(2, bool, bUnused2, true);
    VYX_OPTIONAL(3, bool, bUnused3, true);
};

struct TUserRankInfo : kesh::VyxStruct<TUserRankInfo> {
    VYX_REQUIRED(0, TarenCommProto::TUserID, tUserID);
    VYX_REQUIRED(1, int32_t, iUnused1);
    VYX_REQUIRED(2, bool, bUnused2, true);
    VYX_REQUIRED(3, std::vector<int64_t>, vecUnused3);
    VYX_REQUIRED(4, TPlayerRankPrifileInfo, stProfile);
};

// The rules and filters come back under tags 4 and 5, but the request has them under 3 and 4, so
// the tags of one cannot be copied to the other.
struct TResponseFriendsRank : kesh::VyxStruct<TResponseFriendsRank> {
    VYX_REQUIRED(0, int32_t, iUnused0);
    VYX_REQUIRED(1, int32_t, iUnused1);
    VYX_REQUIRED(2, int32_t, iUnused2);
    VYX_REQUIRED(3, int32_t, iUnused3);
    VYX_REQUIRED(4, std::vector<TRankRule>, vecRankRules);
    VYX_REQUIRED(5, std::vector<TRankFilter>, vecRankFilters);
    VYX_REQUIRED(6, std::vector<TUserRankInfo>, vecRankInfos);
    VYX_REQUIRED(7, TUserRankInfo, stMyRankInfo);
    VYX_REQUIRED(8, int32_t, iUnused8);
};

}  // namespace TarenZoneProto
