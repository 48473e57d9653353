/*
 * Runs whole lobbies through lost connections, logins, prompts, buttons and the friend list. A
 * test sets the models and the account first, then opens the lobby, and acts on it with posted
 * messages, server answers, touches or the back key. Most places that the lobby leads to are only
 * noted in wentTo, which the tests empty between steps, and awaitRequest gives what was sent to
 * the server. The models are singletons whose values outlive a lobby, which is how a second
 * openLobby() can show what the first left behind.
 */
#include "engine/animation/Armature.h"
#include "engine/animation/ArmatureData.h"
#include "engine/io/SettingsStore.h"
#include "net/models/FriendsInfoModel.h"
#include "net/models/InviteModel.h"
#include "net/models/MatchInfoModel.h"
#include "net/models/PlayerInfoModel.h"
#include "net/update/CUpdateGameHelper.h"
#include "scenes/Lobby.h"
#include "scenes/common/SettingScene.h"
#include "scenes/lobby/LoginScene.h"

namespace {

using engine::SettingsStore;

/// The connection, as the lobby keeps it.
class LobbySession : public Lobby {
protected:
    /// Loses the connection in the lobby, and starts a new login.
    void loseAndRetry() {
        post(MSG_NETWORK_LOST);
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(reads(kLost));
        EXPECT_EQ(status(), LOGIN_STATUS_NONE);
        // The button to try again is held back by a count-down of about three seconds, so pressing
        // it sooner would do nothing.
        runFor(3.5);
        press("comm_btn2");
        post(MSG_SDK_LOGIN_RESULT, SDK_FLAG_SUCCESS);
        ASSERT_TRUE(reads("正在拼命连接..."));
    }
};

/// Whatever else the server answers to the new login, the player is still disconnected, and may try again.
class RefusedLoginInTheLobby : public LobbySession, public testing::WithParamInterface<int> {};

TEST_P(RefusedLoginInTheLobby, IsNoReconnection) {
    openLobby();
    loseAndRetry();
    // The platform login has succeeded by now and only the server's answer differs, so the notice
    // of the loss must return although half of the login went well.
    logInAgain(GetParam());
    runFor(1);
    EXPECT_TRUE(reads(kLost));
    EXPECT_FALSE(reads(kReconnected));
    EXPECT_EQ(status(), LOGIN_STATUS_NONE);

    // With the second already run this makes four since the refusal, enough for the new count-down
    // to end.
    runFor(3);
    press("comm_btn2");
    post(MSG_SDK_LOGIN_RESULT, SDK_FLAG_SUCCESS);
    logInAgain(SVR_RESULT_OK);
    EXPECT_TRUE(reads(kReconnected));
    EXPECT_FALSE(reads(kLost));
    // Once only: later logins say nothing.
    runFor(3);
    EXPECT_FALSE(reads(kReconnected));
    // A further success without a loss before it must not bring the message back.
    post(MSG_SERVER_LOGIN_RESULT, SVR_RESULT_OK);
    EXPECT_FALSE(reads(kReconnected));
    EXPECT_EQ(wentTo, "");
}

// Besides the named refusals, 1 and -1 check that an unlisted code counts as a failure too,
// whatever its sign.
INSTANTIATE_TEST_SUITE_P(With, RefusedLoginInTheLobby,
                         testing::Values(SVR_RESULT_LOGIN_TOKEN_REFUSED, SVR_RESULT_LOGIN_BANNED,
                                         SVR_RESULT_SERVER_ERROR, 1, -1));

TEST_F(LobbySession, ThePlayerMayGiveUpAndLogInAgain) {
    openLobby();
    loseAndRetry();
    post(MSG_SERVER_LOGIN_RESULT, SVR_RESULT_LOGIN_TOKEN_REFUSED);
    runFor(3.5);
    press("comm_btn1");
    // The message for the login scene follows the space. It is empty here because the player chose
    // to leave; a failed platform login puts its reason there.
    EXPECT_EQ(wentTo, "login ");
    EXPECT_EQ(status(), LOGIN_STATUS_NONE);
}

TEST_F(LobbySession, ALobbyWithoutALoginSaysThatTheConnectionIsLost) {
    // A login still under way counts as none: the lobby sets the status back to LOGIN_STATUS_NONE
    // and reports the loss in both cases.
    for (const LoginStatus before : {LOGIN_STATUS_NONE, LOGIN_STATUS_LOGGING_IN}) {
        LoginModel::Get()->setLoginStatus(before);
        openLobby(0);
        EXPECT_TRUE(reads(kLost));
        EXPECT_EQ(status(), LOGIN_STATUS_NONE);
        // The choice to try again comes after the count-down.
        EXPECT_FALSE(offers("comm_btn2"));
        runFor(3.2);
        EXPECT_TRUE(offers("comm_btn2"));
    }
}

TEST_F(LobbySession, AWakeUpForAnotherAccountAsksToSwitch) {
    // The lobby asks only when both ids are known and differ. An empty one on either side means
    // that there is nothing to compare.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"other", "mine", true}, {"mine", "mine", false}, {"", "mine", false}, {"other", "", false}};
    for (const auto& [wakeup, stored, asks] : cases) {
        InviteModel::Get()->setWakeupOpenId(wakeup);
        account.storedOpenId = stored;
        openLobby(0);
        EXPECT_EQ(reads("此帐号与当前游戏登录帐号不一致，是否切换该帐号登录？"), asks)
            << wakeup << " " << stored;
    }
}

TEST_F(LobbySession, AFailedPlatformLoginLeavesForTheLoginScene) {
    openLobby();
    account.isAvailable = false;
    post(MSG_SDK_LOGIN_RESULT, SDK_FLAG_NQ_AUTH_DENIED);
    EXPECT_EQ(wentTo, "login 您禁止了登陆授权，要授权才可以登录！");
    EXPECT_EQ(status(), LOGIN_STATUS_NONE);
}

/// What a login that announces an unfinished game does in the lobby.
TEST_F(LobbySession, AnUnfinishedGameIsTakenUpOrLetGo) {
    struct Case {
        GameState::E_GAME_STATE state;
        ZoneId zone;
        // Zero follows nobody. For a watched game the outcome hangs on this: 0 lets the game go as
        // dissolved, 77 in a friend zone resumes the table, and 77 in a contest zone is dropped
        // while the player stays in the lobby.
        uint32_t followed;
        const char* destination;  // "" stays in the lobby; "table" is the ordinary table, resumed
        bool isDissolved;
    };
    const Case cases[] = {
        {GameState::GAME_STATE_WATCHING, ZONE_CONTEST, 77, "", false},
        {GameState::GAME_STATE_WATCHING, ZONE_ONLINE, 0, "", true},
        {GameState::GAME_STATE_WAITING, ZONE_ONLINE, 0, "", true},
        // The server holds the sign-up, and seats the player when the contest begins.
        {GameState::GAME_STATE_CONTEST_SIGNUP, ZONE_CONTEST, 77, "contests", false},
        {GameState::GAME_STATE_PLAYING, ZONE_CONTEST, 0, "contest table", false},
        // It plays on for a player who is away from a contest table.
        {GameState::GAME_STATE_CONTEST_PLAYING, ZONE_CONTEST, 0, "contest table", false},
        {GameState::GAME_STATE_PLAYING, ZONE_FRIEND_10, 0, "table", false},
        {GameState::GAME_STATE_WATCHING, ZONE_FRIEND_20, 77, "table", false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << each.state << " in zone " << each.zone);
        openLobby();
        GameInfoModel::Get()->followedUin = each.followed;
        // The connection is closed first, so that the login below is a new one made from within an
        // open lobby.
        sdk.requestDisconnSvr(false);
        logInAgain(SVR_RESULT_OK, each.state, each.zone);
        runFrame();

        // The ordinary table is really opened here, so it is known by the type of the scene; the
        // other destinations only leave their name in wentTo. Emptying wentTo keeps one case from
        // passing on the result of the one before.
        const bool isAtTable = dynamic_cast<SingleGameScene*>(scene()) != nullptr;
        EXPECT_EQ(isAtTable ? "table" : std::exchange(wentTo, ""), std::string(each.destination));
        EXPECT_EQ(reads("牌局已解散"), each.isDissolved);
        // The announced game is used up whichever way it went, so a later lobby will not take it
        // up again.
        EXPECT_FALSE(LoginModel::Get()->hasGameReplay());
        // Letting a game go also means giving up the seat, which the server learns from this
        // request.
        if (each.isDissolved) awaitRequest(SVRCMD_STAND_UP);
        // A lobby that the player stays in asks for the friends once logged in again.
        if (!*each.destination) awaitRequest(SVRCMD_GET_FRIENDS);
        // The zone is taken from the login even in the contest case, where the following itself is
        // dropped.
        if (each.state == GameState::GAME_STATE_WATCHING && each.followed != 0) {
            EXPECT_EQ(BaseGame::zoneID, each.zone);
        }
        if (each.zone == ZONE_CONTEST && each.state == GameState::GAME_STATE_WATCHING) {
            EXPECT_EQ(GameInfoModel::Get()->followedUin, GameInfoModel::kNoUin);
        }
        // Only the last case gets here: a watcher who returns to a table sits down to a replay,
        // not to play.
        if (isAtTable && each.state == GameState::GAME_STATE_WATCHING) {
            EXPECT_EQ(kesh::decode<TarenZoneProto::TRequestSitDown>(awaitRequest(SVRCMD_SIT_DOWN)).nMode,
                      TarenZoneProto::SIT_MODE_REPLAY);
        }
    }
}

TEST_F(LobbySession, AContestThatBeginsForASignUpTheServerHeldSeatsThePlayerFromTheLobby) {
    // Replaced so that the contest id is noted as well.
    Routes::get().openContestTable = [this](int contestId) {
        went("contest table " + std::to_string(contestId));
    };
    openLobby();
    post(MSG_CONTEST_BEGIN);
    // The table learns its contest from the seat that the server gives.
    EXPECT_EQ(wentTo, "contest table -1");
}

TEST_F(LobbySession, TheOwnProfileComesFromTheServer) {
    openLobby(0);
    awaitRequest(SVRCMD_AREA_LIST);
    TPlayerInfo me = playerAt(kMe);
    me.sName = "小梅花开满园春";
    me.lPoints = 1280;
    answer(SVRCMD_USER_INFO, TarenZoneProto::TResponseUserInfo{.stPlayerInfo = me});
    EXPECT_TRUE(reads("积分：1280"));
    const std::string nick = dynamic_cast<engine::Text*>(widget("Label_playerNick"))->getString();
    // The label shortens the seven characters of the name, while the profile opened at the end
    // gets it whole. The exact length of the cut is left open.
    EXPECT_TRUE(nick.starts_with("小梅花") && nick.ends_with("...")) << nick;
    EXPECT_TRUE(widget("ImageView_xunZhang"));

    // Every new lobby asks again, since a game may have changed the points.
    openLobby(0);
    const auto request = kesh::decode<TarenZoneProto::TRequestUserInfo>(awaitRequest(SVRCMD_USER_INFO));
    EXPECT_EQ(request.uUin, kUin);
    tap(widget("ImageView_icon"));
    EXPECT_EQ(wentTo, "profile 小梅花开满园春");
}

/// What shows once the lobby has come in.
class LobbyPrompts : public Lobby {
protected:
    // The tips show once a run, and LoginModel outlives the test, so an earlier test could have
    // used them up.
    LobbyPrompts() { LoginModel::Get()->areTipsShown = false; }

