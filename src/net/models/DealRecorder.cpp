/*
 * Fills one record in place while a board is played. Calls and tricks are counted as they are
 * stored, so callCount and trickCount tell how much of their arrays is valid. resetRecordHistory
 * sets both back to 0.
 */
#include "net/models/DealRecorder.h"

#include <algorithm>

void DealRecorder::resetRecordHistory() {
    m_record.calls.fill(kNoCall);
    m_record.callCount = 0;
    m_record.roundInfo.contract = kNoCall;
    m_record.tricks.fill(tagBRIDGERECORDER::kNoTrick);
    m_record.trickCount = 0;
    m_record.cardsPlayed = {};
    m_record.playerNames.fill({});
    m_record.users.fill({});
}

void DealRecorder::setRecordSeatid(SeatId seat) {
    if (isSeat(seat)) m_record.recordSeat = seat;
}

void DealRecorder::setRecordRoundImp(int boardFigure, int northSouthTricks, int eastWestTricks,
                                     SeatId northSeat) {
    m_record.boardFigure = boardFigure;
    m_record.northSouthTricks = northSouthTricks;
    m_record.eastWestTricks = eastWestTricks;
    if (isSeat(northSeat)) m_record.northSeat = northSeat;
}

void DealRecorder::setRecordPlayerInfo(int view, std::string_view name, int compass) {
    if (!isSeat(view)) return;
    tagBRIDGERECORDER::PlayerName& entry = m_record.playerNames[view];
    entry.name = name.substr(0, tagBRIDGERECORDER::PlayerName::kMaxBytes);
    entry.compass = compass;
}

void DealRecorder::setContractHistory(std::span<const DinyueInfo> auction) {
    // The smaller of the two sizes, because first() may not ask for more than the span holds.
    const auto kept = auction.first(std::min(auction.size(), m_record.calls.size()));
    // An empty auction, or a first view that is no seat, leaves the earlier firstCaller.
    if (!kept.empty() && isSeat(kept.front().view)) m_record.firstCaller = kept.front().view;
    // A shorter auction leaves older calls behind the count, so readers must stop at callCount.
    m_record.callCount = 0;
    for (const DinyueInfo& entry : kept) m_record.calls[m_record.callCount++] = entry.call;
}

void DealRecorder::setTrickInfo(const tagTRICKINFO& trick) {
    // Keeps the index below kTricksPerBoard. After a wrap the count is 1, though the later entries
    // still hold the earlier tricks.
    if (m_record.trickCount == kTricksPerBoard) m_record.trickCount = 0;
    m_record.tricks[m_record.trickCount++] = trick;
}

void DealRecorder::setCard(SeatId seat, int index, CardByte card) {
    if (isSeat(seat) && index >= 0 && index < kHandSize) m_record.cardsPlayed[seat][index] = card;
}

void DealRecorder::setImpInfo(int, int imps, int adjustedScore, int margin, int declarerTricks) {
    m_record.roundInfo.imps = imps;
    m_record.roundInfo.adjustedScore = adjustedScore;
    m_record.roundInfo.margin = margin;
    m_record.roundInfo.declarerTricks = declarerTricks;
}

void DealRecorder::setResult(const std::array<int, tagBRIDGERECORDER::kResultFigures>& figures) {
    // Narrows each figure to a signed byte: -5 stays -5, but 200 becomes -56.
    std::transform(figures.begin(), figures.end(), m_record.resultBytes.begin(),
                   [](int figure) { return static_cast<int8_t>(figure); });
}
