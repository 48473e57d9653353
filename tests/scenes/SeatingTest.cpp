// Coming to an online table, and all the ways of leaving it.

#include "scenes/OnlineTable.h"
#include "scenes/table/ChatDisplay.h"
#include "support/LoopbackHttpServer.h"

using namespace TarenCommProto;
using namespace TarenPlayProto;
using namespace TarenZoneProto;

namespace {

using Seating = OnlineTable;

// Widget numbers follow the view, not the seat: with the user at kMe, seat 2's ready mark is
// ImageView_Ready1 and seat 0's nick is Label_nick3. A new check has to translate the seat first.
TEST_F(Seating, ThePlayerWaitsSitsDownAndGetsReady) {
    open();
    EXPECT_TRUE(reads("正在进桌，请稍后..."));
    EXPECT_FALSE(widget("Button_begin"));

    answer(SVRCMD_SIT_DOWN, fullTable());
    EXPECT_FALSE(reads("正在进桌，请稍后..."));
    EXPECT_EQ(awaitGameRequest<InfoRequest>().value, 1000);
    EXPECT_EQ(scene()->seek<engine::Text>("Label_nick3")->getString(), "阿北");

    press("Button_begin");
    awaitRequest(SVRCMD_READY);
    answer(SVRCMD_READY, TResponseReady{});
    roomEvent(ROOM_EVENT_READY, 2, TNotifySeat{.nSeatID = 2});
    EXPECT_TRUE(widget("ImageView_Ready0") && widget("ImageView_Ready1"));
    // Both checks are needed: after the press the button is still in the scene but can no longer
    // be used. Only the deal takes it away.
    EXPECT_TRUE(widget("Button_begin") && !offers("Button_begin"));

    leaves(playerAt(2));
    EXPECT_FALSE(reads("阿南") || widget("ImageView_Ready1"));
    deal();
    EXPECT_FALSE(widget("Button_begin") || widget("ImageView_Ready0"));
}

TEST_F(Seating, HeadsAreDownloadedOrAreTheAppsOwnButNeverAnyOtherFile) {
    LoopbackHttpServer http;
    http.reply("/head", {.body = engine::files::read("headicon_2.png").value()});
    // Heads are compared by the red value of a single pixel, so two views count as alike when that
    // pixel agrees. Another test picture must differ from the default head at this spot.
    const auto headAt = [&](int view) {
        const auto* head = scene()->seek<engine::ImageView>("ImageView_touxiang" + std::to_string(view));
        return head->getPicture().image()->render(1).at(50, 5).r;
    };
    TResponseSitDown table = fullTable();
    table.vecPlayerInfos[0].sHeadUrl = http.url("/head");
    table.vecPlayerInfos[2].tUserID.uUin = 2;
    table.vecPlayerInfos[2].sHeadUrl = "headicon_2.png";
    table.vecPlayerInfos[3].tUserID.uUin = 3;
    // This is the same existing file that seat 2 gives by its bare name. The full path must still
    // be refused, which leaves that player with the same head as the user at the bottom.
    table.vecPlayerInfos[3].sHeadUrl = engine::files::fullPath("headicon_2.png");
    open();
    answer(SVRCMD_SIT_DOWN, table);

    EXPECT_NE(headAt(VIEW_LEFT), headAt(VIEW_BOTTOM));
    EXPECT_EQ(headAt(VIEW_TOP), headAt(VIEW_BOTTOM));
    // The download needs frames to arrive, so the lambda runs one before each look. The server
    // sends the bytes of headicon_2.png, hence the right head ends up equal to the left one.
    EXPECT_TRUE(eventually([&] { return runFrame(), headAt(VIEW_RIGHT) == headAt(VIEW_LEFT); }));
}

TEST_F(Seating, ARefusalEndsInADialogThatLeadsToTheLobby) {
    // The text depends on zone and result together: 504 in the online zone is printed into the
    // message, 2001 has a text of its own, and result 1 is worded differently for the rating and
    // friend zones.
    const std::tuple<ZoneId, int, const char*> refusals[] = {
        {ZONE_ONLINE, 504, "进入游戏失败，请稍后再试！(504)"},
        {ZONE_ONLINE, 2001, "牌局已解散！"},
        {ZONE_RATING, 1, "寻找对手失败，请稍后再试！"},
        {ZONE_FRIEND_20, 1, "创建好友桌失败，请稍后再试！"},
    };
    for (const auto& [zone, result, text] : refusals) {
        open(zone);
        answer(SVRCMD_SIT_DOWN, TResponseSitDown{.iResultID = result});
        EXPECT_TRUE(reads(text));
        press("comm_btn1");
        // The exchange empties wentTo, so a round cannot pass on the "lobby" of the round before.
        EXPECT_EQ(std::exchange(wentTo, ""), "lobby") << text;
    }
}

TEST_F(Seating, OnlyTheUsersOwnLeavingClosesTheTable) {
    TResponseSitDown table = fullTable();
    // Only the seat numbers are swapped, which puts the user at seat 0. The stranger's notice
    // below sets no seat and so carries 0 too: a scene that matched by seat instead of by uUin
    // would close the table.
    std::swap(table.vecPlayerInfos[0].nSeatID, table.vecPlayerInfos[kMe].nSeatID);
    table.nSeatID = 0;
    open();
    answer(SVRCMD_SIT_DOWN, table);
    leaves({.tUserID = {.uUin = 999}});
    EXPECT_EQ(wentTo, "") << "a stranger's leaving is announced for seat 0";

    sitDown();
    leaves(playerAt(kMe));
    EXPECT_EQ(wentTo, "lobby");
}

TEST_F(Seating, ARemovedPlayerIsToldWhy) {
    for (const auto& [reason, text] : {std::pair{0, "长时间未准备，您已被踢出！"}, {2, "牌局已解散!"}}) {
        sitDown();
        roomEvent(ROOM_EVENT_REMOVED, kMe,
                  TNotifyPlayerRemoved{.nSeatID = kMe, .tUserID = {.uUin = kUin}, .iReason = reason});
        // Somebody else takes the seat the user has just lost. The news is about seat kMe, yet it
        // must not be treated as the user's own return and wipe the explanation.
        joins({.tUserID = {.uUin = 777}, .nSeatID = kMe});
        EXPECT_TRUE(reads(text)) << "the next player's sitting down closes it no more";
    }
}

TEST_F(Seating, LeavingARunningBoardIsAskedFirst) {
    sitDown();
    deal();
    press("Button_menu");
    EXPECT_TRUE(offers("Btn_Trustee") && !offers("Button_changeDesk"));
    // With the menu open, back closes just the menu. The next back brings up the question, where
    // comm_btn1 stays and comm_btn2 leaves.
    pressBack();
    EXPECT_FALSE(widget("Btn_Back"));

    pressBack();
    press("comm_btn1");
    EXPECT_FALSE(reads("强退加倍扣分，确定要强退吗？"));
    // The question is left open while the board runs on for four seconds. Silence counts as no
    // answer, and the dialog must still get the press although the bidding box has come up
    // meanwhile.
    pressBack();
    runFor(4);
    EXPECT_EQ(wentTo, "");
    press("comm_btn2");  // over the bidding box, by now
    awaitRequest(SVRCMD_STAND_UP);
    EXPECT_EQ(wentTo, "lobby");

    open();
    settle();
    EXPECT_TRUE(reads("正在进桌，请稍后...") && !reads("阿北")) << "nothing of the last table is left";
}

TEST_F(Seating, AChangeOfTableThatIsNotAnsweredGivesTheBeginButtonBack) {
    sitDown();
    press("Button_menu");
    EXPECT_FALSE(offers("Btn_Trustee"));
    press("Button_changeDesk");
    // A change of table is an ordinary sit-down request with its own nMode. It gets no answer
    // here, and after 31 seconds the failure text and the begin button must both be there.
    EXPECT_EQ(kesh::decode<TRequestSitDown>(awaitRequest(SVRCMD_SIT_DOWN)).nMode, SIT_MODE_CHANGE);
    EXPECT_FALSE(widget("Button_begin"));
    runFor(31);
    EXPECT_TRUE(reads("换桌失败，请稍后再试！") && offers("Button_begin"));
}

TEST_F(Seating, AtANewTableNothingOfTheLastOnesBoardsOrTalkIsLeft) {
    const auto bubbleShown = [] {
        const ChatDisplay* right = ChatDisplay::instance(VIEW_RIGHT);
        return right && right->bubble()->isRunning() && right->bubble()->isVisible();
    };
    sitDown();
    deal();
    // The talk names its speaker by uUin, not by seat. The scene has to find the player of seat 0
    // from that and show the bubble in the right view.
    server.push({.iType = MSG_TYPE_NOTIFY, .iCmd = SVRCMD_TALK_ON_TABLE},
                kesh::encode(TNotifyTalkOnTable{.lSpeakerUin = playerAt(0).tUserID.uUin, .sText = "再来"}));
    bid("P P P P");
    say(PassedOutMsg{});
    // This stops the test early, because the checks for absence further down would prove nothing
    // if the flag and the bubble had never appeared.
    ASSERT_TRUE(widget("location_flag_0") && bubbleShown());

    press("Button_menu");
    press("Button_changeDesk");
    awaitRequest(SVRCMD_SIT_DOWN);
    TResponseSitDown next = fullTable();
    // The other three get a uUin raised by 100 and so are new people in the same seats. The user's
    // own stays as it is, so that the answer still contains the user.
    for (TPlayerInfo& player : next.vecPlayerInfos) player.tUserID.uUin += player.nSeatID == kMe ? 0 : 100;
    answer(SVRCMD_SIT_DOWN, next);
    for (const ViewId view : kViews) EXPECT_FALSE(widget("location_flag_" + std::to_string(view))) << view;
    EXPECT_FALSE(bubbleShown()) << "the line of the last table's player beside the head of the new one";

    deal();
    for (const ViewId view : kViews) EXPECT_TRUE(widget("location_flag_" + std::to_string(view))) << view;
}

TEST_F(Seating, FriendsAreInvitedThroughThePlatformOfTheLogin) {
    sitDown();
    press("Button_invite");
    press("comm_btn2");
    EXPECT_THAT(account.invitations, testing::ElementsAre(GameInfoModel::Get()->genInviteJoinString()));

    // From here on no invitation may go out: a missing platform app is reported after the dialog's
    // button, a guest is turned away at the invite button itself. The count therefore stays at 1.
    account.loginType = LOGIN_TYPE_NQ;
    account.isAvailable = false;
    press("Button_invite");
    press("comm_btn2");
    EXPECT_TRUE(reads("未安装蓝羽"));

    account.loginType = LOGIN_TYPE_GUEST;
    press("Button_invite");
    EXPECT_TRUE(reads("游客身份暂不支持该功能"));
    EXPECT_EQ(account.invitations.size(), 1);
}

TEST_F(Seating, AGameAgainstTheComputerIsDeafToTheServer) {
    sitDown();
    // The flag is set by hand, as a watched online table would leave it. The game against the
    // computer must still deal the user a hand.
    GameInfoModel::Get()->isWatching = true;
    open(ZONE_SINGLE);
    answer(SVRCMD_SIT_DOWN, fullTable());
    leaves(playerAt(kMe));
    post(MSG_NETWORK_LOST);
    post(MSG_SERVER_LOGIN_RESULT, SVR_RESULT_LOGIN_TOKEN_REFUSED);
    runFor(1);
    EXPECT_FALSE(reads("阿北") || widget("Button_invite") || widget("Button_chatBtn"));

    press("Button_begin");
    runFor(4);
    EXPECT_EQ(faces().size(), kHandSize);
    EXPECT_EQ(wentTo, "");
}

/// Leaves an online table, in one of the ways that leave something behind in the table model, and then plays
/// against the computer.
class AfterAnOnlineTable : public OnlineTable, public testing::WithParamInterface<ZoneId> {
protected:
    void watchARunningBoardAndGoBack() {
        TResponseSitDown table = fullTable();
        table.nMode = SIT_MODE_JOIN;
        table.nSeatID = kFirstViewerSeat;
        table.vecViewerInfos = {playerAt(kMe)};
        // The user now stands in the viewer list, so the player at kMe needs another identity. It
        // is 777, the same number as followedUin, which makes this the player being watched.
        table.vecPlayerInfos[kMe].tUserID.uUin = GameInfoModel::Get()->followedUin = 777;
        open();
        answer(SVRCMD_SIT_DOWN, table);
        deal(false);
        bid("1S", false);
        say(WatcherMsg{.state = TableState::Auction, .seatOnTurn = board.seatOnTurn(), .hands = hands});
        ASSERT_TRUE(BaseGame::isBeginGame);
        pressBack();
        EXPECT_EQ(wentTo, "lobby") << "a watcher is not asked";
        awaitRequest(SVRCMD_STAND_UP);
    }
    void beRemovedFromARunningBoard() {
        sitDown();
        deal();
        roomEvent(ROOM_EVENT_REMOVED, kMe,
                  TNotifyPlayerRemoved{.nSeatID = kMe, .tUserID = {.uUin = kUin}, .iReason = 2});
        press("comm_btn1");
        EXPECT_EQ(wentTo, "lobby");
    }
    void leaveWithACardInTheAir() {
        sitDown();
        deal();
        bid("1S P P P");
        // The play is made on the test's own board first, since announceLastCard reads the card
        // from there. Back is then pressed without a runFor in between, so that the card has had
        // no time to land.
        ASSERT_TRUE(board.play(board.seatOnTurn(), chooseCard(board)));
        say(announceDummy(board, kNoSeat), announceLastCard(board));
        pressBack();
        press("comm_btn2");
        EXPECT_EQ(wentTo, "lobby");
    }

