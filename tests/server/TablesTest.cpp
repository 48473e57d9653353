// The practice server's tables: quick play with computer players, the checks on every request, viewers,
// coming back after a lost link, results in the accounts, escapes, chat and the residents.

#include <ranges>
#include <set>

#include "net/models/GameInfoModel.h"
#include "rules/ZoneId.h"
#include "server/ServerTest.h"
#include "server/TablePlayer.h"

using namespace TarenCommProto;
using namespace TarenZoneProto;
using namespace TarenPlayProto;
using practice::Millis;
using practice::Resident;
using practice::Table;

namespace {

class ServerTablesTest : public ServerTest {
protected:
    /// Game time passes, in steps small enough for every timer to fire on its own step.
    void pass(Millis time) {
        for (Millis passed{0}; passed < time; passed += Millis{250}) {
            engine::Clock::advance(Millis{250});
            server->step(now());
        }
    }

    /// The game messages that a request of the player brings, with no time passing.
    std::vector<GameBytes> answersTo(TablePlayer& player, auto request) {
        const std::size_t before = player.games.size();
        request();
        drain(player);
        return {player.games.begin() + static_cast<std::ptrdiff_t>(before), player.games.end()};
    }

    /// Time passes for the players, who act when their turn comes, until `done`.
    bool playUntil(std::vector<TablePlayer*> players, auto done, Millis limit = Millis{600'000}) {
        for (Millis passed{0}; passed < limit; passed += Millis{250}) {
            for (TablePlayer* player : players) {
                drain(*player);
                if (done()) return true;
                if (player->isOnTurn()) {
                    player->act();
                    drain(*player);
                }
            }
            pass(Millis{250});
        }
        return false;
    }

    /// Logs in and sits down by quick play, alone, so that computer players come.
    void sitAlone(RawClient& client, TablePlayer& player, int account) {
        ASSERT_EQ(logIn(client, account).iResultID, SVR_RESULT_OK);
        player.sitDown(ZONE_ONLINE, SIT_MODE_QUICK);
        drain(player);
        ASSERT_EQ(player.sitDownAnswers.size(), 1u);
        pass(Table::kFillDelay);
        drain(player);
    }
    /// Logs in and sits down by quick play, which brings the player to the table where `other` waits.
    void sitBeside(RawClient& client, TablePlayer& player, int account, const TablePlayer& other) {
        ASSERT_EQ(logIn(client, account).iResultID, SVR_RESULT_OK);
        player.sitDown(ZONE_ONLINE, SIT_MODE_QUICK);
        drain(player);
        ASSERT_EQ(player.sitDownAnswers.size(), 1u);
        ASSERT_EQ(player.table, other.table);
    }
    /// Presses 开始; just after a board the computer players take a moment to be ready again.
    void startBoard(TablePlayer& player) {
        player.ready();
        for (Millis passed{0}; passed <= Table::kReadyAgainDelay && player.state != TableState::Auction;
             passed += Millis{250}) {
            pass(Millis{250});
            drain(player);
        }
        ASSERT_EQ(player.state, TableState::Auction);
    }

    TPlayerInfo profileOf(RawClient& client, uint32_t uin) {
        client.request(SVRCMD_USER_INFO, TRequestUserInfo{.uUin = uin});
        for (;;) {
            const std::optional<TPackage> package = awaitPackage(client);
            if (!package) return {};
            if (package->stMsg.stHead.iCmd == SVRCMD_USER_INFO)
                return kesh::decode<TResponseUserInfo>(package->stMsg.vecBody).stPlayerInfo;
        }
    }
};

TEST_F(ServerTablesTest, OnePlayerGetsThreeComputerPlayersAndPlaysABoardToItsResult) {
    RawClient client(server->port());
    TablePlayer me(client);
    sitAlone(client, me, 1);

    const TResponseSitDown& seated = me.sitDownAnswers.front();
    EXPECT_EQ(seated.iResultID, SVR_RESULT_OK);
    EXPECT_EQ(seated.nAreaID, ZONE_ONLINE);
    ASSERT_EQ(seated.vecPlayerInfos.size(), 1u);
    EXPECT_EQ(seated.vecPlayerInfos[0].tUserID.uUin, client.uin);
    EXPECT_EQ(seated.vecPlayerInfos[0].nSeatID, me.seat);

    // The three others came together, each a computer player with one of the app's pictures, and each
    // ready at once.
    ASSERT_EQ(me.roomEvents.size(), 6u);
    std::set<int> seats{me.seat};
    for (std::size_t i = 0; i < me.roomEvents.size(); i += 2) {
        const TRoomEvent& event = me.roomEvents[i];
        EXPECT_EQ(event.nEventType, ROOM_EVENT_JOINED);
        EXPECT_EQ(me.roomEvents[i + 1].nEventType, ROOM_EVENT_READY);
        EXPECT_EQ(me.roomEvents[i + 1].nSeatID, event.nSeatID);
        const TPlayerInfo computer = kesh::decode<TNotifyPlayerAdd>(event.vecPayload).stPlayerInfo;
        EXPECT_LE(computer.tUserID.uUin, 9u);
        EXPECT_TRUE(computer.sHeadUrl.starts_with("headicon_")) << computer.sHeadUrl;
        EXPECT_EQ(computer.nSeatID, event.nSeatID);
        seats.insert(event.nSeatID);
    }
    EXPECT_EQ(seats.size(), 4u);
    EXPECT_TRUE(me.games.empty()) << "no board before the player is ready";

    startBoard(me);
    EXPECT_EQ(me.hand.size(), 13u);
    ASSERT_TRUE(playUntil({&me}, [&] { return me.result.has_value(); }));

    // Every card was played, and the result adds up to thirteen tricks.
    EXPECT_EQ(me.all<OutCardMsg>().size(), 52u);
    EXPECT_EQ(me.all<OutCardMsg>().back().nextSeat, OutCardMsg::kBoardOver);
    EXPECT_EQ(me.northSouth + me.eastWest, kTricksPerBoard);
    const bool declarersAreNorthSouth = (me.declarer - me.north + kSeatCount) % 2 == 0;
    EXPECT_EQ(me.result->declarerTricks, declarersAreNorthSouth ? me.northSouth : me.eastWest);
    EXPECT_TRUE(me.hand.empty());
}

TEST_F(ServerTablesTest, TheSameSeedSeatsAndDealsTheSame) {
    const auto firstHand = [&](uint32_t seed) {
        server.reset();
        server.emplace(practice::PracticeServer::Options{.dataFolder = data.path(), .seed = seed});
        Deployment::get().loginPort = server->port();
        RawClient client(server->port());
        TablePlayer me(client);
        sitAlone(client, me, 1);
        startBoard(me);
        return std::pair(me.seat, me.hand);
    };
    const auto dealt = firstHand(7);
    EXPECT_EQ(dealt.second.size(), 13u);
    EXPECT_EQ(firstHand(7), dealt);
    EXPECT_NE(firstHand(8), dealt);
}

TEST_F(ServerTablesTest, RequestsThatDoNotFitTheSeatTheTurnOrTheRulesGetNothing) {
    RawClient client(server->port());
    TablePlayer me(client);
    sitAlone(client, me, 1);

    // Before the board.
    EXPECT_TRUE(answersTo(me, [&] { me.send(CallRequest{.call = CALL_PASS}); }).empty());
    startBoard(me);

    int refusedCalls = 0, refusedCards = 0;
    ASSERT_TRUE(playUntil({&me}, [&] {
        if (me.state == TableState::Auction) {
            if (me.turn != me.seat) {
                refusedCalls += answersTo(me, [&] { me.send(CallRequest{.call = CALL_PASS}); }).empty();
            } else {
                // A double of nothing, or a bid that is no higher, is unlawful; a card is out of place.
                const CallByte highest =
                    me.calls.empty() ? kNoCall : *std::ranges::max_element(me.calls, {}, [](CallByte call) {
                        return isBid(call) ? call : 0;
                    });
                const CallByte unlawful = isBid(highest) ? highest : CALL_DOUBLE;
                refusedCalls += answersTo(me, [&] { me.send(CallRequest{.call = unlawful}); }).empty();
                refusedCards +=
                    answersTo(me, [&] { me.send(OutCardRequest{.cards = {me.hand.front()}}); }).empty();
            }
        } else if (me.state == TableState::Play) {
            const CardList& mine = me.hand;
            if (!me.isOnTurn() && !mine.empty()) {
                refusedCards +=
                    answersTo(me, [&] { me.send(OutCardRequest{.cards = {mine.front()}}); }).empty();
            } else if (me.isOnTurn()) {
                if (const std::optional<CardByte> revoke = me.revoke()) {
                    refusedCards +=
                        answersTo(me, [&] { me.send(OutCardRequest{.cards = {*revoke}}); }).empty();
                }
                // Nobody holds a card twice.
                const CardByte gone =
                    me.all<OutCardMsg>().empty() ? CardByte{0} : me.all<OutCardMsg>().front().cards[0];
                if (gone)
                    refusedCards += answersTo(me, [&] { me.send(OutCardRequest{.cards = {gone}}); }).empty();
            }
        }
        return me.result.has_value();
    }));
    EXPECT_GT(refusedCalls, 2);
    EXPECT_GT(refusedCards, 10);
    // Each card of the board came once, whatever was tried.
    EXPECT_EQ(me.all<OutCardMsg>().size(), 52u);
}

TEST_F(ServerTablesTest, AViewerSeesTheBoardAndTheFollowedFriendsHandButNoOtherHiddenHand) {
    RawClient playerLink(server->port());
    TablePlayer player(playerLink);
    sitAlone(playerLink, player, 1);
    startBoard(player);
    EXPECT_EQ(server->tables().whereIs(playerLink.uin).eGameState, GameState::GAME_STATE_PLAYING);

    // Into the play, past the opening lead and the first trick.
    ASSERT_TRUE(playUntil({&player}, [&] { return player.all<OutCardMsg>().size() >= 6; }));

    // One viewer follows the player there; another comes by the table's numbers and follows nobody.
    const std::size_t playedBefore = player.all<OutCardMsg>().size();
    RawClient viewerLink(server->port()), strangerLink(server->port());
    TablePlayer viewer(viewerLink), stranger(strangerLink);
    ASSERT_EQ(logIn(viewerLink, 2).iResultID, SVR_RESULT_OK);
    ASSERT_EQ(logIn(strangerLink, 3).iResultID, SVR_RESULT_OK);
    viewer.sitDown(ZONE_ONLINE, SIT_MODE_JOIN, playerLink.uin);
    drain(viewer);
    stranger.sitDown(ZONE_ONLINE, SIT_MODE_JOIN, 0, player.room, player.table);
    drain(stranger);
    ASSERT_EQ(viewer.sitDownAnswers.size(), 1u);
    const TResponseSitDown& answer = viewer.sitDownAnswers.front();
    EXPECT_EQ(answer.iResultID, SVR_RESULT_OK);
    EXPECT_GE(answer.nSeatID, Table::kFirstViewerSeat);
    ASSERT_EQ(answer.vecViewerInfos.size(), 1u);
    EXPECT_EQ(answer.vecViewerInfos[0].tUserID.uUin, viewerLink.uin);
    EXPECT_EQ(answer.vecPlayerInfos.size(), 4u);
    EXPECT_EQ(server->tables().whereIs(viewerLink.uin).eGameState, GameState::GAME_STATE_WATCHING);
    ASSERT_EQ(stranger.sitDownAnswers.size(), 1u);
    EXPECT_GE(stranger.sitDownAnswers.front().nSeatID, Table::kFirstViewerSeat);

    // Pushed without being asked, once, however often the viewer asks: the cards first, then what the
    // cards alone do not tell, the header, the calls and the contract.
    viewer.send(InfoRequest{.value = 1000});
    drain(viewer);
    const std::vector<WatcherMsg> watched = viewer.all<WatcherMsg>();
    ASSERT_EQ(watched.size(), 1u);
    const std::vector<HistoryMsg> histories = viewer.all<HistoryMsg>();
    ASSERT_EQ(histories.size(), 1u);
    ASSERT_GE(viewer.games.size(), 2u);
    EXPECT_EQ(viewer.games[0][0], CMD_NOTIFY_WATCHER);
    EXPECT_EQ(viewer.games[1][0], CMD_HISTORY);

    const WatcherMsg& table = watched.front();
    EXPECT_EQ(table.state, TableState::Play);
    const SeatId dummy = getPairPlayer(player.declarer);
    EXPECT_EQ(table.dummy, dummy);
    int cardsLeft = 0;
    for (const SeatId seat : kSeats) cardsLeft += static_cast<int>(table.hands[seat].size());
    const int onTable =
        static_cast<int>(std::ranges::count_if(table.trick.cards, [](CardByte c) { return c != kNoCard; }));
    EXPECT_EQ(cardsLeft + onTable + 4 * (player.northSouth + player.eastWest), 52);

    // The followed friend's hand lies open as the friend holds it, and so does the dummy's; the stranger
    // sees only the dummy's.
    const auto isOpen = [](const CardList& hand) {
        return !hand.empty() && std::ranges::all_of(hand, isCard);
    };
    const auto isBacks = [](const CardList& hand) {
        return std::ranges::all_of(hand, [](CardByte card) { return card == kNoCard; });
    };
    EXPECT_EQ(table.hands[player.seat], player.hand);
    const std::vector<WatcherMsg> strangers = stranger.all<WatcherMsg>();
    ASSERT_EQ(strangers.size(), 1u);
    for (const SeatId seat : kSeats) {
        const bool followed = seat == player.seat;
        EXPECT_TRUE(seat == dummy || followed ? isOpen(table.hands[seat]) : isBacks(table.hands[seat]))
            << "seat " << seat;
        EXPECT_TRUE(seat == dummy ? isOpen(strangers[0].hands[seat]) : isBacks(strangers[0].hands[seat]))
            << "seat " << seat;
    }

    const HistoryMsg& history = histories.front();
    EXPECT_EQ(history.state, TableState::Play);
    EXPECT_EQ(history.north, player.north);
    EXPECT_EQ(history.northSouthTricks, player.northSouth);
    EXPECT_EQ(history.eastWestTricks, player.eastWest);
    EXPECT_EQ(history.round.declarer, player.declarer);
    EXPECT_EQ(history.calls, player.calls);
    EXPECT_EQ(static_cast<int>(history.tricks.size()), player.northSouth + player.eastWest);

    // The viewers see the rest of the board as it is played; at the next deal the follower is dealt the
    // friend's hand, the stranger only the backs.
    ASSERT_TRUE(playUntil({&player}, [&] { return player.result.has_value(); }));
    drain(viewer);
    EXPECT_EQ(viewer.all<OutCardMsg>().size() + playedBefore, 52u);
    EXPECT_EQ(viewer.all<TCMD_NOTIFY_MONEY_SCORE>().size(), 1u);
    startBoard(player);
    drain(viewer);
    drain(stranger);
    const std::vector<SendCardsMsg> deals = viewer.all<SendCardsMsg>();
    ASSERT_EQ(deals.size(), 1u);
    EXPECT_EQ(CardList(deals[0].cards.begin(), deals[0].cards.end()), player.hand);
    const std::vector<SendCardsMsg> backs = stranger.all<SendCardsMsg>();
    ASSERT_EQ(backs.size(), 1u);
    EXPECT_TRUE(std::ranges::all_of(backs[0].cards, [](CardByte card) { return card == kNoCard; }));
}

TEST_F(ServerTablesTest, APlayerWhoseTimeRunsOutIsPlayedForUntilTheyTakeOver) {
    RawClient client(server->port());
    TablePlayer me(client);
    sitAlone(client, me, 1);
    startBoard(me);
    // The player does nothing, and their turn comes.
    for (int i = 0; i < 200 && !me.isOnTurn(); ++i) {
        pass(Millis{250});
        drain(me);
    }
    ASSERT_TRUE(me.isOnTurn());
    pass(Table::kTurnLimit);
    drain(me);
    const std::vector<TrusteeMsg> switched = me.all<TrusteeMsg>();
    ASSERT_EQ(switched.size(), 1u);
    EXPECT_EQ(switched[0].seat, me.seat);
    EXPECT_EQ(switched[0].state, TrusteeMsg::kOn);
    const std::vector<CallMsg> calls = me.all<CallMsg>();
    EXPECT_TRUE(std::ranges::any_of(calls, [&](const CallMsg& call) {
        return call.seat == me.seat && call.call == CALL_PASS;
    })) << "a pass was made for them";

    // They take over again.
    me.send(TrusteeRequest{.flag = 0});
    drain(me);
    ASSERT_EQ(me.all<TrusteeMsg>().size(), 2u);
    EXPECT_EQ(me.all<TrusteeMsg>().back().state, 0);
    ASSERT_TRUE(playUntil({&me}, [&] { return me.result.has_value(); }));
    EXPECT_EQ(me.all<TrusteeMsg>().size(), 2u) << "the player kept up with every turn";
}

TEST_F(ServerTablesTest, ALinkCutInATrickComesBackToTheSameCardsCallsAndTricks) {
    std::optional<RawClient> firstLink(std::in_place, server->port());
    TablePlayer before(*firstLink);
    sitAlone(*firstLink, before, 1);
    startBoard(before);
    ASSERT_TRUE(playUntil(
        {&before}, [&] { return before.northSouth + before.eastWest == 3 && before.trick.size() == 2; }));
    const uint32_t uin = firstLink->uin;
    const std::size_t links = server->linkCount();
    firstLink.reset();
    // No time passes, so nothing is played while the player is away.
    ASSERT_TRUE(eventually([&] { return server->step(now()), server->linkCount() < links; }));

    RawClient link(server->port());
    const TResponseLogin login = logIn(link, 1);
    ASSERT_EQ(login.iResultID, SVR_RESULT_OK);
    EXPECT_EQ(login.eGameState, GameState::GAME_STATE_PLAYING);
    EXPECT_EQ(login.iReplayZoneID, ZONE_ONLINE);
    EXPECT_EQ(login.iReplayInfo2, before.room);
    EXPECT_EQ(login.iReplayInfo3, before.table);

    TablePlayer after(link);
    after.sitDown(static_cast<int16_t>(login.iReplayZoneID), SIT_MODE_REPLAY);
    drain(after);
    ASSERT_EQ(after.sitDownAnswers.size(), 1u);
    EXPECT_EQ(after.seat, before.seat);
    EXPECT_EQ(link.uin, uin);
    after.send(InfoRequest{.value = 1000});
    drain(after);

    const std::vector<ReplayMsg> replays = after.all<ReplayMsg>();
    const std::vector<HistoryMsg> histories = after.all<HistoryMsg>();
    ASSERT_EQ(replays.size(), 1u);
    ASSERT_EQ(histories.size(), 1u);
    CardList cards = replays[0].cards, held = before.hand;
    std::ranges::sort(cards);
    std::ranges::sort(held);
    EXPECT_EQ(cards, held);
    EXPECT_EQ(replays[0].state, TableState::Play);
    EXPECT_EQ(std::ranges::count_if(replays[0].trick.cards, [](CardByte c) { return c != kNoCard; }), 2);
    EXPECT_EQ(histories[0].calls, before.calls);
    EXPECT_EQ(histories[0].tricks.size(), 3u);
    EXPECT_EQ(histories[0].northSouthTricks, before.northSouth);
    EXPECT_EQ(histories[0].eastWestTricks, before.eastWest);
    EXPECT_EQ(histories[0].round.declarer, before.declarer);
    // The dummy lies open to everyone; auto-play, switched on for the lost link, is off again.
    ASSERT_EQ(after.all<DummyCardsMsg>().size(), 1u);
    EXPECT_EQ(after.all<DummyCardsMsg>()[0].seat, getPairPlayer(before.declarer));
    ASSERT_FALSE(after.all<TrusteeMsg>().empty());
    EXPECT_EQ(after.all<TrusteeMsg>().back().state, 0);

    // The board plays on to its end from what came back.
    after.state = TableState::Play;
    after.hand = replays[0].cards;
    after.declarer = histories[0].round.declarer;
    after.turn = replays[0].seatOnTurn;
    after.north = histories[0].north;
    after.northSouth = histories[0].northSouthTricks;
    after.eastWest = histories[0].eastWestTricks;
    after.dummyHand =
        after.seat == getPairPlayer(after.declarer) ? CardList{} : after.all<DummyCardsMsg>()[0].cards;
    after.trick.clear();
    // The trick on the table, in the order played: from its leader on.
    const SeatId leader = (replays[0].seatOnTurn + 2) % kSeatCount;
    for (int k = 0; k < 2; ++k) after.trick.push_back(replays[0].trick.cards[(leader + k) % kSeatCount]);
    ASSERT_TRUE(playUntil({&after}, [&] { return after.result.has_value(); }));
    EXPECT_EQ(after.northSouth + after.eastWest, kTricksPerBoard);
}

TEST_F(ServerTablesTest, ABoardChangesThePointsAndCountsOfTheAccountForGood) {
    RawClient client(server->port());
    TablePlayer me(client);
    sitAlone(client, me, 1);
    const TPlayerInfo was = profileOf(client, client.uin);
    startBoard(me);
    ASSERT_TRUE(playUntil({&me}, [&] { return me.result.has_value(); }));
    const int points = me.result->adjustedScores[me.seat];

    const TPlayerInfo is = profileOf(client, client.uin);
    EXPECT_EQ(is.lPoints, std::max<int64_t>(0, was.lPoints + points));
    EXPECT_EQ(is.iWinCount + is.iLoseCount + is.iEqualCount, 1);
    EXPECT_EQ(is.iWinCount, points > 0 ? 1 : 0);
    EXPECT_EQ(is.iLoseCount, points < 0 ? 1 : 0);
    // The player's own table hears the new record too, as the others do.
    drain(me);
    const auto own = std::ranges::find_if(me.roomEvents | std::views::reverse, [&](const TRoomEvent& event) {
        return event.nEventType == ROOM_EVENT_JOINED &&
               kesh::decode<TNotifyPlayerAdd>(event.vecPayload).stPlayerInfo.tUserID.uUin == client.uin;
    });
    ASSERT_NE(own, std::ranges::rend(me.roomEvents)) << "the player never heard their own record";
    const TPlayerInfo heard = kesh::decode<TNotifyPlayerAdd>(own->vecPayload).stPlayerInfo;
    EXPECT_EQ(heard.nSeatID, me.seat);
    EXPECT_EQ(std::tuple(heard.lPoints, heard.iWinCount, heard.iLoseCount, heard.iEqualCount),
              std::tuple(is.lPoints, is.iWinCount, is.iLoseCount, is.iEqualCount));

    // Saved: a new server on the same folder has them.
    const uint32_t uin = client.uin;
    restart();
    RawClient again(server->port());
    ASSERT_EQ(logIn(again, 1).iResultID, SVR_RESULT_OK);
    const TPlayerInfo saved = profileOf(again, uin);
    EXPECT_EQ(saved.lPoints, is.lPoints);
    EXPECT_EQ(saved.iWinCount, is.iWinCount);
    EXPECT_EQ(saved.iLoseCount, is.iLoseCount);
}

TEST_F(ServerTablesTest, TwoPeopleSitTogetherAndOneWhoLeavesInTheAuctionEscapes) {
    RawClient firstLink(server->port()), secondLink(server->port());
    TablePlayer first(firstLink), second(secondLink);
    sitAlone(firstLink, first, 1);
    // Quick play brings the second to the first one's table, in a computer player's place.
    sitBeside(secondLink, second, 2, first);
    EXPECT_EQ(second.sitDownAnswers[0].vecPlayerInfos.size(), 4u);
    drain(first);
    ASSERT_GE(first.roomEvents.size(), 2u);
    EXPECT_EQ(first.roomEvents.rbegin()[1].nEventType, ROOM_EVENT_LEFT);
    EXPECT_EQ(first.roomEvents.back().nEventType, ROOM_EVENT_JOINED);
    EXPECT_EQ(first.roomEvents.back().nSeatID, second.seat);

    // The board waits for both.
    first.ready();
    pass(Millis{1000});
    drain(first);
    EXPECT_EQ(first.state, TableState::Idle);
    startBoard(second);
    drain(first);
    EXPECT_EQ(first.state, TableState::Auction);

    const TPlayerInfo firstWas = profileOf(firstLink, firstLink.uin);
    second.standUp();
    drain(second);
    drain(first);
    const std::vector<EscapeMsg> escapes = first.all<EscapeMsg>();
    ASSERT_EQ(escapes.size(), 1u);
    EXPECT_EQ(escapes[0].seat, second.seat);
    EXPECT_EQ(escapes[0].points, Table::kEscapeCompensation);
    // A computer player took the seat; the board ended, and the next waits for the one who stayed.
    const auto taken =
        std::ranges::find_if(first.roomEvents | std::views::reverse, [&](const TRoomEvent& event) {
            return event.nEventType == ROOM_EVENT_JOINED && event.nSeatID == second.seat;
        });
    ASSERT_NE(taken, std::ranges::rend(first.roomEvents));
    EXPECT_LE(kesh::decode<TNotifyPlayerAdd>(taken->vecPayload).stPlayerInfo.tUserID.uUin, 9u);
    EXPECT_EQ(server->tables().whereIs(firstLink.uin).eGameState, GameState::GAME_STATE_WAITING);
    EXPECT_EQ(server->tables().whereIs(secondLink.uin).eGameState, GameState::GAME_STATE_NONE);
    EXPECT_EQ(profileOf(firstLink, firstLink.uin).lPoints, firstWas.lPoints + Table::kEscapeCompensation);
    EXPECT_EQ(profileOf(secondLink, secondLink.uin).iEscCount, 1);
}

TEST_F(ServerTablesTest, ChangingTableLeavesTheOldOneForAnother) {
    RawClient firstLink(server->port()), secondLink(server->port());
    TablePlayer first(firstLink), second(secondLink);
    sitAlone(firstLink, first, 1);
    const int left = first.table;
    first.sitDown(ZONE_ONLINE, SIT_MODE_CHANGE);
    drain(first);
    ASSERT_EQ(first.sitDownAnswers.size(), 2u);
    EXPECT_EQ(first.sitDownAnswers.back().iResultID, SVR_RESULT_OK);
    EXPECT_NE(first.table, left);
    EXPECT_EQ(server->tables().whereIs(firstLink.uin).iTableID, first.table);

    // Quick play brings someone else to the table where the first now waits; changing again leaves them
    // there.
    sitBeside(secondLink, second, 2, first);
    const int shared = first.table;
    first.sitDown(ZONE_ONLINE, SIT_MODE_CHANGE);
    drain(first);
    EXPECT_NE(first.table, shared);
    EXPECT_EQ(server->tables().whereIs(secondLink.uin).iTableID, shared);
}

TEST_F(ServerTablesTest, AChatLineReachesEveryoneAtTheTableTheSpeakerToo) {
    RawClient speakerLink(server->port()), viewerLink(server->port()), strangerLink(server->port());
    TablePlayer speaker(speakerLink), viewer(viewerLink);
    sitAlone(speakerLink, speaker, 1);
    startBoard(speaker);
    ASSERT_EQ(logIn(viewerLink, 2).iResultID, SVR_RESULT_OK);
    viewer.sitDown(ZONE_ONLINE, SIT_MODE_JOIN, speakerLink.uin);
    drain(viewer);
    ASSERT_EQ(logIn(strangerLink, 3).iResultID, SVR_RESULT_OK);

    speakerLink.request(SVRCMD_TALK_ON_TABLE, TRequestTalkOnTable{.sText = "你好，/01"});
    drain(speaker);
    drain(viewer);
    const auto lines = [](const TablePlayer& player) {
        std::vector<TPackage> found;
        std::ranges::copy_if(player.others, std::back_inserter(found),
                             [](const TPackage& p) { return p.stMsg.stHead.iCmd == SVRCMD_TALK_ON_TABLE; });
        return found;
    };
    const std::vector<TPackage> heard = lines(speaker);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].stMsg.stHead.iType, MSG_TYPE_PLAIN);
    EXPECT_EQ(kesh::decode<TResponseTalkOnTable>(heard[0].stMsg.vecBody).iResultID, SVR_RESULT_OK);
    EXPECT_EQ(heard[1].stMsg.stHead.iType, MSG_TYPE_NOTIFY);
    for (const TPackage& line : {heard[1], lines(viewer).at(0)}) {
        const auto notice = kesh::decode<TNotifyTalkOnTable>(line.stMsg.vecBody);
        EXPECT_EQ(notice.lSpeakerUin, speakerLink.uin);
        EXPECT_EQ(notice.sText, "你好，/01");
    }

