// The end of a board: its result and its record.

#include <algorithm>
#include <climits>

#include "net/models/GameInfoModel.h"
#include "scenes/table/TableScene.h"
#include "ui/Widgets.h"

using TarenCommProto::TPlayerInfo;

namespace {

std::string nameOf(const TPlayerInfo& player) {
    return nameOrUin(player.sName, player.tUserID.uUin);
}

int pointsOf(const TPlayerInfo& player) {
    // The server's points are 64 bits wide. Clamping turns 3,000,000,000 into INT_MAX,
    // 2,147,483,647, where a bare cast would yield an unrelated, possibly negative number.
    return static_cast<int>(std::clamp<int64_t>(player.lPoints, INT_MIN, INT_MAX));
}

tagUSERINFO userInfoOf(const TPlayerInfo& player) {
    return {.uin = player.tUserID.uUin,
            .nickname = nameOf(player),
            .headUrl = player.sHeadUrl,
            .points = pointsOf(player),
            .wins = player.iWinCount,
            .losses = player.iLoseCount,
            .draws = player.iEqualCount,
            .escapes = player.iEscCount,
            .sex = player.iSex,
            .seat = player.nSeatID};
}

// Position alone tells these eleven figures apart, so their order is part of the record's format.
// A figure left out would shift the later ones and leave a zero at the end.
std::array<int, tagBRIDGERECORDER::kResultFigures> figuresOf(const TCMD_NOTIFY_MONEY_SCORE& result) {
    const ScoreParts& parts = result.parts;
    return {parts.contractPoints,     parts.doubledBonus,    parts.overtrickPoints,
            parts.gameBonus,          parts.slamBonus,       result.honourPoints,
            result.tricksOverOrUnder, parts.firstUndertrick, parts.secondUndertrick,
            parts.furtherUndertricks, parts.penalty};
}

}  // namespace

void TableScene::onGameEnd(const TCMD_NOTIFY_MONEY_SCORE& result) {
    GameInfoModel& table = *GameInfoModel::Get();
    table.isFriendShared = table.isCircleShared = false;
    hideGameMenuUI();
    // Whoever sits at a seat that the board's header did not reach, as for a watcher who came after it,
    // played the board there; only a seat that nobody holds was left.
    for (const TPlayerInfo& player : table.getPlayerInfos()) {
        // The lookup answers with a player whose nSeatID is no seat when nobody is listed as
        // playing there.
        if (!isSeat(table.getPlayingPlayerInfoByseatid(player.nSeatID).nSeatID))
            table.AddPlayingPlayer(player);
    }
    // This runs after the gaps are filled, or a watcher would see present players as escaped. One
    // view is kept: with several empty seats, the last in kSeats wins; with none, a view set by
    // onNotifyEscape stays.
    for (const SeatId seat : kSeats) {
        if (!isSeat(table.getPlayingPlayerInfoByseatid(seat).nSeatID)) m_board.escaped = viewOf(seat);
    }
    // The result must be shown first, because stopBoard clears both m_board and the list of
    // playing players, from which the panel and the record are made.
    showBoardResult(result);
    stopBoard();
}

// A dummy's escape just changes the marks and the board plays on. Any other escape, or a message
// without a valid seat, ends the board unscored.
void TableScene::onNotifyEscape(const EscapeMsg& escape) {
    if (isSeat(escape.seat)) {
        const ViewId view = viewOf(escape.seat);
        // onTrustee checks this view, so a later auto-play message for the seat does not bring
        // back the mark removed here.
        m_board.escaped = view;
        m_seats.setMark(TableSeats::Mark::AutoPlay, view, false);
        m_seats.setMark(TableSeats::Mark::Escaped, view, true);
        // The declarer plays the dummy's cards anyway.
        if (view == m_board.dummy) return;
    }
    const TPlayerInfo* leaver = GameInfoModel::Get()->getKickedPlayerInfo();
    toast((leaver ? leaver->sName : "玩家") + "逃跑，游戏结束,每人加 " + std::to_string(escape.points) +
          " 积分.");
    stopBoard();
    // stopBoard does not offer the next board itself, so that follows here, for players but not
    // for watchers.
    offerBegin(!isWatching());
}

