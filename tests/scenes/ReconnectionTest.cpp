/*
 * Drives a table, and at the end the lobby and the contest centre, through a lost link and the
 * login that follows it, and checks what the player reads and where the game goes. Most cases
 * start with retry(), which seats the player, cuts the link and presses the notice's button, and
 * then let logInAgain() play the server's answer. The login's result, its game state and its zone
 * decide between the kept seat, a replayed board, a table that is gone and a return to the
 * question. Texts on screen, wentTo, status() and account.logouts are the evidence.
 */
#include "scenes/OnlineTable.h"
#include "scenes/common/ProfileRoutes.h"
#include "scenes/lobby/MatchCenterScene.h"
#include "scenes/lobby/StartScene.h"

namespace {

// Ends in a full-width exclamation mark. The lobby and the contest centre use an ASCII one, so
// their text is spelt out apart in the last test and must not be merged with this one.
constexpr const char* kLost = "您已断线,请检查网络设置！";
constexpr const char* kConnecting = "正在拼命连接...";
constexpr const char* kReconnected = "重新连接成功！";

class Reconnecting : public OnlineTable {
protected:
    /// Loses the connection at a table, and asks for a new one.
    void retry(ZoneId zone = ZONE_ONLINE) {
        // The ASSERTs in here leave this helper alone; the calling test runs on after a failure.
        open(zone);
        answer(SVRCMD_SIT_DOWN, fullTable());
        post(MSG_NETWORK_LOST);
        runFor(3.5);
        ASSERT_TRUE(reads(kLost));
        press("comm_btn2");
        post(MSG_SDK_LOGIN_RESULT, SDK_FLAG_SUCCESS);
        ASSERT_TRUE(reads(kConnecting));
    }
    // Result and state are set independently, so a refusal can carry the state of a kept seat. The
    // zone goes out as iReplayZoneID and should match the one given to retry().
    void logInAgain(GameState::E_GAME_STATE state, int result = SVR_RESULT_OK, ZoneId zone = ZONE_ONLINE) {
        connect();
        answer(SVRCMD_LOGIN,
               TarenZoneProto::TResponseLogin{
                   .iResultID = result, .uUin = kUin, .eGameState = state, .iReplayZoneID = zone});
    }
};

TEST_F(Reconnecting, ASeatThatWasKeptIsTakenAgain) {
    retry();
    logInAgain(GameState::GAME_STATE_WAITING_4);
    EXPECT_TRUE(reads(kReconnected) && widget("ImageView_Ready0"));
    EXPECT_FALSE(reads(kConnecting));
}

TEST_F(Reconnecting, ARefusedLoginIsNoSuccess) {
    retry();
    // The model already holds a game to go back to, so a refused login that looked at this alone
    // would announce success.
    LoginModel::Get()->setGameReplay({.iZoneID = ZONE_ONLINE}, GameState::GAME_STATE_WAITING_4);
    logInAgain(GameState::GAME_STATE_NONE, SVR_RESULT_LOGIN_QUOTA_FULL);
    EXPECT_TRUE(reads(kLost) && !reads(kReconnected));
    press("comm_btn1");
    // The route is written as "login " and a message; here the message is empty.
    EXPECT_EQ(wentTo, "login ");
}

/// Whatever else the server answers, the player is back at the question, and may try again.
class RefusedLogin : public Reconnecting, public testing::WithParamInterface<int> {};

TEST_P(RefusedLogin, LeavesThePlayerAtTheQuestion) {
    retry();
    LoginModel::Get()->setGameReplay({.iZoneID = ZONE_ONLINE}, GameState::GAME_STATE_WAITING_4);
    // The answer names the same waiting state that regains the seat in the first test, so the
    // result code alone has to stop it.
    logInAgain(GameState::GAME_STATE_WAITING_4, GetParam());
    runFor(1);
    EXPECT_TRUE(reads(kLost));
    EXPECT_FALSE(reads(kReconnected) || reads(kConnecting));
    EXPECT_EQ(status(), LOGIN_STATUS_NONE);

    // The second attempt goes through the same button and platform login, and proves that the
    // refusal left nothing behind that blocks a retry. The empty wentTo at the end shows that the
    // table was not left in between.
    runFor(3);
    press("comm_btn2");
    post(MSG_SDK_LOGIN_RESULT, SDK_FLAG_SUCCESS);
    EXPECT_TRUE(reads(kConnecting));
    logInAgain(GameState::GAME_STATE_WAITING_4);
    EXPECT_TRUE(reads(kReconnected));
    EXPECT_EQ(wentTo, "");
}

INSTANTIATE_TEST_SUITE_P(With, RefusedLogin,
                         testing::Values(SVR_RESULT_LOGIN_TOKEN_REFUSED, SVR_RESULT_LOGIN_BANNED,
                                         SVR_RESULT_SERVER_ERROR, 1, -1));

TEST_F(Reconnecting, ATableThatIsGoneSaysSoUntilThePlayerLeaves) {
    for (const auto& [zone, text] :
         {std::pair{ZONE_ONLINE, "牌局已解散！"}, {ZONE_RATING, "网络异常，匹配失败！"}}) {
        retry(zone);
        logInAgain(GameState::GAME_STATE_NONE);
        awaitRequest(SVRCMD_STAND_UP);
        // Fresh player info arrives while the notice is up. It must neither replace the text nor
        // send the player off; leaving waits for the button.
        post(MSG_PLAYER_INFO_UPDATED);
        EXPECT_TRUE(reads(text) && !reads(kReconnected));
        EXPECT_EQ(wentTo, "");
        press("comm_btn1");
        // The exchange empties wentTo, so the second zone's check for an empty route starts
        // afresh.
        EXPECT_EQ(std::exchange(wentTo, ""), "lobby");
    }
}

TEST_F(Reconnecting, ATableGoneAtTheBoardsEndSaysSoOverTheResult) {
    sitDown();
    deal();
    bid("4S P P P");
    play(52);
    say(announceResult(board));
    ASSERT_TRUE(widget("Button_close"));
    // The link is lost after the board, and comes back to a server that no longer keeps the seat.
    post(MSG_NETWORK_LOST);
    runFor(3.5);
    press("comm_btn2");
    post(MSG_SDK_LOGIN_RESULT, SDK_FLAG_SUCCESS);
    logInAgain(GameState::GAME_STATE_NONE);
    awaitRequest(SVRCMD_STAND_UP);
    settle();
    ASSERT_TRUE(reads("牌局已解散！"));
    // The press is a tap on the screen, so it also proves that the notice lies above the result
    // panel.
    press("comm_btn1");
    EXPECT_EQ(wentTo, "lobby") << "the word lay under the result, which took the tap";
}

TEST_F(Reconnecting, TheLostLinkIsAnsweredOverAPlayersPanel) {
    fillProfileRoutes(Routes::get());
    sitDown();
    press("Button_User3");
    runFor(0.5);  // it grows into view
    ASSERT_TRUE(widget("Panel_midBg"));
    post(MSG_NETWORK_LOST);
    runFor(3.5);
    ASSERT_TRUE(reads(kLost));
    // One snapshot of the drawn widgets serves both searches, so the two iterators can be
    // compared: a later position means drawn on top.
    const std::vector<engine::Widget*> widgets = drawn<engine::Widget>();
    EXPECT_GT(std::ranges::find(widgets, widget("comm_btn2")),
              std::ranges::find(widgets, widget("Panel_midBg")))
        << "the notice lies under the panel";
    press("comm_btn2");
    EXPECT_TRUE(reads(kConnecting)) << "the panel took the tap";
}

class RunningBoard : public Reconnecting,
                     public testing::WithParamInterface<std::pair<GameState::E_GAME_STATE, ZoneId>> {};

// A contest's board too plays on while the link is gone: without the replay, the table would go on from the
// cards it saw last.
TEST_P(RunningBoard, IsAskedFor) {
    const auto [state, zone] = GetParam();
    retry(zone);
    logInAgain(state, SVR_RESULT_OK, zone);
    const auto request = kesh::decode<TarenZoneProto::TRequestSitDown>(awaitRequest(SVRCMD_SIT_DOWN));
    EXPECT_EQ(request.nMode, TarenZoneProto::SIT_MODE_REPLAY);
    // The seat is asked for in the zone that the login named, which the contest case tells apart
    // from the online one.
    EXPECT_EQ(request.nAreaID, zone);
    answer(SVRCMD_SIT_DOWN, fullTable());
    EXPECT_FALSE(reads(kConnecting));
}

INSTANTIATE_TEST_SUITE_P(At, RunningBoard,
                         testing::Values(std::pair(GameState::GAME_STATE_PLAYING, ZONE_ONLINE),
                                         std::pair(GameState::GAME_STATE_CONTEST_PLAYING, ZONE_CONTEST)));

TEST_F(Reconnecting, SilenceBringsTheQuestionBack) {
    retry();
    // No login answer is given at all. After 31 seconds and the return to the foreground the
    // question is back, at the cost of one logout.
    runFor(31);
    post(MSG_APP_FOREGROUND);
    runFor(1);
    EXPECT_TRUE(reads(kLost));
    EXPECT_EQ(account.logouts, 1);
}

TEST_F(Reconnecting, AFailedPlatformLoginEndsAtTheLoginScene) {
    // Each row holds the platform's flag, whether the account can log in, and the expected route.
    // The row without a route stands first, before any other has written wentTo, and the loop
    // itself does not clear it.
    const std::tuple<int, bool, const char*> outcomes[] = {
        {SDK_FLAG_RELOGIN, true, ""},  // the platform asks the player
        {SDK_FLAG_INVALID, false, "login 登录失败，请重新登录!"},
        {SDK_FLAG_PIM_AUTH_CANCELLED, true, "login 授权被取消，请重新登录！"},
        {SDK_FLAG_NQ_AUTH_DENIED, true, "login 您禁止了登陆授权，要授权才可以登录！"},
        {12345, true, "login 登录失败，请稍后重试！"},
    };
    for (const auto& [flag, canLogIn, destination] : outcomes) {
        open();
        account.isAvailable = canLogIn;
        post(MSG_SDK_LOGIN_RESULT, flag);
        EXPECT_EQ(wentTo, destination);
        EXPECT_EQ(status(), wentTo.empty() ? LOGIN_STATUS_LOGGING_IN : LOGIN_STATUS_NONE);
    }
}

TEST_F(Reconnecting, AResumedGameWaitsTenSecondsForItsTable) {
    for (const bool isAnswered : {true, false}) {
        auto* table = SingleGameScene::create();
        table->setCurGameState(ZONE_FRIEND_10);
        director.replaceScene(table);
        runFrame();
        EXPECT_TRUE(reads("正在重新连接游戏，请稍候！"));
        awaitRequest(SVRCMD_SIT_DOWN);
        if (isAnswered) answer(SVRCMD_SIT_DOWN, fullTable());
        // Half a second past the ten, so the wait has run out in both rounds; the unanswered one
        // must end in the notice that the table is gone.
        runFor(10.5);
        EXPECT_FALSE(reads("正在重新连接游戏，请稍候！"));
        EXPECT_EQ(reads("牌局已解散！"), !isAnswered);
    }
}

// The lobby and the contest centre hear the word of a login under way as they hear that of the loss; a table
// hears it only when it runs out. Each, when it runs out, asks again.
TEST_F(Reconnecting, TheWordThatALoginIsUnderWayIsTheScreensOwn) {
    const struct {
        const char* screen;
        std::function<engine::Scene*()> open;
        const char* lost;
        int event;
    } kScreens[] = {
        {"lobby", [] { return StartScene::create(); }, "您已断线,请检查网络设置!", DLG_EVT_RECONNECT},
        {"contest centre", [] { return MatchCenterScene::create(); }, "您已断线,请检查网络设置!",
         DLG_EVT_RECONNECT},
        {"table", [] { return SingleGameScene::create(); }, kLost, DLG_EVT_CONNECTING},
    };
    LoginModel::Get()->areTipsShown = true;
    for (const auto& each : kScreens) {
        SCOPED_TRACE(each.screen);
        // The account lives through all three rounds, so each counts its logout from here.
        const int logoutsBefore = account.logouts;
        BaseGame::zoneID = ZONE_ONLINE;
        director.replaceScene(each.open());
        runFrame();
        runFor(1.2);  // the lobby's entrance
        post(MSG_NETWORK_LOST);
        runFor(3.5);
        ASSERT_TRUE(reads(each.lost));
        press("comm_btn2");
        post(MSG_SDK_LOGIN_RESULT, SDK_FLAG_SUCCESS);
        const std::vector<DialogNewScene*> open = drawn<DialogNewScene>();
        // Exactly one dialog is left: the word of the login takes the place of the question and is
        // not stacked on it.
        ASSERT_EQ(open.size(), 1);
        EXPECT_TRUE(reads(kConnecting));
        EXPECT_EQ(open[0]->getEvent(), each.event);

        runFor(31);
        MsgDispatcher::getInstance()->dispatchMsg(0);
        runFor(1);
        EXPECT_TRUE(reads(each.lost) && !reads(kConnecting));
        EXPECT_EQ(account.logouts, logoutsBefore + 1);
    }
}

}  // namespace