    bool offersTutorial() const { return widget("tipBtn1") != nullptr; }
    bool showsTips() const { return widget("nomoretips") != nullptr; }
};

TEST_F(LobbyPrompts, AForcedUpdateHoldsBackTheOthersButNotTheFriends) {
    // Both flags are needed: one says that an update is still to be decided, the other that it
    // cannot be put off.
    CUpdateGameHelper::Get()->setisDecidingUpdate(true);
    CUpdateGameHelper::Get()->setisForceUpdate(true);
    // On its own this would bring the tutorial offer, so its absence below shows that the update
    // goes first.
    LoginModel::Get()->isFirstLogin = true;
    openLobby(1);
    EXPECT_FALSE(reads("您的版本过久，请立即更新"));
    // The prompts come a little after the lobby itself: none is up after openLobby(1), and the
    // update's has come 0.2 s later.
    runFor(0.2);
    EXPECT_TRUE(reads("您的版本过久，请立即更新"));
    EXPECT_FALSE(offersTutorial() || showsTips());
    const auto friends = kesh::decode<TarenZoneProto::TRequestFriends>(awaitRequest(SVRCMD_GET_FRIENDS));
    // The friends are asked for in pages: twenty, from the first one.
    EXPECT_EQ(std::tie(friends.iCount, friends.iStartIndex), std::tuple(20, 0));
}

TEST_F(LobbyPrompts, AFirstLoginOffersTheTutorialAndLaterOnesTheTips) {
    LoginModel::Get()->isFirstLogin = true;
    openLobby();
    EXPECT_TRUE(offersTutorial());
    EXPECT_FALSE(showsTips());
    // The zone is already set when the offer appears, before the player answers it.
    EXPECT_EQ(BaseGame::zoneID, ZONE_TUTORIAL);
    press("tipBtn1");
    EXPECT_EQ(wentTo, "table 101");

    // The test does not reset isFirstLogin, so the first offer must have cleared it for the tips
    // to have their turn here.
    openLobby();
    EXPECT_FALSE(offersTutorial());
    EXPECT_TRUE(showsTips());
    backKey();
    EXPECT_FALSE(showsTips());
    // Once a run is enough.
    openLobby();
    EXPECT_FALSE(showsTips());
}

TEST_F(LobbyPrompts, TheBoxKeepsTheTipsAwayForThatKindOfLogin) {
    account.loginType = LOGIN_TYPE_GUEST;
    openLobby();
    EXPECT_TRUE(reads("我们建议您使用Pim/蓝羽登录进行游戏！"));
    // The label belongs to the box: pressing it ticks the box as well.
    press("Label_1607");
    EXPECT_TRUE(dynamic_cast<engine::CheckBox*>(widget("nomoretips"))->isSelected());
    press("Button_1598");
    EXPECT_FALSE(showsTips());
    // The value reads the other way round from its key: true holds the tips back. Guests and
    // platform logins have separate keys, so ticking the box for one leaves the other's tips
    // alone.
    EXPECT_TRUE(SettingsStore::getBool("guestLoginNeedTips"));
    EXPECT_FALSE(SettingsStore::getBool("pimLoginNeedTips"));

    // With the once-a-run flag lowered, only the stored setting can still keep the tips away.
    LoginModel::Get()->areTipsShown = false;
    openLobby();
    EXPECT_FALSE(showsTips());
    account.loginType = LOGIN_TYPE_PIM;
    openLobby();
    EXPECT_TRUE(showsTips());
    EXPECT_FALSE(reads("我们建议您使用Pim/蓝羽登录进行游戏！"));
}

/// The buttons of the lobby.
class LobbyButtons : public Lobby {};

TEST_F(LobbyButtons, EachModeStartsOnce) {
    const std::tuple<const char*, const char*, int> modes[] = {
        {"Button_begin", "table 1", 1},
        {"Button_match", "contests", 1},
        // It clears the flag as it starts its game.
        {"Button_danjichang", "table 100", 2},
        {"Button_xinshouJC", "table 101", 2},
    };
    for (const auto& [button, destination, count] : modes) {
        openLobby();
        // Counts the departures from here on. Two presses of Button_begin give 1, since the second
        // is ignored once a mode has been chosen; two of Button_danjichang give 2.
        ways = 0;
        press(button);
        press(button);
        EXPECT_EQ(wentTo, destination);
        EXPECT_EQ(ways, count) << button;
    }
}

TEST_F(LobbyButtons, AnOnlineGameAsksForASeat) {
    openLobby();
    press("Button_begin");
    EXPECT_EQ(BaseGame::zoneID, ZONE_ONLINE);
    EXPECT_EQ(kesh::decode<TarenZoneProto::TRequestSitDown>(awaitRequest(SVRCMD_SIT_DOWN)).nAreaID,
              ZONE_ONLINE);
}

TEST_F(LobbyButtons, ThePopUpsOpenOverTheLobby) {
    const std::pair<const char*, const char*> buttons[] = {
        {"Button_shezhi", "settings"}, {"Button_huigu", "saved deals"}, {"Button_paihangbang", "ranks"}};
    openLobby();
    for (const auto& [button, destination] : buttons) {
        press(button);
        EXPECT_EQ(std::exchange(wentTo, ""), destination);
        EXPECT_TRUE(dynamic_cast<StartScene*>(scene()));
    }
    // The rankings button does more than open its panel: it also requests the list.
    awaitRequest(SVRCMD_RANK_LIST);
    // One settings panel at a time.
    SettingScene::m_bShow = true;
    press("Button_shezhi");
    EXPECT_EQ(wentTo, "");
    SettingScene::m_bShow = false;

    // Works once: the next lobby reopens the saved deals and clears the flag, so the one after it
    // opens plainly.
    PlayerInfoModel::Get()->reopensSavedDeals = true;
    openLobby(0);
    EXPECT_EQ(wentTo, "saved deals again");
    EXPECT_FALSE(PlayerInfoModel::Get()->reopensSavedDeals);
}

TEST_F(LobbyButtons, TheMailButtonShowsWhileAResultWaits) {
    openLobby();
    EXPECT_FALSE(offers("Button_email"));
    post(MSG_CONTEST_RESULT_NOTIFY);
    ASSERT_TRUE(offers("Button_email"));
    MatchInfoModel::Get()->isResultReceived = true;
    press("Button_email");
    EXPECT_EQ(wentTo, "mail  " + std::to_string(kUin));
    // Opening the mail uses the result up, so both the button and the flag behind it go.
    EXPECT_FALSE(offers("Button_email"));
    EXPECT_FALSE(MatchInfoModel::Get()->isResultReceived);

    // Set before the lobby opens and without any message, so the button must come from the flag
    // alone.
    MatchInfoModel::Get()->isResultReceived = true;
    openLobby();
    EXPECT_TRUE(offers("Button_email"));
}

TEST_F(LobbyButtons, TheBackKeyAsksBeforeQuitting) {
    openLobby();
    backKey();
    EXPECT_TRUE(reads("是否退出游戏?"));
    // While the question is up, the back key takes it away instead of quitting.
    backKey();
    EXPECT_FALSE(reads("是否退出游戏?"));
    backKey();
    press("comm_btn1");
    EXPECT_FALSE(reads("是否退出游戏?"));
    EXPECT_FALSE(director.hasEnded());
    backKey();
    // Here comm_btn2 quits and comm_btn1 stays, whereas in the forced update prompt comm_btn1 is
    // the one that quits.
    press("comm_btn2");
    EXPECT_TRUE(director.hasEnded());
}

TEST_F(LobbyButtons, TheSettingsComeBackWhenWhatTheyLedToCloses) {
    openLobby();
    auto* lobby = dynamic_cast<StartScene*>(scene());
    for (const int event : {DLG_EVT_POPUP_CLOSE, DLG_EVT_POPUP_BACK}) {
        // A bare scene can stand for the help page, because the lobby goes by the event and needs
        // the sender only to remove it.
        auto* help = add<BaseScene>();
        lobby->notifyEvent(help, event, -1);
        EXPECT_FALSE(help->getParent());
        EXPECT_EQ(std::exchange(wentTo, ""), "settings");
    }
    // The about page, which the settings may lead to, reports the same way.
    auto* settings = add<BaseScene>();
    lobby->notifyEvent(settings, DLG_EVT_OPEN_ABOUT, 0);
    EXPECT_FALSE(settings->getParent());
    // The about page is looked for only after a frame has run.
    runFrame();
    ASSERT_TRUE(widget("common_close"));
    press("common_close");
    EXPECT_FALSE(widget("common_close"));
    EXPECT_EQ(wentTo, "settings");
}

TEST_F(LobbyButtons, ASwitchOfAccountLogsOutAndLeaves) {
    openLobby();
    // Raised so that the switch can be seen to lower it: the next account is to get its own tips.
    LoginModel::Get()->areTipsShown = true;
    auto* settings = add<BaseScene>();
    dynamic_cast<StartScene*>(scene())->notifyEvent(settings, DLG_EVT_SETTINGS_CLOSED,
                                                    DLG_RESULT_SWITCH_ACCOUNT);
    EXPECT_EQ(wentTo, "login ");
    EXPECT_EQ(status(), LOGIN_STATUS_NONE);
    EXPECT_FALSE(LoginModel::Get()->areTipsShown);
    awaitRequest(SVRCMD_LOGOUT);
}

TEST_F(LobbyButtons, AReleasedModeButtonSwellsAndSettlesWhileItsModeStarts) {
    for (const char* button : {"Button_begin", "Button_danjichang", "Button_match"}) {
        openLobby();
        engine::Widget* mode = widget(button);
        ASSERT_TRUE(mode);
        // Emptied so that the check after the press cannot pass on something noted earlier.
        wentTo = "";
        press(button);
        // The mode starts at the release, not when the animation ends.
        EXPECT_NE(wentTo, "") << button;
        // The swelling is caught at 0.5 s after the release, at 1.2 times the size. Another 0.6 s,
        // 1.1 s in all, finds the button settled at 0.8, not at the full size it started from.
        runFor(0.5);
        EXPECT_NEAR(mode->getScaleX(), 1.2f, 0.02f) << button;
        runFor(0.6);
        EXPECT_NEAR(mode->getScaleX(), 0.8f, 0.02f) << button;
    }

    // A press shows; lifted elsewhere, the button comes back and nothing starts.
    openLobby();
    engine::Widget* online = widget("Button_begin");
    wentTo = "";
    touch(engine::TouchPhase::Began, online->getWorldBox().centre());
    runFor(0.2);
    EXPECT_NEAR(online->getScaleX(), 0.95f, 0.01f);
    // The finger is lifted in the corner, outside the button, which makes the press a cancelled
    // one.
    touch(engine::TouchPhase::Ended, {5, 5});
    runFor(0.2);
    EXPECT_NEAR(online->getScaleX(), 1.0f, 0.01f);
    EXPECT_EQ(wentTo, "");
}

TEST_F(LobbyButtons, EachLobbyEmptiesTheCachesAndAddsItsOwnArmature) {
    // Stands for an armature that an earlier scene left in the cache.
    engine::addArmatureFiles("bridge_action/pingju_02_shucu/pingju_02_shucu", 1);
    ASSERT_TRUE(engine::findArmatureData("pingju_02_shucu"));
    director.replaceScene(StartScene::create());
    EXPECT_FALSE(engine::findArmatureData("pingju_02_shucu"));
    // The lobby's own armature is not there straight after create(); it has been added by the end
    // of the two frames below.
    EXPECT_FALSE(engine::findArmatureData("SSDT_AN_003"));
    runFrame();
    runFrame();
    ASSERT_TRUE(engine::findArmatureData("SSDT_AN_003"));
    auto* glint = add<engine::Armature>("SSDT_AN_003");
    glint->play(0);
    runFor(0.3);
    // Finding the bone while it plays shows that the data was loaded whole, not just registered
    // under its name.
    EXPECT_TRUE(glint->getBone("spark"));
}

TEST_F(LobbyButtons, TheHeadOpensOneOwnProfileAtATime) {
    openLobby();
    answer(SVRCMD_USER_INFO, TarenZoneProto::TResponseUserInfo{.stPlayerInfo = playerAt(kMe)});
    tap(widget("ImageView_icon"));
    tap(widget("ImageView_icon"));
    EXPECT_EQ(panels(), 1);
    // No sender is needed to close the profile, since the lobby finds the panel itself.
    lobby().notifyEvent(nullptr, DLG_EVT_PROFILE_CLOSED, 0);
    EXPECT_EQ(panels(), 0);
}

/// The offer to a guest of a login through a platform: what each answer does.
TEST_F(LobbyButtons, AGuestMayBeOfferedALoginThroughAPlatform) {
    struct Case {
        const char* control;
        LoginType login;  // what the account is, which decides whether the chat app is there
        LoginScene::LoginChangeState change;  // NONE stays in the lobby
        const char* message;
    };
    const Case cases[] = {
        {"comm_btn1", LOGIN_TYPE_NQ, LoginScene::LOGIN_CHANGE_TO_NQ, ""},
        {"comm_btn1", LOGIN_TYPE_GUEST, LoginScene::LOGIN_CHANGE_NONE, "您未安装蓝羽！"},
        {"comm_btn2", LOGIN_TYPE_GUEST, LoginScene::LOGIN_CHANGE_TO_PIM, ""},
        {"comm_close", LOGIN_TYPE_GUEST, LoginScene::LOGIN_CHANGE_NONE, ""},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << each.control << " " << each.login);
        account.loginType = each.login;
        LoginModel::Get()->setLoginStatus(LOGIN_STATUS_GUEST);
        openLobby();
        lobby().showChangeLoginDialog();
        runFrame();
        ASSERT_TRUE(reads("蓝羽或Pim帐号登录，和好友对局乐趣更多！"));
        // The counter runs on through all the cases, so only its growth within a case is compared.
        const int logouts = account.logouts;
        press(each.control);
        EXPECT_FALSE(reads("蓝羽或Pim帐号登录，和好友对局乐趣更多！"));
        // Null when the lobby stays, which the next check treats as LOGIN_CHANGE_NONE.
        auto* login = dynamic_cast<LoginScene*>(scene());
        EXPECT_EQ(login ? login->getLoginChangeStatus() : LoginScene::LOGIN_CHANGE_NONE, each.change);
        // The login scene logs in through the chosen platform at once.
        EXPECT_EQ(account.logouts, logouts + (login ? 1 : 0));
        if (!login) {
            EXPECT_EQ(reads("您未安装蓝羽！"), *each.message != 0);
        }
    }
}

