#pragma once

#include <span>
#include <string_view>

#include "rules/DealRecord.h"

/// Builds the record of the running board, as the table scene tells it what happens. A seat, a view or an
/// index that is out of range changes nothing.
class DealRecorder {
public:
    DealRecorder() { resetRecordHistory(); }

    /// Forgets the calls, the contract, the play and the players. The other figures stay until they are set.
    void resetRecordHistory();

    void setRecordSeatid(SeatId seat);
    void setRecordRoundImp(int boardFigure, int northSouthTricks, int eastWestTricks, SeatId northSeat);
    /// Keeps as many bytes of the name as the record has room for.
    void setRecordPlayerInfo(int view, std::string_view name, int compass);
    /// Keeps as many calls as the record has room for.
    void setContractHistory(std::span<const DinyueInfo> auction);
    void setRoundinfo(const tagROUNDINFO& info) { m_record.roundInfo = info; }
    /// Adds a trick. After the thirteenth, the next one is the first again.
    void setTrickInfo(const tagTRICKINFO& trick);
    /// The card that the seat played to the trick of that index.
    void setCard(SeatId seat, int index, CardByte card);
    /// The score is not recorded.
    void setImpInfo(int score, int imps, int adjustedScore, int margin, int declarerTricks);
    void setResult(const std::array<int, tagBRIDGERECORDER::kResultFigures>& figures);

    tagBRIDGERECORDER getRecord() const { return m_record; }

private:
    tagBRIDGERECORDER m_record;
};
