/*
 * Checks how a DealRecorder gathers one bridge deal through separate setters and hands it out as a
 * single tagBRIDGERECORDER. The first test fills a record, reads it back and resets it. The other
 * two go past its limits, where tricks wrap round, calls are cut off and bad seats or indexes are
 * ignored.
 */
#include <gmock/gmock.h>

#include "net/models/DealRecorder.h"

using testing::Each;
using testing::ElementsAre;

TEST(DealRecorder, RecordsABoardAndForgetsItsPlay) {
    const DinyueInfo auction[] = {{VIEW_TOP, 5}, {VIEW_RIGHT, CALL_PASS}};
    DealRecorder recorder;
    recorder.setRecordRoundImp(9, 8, 5, 3);
    recorder.setRecordPlayerInfo(VIEW_LEFT, "abcdefghijklmnopqrstuvwxy", COMPASS_WEST);
    recorder.setContractHistory(auction);
    recorder.setRoundinfo({.declarer = 2, .contract = 5});
    recorder.setTrickInfo({.leader = 3, .winner = 1});
    recorder.setCard(3, 12, 0x11);
    recorder.setImpInfo(120, 3, 4, 1, 8);
    recorder.setResult({40, 300, -50, 0, 0, 0, 0, 0, 0, 0, 200});

    tagBRIDGERECORDER record = recorder.getRecord();
    // Of the 25 letters given, the first 19 are kept.
    EXPECT_EQ(record.playerNames[VIEW_LEFT].name, "abcdefghijklmnopqrs");
    EXPECT_EQ(record.firstCaller, VIEW_TOP);
    EXPECT_EQ(record.callCount, 2);
    EXPECT_EQ(record.calls[1], CALL_PASS);
    EXPECT_EQ(record.cardsPlayed[3][12], 0x11);
    // setRoundinfo gives the declarer and contract, and setImpInfo fills in the rest without
    // disturbing them.
    EXPECT_EQ(
        record.roundInfo,
        (tagROUNDINFO{
            .declarer = 2, .contract = 5, .declarerTricks = 8, .margin = 1, .imps = 3, .adjustedScore = 4}));
    // Each result is kept as one signed byte: 300 - 256 = 44 and 200 - 256 = -56.
    EXPECT_THAT(record.resultBytes, ElementsAre(40, 44, -50, 0, 0, 0, 0, 0, 0, 0, -56));

    recorder.resetRecordHistory();
    record = recorder.getRecord();
    EXPECT_EQ(record.callCount + record.trickCount, 0);
    EXPECT_EQ(record.roundInfo.contract, kNoCall);
    EXPECT_THAT(record.calls, Each(kNoCall));
    EXPECT_THAT(record.tricks, Each(tagBRIDGERECORDER::kNoTrick));
    EXPECT_THAT(record.cardsPlayed, Each(Each(kNoCard)));
    EXPECT_THAT(record.playerNames, Each(tagBRIDGERECORDER::PlayerName{}));
    // The north seat outlives the reset, unlike the names and the play.
    EXPECT_EQ(record.northSeat, 3);
}

TEST(DealRecorder, AFourteenthTrickStartsAgainAndTheCallsStopAt128) {
    DealRecorder recorder;
    for (CardByte number = 1; number <= 14; ++number) recorder.setTrickInfo({.cards = {number}});
    recorder.setContractHistory(std::vector<DinyueInfo>(200));

    const tagBRIDGERECORDER record = recorder.getRecord();
    // Trick 14 lands in slot 0 and the count restarts at 1, while slot 12 still holds trick 13.
    EXPECT_EQ(record.trickCount, 1);
    EXPECT_EQ(record.tricks[0].cards[0], 14);
    EXPECT_EQ(record.tricks[12].cards[0], 13);
    EXPECT_EQ(record.callCount, 128);
}

TEST(DealRecorder, IgnoresSeatsAndIndexesOutOfRange) {
    DealRecorder recorder;
    for (const int seat : {-1, 4, 100}) {
        recorder.setCard(seat, 0, 0x11);
        recorder.setRecordPlayerInfo(seat, "Ann", COMPASS_NORTH);
        recorder.setRecordSeatid(seat);
        recorder.setRecordRoundImp(0, 0, 0, seat);
    }
    for (const int index : {-1, 13}) recorder.setCard(1, index, 0x11);
    // An empty auction has no first entry to name a first caller.
    recorder.setContractHistory({});

    EXPECT_EQ(recorder.getRecord(), DealRecorder().getRecord());
}