/// The lobby's friend list, whose rows the server's pages give.
class LobbyFriendList : public Lobby {
protected:
    LobbyFriendList() {
        TarenZoneProto::TResponseFriends page;
        page.iTotalCount = 2;
        for (const auto& [uin, name, points] :
             {std::tuple(501u, "竹林", 900), std::tuple(502u, "梅雪", 2400)}) {
            TarenZoneProto::TGameFriendInfo friendInfo;
            friendInfo.uUin = uin;
            friendInfo.sNickName = name;
            friendInfo.lPoints = points;
            page.vecFriends.push_back(friendInfo);
        }
        // The friends must be in the model before the lobby opens. The rows are added by hand in
        // the tests, so a row and its friend are tied by the tag alone.
        FriendsInfoModel::Get()->setFriendsInfo(page);
        openLobby();
        list = dynamic_cast<engine::ListView*>(widget("ListView_mid"));
    }
    /// A row of the list with that tag, as the friend rows have.
    engine::Widget* addRow(int tag) {
        auto* row = engine::create<engine::Widget>();
        row->setSize({list->getContentSize().width, 80});
        row->setTag(tag);
        list->addChild(row);
        runFrame();
        return row;
    }

    engine::ListView* list = nullptr;
};

TEST_F(LobbyFriendList, AChosenFriendShowsTheirPanelWhichTheBackKeyCloses) {
    ASSERT_TRUE(list);
    // The tag is 1000 plus the index of the friend: 1001 is the second, 梅雪. 1005 would be the
    // sixth of two friends, so tapping that row must do nothing.
    engine::Widget* second = addRow(1001);
    engine::Widget* stranger = addRow(1005);
    tap(stranger);
    EXPECT_EQ(wentTo, "");
    tap(second);
    EXPECT_EQ(wentTo, "player 梅雪 2400");
    // Another choice replaces the panel.
    tap(second);
    EXPECT_EQ(panels(), 1);
    // The back key goes to the topmost thing first: it closes the panel, and only the next press
    // asks about quitting.
    backKey();
    EXPECT_EQ(panels(), 0);
    EXPECT_FALSE(reads("是否退出游戏?"));
    backKey();
    EXPECT_TRUE(reads("是否退出游戏?"));
}

