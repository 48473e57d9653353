#pragma once

#include "net/codec/VyxStruct.h"
#include "net/proto/SvrCmdId.h"

/// The envelope of every message, and the records that all areas of the protocol share.
namespace TarenCommProto {

enum E_MSG_TYPE : int32_t {
    MSG_TYPE_PLAIN = 0,   ///< a request, or its answer
    MSG_TYPE_NOTIFY = 2,  ///< in table chat, another player's line
};

struct TMsgHead : kesh::VyxStruct<TMsgHead> {
    VYX_REQUIRED(0, E_MSG_TYPE, iType);
    VYX_REQUIRED(1, SvrCmdId, iCmd);
    VYX_OPTIONAL(2, int32_t, iResult);
};

struct TMsg : kesh::VyxStruct<TMsg> {
    VYX_REQUIRED(0, TMsgHead, stHead);
    VYX_REQUIRED(1, kesh::Bytes, vecBody);  // the command's own structure, perhaps enciphered
};

/// What one frame holds.
struct TPackage : kesh::VyxStruct<TPackage> {
    static constexpr int32_t kEncrypted = 1;  // the bit of iFlags

    VYX_REQUIRED(0, int32_t, iVersion);
    VYX_REQUIRED(1, int32_t, iAccountType);
    VYX_REQUIRED(2, int32_t, iClientFlag);
    VYX_REQUIRED(3, uint32_t, uUin);
    VYX_REQUIRED(4, std::string, sOpenID);
    VYX_REQUIRED(5, int32_t, iReserved);
    VYX_REQUIRED(6, int32_t, iLoginChannel);
    VYX_REQUIRED(7, int32_t, iSeqID);
    VYX_REQUIRED(8, int32_t, iFlags);
    VYX_REQUIRED(9, TMsg, stMsg);
    VYX_OPTIONAL(10, int32_t, iReserved2);
    VYX_OPTIONAL(11, std::string, sReserved);
    VYX_OPTIONAL(12, std::string, sChannelID);
    VYX_OPTIONAL(13, std::string, sVersionName);
};

/// A body of one number, which is 0 in a request that has nothing to say.
struct TNumber : kesh::VyxStruct<TNumber> {
    VYX_REQUIRED(0, int32_t, iValue);
};

/// An answer that is only its result.
struct TResponseResult : kesh::VyxStruct<TResponseResult> {
    VYX_REQUIRED(0, int32_t, iResultID);
};

/// The platform of an account, as the game server numbers it.
enum E_OPEN_PLAT_TYPE : int32_t { OPEN_PLAT_NQ = 0, OPEN_PLAT_PIM = 1, OPEN_PLAT_OTHER = 2 };

struct TUserID : kesh::VyxStruct<TUserID> {
    VYX_REQUIRED(0, uint32_t, uUin);
    VYX_REQUIRED(1, std::string, sOpenID);
    VYX_REQUIRED(2, int32_t, iOpenPlatType);
    VYX_REQUIRED(3, int32_t, iMobilePlatType);
};

enum E_PLAYER_STATUS : int32_t {
    PLAYER_STATUS_SEATED = 0,
    PLAYER_STATUS_READY = 1,
    PLAYER_STATUS_PLAYING = 2,
    PLAYER_STATUS_OFFLINE = 4,
};

/// Seats 0 to 3 play. From this one on they look on.
inline constexpr int kFirstViewerSeat = 100;

constexpr bool isViewerSeat(int seat) {
    return seat >= kFirstViewerSeat;
}

/// A player's public record.
struct TPlayerInfo : kesh::VyxStruct<TPlayerInfo> {
    VYX_REQUIRED(0, TUserID, tUserID);
    VYX_REQUIRED(1, std::string, sName);
    VYX_REQUIRED(2, std::string, sHeadUrl);
    VYX_REQUIRED(3, int64_t, lPoints);
    VYX_REQUIRED(4, int32_t, iWinCount);
    VYX_REQUIRED(5, int32_t, iLoseCount);
    VYX_REQUIRED(6, int32_t, iEqualCount);
    VYX_REQUIRED(7, E_PLAYER_STATUS, ePlayerStatus);
    VYX_OPTIONAL(8, int32_t, iEscCount);  // games abandoned
    VYX_OPTIONAL(9, int32_t, iSex);       // 1 is male
    VYX_OPTIONAL(10, int32_t, iWeeklyWinCount);
    VYX_OPTIONAL(11, bool, bMask);
    VYX_OPTIONAL(12, int32_t, iContinuousWin);
    VYX_OPTIONAL(13, int32_t, nSeatID);
    VYX_OPTIONAL(14, int32_t, iContestSkillScore);
    VYX_OPTIONAL(15, int32_t, iContestScore);
    VYX_OPTIONAL(16, int32_t, iContestQiaoB);
    VYX_OPTIONAL(17, int32_t, iContestRoundCount);
    VYX_OPTIONAL(18, int32_t, iContestEscCount);
    VYX_OPTIONAL(19, int32_t, iContestWeekRoundCount);
    VYX_OPTIONAL(20, int32_t, iContestWeekSkillScore);
};

/// How two players stand to each other. The profile panels choose their follow buttons by it.
struct UserRelationInfo : kesh::VyxStruct<UserRelationInfo> {
    VYX_REQUIRED(0, bool, bRelation0, true);
    VYX_REQUIRED(1, bool, bRelation1, true);
    VYX_REQUIRED(2, bool, bRelation2, true);
    VYX_REQUIRED(3, bool, bRelation3, true);
    VYX_REQUIRED(4, bool, bRelation4, true);
};

}  // namespace TarenCommProto