// The result screen

BoardOutcome TableScene::outcomeOf(const TCMD_NOTIFY_MONEY_SCORE& result) {
    const SeatId seat = GameInfoModel::Get()->getReferenceSeat();
    // The seat indexes adjustedScores below, so a missing one has to be caught first. With a seat,
    // 120 is a win, -50 a loss and 0 a draw.
    if (!isSeat(seat)) return OUTCOME_UNKNOWN;
    const int score = result.adjustedScores[seat];
    return score > 0 ? OUTCOME_WIN : score < 0 ? OUTCOME_LOSE : OUTCOME_DRAW;
}

void TableScene::openResult(::gameOver* panel, const TCMD_NOTIFY_MONEY_SCORE& result) {
    // The old panel goes first, since m_resultPanel can remember just one. This happens even when
    // the new panel is null.
    closeResult();
    if (!panel) return;
    m_resultPanel = panel;
    panel->m_pOwnerScene = this;
    addChild(panel, LAYER_RESULT);

    // Despite its name, this call passes the escaped player's view to the panel.
    if (m_board.escaped) panel->getEscapeId(*m_board.escaped);
    panel->setWin(outcomeOf(result));
    panel->setDetail(result, m_board.round.vulnerability, m_board.round.contract);
    const ViewId north = viewOf(m_header.north);
    for (const TPlayerInfo& player : GameInfoModel::Get()->getplayingPlayerInfos()) {
        panel->setUserDetail({.view = viewOf(player.nSeatID),
                              .nick = player.sName,
                              .points = pointsOf(player),
                              .headUrl = player.sHeadUrl,
                              .uin = player.tUserID.uUin,
                              .declarer = viewOf(m_board.round.declarer),
                              .north = north});
    }
    // Each view gets its compass point, including one whose seat has no playing player and was
    // skipped above.
    for (const ViewId view : kViews) panel->setUserLocation(north, view);
}

void TableScene::closeResult() {
    // The member is emptied before the panel is removed, so a second call finds null and does
    // nothing.
    if (m_resultPanel) std::exchange(m_resultPanel, nullptr)->removeFromParent();
}

// The record

/// It is made in one go at the end, so that nothing of a board that was broken off can get into it.
tagBRIDGERECORDER TableScene::recordBoard(const TCMD_NOTIFY_MONEY_SCORE& result) const {
    GameInfoModel& table = *GameInfoModel::Get();
    const SeatId me = table.getReferenceSeat();
    table.resetRecordHistory();
    table.setRecordSeatid(me);
    table.setRecordRoundImp(m_header.boardFigure, m_board.northSouthTricks, m_board.eastWestTricks,
                            m_header.north);
    table.setContractHistory(m_board.auction);
    table.setRoundinfo(m_board.round);
    // The cap keeps the index below kTricksPerBoard; a board with fewer tricks leaves the
    // remaining entries as the reset made them.
    for (int index = 0; index < std::min<int>(m_board.tricks.size(), kTricksPerBoard); ++index) {
        table.setTrickInfo(m_board.tricks[index]);
        for (const SeatId seat : kSeats) table.setCard(seat, index, m_board.tricks[index].cards[seat]);
    }
    // Scores and IMPs are indexed by seat, so without a reference seat this part is left out.
    if (isSeat(me)) {
        table.setImpInfo(result.scores[me], result.imps[me], result.adjustedScores[me], result.parts.margin,
                         result.declarerTricks);
    }
    table.setResult(figuresOf(result));
    for (const TPlayerInfo& player : table.getplayingPlayerInfos()) {
        // Players are filed by view, while the cards above are filed by seat.
        const ViewId view = viewOf(player.nSeatID);
        table.setRecordPlayerInfo(view, nameOf(player), GetLocationBySeatid(view));
    }

    // From here on a local copy is completed; the users and the escape entry are not written back
    // to the model.
    tagBRIDGERECORDER record = table.getRecord();
    for (const TPlayerInfo& player : table.getplayingPlayerInfos()) {
        record.users[viewOf(player.nSeatID)] = userInfoOf(player);
    }
    record.escapedSeat = m_board.escaped ? *m_board.escaped : kNoSeat;
    return record;
}
