// A board at an online table: played, broken off, come back to, and watched.

#include <random>

#include "rules/DealRecordText.h"
#include "scenes/OnlineTable.h"

using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

namespace {

// Starts each test with the user in seat 1 of a full table. The referee's board, calls and tricks
// are the truth; the helpers below turn them into what a server would tell someone who comes back
// or watches, and savedDeal reads what the game wrote to disk.
class OnlineBoard : public OnlineTable {
protected:
    OnlineBoard() { sitDown(); }

    CardList handOf(SeatId seat) const { return board.hand(seat).getHandPoker(); }

    /// The user now watches the table, following the friend in the seat that was theirs; the table as told.
    TarenZoneProto::TResponseSitDown watchFriendAtMySeat() {
        TarenZoneProto::TResponseSitDown table = fullTable();
        table.nMode = TarenZoneProto::SIT_MODE_JOIN;
        table.nSeatID = TarenCommProto::kFirstViewerSeat;
        table.vecViewerInfos = {playerAt(kMe)};
        // The assignment runs from right to left, so the followed id and the player in the seat
        // are both 777. It comes before the answer, so that the friend to follow is known when the
        // seats arrive.
        table.vecPlayerInfos[kMe].tUserID.uUin = GameInfoModel::Get()->followedUin = 777;
        answer(SVRCMD_SIT_DOWN, table);
        return table;
    }

    HistoryMsg history() const {
        const RoundImpMsg header = announceBoard(board);
        HistoryMsg told{.state = board.state(),
                        .calls = calls,
                        .tricks = tricks,
                        .round = {.declarer = kNoSeat},
                        .northSouthTricks = header.northSouthTricks,
                        .eastWestTricks = header.eastWestTricks};
        if (board.state() == TableState::Play) told.round = announceContract(board).round;
        return told;
    }
    ReplayMsg cardsOnReturn() const {
        ReplayMsg told{.state = board.state(),
                       .cards = handOf(kMe),
                       .trick = {trick.cards},
                       .seatOnTurn = board.seatOnTurn()};
        for (const SeatId seat : kSeats) told.handSizes[seat] = handOf(seat).size();
        return told;
    }

