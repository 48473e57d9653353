/*
 * Checks the two adapters between a table scene and its server: GameMsg, which talks to the game
 * server, and SingleGameMsg, which holds a server inside the app. Incoming bytes are decoded into
 * callbacks of a listening scene, and requests are compared byte for byte or by the answers they
 * bring. The later tests turn to the shared GameInfoModel, which both kinds of table fill. There
 * the order in which adapters are created and destroyed matters, since an old one may go after a
 * new one has come.
 */
#include "bridge/BaseGame.h"
#include "bridge/adapters/GameMsg.h"
#include "bridge/adapters/SingleGameMsg.h"
#include "bridge/server/TutorialBoard.h"
#include "net/models/GameInfoModel.h"
#include "net/models/PlayerInfoModel.h"
#include "support/Notation.h"
#include "support/SessionTest.h"

using namespace TarenCommProto;
using namespace TarenPlayProto;
using namespace TarenZoneProto;
using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

/// Keeps what its callbacks are given, as bytes again.
class ListeningScene : public BaseGame {
public:
    void onSendRoundIMP(const RoundImpMsg& msg) override { hear(msg); }
    void onSendPocker(const SendCardsMsg& msg) override { hear(msg); }
    void onCallPocker(const CallMsg& msg) override { hear(msg); }
    // This callback carries no data, so an empty message records that it was called.
    void onSetGameEnd() override { hear(PassedOutMsg{}); }
    void onNotifyRoundinfo(const RoundInfoMsg& msg) override { hear(msg); }
    void onDummyPocker(const DummyCardsMsg& msg) override { hear(msg); }
    void onOutPocker(const OutCardMsg& msg) override { hear(msg); }
    void onGameEnd(const TCMD_NOTIFY_MONEY_SCORE& msg) override { hear(msg); }
    void onNotifyScore(const NotifyScoreMsg& msg) override { hear(msg); }
    void onNotifyReplay(const ReplayMsg& msg) override { hear(msg); }
    void onNotifyWatcher(const WatcherMsg& msg) override { hear(msg); }
    void onSetGameHistory(const HistoryMsg& msg) override { hear(msg); }
    void onTrustee(const TrusteeMsg& msg) override { hear(msg); }
    void onNotifyEscape(const EscapeMsg& msg) override { hear(msg); }
    void onSendcards(const ShowHandMsg& msg) override { hear(msg); }

    // Turns the board round, so that the effect shows in the bytes of a move: (1, 2) becomes (9,
    // 9).
    void changePoint(opoint* out, const opoint* in) override { *out = {10 - in->x, 11 - in->y}; }
    void upDateTime(const ClockFigures& figures) override { clocks.push_back(figures); }

    std::vector<GameBytes> heard;
    std::vector<ClockFigures> clocks;
    // Runs after the message is stored, so it can count the one that has just come in.
    std::function<void()> whenHeard;

private:
    // Encoding again puts messages of different types into one list, which can be compared with
    // the bytes that went in.
    void hear(const auto& msg) {
        heard.push_back(encodeGameMsg(msg));
        if (whenHeard) whenHeard();
    }
};

const std::vector<GameBytes> kBoardMessages = {
    encodeGameMsg(RoundImpMsg{.north = 3}),
    encodeGameMsg(SendCardsMsg{.cards = {0x11}, .dealer = 2}),
    encodeGameMsg(CallMsg{.call = 35, .seat = 1}),
    encodeGameMsg(PassedOutMsg{}),
    encodeGameMsg(RoundInfoMsg{.round = {.trumps = SUIT_CLUBS, .contract = 1}}),
    encodeGameMsg(DummyCardsMsg{.cards = {0x4D}}),
    encodeGameMsg(OutCardMsg{.cards = {0x2C}}),
    encodeGameMsg(TCMD_NOTIFY_MONEY_SCORE{.declarerTricks = 9}),
    encodeGameMsg(NotifyScoreMsg{.score = -1}),
};
// GameMsg passes these on, while SingleGameMsg accepts them without calling the scene.
const std::vector<GameBytes> kOnlineMessages = {
    encodeGameMsg(ReplayMsg{.cards = {0x11}}), encodeGameMsg(WatcherMsg{.secondsLeft = 7}),
    encodeGameMsg(HistoryMsg{.calls = {5}}),   encodeGameMsg(TrusteeMsg{.seat = 2}),
    encodeGameMsg(EscapeMsg{.points = 30}),    encodeGameMsg(ShowHandMsg{.cards = {0x31}}),
};