    // Someone at no table, and a line beyond the limit, fail and reach nobody.
    TablePlayer stranger(strangerLink);
    strangerLink.request(SVRCMD_TALK_ON_TABLE, TRequestTalkOnTable{.sText = "喂"});
    speakerLink.request(SVRCMD_TALK_ON_TABLE,
                        TRequestTalkOnTable{.sText = std::string(practice::Tables::kLongestLine + 1, 'a')});
    drain(stranger);
    drain(speaker);
    drain(viewer);
    ASSERT_EQ(lines(stranger).size(), 1u);
    EXPECT_NE(kesh::decode<TResponseTalkOnTable>(lines(stranger)[0].stMsg.vecBody).iResultID, SVR_RESULT_OK);
    ASSERT_EQ(lines(speaker).size(), 3u);
    EXPECT_NE(kesh::decode<TResponseTalkOnTable>(lines(speaker)[2].stMsg.vecBody).iResultID, SVR_RESULT_OK);
    EXPECT_EQ(lines(viewer).size(), 1u);
}

TEST_F(ServerTablesTest, ResidentsWaitPlayAndWatchAndAFollowerJoinsThem) {
    pass(Millis{250});
    const auto residentDoing = [](Resident::Activity activity) {
        return std::ranges::find(practice::kResidents, activity, &Resident::activity)->uin;
    };
    using enum Resident::Activity;
    const practice::Tables& tables = server->tables();
    const GameState::TUserGameState waiting = tables.whereIs(residentDoing(Waiting));
    EXPECT_EQ(waiting.eGameState, GameState::GAME_STATE_WAITING);
    EXPECT_EQ(waiting.iZoneID, ZONE_ONLINE);
    EXPECT_EQ(tables.whereIs(residentDoing(Playing)).eGameState, GameState::GAME_STATE_PLAYING);
    const GameState::TUserGameState watching = tables.whereIs(residentDoing(Watching));
    EXPECT_EQ(watching.eGameState, GameState::GAME_STATE_WATCHING);
    EXPECT_EQ(tables.whereIs(residentDoing(Idle)).eGameState, GameState::GAME_STATE_NONE);
    // A resident's table plays on by itself, board after board.
    const Table* played = tables.tableOf(residentDoing(Playing));
    ASSERT_NE(played, nullptr);
    const int board = played->board().data().getBoardNumber();
    pass(Millis{240'000});
    EXPECT_GT(played->board().data().getBoardNumber(), board + 1);

    // Following the waiting one seats the follower, and the table is pushed without an info request.
    RawClient link(server->port());
    TablePlayer follower(link);
    ASSERT_EQ(logIn(link, 1).iResultID, SVR_RESULT_OK);
    follow(follower, ZONE_ONLINE, SIT_MODE_JOIN, residentDoing(Waiting));
    EXPECT_EQ(follower.sitDownAnswers[0].iResultID, SVR_RESULT_OK);
    EXPECT_LT(follower.seat, kSeatCount);
    EXPECT_EQ(follower.table, waiting.iTableID);
    EXPECT_EQ(follower.sitDownAnswers[0].stFriendTableInfo.uUin, residentDoing(Waiting));

    // Joining the table of the one who watches makes a viewer, who is told the table at once.
    RawClient second(server->port());
    TablePlayer viewer(second);
    ASSERT_EQ(logIn(second, 2).iResultID, SVR_RESULT_OK);
    follow(viewer, ZONE_ONLINE, SIT_MODE_JOIN, residentDoing(Watching));
    EXPECT_GE(viewer.seat, Table::kFirstViewerSeat);
    EXPECT_EQ(viewer.all<WatcherMsg>().size(), 1u);

    // A table that is not there, or a wrong password, is refused.
    viewer.sitDown(ZONE_ONLINE, SIT_MODE_JOIN, 0, 9, 49);
    drain(viewer);
    EXPECT_EQ(viewer.sitDownAnswers.back().iResultID, SVR_RESULT_GAME_DISSOLVED);
}

TEST_F(ServerTablesTest, AfterABoardTheComputerPlayersAreReadyAgainAndANewcomerIsToldTheSame) {
    RawClient client(server->port());
    TablePlayer me(client);
    sitAlone(client, me, 1);
    startBoard(me);
    ASSERT_TRUE(playUntil({&me}, [&] { return me.result.has_value(); }));
    // The game takes everyone for unready at the result; each computer player says that it is ready again.
    const std::size_t atResult = me.roomEvents.size();
    pass(Table::kReadyAgainDelay);
    drain(me);
    std::set<int> readyAgain;
    for (std::size_t i = atResult; i < me.roomEvents.size(); ++i) {
        if (me.roomEvents[i].nEventType == ROOM_EVENT_READY) readyAgain.insert(me.roomEvents[i].nSeatID);
    }
    std::set<int> computers{0, 1, 2, 3};
    computers.erase(me.seat);
    EXPECT_EQ(readyAgain, computers);

    // Whoever sits down now is told the same of them; the one who played is not ready until they press.
    RawClient newcomerLink(server->port());
    TablePlayer newcomer(newcomerLink);
    sitBeside(newcomerLink, newcomer, 2, me);
    for (const TPlayerInfo& player : newcomer.sitDownAnswers[0].vecPlayerInfos) {
        const bool computer = player.tUserID.uUin <= 9;
        EXPECT_EQ(player.ePlayerStatus, computer ? PLAYER_STATUS_READY : PLAYER_STATUS_SEATED)
            << player.sName;
    }
}

TEST_F(ServerTablesTest, APersonWhoKeepsAnotherWaitingIsRemovedAndTheOtherIsDealt) {
    RawClient firstLink(server->port()), secondLink(server->port());
    TablePlayer first(firstLink), second(secondLink);
    sitAlone(firstLink, first, 1);
    sitBeside(secondLink, second, 2, first);
    const auto removals = [](const TablePlayer& player) {
        std::vector<TNotifyPlayerRemoved> found;
        for (const TRoomEvent& event : player.roomEvents) {
            if (event.nEventType == ROOM_EVENT_REMOVED)
                found.push_back(kesh::decode<TNotifyPlayerRemoved>(event.vecPayload));
        }
        return found;
    };

    // While nobody is ready, nobody waits, and nobody is removed.
    pass(Table::kReadyLimit * 2);
    drain(first);
    drain(second);
    EXPECT_TRUE(removals(first).empty());
    EXPECT_TRUE(removals(second).empty());

    // Once the first is ready, the second has the time given, and not a moment more.
    first.ready();
    pass(Table::kReadyLimit - Millis{500});
    drain(second);
    EXPECT_TRUE(removals(second).empty());
    EXPECT_EQ(server->tables().whereIs(secondLink.uin).eGameState, GameState::GAME_STATE_WAITING);
    pass(Millis{750});
    drain(first);
    drain(second);
    for (const TablePlayer* told : {&first, &second}) {
        const std::vector<TNotifyPlayerRemoved> removed = removals(*told);
        ASSERT_EQ(removed.size(), 1u);
        EXPECT_EQ(removed[0].nSeatID, second.seat);
        EXPECT_EQ(removed[0].tUserID.uUin, secondLink.uin);
        EXPECT_EQ(removed[0].iReason, Table::kRemovedNotReady);
    }
    EXPECT_EQ(server->tables().whereIs(secondLink.uin).eGameState, GameState::GAME_STATE_NONE);
    EXPECT_FALSE(second.state == TableState::Auction);

    // A computer player takes the seat, and the one who was ready is dealt.
    pass(Table::kFillDelay + Millis{250});
    drain(first);
    EXPECT_EQ(first.state, TableState::Auction);
    EXPECT_EQ(first.hand.size(), 13u);
}

TEST_F(ServerTablesTest, AResidentsTablePlaysOnWhenAPersonWhoSatThereBetweenBoardsLeaves) {
    pass(Millis{250});
    const uint32_t resident =
        std::ranges::find(practice::kResidents, Resident::Activity::Playing, &Resident::activity)->uin;
    const Table* played = server->tables().tableOf(resident);
    ASSERT_NE(played, nullptr);
    const auto betweenBoards = [&] {
        for (int i = 0; i < 2000 && played->isRunning(); ++i) pass(Millis{250});
        return !played->isRunning();
    };

    // A follower who comes between boards takes a computer player's seat, ready: nobody presses here.
    RawClient link(server->port());
    TablePlayer follower(link);
    ASSERT_EQ(logIn(link, 1).iResultID, SVR_RESULT_OK);
    ASSERT_TRUE(betweenBoards());
    follow(follower, ZONE_ONLINE, SIT_MODE_JOIN, resident);
    ASSERT_LT(follower.seat, kSeatCount);
    const auto& seated = follower.sitDownAnswers[0].vecPlayerInfos;
    const auto mine =
        std::ranges::find(seated, link.uin, [](const TPlayerInfo& p) { return p.tUserID.uUin; });
    ASSERT_NE(mine, seated.end());
    EXPECT_EQ(mine->ePlayerStatus, PLAYER_STATUS_READY);
    ASSERT_TRUE(playUntil(
        {&follower}, [&] { return follower.state == TableState::Auction; }, Millis{30'000}))
        << "the table deals with the follower there, though nobody pressed";

    // They play the board, and leave before the next one.
    ASSERT_TRUE(playUntil({&follower}, [&] { return follower.result.has_value(); }));
    follower.standUp();
    drain(follower);
    pass(Table::kNextBoardDelay + Table::kFillDelay + Millis{500});
    EXPECT_TRUE(played->isRunning()) << "the residents play on";
    EXPECT_FALSE(played->seatOf(link.uin));
    EXPECT_EQ(server->tables().whereIs(resident).eGameState, GameState::GAME_STATE_PLAYING);

    // Another follower finds it playing and watches the next deal.
    RawClient second(server->port());
    TablePlayer friendOf(second);
    ASSERT_EQ(logIn(second, 2).iResultID, SVR_RESULT_OK);
    follow(friendOf, ZONE_ONLINE, SIT_MODE_JOIN, resident);
    EXPECT_GE(friendOf.seat, Table::kFirstViewerSeat);
    ASSERT_TRUE(playUntil({&friendOf}, [&] { return !friendOf.all<SendCardsMsg>().empty(); }));
}

TEST_F(ServerTablesTest, AResidentsTablePlaysOnAfterAVisitorWhoTookASeatHasGone) {
    pass(Millis{250});
    const uint32_t resident =
        std::ranges::find(practice::kResidents, Resident::Activity::Playing, &Resident::activity)->uin;
    const practice::Tables& tables = server->tables();
    const Table* played = tables.tableOf(resident);
    ASSERT_NE(played, nullptr);
    // A follower who comes between boards takes a computer player's seat; one goes as they stand up, the
    // other as the link goes in the middle of the board, which the table then plays for them.
    for (const bool midBoard : {false, true}) {
        SCOPED_TRACE(midBoard ? "the link goes in the board" : "stands up between boards");
        ASSERT_TRUE(eventually([&] { return pass(Millis{250}), !played->isRunning(); }));
        std::optional<RawClient> link(std::in_place, server->port());
        TablePlayer visitor(*link);
        ASSERT_EQ(logIn(*link, midBoard ? 2 : 1).iResultID, SVR_RESULT_OK);
        follow(visitor, ZONE_ONLINE, SIT_MODE_JOIN, resident);
        ASSERT_LT(visitor.seat, kSeatCount);
        if (midBoard) {
            visitor.ready();
            ASSERT_TRUE(playUntil({&visitor}, [&] { return visitor.state == TableState::Play; }));
            const std::size_t links = server->linkCount();
            link.reset();
            ASSERT_TRUE(eventually([&] { return server->step(now()), server->linkCount() < links; }));
        } else {
            visitor.standUp();
            drain(visitor);
        }
        const int board = played->board().data().getBoardNumber();
        pass(Millis{240'000});
        EXPECT_GT(played->board().data().getBoardNumber(), board + 1);
        EXPECT_EQ(tables.whereIs(resident).eGameState, GameState::GAME_STATE_PLAYING);
    }
}

TEST_F(ServerTablesTest, AFriendsTableTakesItsPasswordAndTheGamesOwnSessionSitsThere) {
    ASSERT_EQ(logIn(1), SVR_RESULT_OK);
    sdk.requestCreateTable(ZONE_FRIEND_10, "k3y");
    const std::optional<Posted> seated = awaitMsg(MSG_SIT_DOWN_RESULT);
    ASSERT_TRUE(seated);
    EXPECT_EQ(seated->param, SVR_RESULT_OK);
    const TResponseSitDown table = GameInfoModel::Get()->getSitDownInfo();
    EXPECT_EQ(table.nAreaID, ZONE_FRIEND_10);
    EXPECT_EQ(table.sPassword, "k3y");

    RawClient link(server->port());
    TablePlayer guest(link);
    ASSERT_EQ(logIn(link, 2).iResultID, SVR_RESULT_OK);
    guest.sitDown(ZONE_FRIEND_10, SIT_MODE_JOIN, 0, table.nRoomID, table.nTableID, "wrong");
    drain(guest);
    EXPECT_NE(guest.sitDownAnswers.back().iResultID, SVR_RESULT_OK);
    guest.sitDown(ZONE_FRIEND_10, SIT_MODE_JOIN, 0, table.nRoomID, table.nTableID, "k3y");
    drain(guest);
    ASSERT_EQ(guest.sitDownAnswers.back().iResultID, SVR_RESULT_OK);
    EXPECT_EQ(guest.table, table.nTableID);

    // The game hears of the guest; friends sit ready, and the computer players come later than at an
    // online table, after which the board starts by itself.
    const std::optional<Posted> joined = awaitMsg(MSG_PLAYER_SAT_DOWN);
    ASSERT_TRUE(joined);
    EXPECT_EQ(joined->param, link.uin);
    pass(Table::kFriendFillDelay);
    ASSERT_TRUE(awaitMsg(MSG_GAME_EVENT));
    drain(guest);
    EXPECT_EQ(guest.state, TableState::Auction);
    EXPECT_EQ(GameInfoModel::Get()->getPlayerInfos().size(), 4u);
}

}  // namespace