    static tagBRIDGERECORDER savedDeal() {
        // Takes the last entry, so at least one deal must have been saved. value() throws if the
        // file cannot be read or the record cannot be decoded.
        const std::string name = SavedDeals::getQiPuInfo(true).rbegin()->first;
        return decodeDealRecord(engine::files::read(SavedDeals::getRecordPath(name, true)).value()).value();
    }
};

TEST_F(OnlineBoard, CallsMadeDuringTheDealAreInTheBoxWhenItOpens) {
    deal();
    bid("2H");
    // The deal is still being shown, so the call has come before there is a box to put it in.
    EXPECT_FALSE(widget("Button_Pass"));
    runFor(4);
    press("Button_2");
    // Over 2H, level 1 is closed; at level 2 the suit of Button_Hong is gone too, while Button_Hei
    // still gives 2S.
    EXPECT_TRUE(offers("Button_Hei") && !offers("Button_Hong") && !offers("Button_1"));
    press("Button_Hei");
    EXPECT_EQ(awaitGameRequest<CallRequest>().call, notation::call("2S"));
}

TEST_F(OnlineBoard, AWholeAuctionAndALeadMayOvertakeTheDeal) {
    deal();
    bid("P P P 1C P P P");
    play(1);
    runFor(4);
    EXPECT_FALSE(widget("Button_Pass"));
    // Seat 3 declares and seat 0 leads, so the user in seat 1 is the dummy. Their own thirteen
    // cards and the lead make up the count; no second hand is laid open.
    EXPECT_EQ(faces().size(), kHandSize + 1);
}

TEST_F(OnlineBoard, AutoPlayTakesTheCardsOutOfThePlayersHands) {
    deal();
    bid("1S P P P");
    EXPECT_TRUE(offers("Button_out"));
    press("Button_menu");
    press("Btn_Trustee");
    EXPECT_EQ(awaitGameRequest<TrusteeRequest>().flag, 1);

    say(TrusteeMsg{.seat = kMe, .state = TrusteeMsg::kOn});
    EXPECT_TRUE(widget("ImageView_Trustee0") && !widget("Button_out"));
    EXPECT_THAT(faces(true), IsEmpty());
    press("Button_cancelTrustee");
    EXPECT_EQ(awaitGameRequest<TrusteeRequest>().flag, 0);

    // The state is left at its default here, and that ends auto-play.
    say(TrusteeMsg{.seat = kMe});
    EXPECT_FALSE(widget("ImageView_Trustee0") || widget("Button_cancelTrustee"));
    press("Button_tip");
    press("Button_out");
    EXPECT_TRUE(board.allowsCard(awaitGameRequest<OutCardRequest>().cards[0]));
}

TEST_F(OnlineBoard, ACardIsSentOnlyFromTheHandOnTurn) {
    // Drags the first unmasked card that lies in the wanted hand: the top one has a y of 450 or
    // more, the bottom one 50 or less. If none matches, nothing is dragged.
    const auto dragFirstCard = [&](bool top) {
        for (KfzTileBase* card : drawn<KfzTileBase>()) {
            const engine::Rect box = card->getWorldBox();
            if (card->isMask() || (top ? box.y < 450 : box.y > 50)) continue;
            return drag({box.x + 10, box.centre().y}, director.getWinSize().centre());
        }
    };
    deal();
    // The user declares from seat 1 and seat 2 leads, so the dummy in seat 3, drawn at the top, is
    // on turn. A card from the bottom hand is refused, one from the top is sent.
    bid("P 1H P P P");
    play(1);
    dragFirstCard(false);
    EXPECT_TRUE(reads("还没轮到你出牌！") && offers("Button_out2"));
    dragFirstCard(true);
    EXPECT_TRUE(board.allowsCard(awaitGameRequest<OutCardRequest>().cards[0]));

    deal();
    bid("P P P 1C P P P");
    play(1);
    EXPECT_FALSE(widget("Button_out")) << "online, the declarer plays the dummy's cards";
}

TEST_F(OnlineBoard, APlayerWhoRunsAwayEndsTheBoardUnlessItIsTheDummy) {
    deal();
    bid("1S P P P");
    play(9);
    // Seat 0 declares 1S, so seat 2 is the dummy: its player may go and the board stands. Seat 3
    // defends, and its flight ends the board.
    say(EscapeMsg{.seat = 2});
    EXPECT_TRUE(widget("EscapeImg_1") && widget("ImageView_dy"));

    leaves(playerAt(3));
    say(EscapeMsg{.seat = 3, .points = 5});
    EXPECT_TRUE(reads("阿西逃跑，游戏结束,每人加 5 积分.") && offers("Button_begin"));
    EXPECT_THAT(faces(), IsEmpty());

    joins(playerAt(3));
    deal();
    bid("4S P P P");
    play(52);
    say(announceResult(board));
    const tagBRIDGERECORDER record = savedDeal();
    EXPECT_THAT(record.tricks, testing::ElementsAreArray(tricks)) << "none is of the broken board";
    EXPECT_EQ(record.escapedSeat, kNoSeat);
    EXPECT_EQ(record.recordSeat, kMe);
    EXPECT_EQ(record.roundInfo.adjustedScore, announceResult(board).adjustedScores[kMe]);
    EXPECT_EQ(record.users[VIEW_RIGHT].uin, playerAt(0).tUserID.uUin);
}

TEST_F(OnlineBoard, ThePlayerIsToldOfADealThatCouldNotBeSaved) {
    // A plain file under the folder's name keeps the folder from being made, so the save fails.
    ASSERT_TRUE(engine::files::write(Utils::getWritableDir() + SavedDeals::kAutoFolder, "not a folder"));
    deal();
    bid("4S P P P");
    play(52, false);
    say(announceResult(board));
    EXPECT_TRUE(reads("本局牌谱未能保存"));
}

TEST_F(OnlineBoard, ComingBackInTheAuctionShowsTheCallsAndNoContract) {
    deal();
    bid("1S", true);
    // These calls are made while the user is away. Seat 0 ends on 2S, which puts the user on turn
    // with a call to double.
    bid("P P 2C 2S", false);
    answer(SVRCMD_SIT_DOWN, fullTable());
    say(cardsOnReturn(), history());
    EXPECT_FALSE(widget("ImageView_dy") || widget("Button_out") || widget("ImageView_Zhuang3") ||
                 reads("双方无局"));
    EXPECT_THAT(faces(), UnorderedElementsAreArray(hands[kMe]));
    press("Button_Double1");
    EXPECT_EQ(awaitGameRequest<CallRequest>().call, CALL_DOUBLE);
}

class ComingBack : public OnlineBoard, public testing::WithParamInterface<bool> {};

TEST_P(ComingBack, InATrickThePlayGoesOnAndEachTrickCountsOnce) {
    deal();
    bid("4S X P P P");
    play(6);
    // Play runs on unseen until at least four tricks are complete and the user is on turn in a
    // trick that has begun, so the return must restore both finished tricks and an open one.
    do play(1, false);
    while (tricks.size() < 4 || board.seatOnTurn() != kMe || !isSeat(trick.leader));

    answer(SVRCMD_SIT_DOWN, fullTable());
    // Both orders of the two messages must lead to the same table; true sends the history first.
    GetParam() ? say(history(), cardsOnReturn()) : say(cardsOnReturn(), history());
    say(announceDummy(board, kMe));
    const RoundImpMsg header = announceBoard(board);
    EXPECT_TRUE(reads("NS:" + std::to_string(header.northSouthTricks)));
    EXPECT_TRUE(reads("EW:" + std::to_string(header.eastWestTricks)));
    EXPECT_TRUE(widget("ImageView_db") && widget("ImageView_Zhuang3") && offers("Button_out"));
    CardList lawful = handOf(kMe);
    std::erase_if(lawful, [&](CardByte card) { return !board.allowsCard(card); });
    EXPECT_THAT(faces(true), UnorderedElementsAreArray(lawful));

    while (!board.isPlayedOut()) play(1);
    say(announceResult(board));
    const tagBRIDGERECORDER record = savedDeal();
    EXPECT_THAT(record.tricks, testing::ElementsAreArray(tricks));
    // 4S, X and three passes are five calls. Seat 0 declares as North, so the declarer's tricks
    // are those of North-South.
    EXPECT_EQ(record.callCount, 5);
    EXPECT_EQ(record.northSouthTricks, board.declarerTricks());
}

INSTANTIATE_TEST_SUITE_P(HistoryFirst, ComingBack, testing::Bool());

TEST_F(OnlineBoard, AWatcherSeesTwoHandsTouchesNothingAndSavesNothing) {
    const TarenZoneProto::TResponseSitDown table = watchFriendAtMySeat();

    deal(false);
    bid("4S P P P", false);
    play(5, false);
    say(WatcherMsg{.state = TableState::Play,
                   .seatOnTurn = board.seatOnTurn(),
                   .secondsLeft = 9,
                   .dummy = 2,
                   .hands = {handOf(0), handOf(1), handOf(2), handOf(3)},
                   .trick = {trick.cards}},
        history());
    EXPECT_TRUE(reads("已进入旁观模式"));
    // Four hands are sent but two are shown: the friend's and the dummy's. Five cards were played,
    // so one lies in the second trick, which is the 1 added here.
    EXPECT_EQ(faces().size(), handOf(kMe).size() + handOf(2).size() + 1);

    while (!board.isPlayedOut()) {
        EXPECT_FALSE(widget("Button_out") || widget("Button_chatBtn"));
        play(1);
    }
    say(announceResult(board));
    press("Button_close");
    EXPECT_FALSE(widget("Button_begin") || widget("Button_sit"));
    EXPECT_THAT(SavedDeals::getQiPuInfo(true), IsEmpty());

    leaves(playerAt(3));
    press("Button_sit");
    EXPECT_EQ(kesh::decode<TarenZoneProto::TRequestSitDown>(awaitRequest(SVRCMD_SIT_DOWN)).nMode,
              TarenZoneProto::SIT_MODE_JOIN);
    // The table kept from the start is needed here, since it holds the friend under id 777, while
    // playerAt(kMe) would give the user's own id.
    leaves(table.vecPlayerInfos[kMe]);
    EXPECT_TRUE(reads("你旁观的好友离开了！"));
}

TEST_F(OnlineBoard, AWatcherWhoMissedTheHeaderSeesTheDummyBelowAndAResultWithTheFourPlayers) {
    // The watched friend sits in seat 1, and is the dummy; the watcher comes in the auction and is told the
    // cards only, as backs.
    watchFriendAtMySeat();
    deal(false);
    bid("P P P", false);
    say(WatcherMsg{
        .state = TableState::Auction,
        .seatOnTurn = board.seatOnTurn(),
        .hands = {CardList(kHandSize), CardList(kHandSize), CardList(kHandSize), CardList(kHandSize)}});
    ASSERT_TRUE(faces().empty());

    bid("1S P P P");
    // After three unseen passes, 1S comes from seat 3, so its partner in seat 1 is the dummy.
    ASSERT_EQ(getPairPlayer(board.declarer()), kMe);
    play(1);
    EXPECT_THAT(faces(), testing::IsSupersetOf(handOf(kMe))) << "the dummy lies face up below";

    play(51);
    say(announceResult(board));
    ASSERT_TRUE(widget("Button_close"));
    for (const ViewId view : kViews) {
        EXPECT_FALSE(widget("escape_" + std::to_string(view))) << "view " << view << " is marked gone";
    }
    EXPECT_FALSE(reads("已离开"));
    for (const SeatId seat : kSeats) EXPECT_TRUE(reads(playerAt(seat).sName)) << playerAt(seat).sName;
}

TEST_F(OnlineBoard, MessagesInAnyOrderLeaveATableThatPlaysTheNextBoard) {
    std::vector<GameBytes> messages;
    // Encodes and stores without sending. The board plays on unseen, so each message made from it
    // is a snapshot of its own moment, from the auction to the result.
    const auto keep = [&](const auto&... told) { (messages.push_back(encodeGameMsg(told)), ...); };
    deal(false);
    bid("1S", false);
    keep(announceBoard(board), announceDeal(board, kMe), announceLastCall(board), history(), cardsOnReturn());
    bid("P P P", false);
    keep(announceLastCall(board), announceContract(board), announceDummy(board, kMe), PassedOutMsg{});
    for (const SeatId seat : kSeats) {
        play(1, false);
        keep(announceLastCard(board), history(), cardsOnReturn(), ShowHandMsg{handOf(seat), seat},
             TrusteeMsg{seat, TrusteeMsg::kOn}, EscapeMsg{seat});
    }
    play(48, false);
    keep(announceLastCard(board), announceResult(board), HistoryMsg{}, ReplayMsg{}, EscapeMsg{kNoSeat},
         WatcherMsg{.state = TableState::Auction}, WatcherMsg{.state = TableState::Play, .dummy = 3});

    // The fixed seed makes the order the same on each run, so a failure can be repeated.
    std::minstd_rand random(1);
    for (int i = 0; i < 1500; ++i) {
        const GameBytes& message = messages[random() % messages.size()];
        ManageMsg::Get()->appendMsg(MSG_GAME_EVENT, message.size(), message.data());
        MsgDispatcher::getInstance()->dispatchMsg(0);
        // Between 0 and 0.3 seconds pass, so messages come both back to back and spaced out.
        runFor(random() % 4 * 0.1);
        if (i % 100 == 0)
            awaitSent();  // the link would be shut after a minute without a word from the server
    }

    answer(SVRCMD_SIT_DOWN, fullTable());
    deal();
    bid("1S P P P");
    // The user leads, so with no suit to follow the whole hand is playable.
    EXPECT_THAT(faces(true), UnorderedElementsAreArray(hands[kMe]));
    press("Button_tip");
    press("Button_out");
    EXPECT_TRUE(board.allowsCard(awaitGameRequest<OutCardRequest>().cards[0]));
}

TEST(BidCheck, RefusesWhatTheBoxOffersAndTheRulesForbid) {
    // The auction so far, which ends on the user's right; the user's call; and the answer.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"", "P", nullptr},
        {"1C", "1C", "叫牌不符合规则，请重新叫"},
        {"1C X", "1D", nullptr},
        {"P", "X", "没有叫品,不能加倍"},
        {"1C P", "X", "不能对自己人加倍"},
        {"1C P P", "X", nullptr},
        {"1C X P", "X", "当前不能加倍"},
        {"1C X 1H", "X", nullptr},
        {"1C X P", "XX", "不能对自己人再加倍"},
        {"1C X", "XX", nullptr},
    };
    for (const auto& [auction, call, refusal] : cases) {
        BoardProgress board;
        const std::vector<std::string> calls = notation::words(auction);
        // Counts up towards 400, a multiple of four, so the last call falls to view 399 % 4 = 3,
        // on the user's right. For 1C X P the views are 1, 2 and 3, which makes the double the
        // partner's.
        for (int view = 400 - std::ssize(calls); const std::string& made : calls) {
            board.auction.push_back({static_cast<ViewId>(view++ % kSeatCount), notation::call(made)});
        }
        // The turn is not set yet, so even a lawful call is refused for that reason first.
        EXPECT_STREQ(board.refusalOf(notation::call(call)), "别急，还没轮到你");
        board.turn = VIEW_BOTTOM;
        // A null refusal means that the call is allowed; EXPECT_STREQ takes two nulls as equal.
        EXPECT_STREQ(board.refusalOf(notation::call(call)), refusal) << auction << ", " << call;
    }
}

}  // namespace