class AdaptersTest : public SessionTest {
protected:
    // The zone is static and outlives a test, so each test starts by setting it; those for the
    // tutorial set another.
    AdaptersTest() { BaseGame::zoneID = ZONE_SINGLE; }

    // Expects true for every message, even where nothing is heard: an adapter also returns true
    // for a message that it drops. False is left for an empty message and for a missing scene.
    std::vector<GameBytes> heardOf(IGameMsg&& adapter, const std::vector<GameBytes>& messages) {
        for (const GameBytes& message : messages) EXPECT_TRUE(adapter.executeGameMsg(message));
        return std::exchange(table->heard, {});
    }

    /// The next game message that the server gets.
    kesh::Bytes sent() { return kesh::decode<TRequestPlay>(bodyOf(server.awaitPackage())).vecGameMsg; }

    static TPlayerInfo player(uint32_t uin, int seat) {
        return {.tUserID = {.uUin = uin}, .sName = "牌友", .nSeatID = seat};
    }
    /// Seats me at seat 2 of an online table.
    void pushSitDown() {
        server.push(SVRCMD_SIT_DOWN, TResponseSitDown{.nRoomID = 5,
                                                      .nSeatID = 2,
                                                      .vecPlayerInfos = {player(kUin, 2), player(50, 0)},
                                                      .vecViewerInfos = {player(51, 100)}});
    }
    // At a local table the user sits at seat 0, whatever the seat was online, and nobody watches.
    void expectLocalTable(uint32_t myUin) {
        EXPECT_EQ(model.getReferenceSeat(), 0);
        EXPECT_EQ(model.getSeatidBuUserid(myUin), 0);
        EXPECT_TRUE(model.isInGame());
        EXPECT_THAT(model.getViewerInfos(), IsEmpty());
        ASSERT_THAT(model.getPlayerInfos(), SizeIs(4));
        // Going from seat to uin to player and back to the seat also shows that the four players
        // have different uins.
        for (const SeatId seat : kSeats) {
            EXPECT_EQ(model.getPlayerInfo(model.getUseridBySeatid(seat))->nSeatID, seat);
        }
    }
    // Exactly four, so a message left over from an earlier table would fail this as well.
    static void expectOnlyFourSeatingsPosted() {
        EXPECT_THAT(takePosted(), testing::AllOf(SizeIs(4), Each(Field(&Posted::id, MSG_PLAYER_SAT_DOWN))));
    }

    engine::RefPtr<ListeningScene> table = engine::makeRef<ListeningScene>();
    GameInfoModel& model = *GameInfoModel::Get();
};

TEST_F(AdaptersTest, EachMessageReachesItsCallbackButTheOnlineOnesOnlyOnline) {
    EXPECT_EQ(heardOf(GameMsg(table), kBoardMessages), kBoardMessages);
    EXPECT_EQ(heardOf(GameMsg(table), kOnlineMessages), kOnlineMessages);
    EXPECT_EQ(heardOf(SingleGameMsg(table), kBoardMessages), kBoardMessages);
    EXPECT_THAT(heardOf(SingleGameMsg(table), kOnlineMessages), IsEmpty());

    EXPECT_FALSE(GameMsg(table).executeGameMsg({}));
    EXPECT_FALSE(GameMsg(nullptr).executeGameMsg(kBoardMessages[0]));
}