    void playAgainstTheComputer() {
        // The helpers that leave a table end with wentTo at "lobby". Without the reset the last
        // check here would fail for their sake.
        wentTo.clear();
        open(GetParam());
        // The scene must ignore these server messages. If it took them in, the names from
        // fullTable would appear and the user would sit at kMe instead of 0.
        answer(SVRCMD_SIT_DOWN, fullTable());
        joins(playerAt(2));
        const GameInfoModel& table = *GameInfoModel::Get();
        ASSERT_TRUE(table.getMyPlayerInfo());
        EXPECT_EQ(table.getMyPlayerInfo()->nSeatID, 0);
        EXPECT_EQ(table.getReferenceSeat(), 0);
        EXPECT_FALSE(table.isWatching || reads("阿北") || reads("阿南") || reads("正在进桌，请稍后..."));
        EXPECT_EQ(table.getPlayerInfos().size(), kSeatCount);

        // The tutorial's own table, which starts its board, is not this scene.
        const bool canBegin = GetParam() == ZONE_SINGLE;
        if (canBegin) press("Button_begin");
        runFor(4);
        EXPECT_EQ(faces().size(), canBegin ? kHandSize : 0);
        // The same messages come once more, now in mid-game. At an online table the user's own
        // leaving would lead to the lobby; here the hand, the seat and the four players have to
        // stay.
        answer(SVRCMD_SIT_DOWN, fullTable());
        leaves(playerAt(kMe));
        EXPECT_EQ(faces().size(), canBegin ? kHandSize : 0) << "the board goes on";
        // In the tutorial this must be false even after watchARunningBoardAndGoBack, which left
        // the shared flag true. Opening the scene has to reset it.
        EXPECT_EQ(BaseGame::isBeginGame, canBegin);
        EXPECT_EQ(table.getReferenceSeat(), 0);
        EXPECT_EQ(table.getPlayerInfos().size(), kSeatCount);
        EXPECT_FALSE(reads("阿北") || reads("阿南"));
        EXPECT_EQ(wentTo, "");
    }
};

// All rounds share one test body and the same models, so each also starts from what the previous
// game against the computer left behind.
TEST_P(AfterAnOnlineTable, AGameAgainstTheComputerStartsAfreshWithTheUserAtSeatZero) {
    watchARunningBoardAndGoBack();
    playAgainstTheComputer();
    beRemovedFromARunningBoard();
    playAgainstTheComputer();
    leaveWithACardInTheAir();
    playAgainstTheComputer();
    sitDown();
    deal();
    playAgainstTheComputer();  // in place of a running online board, which was never left
}

// GoogleTest accepts only letters, digits and underscores in these names, so each zone is given a
// plain word.
INSTANTIATE_TEST_SUITE_P(In, AfterAnOnlineTable, testing::Values(ZONE_SINGLE, ZONE_TUTORIAL),
                         [](const auto& zone) { return zone.param == ZONE_SINGLE ? "Single" : "Tutorial"; });

}  // namespace