TEST_F(LobbyFriendList, AScrollIsNoChoice) {
    ASSERT_TRUE(list);
    engine::Widget* first = addRow(1000);
    addRow(1001);
    addRow(1002);
    const engine::Point from = first->getWorldBox().centre();
    // The touch starts on the first row but moves 60 up or down before it ends, so it counts as a
    // scroll. The plain tap afterwards shows that the row itself does answer.
    drag(from, from + engine::Point{0, 60});
    EXPECT_EQ(wentTo, "");
    tap(first);
    EXPECT_EQ(wentTo, "player 竹林 900");
}

/// The invitation row's two controls ask the player to invite a friend, through the platform of the login.
TEST_F(LobbyFriendList, TheInvitationRowSendsAnInvitationThroughThePlatform) {
    const std::tuple<LoginType, bool, const char*> cases[] = {
        {LOGIN_TYPE_PIM, true, ""}, {LOGIN_TYPE_NQ, true, ""}, {LOGIN_TYPE_NQ, false, "未安装蓝羽"}};
    for (const auto& [login, installed, toast] : cases) {
        SCOPED_TRACE(testing::Message() << login << " " << installed);
        account.loginType = login;
        account.invitations.clear();
        auto* invite = engine::create<engine::Widget>();
        invite->setTag(6);
        // The handler is called directly with a bare widget, since it tells the controls apart by
        // tag: 6 here, and 7 for the guest below.
        lobby().onListViewBtnEventCallBack(invite, engine::TouchEventType::Ended);
        runFrame();
        ASSERT_TRUE(reads("去邀请好友一起玩吧!"));
        // Changed only after the question is up, as whether the app is there matters only when the
        // invitation is sent. Without it nothing is sent and a toast says so.
        account.isAvailable = installed;
        press("comm_btn2");
        EXPECT_FALSE(reads("去邀请好友一起玩吧!"));
        EXPECT_EQ(account.invitations.size(), installed ? 1u : 0u);
        EXPECT_EQ(reads("未安装蓝羽"), *toast != 0);
        account.isAvailable = true;
    }
    // A guest has no one to invite.
    account.loginType = LOGIN_TYPE_GUEST;
    auto* image = engine::create<engine::Widget>();
    image->setTag(7);
    lobby().onListViewBtnEventCallBack(image, engine::TouchEventType::Ended);
    runFrame();
    EXPECT_FALSE(reads("去邀请好友一起玩吧!"));
}

}  // namespace