TEST_F(AdaptersTest, AnUnknownShortOrOutOfRangeMessageReachesNoCallback) {
    // Several of these lie just past a limit: call 39 where a pass is 38, seat 4 where seats run
    // from 0 to 3, and a hand of 14 cards. The second is a well-formed request, which belongs to
    // the server and not to the scene.
    std::vector<GameBytes> bad = {
        {99, 0, 0, 0},
        {CMD_REQ_CALL, CALL_PASS, 0},
        encodeGameMsg(CallMsg{.call = 39}),
        encodeGameMsg(CallMsg{.call = 1, .seat = 4}),
        encodeGameMsg(OutCardMsg{.cards = {0x1E}}),
        encodeGameMsg(SendCardsMsg{.handSizes = {13, 14, 13, 13}}),
        encodeGameMsg(TrusteeMsg{.seat = -1}),
    };
    for (const auto& messages : {kBoardMessages, kOnlineMessages}) {
        for (const GameBytes& message : messages) {
            // A message of one byte would become empty when cut, and an empty one returns false,
            // which heardOf() does not expect.
            if (message.size() > 1) bad.emplace_back(message.begin(), message.end() - 1);
        }
    }
    EXPECT_THAT(heardOf(GameMsg(table), bad), IsEmpty());
}

TEST_F(AdaptersTest, OnlineRequestsGoToTheGameServer) {
    logIn();
    GameMsg adapter(table);
    adapter.gameBegin();
    EXPECT_EQ(server.awaitCommand(), SVRCMD_READY);
    adapter.sendCSMsg_ReqInfo(1000, {0, 0, 0, 0, 0, -2});
    // Numbers go as four bytes with the lowest first: 1000 is e8030000 and -2 is feffffff. The 40
    // zeros between them are the five arguments of 0.
    EXPECT_EQ(sent(), fromHex("01 e8030000" + std::string(40, '0') + "feffffff"));
    adapter.sendCSMsg_ReqCall(CALL_PASS, 5);
    EXPECT_EQ(sent(), fromHex("1a 26 05"));
    adapter.sendCSMsg_ReqOutPocker(0x2C);
    // The card is followed by 17 zero bytes before the closing 01 00.
    EXPECT_EQ(sent(), fromHex("07 2c" + std::string(34, '0') + "01 00"));
    adapter.reqTrustee(true);
    EXPECT_EQ(sent(), fromHex("0c 01"));
}

TEST_F(AdaptersTest, TheChessMessagesKeepTheirLayouts) {
    logIn();
    GameMsg adapter(table);
    adapter.sendCSMsg_Move({1, 2}, {3, 4});
    // The points pass through the scene's changePoint() on their way out: (1, 2) is sent as 09 09
    // and (3, 4) as 07 07.
    EXPECT_EQ(sent(), fromHex("11 00 0000 00000000 0000 0909 0707 0000"));
    adapter.sendCSMsg_GiveUp();
    EXPECT_EQ(sent(), fromHex("12 000000 00000000"));
    adapter.sendCSMsg_AnswerRegret(1);
    EXPECT_EQ(sent(), fromHex("18 000000 04000000 01000000"));

    // The clock message is 80 bytes long. One byte less reaches no callback, so only the second
    // call below counts.
    GameBytes times(80);
    // Bytes 16 and 76 are the low bytes of the second player's figures, gameUsed[1] and
    // gameBonus[1].
    times[16] = 5;
    times[76] = 9;
    adapter.upDateTime(GameBytesView(times).first(79));
    adapter.upDateTime(times);
    ASSERT_THAT(table->clocks, SizeIs(1));
    EXPECT_THAT(table->clocks[0].gameUsed, ElementsAre(0, 5));
    EXPECT_THAT(table->clocks[0].gameBonus, ElementsAre(0, 9));
}

TEST_F(AdaptersTest, TheInAppServerAnswersInsideTheRequestAndNotAtAllWhenItRefuses) {
    BaseGame::zoneID = ZONE_TUTORIAL;
    SingleGameMsg adapter(table);
    adapter.gameBegin();
    // No time has passed since gameBegin(), so both messages came from inside that call. The
    // second holds the user's cards, in any order.
    ASSERT_THAT(table->heard, SizeIs(2));
    EXPECT_THAT(decodeGameMsg<SendCardsMsg>(table->heard[1])->cards,
                testing::UnorderedElementsAreArray(tutorial::kHands[0]));

    runFor(20);  // the tutorial waits for the user's call
    // During the auction the tutorial refuses a request for information, a trustee and a card, and
    // the refusal is silence. Only the call that it waits for is answered.
    table->heard.clear();
    adapter.sendCSMsg_ReqInfo(1000);
    adapter.reqTrustee(true);
    adapter.sendCSMsg_ReqOutPocker(tutorial::kHands[0][0]);
    EXPECT_THAT(table->heard, IsEmpty());
    adapter.sendCSMsg_ReqCall(5);
    // The request names no seat; the server adds the user's seat 0.
    EXPECT_THAT(table->heard, ElementsAre(encodeGameMsg(CallMsg{.call = 5, .seat = 0})));
}

