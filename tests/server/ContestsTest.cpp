// The practice server's contests: signing up and its refusals, a whole round of sixteen boards, the end of
// a round for everyone, a cut link played for and resumed, watching, the pictures and the hall rankings.

#include <httplib.h>

#include "engine/graphics/Bitmap.h"
#include "net/proto/ContestProto.h"
#include "rules/ZoneId.h"
#include "server/ServerTest.h"
#include "server/TablePlayer.h"

using namespace TarenCommProto;
using namespace TarenZoneProto;
using namespace TarenContestProto;
using practice::Contests;
using practice::Millis;
using practice::Table;

namespace {

constexpr int kOver = 1;
constexpr int kRunning = 2;
constexpr int kNotOpen = 3;

class ServerContestsTest : public ServerTest {
protected:
    // These tests speak through raw clients. The game's own session, which an earlier test may have left
    // logged in, is closed, so that it does not log in again while the clock jumps.
    ServerContestsTest() { sdk.requestDisconnSvr(false); }

    /// Game time passes in steps of a second; the tables' timers fire at their own times within them.
    void pass(Millis time) {
        for (Millis passed{0}; passed < time; passed += Millis{1'000}) {
            engine::Clock::advance(Millis{1'000});
            server->step(now());
        }
    }
    /// Time passes, and each player takes what came every few seconds, so that nothing piles up.
    void passFor(Millis time, std::vector<TablePlayer*> players) {
        for (Millis passed{0}; passed < time; passed += Millis{5'000}) {
            pass(Millis{5'000});
            for (TablePlayer* player : players) drain(*player);
        }
    }
    /// Sends the request and gives the answer to it; what comes before it goes to the player.
    template <class Answer>
    Answer ask(TablePlayer& player, SvrCmdId command, const kesh::Structure auto& body) {
        player.client.request(command, body);
        for (;;) {
            const std::optional<TPackage> package = awaitPackage(player.client);
            if (!package) return Answer{.iResultID = -1};
            if (package->stMsg.stHead.iCmd == command) return kesh::decode<Answer>(package->stMsg.vecBody);
            player.take(*package);
        }
    }
    int signUp(TablePlayer& player, int contest) {
        return ask<TResponseResult>(player, SVRCMD_SIGNUP, TRequestContest{.iContestID = contest}).iResultID;
    }
    int withdraw(TablePlayer& player, int contest) {
        return ask<TResponseUndoSignUp>(player, SVRCMD_UNDO_SIGNUP, TRequestContest{.iContestID = contest})
            .iResultID;
    }
    int signUpCount(TablePlayer& player, int contest) {
        return ask<TResponsePollingSignStatus>(player, SVRCMD_REFRESH_SIGN_NUM,
                                               TRequestContest{.iContestID = contest})
            .stSignStatus.iSignNum;
    }
    TContestDetailInfo detail(TablePlayer& player, int contest) {
        return ask<TResponseGetContestDetail>(player, SVRCMD_CONTEST_DETAIL,
                                              TRequestContest{.iContestID = contest})
            .stDetailInfo;
    }
    TResponseGetRank rankList(TablePlayer& player, int type) {
        return ask<TResponseGetRank>(player, SVRCMD_RANK_LIST, TNumber{.iValue = type});
    }
    TPlayerInfo profileOf(TablePlayer& player, uint32_t uin) {
        return ask<TResponseUserInfo>(player, SVRCMD_USER_INFO, TRequestUserInfo{.uUin = uin}).stPlayerInfo;
    }

    /// The pushes of a command that have come to the player, in order.
    template <class Push>
    static std::vector<Push> pushes(const TablePlayer& player, SvrCmdId command) {
        std::vector<Push> found;
        for (const TPackage& package : player.others) {
            if (package.stMsg.stHead.iCmd == command)
                found.push_back(kesh::decode<Push>(package.stMsg.vecBody));
        }
        return found;
    }
    /// The commands of the pushes that came, in order, of those a contest's start and end bring.
    static std::vector<SvrCmdId> contestPushes(const TablePlayer& player) {
        std::vector<SvrCmdId> found;
        for (const TPackage& package : player.others) {
            const SvrCmdId command = package.stMsg.stHead.iCmd;
            if (command == SVRCMD_GAME_BEGIN_NOTIFY || command == SVRCMD_GAME_END_NOTIFY ||
                command == SVRCMD_GAME_RESULT_INFO)
                found.push_back(command);
        }
        return found;
    }

    /// Logs the players in and signs them up for the running contest, and waits until they are seated.
    void seatAtContest(std::vector<std::pair<TablePlayer*, int>> players) {
        for (auto [player, account] : players) {
            ASSERT_EQ(logIn(player->client, account).iResultID, SVR_RESULT_OK);
            ASSERT_EQ(signUp(*player, kRunning), SVR_RESULT_OK);
        }
        pass(Contests::kGatherDelay + Contests::kSeatAnswerDelay);
        for (auto [player, account] : players) {
            drain(*player);
            ASSERT_EQ(player->sitDownAnswers.size(), 1u);
        }
    }
    /// Boards dealt to the player so far.
    static int boardsDealt(const TablePlayer& player) {
        return static_cast<int>(player.all<SendCardsMsg>().size());
    }
    /// Plays on, the table playing for anyone whose time runs out, until the player has been dealt board n.
    void playUntilBoard(int n, std::vector<TablePlayer*> players) {
        for (int seconds = 0; boardsDealt(*players.front()) < n && seconds < 200 * n; seconds += 5)
            passFor(Millis{5'000}, players);
        ASSERT_EQ(boardsDealt(*players.front()), n);
    }
};

TEST_F(ServerContestsTest, SigningUpAndWithdrawingAreCheckedAgainstTheContestAndTheAsker) {
    RawClient first(server->port()), second(server->port());
    TablePlayer me(first), other(second);
    ASSERT_EQ(logIn(first, 1).iResultID, SVR_RESULT_OK);
    ASSERT_EQ(logIn(second, 2).iResultID, SVR_RESULT_OK);

    const auto list = ask<TResponseGetContestList>(me, SVRCMD_CONTEST_LIST, TNumber{});
    ASSERT_EQ(list.vecContests.size(), 3u);
    EXPECT_EQ(list.vecContests[0].iStatus, CONTEST_STATUS_OVER);
    EXPECT_EQ(list.vecContests[1].iStatus, CONTEST_STATUS_RUNNING);
    EXPECT_EQ(list.vecContests[2].iStatus, CONTEST_STATUS_NOT_OPEN);
    const int32_t today = static_cast<int32_t>(std::time(nullptr));
    EXPECT_LT(list.vecContests[0].iEndTime, today);
    EXPECT_LT(list.vecContests[1].iStartTime, today);
    EXPECT_GT(list.vecContests[1].iEndTime, today);
    EXPECT_GT(list.vecContests[2].iStartTime, today);

    const struct {
        int contest;
        int32_t result;
    } refusals[] = {{kOver, Contests::kNoSuchContest},
                    {kNotOpen, Contests::kNoSuchContest},
                    {99, Contests::kNoSuchContest}};
    for (const auto& refusal : refusals)
        EXPECT_EQ(signUp(me, refusal.contest), refusal.result) << refusal.contest;

    EXPECT_EQ(signUp(me, kRunning), SVR_RESULT_OK);
    EXPECT_EQ(signUp(me, kRunning), Contests::kAlreadySignedUp);
    EXPECT_EQ(signUpCount(other, kRunning), 1);
    EXPECT_TRUE(detail(me, kRunning).bSignedUp);
    EXPECT_FALSE(detail(other, kRunning).bSignedUp);
    EXPECT_EQ(detail(other, kRunning).iSignNum, 1);

    // Nobody withdraws another's sign-up, nor one for another contest.
    EXPECT_NE(withdraw(other, kRunning), SVR_RESULT_OK);
    EXPECT_NE(withdraw(me, kOver), SVR_RESULT_OK);
    EXPECT_EQ(signUpCount(me, kRunning), 1);

    // A new login while signed up hears of it.
    RawClient again(server->port());
    const TResponseLogin login = logIn(again, 1);
    EXPECT_EQ(login.eGameState, GameState::GAME_STATE_CONTEST_SIGNUP);
    EXPECT_EQ(login.iReplayZoneID, ZONE_CONTEST);
    TablePlayer meAgain(again);

    EXPECT_EQ(withdraw(meAgain, kRunning), SVR_RESULT_OK);
    EXPECT_NE(withdraw(meAgain, kRunning), SVR_RESULT_OK);
    EXPECT_EQ(signUpCount(other, kRunning), 0);

    // Withdrawn in time, nobody is seated.
    pass(Contests::kGatherDelay);
    drain(meAgain);
    EXPECT_TRUE(meAgain.sitDownAnswers.empty());
}

TEST_F(ServerContestsTest, ARoundIsSixteenBoardsInTurnWithAQuietOneThenItsEndAndResult) {
    RawClient first(server->port()), second(server->port());
    TablePlayer me(first), other(second);
    seatAtContest({{&me, 1}, {&other, 2}});

    // Both were told the contest begins, then seated: no sit-down request, no ready.
    for (TablePlayer* player : {&me, &other}) {
        ASSERT_EQ(contestPushes(*player), std::vector{SVRCMD_GAME_BEGIN_NOTIFY});
        const TResponseSitDown& seated = player->sitDownAnswers.front();
        EXPECT_EQ(seated.iResultID, SVR_RESULT_OK);
        EXPECT_EQ(seated.nAreaID, ZONE_CONTEST);
        EXPECT_EQ(seated.nMode, SIT_MODE_JOIN_CONTEST);
        EXPECT_EQ(seated.vecPlayerInfos.size(), 4u);
    }
    EXPECT_EQ(me.table, other.table);
    EXPECT_EQ(signUp(me, kRunning), Contests::kStillPlaying);

    playUntilBoard(Table::kContestBoards, {&me, &other});
    passFor(Millis{200'000}, {&me, &other});
    EXPECT_EQ(boardsDealt(me), Table::kContestBoards) << "no seventeenth board";

    // Board n is dealt by the seat of compass (n - 1) % 4, North in seat 0, and has its vulnerability; only
    // the quiet board, where everyone passes, is passed out.
    int board = 0, results = 0;
    std::vector<int> passedOut;
    for (const GameBytes& bytes : me.games) {
        if (const auto deal = decodeGameMsg<SendCardsMsg>(bytes)) {
            ++board;
            EXPECT_EQ(deal->dealer, (board - 1) % kSeatCount) << board;
        } else if (const auto contract = decodeGameMsg<RoundInfoMsg>(bytes)) {
            EXPECT_EQ(contract->round.vulnerability, vulnerabilityOfBoard(board)) << board;
        } else if (decodeGameMsg<PassedOutMsg>(bytes)) {
            passedOut.push_back(board);
        } else if (decodeGameMsg<TCMD_NOTIFY_MONEY_SCORE>(bytes)) {
            ++results;
        }
    }
    EXPECT_EQ(passedOut, std::vector{Table::kQuietBoard});
    EXPECT_EQ(results, Table::kContestBoards - 1);

    // The end, then the result, to each; the places of the two differ unless they tie.
    std::vector<TContestRoundRecord> records;
    for (TablePlayer* player : {&me, &other}) {
        EXPECT_EQ(contestPushes(*player),
                  (std::vector{SVRCMD_GAME_BEGIN_NOTIFY, SVRCMD_GAME_END_NOTIFY, SVRCMD_GAME_RESULT_INFO}));
        const auto result = pushes<TNotifyContestResultInfo>(*player, SVRCMD_GAME_RESULT_INFO);
        ASSERT_EQ(result.size(), 1u);
        const TContestRoundRecord& record = result.front().stRoundRecord;
        EXPECT_EQ(record.iRecordKind, RECORD_KIND_FINISHED);
        EXPECT_EQ(record.iBoardsDone, Table::kContestBoards);
        EXPECT_GE(record.iRank, 1);
        EXPECT_LE(record.iRank, 4);
        EXPECT_GT(record.iCoins, 0);
        EXPECT_GT(record.iContestPoints, 0);
        EXPECT_EQ(record.iRewardCount, record.iRank == 1 ? 1 : 0);
        records.push_back(record);
    }
    // North-South and East-West score apart; partners share a total.
    const bool partners = (me.seat - other.seat + kSeatCount) % 2 == 0;
    if (partners) {
        EXPECT_EQ(records[0].iRank, records[1].iRank);
    }

    // The table is gone; the stand-up that the game sends now costs nothing.
    EXPECT_EQ(server->tables().whereIs(first.uin).eGameState, GameState::GAME_STATE_NONE);
    me.standUp();
    drain(me);
    EXPECT_EQ(profileOf(me, first.uin).iContestEscCount, 0);

    // The result is in the record tab, the contest's ranking and the profile, and stays after a restart.
    const auto checkKept = [&](TablePlayer& player) {
        const TContestDetailInfo info = detail(player, kRunning);
        ASSERT_EQ(info.vecRoundRecords.size(), 1u);
        EXPECT_EQ(info.vecRoundRecords[0].iRank, records[0].iRank);
        EXPECT_EQ(info.vecRoundRecords[0].iSkillIndex, records[0].iSkillIndex);
        EXPECT_EQ(info.stResultInfo.iRoundCount, 1);
        EXPECT_EQ(info.stResultInfo.iLevelPoints, records[0].iContestPoints);
        EXPECT_GT(info.stResultInfo.iRank, 0);
        const auto& ranked = info.stRankList.vecRankInfos;
        ASSERT_GE(ranked.size(), static_cast<std::size_t>(info.stResultInfo.iRank));
        EXPECT_EQ(ranked[info.stResultInfo.iRank - 1].tUserID.uUin, first.uin);
        const TPlayerInfo profile = profileOf(player, first.uin);
        EXPECT_EQ(profile.iContestRoundCount, 1);
        EXPECT_EQ(profile.iContestQiaoB, records[0].iCoins);
        EXPECT_EQ(detail(player, kOver).vecRoundRecords.size(), 0u) << "a record belongs to its contest";
    };
    checkKept(me);
    restart();
    RawClient later(server->port());
    TablePlayer meLater(later);
    ASSERT_EQ(logIn(later, 1).iResultID, SVR_RESULT_OK);
    checkKept(meLater);
}

TEST_F(ServerContestsTest, APersonWhoLeavesEndsTheRoundForTheOthersWithWhatWasPlayed) {
    RawClient first(server->port()), second(server->port());
    TablePlayer me(first), other(second);
    seatAtContest({{&me, 1}, {&other, 2}});
    playUntilBoard(2, {&me, &other});

    other.standUp();
    passFor(Contests::kResultDelay, {&me, &other});

    EXPECT_EQ(contestPushes(me),
              (std::vector{SVRCMD_GAME_BEGIN_NOTIFY, SVRCMD_GAME_END_NOTIFY, SVRCMD_GAME_RESULT_INFO}));
    const auto result = pushes<TNotifyContestResultInfo>(me, SVRCMD_GAME_RESULT_INFO);
    ASSERT_EQ(result.size(), 1u);
    EXPECT_EQ(result[0].stRoundRecord.iRecordKind, RECORD_KIND_ENDED_EARLY);
    EXPECT_EQ(result[0].stRoundRecord.iBoardsDone, 1);
    EXPECT_EQ(result[0].stRoundRecord.iRewardCount, 0);
    // Who left hears of the early end wherever they are, with nothing gained.
    EXPECT_EQ(contestPushes(other), (std::vector{SVRCMD_GAME_BEGIN_NOTIFY, SVRCMD_GAME_RESULT_INFO}));
    const auto left = pushes<TNotifyContestResultInfo>(other, SVRCMD_GAME_RESULT_INFO);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].stRoundRecord.iRecordKind, RECORD_KIND_ENDED_EARLY);
    EXPECT_EQ(left[0].stRoundRecord.iBoardsDone, 1);
    EXPECT_EQ(left[0].stRoundRecord.iCoins, 0);
    EXPECT_EQ(left[0].stRoundRecord.iContestPoints, 0);
    EXPECT_EQ(server->tables().whereIs(first.uin).eGameState, GameState::GAME_STATE_NONE);

    // Nothing more is dealt; the leaver's escape counts, and the one who stayed can sign up again.
    const int dealt = boardsDealt(me);
    passFor(Millis{60'000}, {&me});
    EXPECT_EQ(boardsDealt(me), dealt);
    EXPECT_EQ(profileOf(me, second.uin).iContestEscCount, 1);
    EXPECT_EQ(profileOf(me, first.uin).iContestEscCount, 0);
    EXPECT_EQ(signUp(me, kRunning), SVR_RESULT_OK);

    // The one with a result now shows in the running contest's ranking and in the contest rankings.
    for (const int type : {2, 3, 4, 5}) {
        const TResponseGetRank answer = rankList(me, type);
        ASSERT_EQ(answer.vecRankInfos.size(), 1u) << type;
        const auto& items = answer.vecRankInfos[0].vecItems;
        EXPECT_TRUE(std::ranges::any_of(items, [&](const TRankItemInfo& item) {
            return item.tUserID.uUin == first.uin;
        })) << type;
        EXPECT_FALSE(std::ranges::any_of(items, [&](const TRankItemInfo& item) {
            return item.tUserID.uUin == second.uin;
        })) << type;
    }
}

TEST_F(ServerContestsTest, ACutLinkIsPlayedForAndTheBoardIsResumedWithItsNumber) {
    RawClient first(server->port());
    TablePlayer me(first);
    seatAtContest({{&me, 1}});
    playUntilBoard(2, {&me});
    const int16_t table = me.table;

    std::optional<RawClient> gone(std::in_place, server->port());
    ASSERT_EQ(logIn(*gone, 1).iResultID, SVR_RESULT_OK);  // the first link is kicked out
    gone.reset();
    pass(Millis{1'000});

    // The table goes on without the player, board after board.
    pass(Millis{300'000});
    const GameState::TUserGameState where = server->tables().whereIs(first.uin);
    EXPECT_EQ(where.eGameState, GameState::GAME_STATE_CONTEST_PLAYING);

    RawClient back(server->port());
    TablePlayer meBack(back);
    const TResponseLogin login = logIn(back, 1);
    EXPECT_EQ(login.eGameState, GameState::GAME_STATE_CONTEST_PLAYING);
    EXPECT_EQ(login.iReplayZoneID, ZONE_CONTEST);
    EXPECT_EQ(login.iReplayInfo3, table);

    // Back in the middle of a board: the replay notice carries its number.
    for (int seconds = 0; seconds < 120 && !server->tables().tableOf(first.uin)->isRunning(); ++seconds)
        pass(Millis{1'000});
    meBack.sitDown(ZONE_CONTEST, SIT_MODE_REPLAY);
    drain(meBack);
    ASSERT_EQ(meBack.sitDownAnswers.size(), 1u);
    EXPECT_EQ(meBack.sitDownAnswers[0].iResultID, SVR_RESULT_OK);
    meBack.send(InfoRequest{});
    drain(meBack);
    const auto replay = meBack.all<ReplayMsg>();
    ASSERT_EQ(replay.size(), 1u);
    EXPECT_GT(replay[0].contestBoardNumber, 2);
    EXPECT_LE(replay[0].contestBoardNumber, Table::kContestBoards);
    EXPECT_FALSE(replay[0].cards.empty());

    // The table stopped playing for them when they came back.
    const SeatId seat = meBack.sitDownAnswers[0].nSeatID;
    const auto trustee = meBack.all<TrusteeMsg>();
    EXPECT_TRUE(std::ranges::any_of(
        trustee, [&](const TrusteeMsg& msg) { return msg.seat == seat && msg.state == 0; }));
}

TEST_F(ServerContestsTest, AFriendPlayingInAContestSitsAtATableThatCanBeWatched) {
    RawClient client(server->port());
    TablePlayer me(client);
    ASSERT_EQ(logIn(client, 1).iResultID, SVR_RESULT_OK);
    pass(Millis{1'000});

    uint32_t contestant = 0;
    for (const practice::Resident& resident : practice::kResidents) {
        if (resident.activity == practice::Resident::Activity::ContestPlaying) contestant = resident.uin;
    }
    ASSERT_NE(contestant, 0u);
    const GameState::TUserGameState where = server->contests().whereIs(contestant);
    EXPECT_EQ(where.eGameState, GameState::GAME_STATE_CONTEST_PLAYING);
    EXPECT_EQ(where.iZoneID, ZONE_CONTEST);
    EXPECT_GT(where.iTableID, 0);

    passFor(Millis{120'000}, {&me});
    follow(me, ZONE_CONTEST, SIT_MODE_JOIN_CONTEST, contestant);
    EXPECT_EQ(me.sitDownAnswers[0].iResultID, SVR_RESULT_OK);
    EXPECT_GE(me.sitDownAnswers[0].nSeatID, Table::kFirstViewerSeat) << "a contest seat is for its players";
    const auto watcher = me.all<WatcherMsg>();
    ASSERT_EQ(watcher.size(), 1u);
    EXPECT_GE(watcher[0].contestBoardNumber, 1);
}

TEST_F(ServerContestsTest, AWatcherIsToldThatTheRoundIsOverAndSeesNoBoardOfTheNext) {
    // A person's round, and a resident's, which starts a new round at the end of each.
    for (const bool resident : {false, true}) {
        SCOPED_TRACE(resident ? "a resident's round" : "a person's round");
        restart();
        RawClient playerLink(server->port());
        TablePlayer player(playerLink);
        uint32_t followed = 0;
        if (resident) {
            ASSERT_EQ(logIn(playerLink, 1).iResultID, SVR_RESULT_OK);
            pass(Millis{1'000});
            for (const practice::Resident& each : practice::kResidents) {
                if (each.activity == practice::Resident::Activity::ContestPlaying) followed = each.uin;
            }
        } else {
            seatAtContest({{&player, 1}});
            followed = playerLink.uin;
            playUntilBoard(2, {&player});
        }
        RawClient viewerLink(server->port());
        TablePlayer viewer(viewerLink);
        ASSERT_EQ(logIn(viewerLink, 2).iResultID, SVR_RESULT_OK);
        follow(viewer, ZONE_CONTEST, SIT_MODE_JOIN_CONTEST, followed);
        ASSERT_GE(viewer.seat, Table::kFirstViewerSeat);
        const std::vector<WatcherMsg> watched = viewer.all<WatcherMsg>();
        ASSERT_EQ(watched.size(), 1u);

        for (int seconds = 0;
             pushes<TNotifyContestEnd>(viewer, SVRCMD_GAME_END_NOTIFY).empty() && seconds < 16 * 200;
             seconds += 5)
            passFor(Millis{5'000}, {&player, &viewer});
        const auto ends = pushes<TNotifyContestEnd>(viewer, SVRCMD_GAME_END_NOTIFY);
        ASSERT_EQ(ends.size(), 1u) << "the viewer is told of the end";
        EXPECT_EQ(ends[0].iUnused0, Table::kContestBoards);
        EXPECT_EQ(ends[0].iUnused1, RECORD_KIND_FINISHED);
        EXPECT_EQ(server->tables().whereIs(viewerLink.uin).eGameState, GameState::GAME_STATE_NONE);

        // The boards that the viewer saw, counted on from the one it came to, end with the round's last.
        const int dealtBefore = boardsDealt(viewer);
        passFor(Millis{60'000}, {&player, &viewer});
        EXPECT_EQ(boardsDealt(viewer), dealtBefore) << "no board of a next round";
        EXPECT_EQ(watched[0].contestBoardNumber + dealtBefore, Table::kContestBoards);
        EXPECT_TRUE(pushes<TNotifyContestResultInfo>(viewer, SVRCMD_GAME_RESULT_INFO).empty())
            << "a viewer has no result of their own";
    }
}

TEST_F(ServerContestsTest, TheSixRankingsAreFullOnAFreshServerAndInOrder) {
    RawClient client(server->port());
    TablePlayer me(client);
    ASSERT_EQ(logIn(client, 1).iResultID, SVR_RESULT_OK);
    for (int type = 1; type <= 6; ++type) {
        const TResponseGetRank answer = rankList(me, type);
        EXPECT_EQ(answer.iResultID, SVR_RESULT_OK) << type;
        EXPECT_EQ(answer.iRankType, type);
        ASSERT_EQ(answer.vecRankInfos.size(), 1u) << type;
        const auto& items = answer.vecRankInfos[0].vecItems;
        EXPECT_GE(items.size(), 10u) << type;
        EXPECT_LE(items.size(), Contests::kMostRanked) << type;
        EXPECT_TRUE(std::ranges::is_sorted(items, std::greater{}, &TRankItemInfo::iValueA)) << type;
        for (const TRankItemInfo& item : items) EXPECT_FALSE(item.sNickName.empty()) << type;
    }
    for (const int type : {0, 7}) {
        const TResponseGetRank answer = rankList(me, type);
        EXPECT_NE(answer.iResultID, SVR_RESULT_OK) << type;
        EXPECT_TRUE(answer.vecRankInfos.empty()) << type;
    }
}

TEST_F(ServerContestsTest, EachContestHasATileAndABannerOfItsOwn) {
    RawClient client(server->port());
    TablePlayer me(client);
    ASSERT_EQ(logIn(client, 1).iResultID, SVR_RESULT_OK);
    const auto list = ask<TResponseGetContestList>(me, SVRCMD_CONTEST_LIST, TNumber{});
    const std::string base = "http://127.0.0.1:" + std::to_string(server->httpPort());
    httplib::Client http("127.0.0.1", server->httpPort());

    std::vector<engine::Color4B> middles;
    for (const TContestBaseInfo& contest : list.vecContests) {
        ASSERT_TRUE(contest.sPicUrl.starts_with(base)) << contest.sPicUrl;
        const auto tile = http.Get(contest.sPicUrl.substr(base.size()));
        const auto banner = http.Get(detail(me, contest.iContestID).stNotice.sPicUrl.substr(base.size()));
        ASSERT_TRUE(tile && banner);
        const engine::Bitmap tilePicture = engine::Bitmap::decode(tile->body);
        const engine::Bitmap bannerPicture = engine::Bitmap::decode(banner->body);
        EXPECT_EQ(tilePicture.width(), 520);
        EXPECT_EQ(tilePicture.height(), 680);
        EXPECT_EQ(bannerPicture.width(), 1120);
        EXPECT_EQ(bannerPicture.height(), 440);
        middles.push_back(tilePicture.at(60, 150));
    }
    ASSERT_EQ(middles.size(), 3u);
    EXPECT_NE(middles[0], middles[1]);
    EXPECT_NE(middles[1], middles[2]);

    for (const char* path : {"/contest/4/tile.png", "/contest/0/notice.png", "/contest/2/other.png"}) {
        const auto none = http.Get(path);
        ASSERT_TRUE(none) << path;
        EXPECT_EQ(none->status, 404) << path;
    }
}

}  // namespace
