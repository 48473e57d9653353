/*
 * Answers requests for a player's information, the list of areas and the resource texts, each
 * through the outbox on the link it came by. Resources are handled before the session is looked
 * at, so a client can fetch them without one; the other two commands get no answer then. Lobby
 * changes neither accounts nor contest records here: it reads them afresh for each answer.
 */
#include "server/Lobby.h"

#include <chrono>

#include "net/proto/LoginProto.h"
#include "net/proto/TableProto.h"
#include "rules/ZoneId.h"
#include "server/Resources.h"
#include "server/Social.h"
#include "util/Md5.h"

namespace practice {
namespace {

using namespace TarenCommProto;
using namespace TarenZoneProto;

// Any result but the ones the client tells apart is a failure.
constexpr int32_t kFailed = 1;

const TAreaInfo kAreas[] = {
    {.iAreaID = ZONE_ONLINE, .sAreaName = "自由对局"},
    {.iAreaID = ZONE_CONTEST, .sAreaName = "比赛"},
    {.iAreaID = ZONE_FRIEND_10, .sAreaName = "好友牌桌"},
    {.iAreaID = ZONE_FRIEND_20, .sAreaName = "好友牌桌"},
};

}  // namespace

bool Lobby::handles(SvrCmdId command) {
    return command == SVRCMD_USER_INFO || command == SVRCMD_AREA_LIST || command == SVRCMD_RESOURCE;
}

TPlayerInfo Lobby::playerInfo(const Account& account) const {
    TPlayerInfo info{
        .tUserID = {.uUin = account.uin, .sOpenID = account.openId, .iOpenPlatType = OPEN_PLAT_PIM},
        .sName = account.name,
        .sHeadUrl = m_httpBase + "/head/" + std::to_string(account.uin) + ".png",
        .lPoints = account.points,
        .iWinCount = account.wins,
        .iLoseCount = account.losses,
        .iEqualCount = account.draws,
        .ePlayerStatus = PLAYER_STATUS_OFFLINE,
        .iEscCount = account.escapes};
    // The contest figures are asked for as of this moment, in whole seconds since 1970, so they
    // are worked out on each call and not kept.
    const auto now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
    ContestRecords::fill(info, m_contests.figures(account.uin, now.count()));
    return info;
}

void Lobby::handle(Link::Id link, const Request& request, const Session* session) {
    if (request.command() == SVRCMD_RESOURCE) return answerResource(link, request);
    if (!session) return;

    switch (request.command()) {
        case SVRCMD_USER_INFO: {
            const auto asked = kesh::decode<TRequestUserInfo>(request.body);
            const Account* account = m_accounts.find(asked.uUin);
            // The open id counts only when the uin finds no account.
            if (!account) account = m_accounts.find(asked.sOpenID);
            // An account goes before a resident: with one found, the lookup is skipped and the
            // pointer stays null. Residents are sought by uin alone.
            if (const Resident* resident = account ? nullptr : findResident(asked.uUin)) {
                return m_outbox.answer(
                    link, SVRCMD_USER_INFO,
                    TResponseUserInfo{.iResultID = SVR_RESULT_OK,
                                      .stPlayerInfo = residentPlayerInfo(*resident, m_httpBase)});
            }
            if (!account)
                return m_outbox.answer(link, SVRCMD_USER_INFO, TResponseUserInfo{.iResultID = kFailed});
            return m_outbox.answer(
                link, SVRCMD_USER_INFO,
                TResponseUserInfo{.iResultID = SVR_RESULT_OK, .stPlayerInfo = playerInfo(*account)});
        }
        case SVRCMD_AREA_LIST: {
            // The number is not used, and whoever asks gets the same areas. Decoding still
            // matters: a malformed body throws here, as it does for the other commands, and no
            // answer goes out.
            kesh::decode<TNumber>(request.body);
            TResponseAreaList answer{.vecAreaInfos = {std::begin(kAreas), std::end(kAreas)}};
            // Taken from the list itself, so a new entry in kAreas needs no second change.
            answer.iAreaCount = static_cast<int32_t>(answer.vecAreaInfos.size());
            return m_outbox.answer(link, SVRCMD_AREA_LIST, answer);
        }
        default: return;
    }
}

void Lobby::answerResource(Link::Id link, const Request& request) {
    const auto asked = kesh::decode<TRequestResource>(request.body);
    // The text may depend on the update offer and the asker's version, so it is made for each
    // request.
    const std::optional<std::string> content =
        resourceText(asked.sFileName, m_controls.update(), request.package.sVersionName, m_httpBase);
    if (!content) {
        return m_outbox.answer(link, SVRCMD_RESOURCE,
                               TResponseResource{.iResultID = kFailed, .sFileName = asked.sFileName});
    }
    // Taken over the text as it would go out now, so the comparison notices when that text has
    // changed since the client's copy.
    const std::string md5 = MD5Run(*content);
    // An empty digest means that the client names no copy, and it gets the whole text. On a match
    // the answer leaves the content out, and the result tells the client to keep what it has.
    if (!asked.sMd5.empty() && asked.sMd5 == md5) {
        return m_outbox.answer(
            link, SVRCMD_RESOURCE,
            TResponseResource{
                .iResultID = SVR_RESULT_RES_UNCHANGED, .sFileName = asked.sFileName, .sMd5 = md5});
    }
    m_outbox.answer(
        link, SVRCMD_RESOURCE,
        TResponseResource{
            .iResultID = SVR_RESULT_OK, .sFileName = asked.sFileName, .sContent = *content, .sMd5 = md5});
}

}  // namespace practice