TEST_F(AdaptersTest, AtTheComputersTableACardThatTheUserDoesNotHoldGetsNoAnswer) {
    BaseGame::zoneID = ZONE_TUTORIAL;
    SingleGameMsg adapter(table);
    adapter.gameBegin();
    adapter.sendCSMsg_ReqCall(notation::call("1S"));
    runFor(60);  // the auction ends, East leads, and the tutorial waits for the user
    // The opening lead being the last message shows that the play has stopped at the user's turn.
    ASSERT_EQ(decodeGameMsg<OutCardMsg>(table->heard.back())->cards[0], tutorial::kOpeningLead);

    table->heard.clear();
    // Seats 1 and 3 are the opponents, and none of their cards may be played by the user.
    for (const SeatId opponent : {1, 3}) {
        for (const CardByte card : tutorial::kHands[opponent]) adapter.sendCSMsg_ReqOutPocker(card);
    }
    EXPECT_THAT(table->heard, IsEmpty());
    // The user plays the dummy's cards too.
    ASSERT_TRUE(std::ranges::any_of(tutorial::kHands[2], [&](CardByte card) {
        // A card that may not be played at this moment gets no answer either, so the dummy's hand
        // is tried until one does.
        adapter.sendCSMsg_ReqOutPocker(card);
        return !table->heard.empty();
    }));
    // The answer names the dummy's seat 2 although the request came from the user at seat 0.
    EXPECT_EQ(decodeGameMsg<OutCardMsg>(table->heard[0])->seat, 2);
}

TEST_F(AdaptersTest, TheSceneMayDestroyItsAdapterFromInsideACallback) {
    // gameBegin() brings two messages by itself. Destroying at the first therefore happens inside
    // the request, and at the third inside the timer that runFor() drives.
    for (const std::size_t last : {1, 3}) {  // inside a request, and inside the server's timer
        auto adapter = std::make_unique<SingleGameMsg>(table);
        table->heard.clear();
        table->whenHeard = [&] {
            // The adapter is gone when this callback returns to it, so it must not touch its
            // members after calling the scene.
            if (table->heard.size() == last) adapter.reset();
        };
        adapter->gameBegin();
        runFor(40);
        // Nothing comes after the destruction, so the in-app server and its timers have gone with
        // the adapter.
        EXPECT_THAT(table->heard, SizeIs(last));
    }
}

// Fills the model and the queue with what an online table leaves behind, then starts a local table
// on top of it.
TEST_F(AdaptersTest, ALocalTableStartsCleanWhateverWasLeftBefore) {
    logIn();
    // The points must survive the change of table, while seat 3 must give way to seat 0.
    const TPlayerInfo me{.tUserID = {.uUin = kUin}, .sName = "朵朵", .lPoints = 800, .nSeatID = 3};
    PlayerInfoModel::Get()->setPlayerInfoData(&me);
    pushSitDown();
    deliver();
    model.isWatching = true;
    model.addRoundNumber();
    model.setRecordSeatid(2);
    model.setCard(1, 0, 0x11);
    model.AddPlayingPlayer(player(50, 0));
    auto online = std::make_unique<GameMsg>(table);
    sdk.requestLeaveTable();  // its MSG_PLAYER_LEFT is still in the queue
    // This message is not about the table, so the new table has to leave it in the queue while it
    // drops the MSG_PLAYER_LEFT before it.
    postMsg(MSG_NETWORK_LOST);

    const SingleGameMsg local(table);
    // The online adapter goes after the local one has come, and its end must not clear the new
    // table.
    online.reset();
    expectLocalTable(kUin);
    EXPECT_EQ(model.getMyPlayerInfo()->lPoints, 800);
    EXPECT_FALSE(model.isWatching);
    EXPECT_EQ(model.getRoundNumber(), 0);
    EXPECT_THAT(model.getplayingPlayerInfos(), IsEmpty());
    // A recorder just made gives the empty record to compare with.
    EXPECT_EQ(model.getRecord(), DealRecorder().getRecord());
    EXPECT_EQ(ManageMsg::Get()->getMsg(0)->id, MSG_NETWORK_LOST);
    ManageMsg::Get()->removeMsg(0);
    expectOnlyFourSeatingsPosted();
}

TEST_F(AdaptersTest, TheUserIsFoundUnderTheLoginsUinWithOrWithoutARecord) {
    // Uin 0 is the case of a user who has not logged in.
    for (const uint32_t uin : {0u, kUin}) {
        LoginModel::Get()->setUin(uin);
        const SingleGameMsg local(table);
        expectLocalTable(uin);
    }
}

TEST_F(AdaptersTest, TheGameServerDoesNotDisturbALocalTable) {
    logIn();
    const SingleGameMsg local(table);
    // Takes the local table's own seatings away, so that anything delivered below was caused by
    // the server or by leaving.
    takePosted();

    // The server seats this user elsewhere, refuses a seat, reports the user gone and sends a game
    // message. None of it may change the model or post a message.
    pushSitDown();
    server.push(SVRCMD_SIT_DOWN, TResponseSitDown{.iResultID = 504});
    server.push(SVRCMD_READY, TResponseReady{});
    server.push(SVRCMD_ROOM_EVENT,
                TRoomEvent{.nEventType = ROOM_EVENT_LEFT,
                           .vecPayload = kesh::encode(TNotifySeat{.tUserID = {.uUin = kUin}})});
    server.push(SVRCMD_GAME_EVENT, TGameEvent{.vecGameMsg = {CMD_PASSED_OUT}});
    server.push(SVRCMD_TALK_ON_TABLE, TNumber{});
    sdk.requestLeaveTable();
    EXPECT_THAT(deliver(), IsEmpty());
    expectLocalTable(kUin);
}

TEST_F(AdaptersTest, ANewLocalTableOutlivesTheOldOneWhichFallsSilent) {
    auto old = std::make_unique<SingleGameMsg>(table);
    old->gameBegin();
    table->heard.clear();

    // Two local tables exist from here until old is reset, and the model belongs to the newer one.
    const SingleGameMsg next(table);
    runFor(20);
    EXPECT_THAT(table->heard, IsEmpty());
    old.reset();
    expectLocalTable(0);
    // Nobody took the four seatings of the old table. Finding four and not eight shows that the
    // new table removed them.
    expectOnlyFourSeatingsPosted();
    EXPECT_TRUE(model.isLocalTable());
}

TEST_F(AdaptersTest, AnOnlineTableWorksAfterALocalOneWhetherThatIsGoneYetOrNot) {
    logIn();
    // Covers both orders: the local table is destroyed before an online one exists, or the online
    // one is created while the local one still lives.
    for (const bool goesFirst : {true, false}) {
        auto local = std::make_unique<SingleGameMsg>(table);
        // The followed player is chosen outside the table, so neither end nor start of a table may
        // reset it.
        model.followedUin = 50;
        if (goesFirst) local.reset();
        std::optional<GameMsg> online;
        if (!goesFirst) online.emplace(table);
        // Either the end of the local table or the start of the online one must have emptied the
        // seats.
        EXPECT_THAT(model.getPlayerInfos(), IsEmpty());

        pushSitDown();
        EXPECT_EQ(deliver(), (PostedMsgs{{MSG_SIT_DOWN_RESULT}}));
        // In the second round the local adapter goes only now, after the server has seated the
        // user, and must leave those seats alone. The new GameMsg must keep them as well.
        local.reset();
        online.emplace(table);
        EXPECT_EQ(model.getMySeat(), 2);
        EXPECT_THAT(model.getPlayerInfos(), SizeIs(2));
        EXPECT_EQ(model.followedUin, 50u);
    }
}

}  // namespace
