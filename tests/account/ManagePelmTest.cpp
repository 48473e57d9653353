// The login driver in the whole game: the desktop's platform SDK in a real JVM, and the practice server.

#include "AccountFixture.h"
#include "core/Deployment.h"
#include "engine/io/Files.h"
#include "net/models/GameInfoModel.h"
#include "net/models/InviteModel.h"
#include "net/models/PlayerInfoModel.h"
#include "platform/ZvPlatform.h"
#include "support/ScriptedServer.h"

using namespace engine;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

namespace {

// These texts are compared whole with what a node shows, so a change of a single character in the
// game's wording has to be made here too.
constexpr const char* kOffline = "您已断线，请检查网络设置！";
constexpr const char* kOtherAccountQuestion = "此帐号与当前游戏登录帐号不一致，是否切换该帐号登录？";
constexpr const char* kFriendTableQuestion = "您正在对局中，是否切换到好友桌？";
constexpr uint32_t kInviter = 88;

class ManagePelmTest : public AccountFixture {
protected:
    // Asks the SDK and not the game's models, which tells a login that is still stored from one
    // that the game merely remembers.
    static loginRet_ storedLogin() {
        loginRet_ record;
        ZvPlatform::GetInstance()->ZvGetLoginRecord(record);
        return record;
    }

    void wakeUp(int platform, int flag, const std::string& openId, uint32_t inviter = kInviter) {
        // The invitation is written by the game's own generator, so it has the form that the game
        // reads back. The last argument is the table, which a test below finds again as 7.
        const std::string invitation = InviteModel::genInviteInfo(inviter, 1, 4, 0, "duoduo", 7);
        control("wakeUp", "(IILjava/lang/String;Ljava/lang/String;)V", platform, flag, openId.c_str(),
                invitation.c_str());
        // The call only sets the SDK going; the wake-up reaches the game while it runs.
        game.wait(0.2);
    }

    /// Seats me with another player; with 0 for the other, the table is left.
    static void seat(uint32_t other, bool isPlaying) {
        TarenZoneProto::TResponseSitDown answer;
        for (const uint32_t uin : {LoginModel::Get()->getUin(), other}) {
            // With 0 the loop stops before it adds even me, so the answer has no players, which
            // stands for having left the table.
            if (other == 0) break;
            TarenCommProto::TPlayerInfo player;
            player.tUserID.uUin = uin;
            // The number of players added so far is the next seat: 0 for me, 1 for the other.
            player.nSeatID = static_cast<int16_t>(answer.vecPlayerInfos.size());
            player.ePlayerStatus =
                isPlaying ? TarenCommProto::PLAYER_STATUS_PLAYING : TarenCommProto::PLAYER_STATUS_SEATED;
            answer.vecPlayerInfos.push_back(player);
        }
        // Handed to the model directly, as if the server had answered, so no real table is needed.
        GameInfoModel::Get()->onResponseSitDown(answer);
    }

    /// What the SDK wrote into that file of its outbox.
    std::string shared(const std::string& file) { return readWhole(outbox / file); }
};

TEST_F(ManagePelmTest, EitherPlatformLogsTheAccountInToTheGameServer) {
    // The same object has to be the game's account interface and the observer of the SDK, or the
    // results of a login would not reach it.
    EXPECT_EQ(&IAccount::get(), &pelm);
    EXPECT_EQ(ZvPlatform::GetInstance()->GetObserver(), &pelm);
    EXPECT_EQ(IAccount::get().getChannelId(), "0");

    const std::pair<LoginType, int> logins[] = {{LOGIN_TYPE_PIM, PLATFORM_PIM}, {LOGIN_TYPE_NQ, PLATFORM_NQ}};
    for (const auto& [type, platform] : logins) {
        SCOPED_TRACE(type);
        // The second round must not profit from the first. The link, the login type and both open
        // ids are reset, so that the values checked below can only come from the new login.
        loseLink();
        pelm.setLoginType(LOGIN_TYPE_NONE);
        LoginModel::Get()->setOpenId("");
        log.setOpenId("");

        ASSERT_TRUE(logIn(type));
        EXPECT_EQ(pelm.getLoginType(), type);
        EXPECT_EQ(LoginModel::Get()->getOpenId(), account());
        EXPECT_EQ(log.getOpenId(), account());
        EXPECT_NE(LoginModel::Get()->getUin(), 0u);
        // The SDK's record names the platform that was really used, which shows that the login
        // type was translated rightly.
        EXPECT_EQ(storedLogin().platform, platform);
        EXPECT_EQ(IAccount::get().getStoredOpenId(), account());
    }
}

TEST_F(ManagePelmTest, ACancelledOrRefusedLoginIsReportedAndConnectsNothing) {
    const std::pair<LoginType, SdkFlag> refusals[] = {{LOGIN_TYPE_PIM, SDK_FLAG_PIM_AUTH_CANCELLED},
                                                      {LOGIN_TYPE_NQ, SDK_FLAG_NQ_AUTH_CANCELLED},
                                                      {LOGIN_TYPE_NQ, SDK_FLAG_NQ_AUTH_DENIED}};
    for (const auto& [type, flag] : refusals) {
        SCOPED_TRACE(flag);
        // Set anew in each round, since it is meant for the next login. The flag must come through
        // unchanged as the parameter of the message.
        control("answerNextLogin", "(I)V", static_cast<int>(flag));
        pelm.setLoginType(type);
        // True says only that the login could be started. The refusal arrives later, as a message.
        ASSERT_TRUE(pelm.clickPimAuth());
        EXPECT_EQ(awaitMsg(MSG_SDK_LOGIN_RESULT), static_cast<uint32_t>(flag));
        // The game runs on for a second, so a connection that was wrongly started would have time
        // to report itself.
        EXPECT_THAT(idsAfterAWhile(), Not(Contains(MSG_SERVER_LOGIN_RESULT)));
        EXPECT_EQ(status(), LOGIN_STATUS_NONE);
        EXPECT_EQ(LoginModel::Get()->getOpenId(), "");  // which a connection would have been given
    }

    // A login type of no platform starts nothing.
    pelm.setLoginType(LOGIN_TYPE_GUEST);
    // Still true, although no login follows: the return value does not tell whether the SDK was
    // asked.
    EXPECT_TRUE(pelm.clickPimAuth());
    EXPECT_THAT(idsAfterAWhile(), Not(Contains(MSG_SDK_LOGIN_RESULT)));
}

TEST_F(ManagePelmTest, TheStoredChatAppLoginLogsInSilentlyAndAnExpiredTokenIsRefreshedFirst) {
    ASSERT_TRUE(logIn(LOGIN_TYPE_NQ));
    loseLink();
    // Cleared so that the type checked below must have been taken from the stored login. Losing
    // the link has left that login in place.
    pelm.setLoginType(LOGIN_TYPE_NONE);
    ASSERT_TRUE(pelm.autoPELMLogin());
    EXPECT_EQ(awaitMsg(MSG_SDK_LOGIN_RESULT), 0u);
    EXPECT_EQ(awaitMsg(MSG_SERVER_LOGIN_RESULT), 0u);
    EXPECT_EQ(pelm.getLoginType(), LOGIN_TYPE_NQ);

    // The refreshed token (2005) while not logged in is a whole new login.
    loseLink();
    control("expireToken", "()V");
    // Makes sure that the token really counts as expired. Otherwise the login below would pass as
    // an ordinary silent one and prove nothing about the refresh.
    ASSERT_EQ(storedLogin().flag, SDK_FLAG_NQ_TOKEN_EXPIRED);
    ASSERT_TRUE(pelm.autoPELMLogin());
    EXPECT_EQ(awaitMsg(MSG_SDK_LOGIN_RESULT), 0u);
    EXPECT_EQ(awaitMsg(MSG_SERVER_LOGIN_RESULT), 0u);
    EXPECT_EQ(status(), LOGIN_STATUS_LOGGED_IN);
    // The refresh has also renewed the stored login, so the next start would not have to refresh
    // again.
    EXPECT_EQ(storedLogin().flag, SDK_FLAG_SUCCESS);
}

TEST_F(ManagePelmTest, AnExpiredMessengerLoginOrALogoutLeavesNothingToLogInWith) {
    ASSERT_TRUE(logIn(LOGIN_TYPE_PIM));
    loseLink();
    control("expireToken", "()V");
    // The call succeeds even when nothing usable is stored; the need to log in by hand is told by
    // the message's flag.
    ASSERT_TRUE(pelm.autoPELMLogin());
    EXPECT_EQ(awaitMsg(MSG_SDK_LOGIN_RESULT), static_cast<uint32_t>(SDK_FLAG_RELOGIN));

    // A second full login, so that the logout has a stored login to clear.
    ASSERT_TRUE(logIn(LOGIN_TYPE_PIM));
    MsgSDK::Get()->requestLogout();
    // Unlike a lost link, a logout also removes the login that the platform stores, and with it
    // the open id.
    EXPECT_EQ(storedLogin().platform, PLATFORM_NONE);
    EXPECT_EQ(pelm.getStoredOpenId(), "");
    ASSERT_TRUE(pelm.autoPELMLogin());
    EXPECT_EQ(awaitMsg(MSG_SDK_LOGIN_RESULT), static_cast<uint32_t>(SDK_FLAG_RELOGIN));
    EXPECT_THAT(idsAfterAWhile(), Not(Contains(MSG_SERVER_LOGIN_RESULT)));
    EXPECT_EQ(status(), LOGIN_STATUS_NONE);
}

TEST_F(ManagePelmTest, AStoredChatAppLoginWithoutTheChatAppStartsNothing) {
    ASSERT_TRUE(logIn(LOGIN_TYPE_NQ));
    loseLink();
    // Set by hand as if a login were under way, to show that the refusal takes the status back.
    // Otherwise it would be NONE before and after.
    LoginModel::Get()->setLoginStatus(LOGIN_STATUS_LOGGING_IN);
    control("setInstalled", "(IZ)V", PLATFORM_NQ, false);

    // Here the call itself fails, and the player is told by a text on the screen instead of a
    // login result.
    EXPECT_FALSE(pelm.autoPELMLogin());
    EXPECT_EQ(status(), LOGIN_STATUS_NONE);
    EXPECT_THAT(idsAfterAWhile(), Not(Contains(MSG_SDK_LOGIN_RESULT)));
    EXPECT_TRUE(shows("未安装蓝羽"));
    EXPECT_FALSE(pelm.isCanOpenNq());
    // Each platform is looked up by itself: removing one app does not affect the other.
    EXPECT_TRUE(pelm.isCanOpenPim());
}

TEST_F(ManagePelmTest, WithoutANetworkNoLoginNorLogoutIsAskedOfTheSdk) {
    ASSERT_TRUE(logIn(LOGIN_TYPE_NQ));
    game.network(kNoNetwork);
    // The game needs a moment to notice the change, and what it reports then is cleared so that it
    // cannot be taken for a result of the calls below.
    game.wait(0.1);
    seen.clear();

    // As above, a login under way is pretended, so that the return to NONE can be seen.
    LoginModel::Get()->setLoginStatus(LOGIN_STATUS_LOGGING_IN);
    EXPECT_FALSE(pelm.clickPimAuth());
    game.wait(0.1);
    EXPECT_TRUE(shows(kOffline));
    EXPECT_EQ(status(), LOGIN_STATUS_NONE);

    // 0 means that the logout was not asked for, 1 that it was.
    EXPECT_EQ(pelm.Logout(), 0);
    EXPECT_FALSE(pelm.autoRefreshNqToken());
    EXPECT_THAT(idsAfterAWhile(), Not(Contains(MSG_SDK_LOGIN_RESULT)));
    // The stored login is still there, which proves that the refused logout did not reach the SDK.
    EXPECT_EQ(storedLogin().platform, PLATFORM_NQ);

    // The same call with a network is the counterpart: it was the network alone that held it back.
    game.network(kWifi);
    EXPECT_EQ(pelm.Logout(), 1);
    EXPECT_EQ(storedLogin().platform, PLATFORM_NONE);
}

TEST_F(ManagePelmTest, ARefreshedChatAppTokenWhileLoggedInOnlyRefreshesTheSession) {
    ASSERT_TRUE(logIn(LOGIN_TYPE_NQ));
    const uint32_t uin = LoginModel::Get()->getUin();

    // Posted by hand in place of waiting until a refresh falls due.
    postMsg(MSG_TOKEN_REFRESH_DUE);
    EXPECT_EQ(awaitMsg(MSG_SDK_LOGIN_RESULT), 0u);
    // The SDK reports a new token, but no login at the server follows. The unchanged uin below
    // shows that the session went on.
    EXPECT_THAT(idsAfterAWhile(), Not(Contains(MSG_SERVER_LOGIN_RESULT)));
    EXPECT_EQ(status(), LOGIN_STATUS_LOGGED_IN);
    EXPECT_EQ(LoginModel::Get()->getUin(), uin);
}

// Against a server that only listens, to see just what the game asks of it.
class ScriptedLoginTest : public AccountFixture {
protected:
    /// The next package that the game sends on its newest link.
    TarenCommProto::TPackage awaitRequest() {
        // Accepts a newer link as soon as one is waiting and then collects frames, until there is
        // at least one to hand out.
        EXPECT_TRUE(waitUntil([&] {
            if (server.hasWaitingClient()) server.accept();
            // Several frames can arrive at once. They are queued in order, and those not handed
            // out now serve the next calls.
            for (std::string& frame : server.takeFrames()) pending.push_back(std::move(frame));
            return !pending.empty();
        }));
        // After a timeout the expectation above has failed without ending the test, so an empty
        // package is returned rather than reading from an empty queue.
        if (pending.empty()) return {};
        const std::string frame = pending.front();
        pending.erase(pending.begin());
        return kesh::decode<TarenCommProto::TPackage>(frame);
    }
    template <class Request>
    Request awaitRequest(SvrCmdId command) {
        // A wrong command is reported, but the body is decoded all the same, so the values checked
        // after it may then mean nothing.
        const TarenCommProto::TPackage package = awaitRequest();
        EXPECT_EQ(package.stMsg.stHead.iCmd, command);
        return kesh::decode<Request>(package.stMsg.vecBody);
    }

    ScriptedServer server;  // newer than the driver's practice server, so the game connects to it
    // Frames taken from the server and not yet handed out, oldest first.
    std::vector<std::string> pending;
};

TEST_F(ScriptedLoginTest, ARefreshedTokenIsSentAsARefreshWhileLoggedInAndAsALoginBefore) {
    pelm.setLoginType(LOGIN_TYPE_NQ);
    // logIn would not do here: it waits for the game server's answer, which this server gives only
    // when the test pushes it.
    ASSERT_TRUE(pelm.clickPimAuth());
    const auto login = awaitRequest<TarenZoneProto::TRequestLogin>(SVRCMD_LOGIN);
    EXPECT_EQ(login.iCode, 27);
    EXPECT_EQ(login.sAccessToken, "practice-" + std::to_string(kPlayer));

    // Not yet logged in, on a link that is up.
    ASSERT_TRUE(pelm.autoRefreshNqToken());
    // The SDK's result is the same in both halves of the test. What differs is the request that
    // follows, which depends on whether the server has accepted a login yet.
    EXPECT_EQ(awaitMsg(MSG_SDK_LOGIN_RESULT), 0u);
    EXPECT_EQ(awaitRequest<TarenZoneProto::TRequestLogin>(SVRCMD_LOGIN).iCode, 27);

    // This answer is what makes the game count as logged in; until now the server has only
    // listened.
    server.push(SVRCMD_LOGIN, TarenZoneProto::TResponseLogin{.uUin = 7});
    EXPECT_EQ(awaitMsg(MSG_SERVER_LOGIN_RESULT), 0u);
    // Once logged in, the game sends four packages of its own. They are taken off the queue here,
    // so that the next request is the refresh, and none of them may be another login.
    for (int followUp = 0; followUp < 4; ++followUp)
        EXPECT_NE(awaitRequest().stMsg.stHead.iCmd, SVRCMD_LOGIN);

    postMsg(MSG_TOKEN_REFRESH_DUE);
    EXPECT_EQ(awaitMsg(MSG_SDK_LOGIN_RESULT), 0u);
    const auto refresh = awaitRequest<TarenZoneProto::TRequestRefreshToken>(SVRCMD_REFRESH_TOKEN);
    EXPECT_EQ(refresh.sAccessToken, "practice-" + std::to_string(kPlayer));
    game.wait(1);
    // A second later nothing more has come, so the refresh was not followed by a login as well.
    EXPECT_TRUE(server.takeFrames().empty());
    EXPECT_EQ(status(), LOGIN_STATUS_LOGGED_IN);
}

TEST_F(ManagePelmTest, AMessengerLoginIsNeverRefreshed) {
    ASSERT_TRUE(logIn(LOGIN_TYPE_PIM));
    EXPECT_FALSE(pelm.autoRefreshNqToken());
    // The due message takes another way to the refresh than the direct call above, and must come
    // to nothing too.
    postMsg(MSG_TOKEN_REFRESH_DUE);
    EXPECT_THAT(idsAfterAWhile(), Not(Contains(MSG_SDK_LOGIN_RESULT)));
}

TEST_F(ManagePelmTest, ALoginResultWhileLoggedInChangesOnlyTheLoginType) {
    ASSERT_TRUE(logIn(LOGIN_TYPE_PIM));
    // Goes to the SDK directly, past the account object, so that a result arrives which the game
    // did not ask for while it is logged in.
    ZvPlatform::GetInstance()->ZvLogin(PLATFORM_NQ);
    // Kept in a variable because fetching the ids empties the list; a second call would look at a
    // later stretch of time.
    const std::vector<int> ids = idsAfterAWhile();
    EXPECT_THAT(ids, Not(Contains(MSG_SDK_LOGIN_RESULT)));
    EXPECT_THAT(ids, Not(Contains(MSG_SERVER_LOGIN_RESULT)));
    EXPECT_EQ(pelm.getLoginType(), LOGIN_TYPE_NQ);
    EXPECT_EQ(status(), LOGIN_STATUS_LOGGED_IN);
}

TEST_F(ManagePelmTest, AnInvitationBeforeTheLoginIsFollowedOnceTheGameServerHasAcceptedIt) {
    wakeUp(PLATFORM_PIM, SDK_FLAG_SUCCESS, account());
    // Without a login the wake-up is put aside whole, while the invitation in it is already read
    // into the model. The lobby must wait.
    EXPECT_EQ(pelm.getSavedWakeup().flag, SDK_FLAG_SUCCESS);
    EXPECT_EQ(InviteModel::Get()->getInviteInfo().uin, kInviter);
    EXPECT_EQ(lobbiesOpened, 0);

    ASSERT_TRUE(logIn(LOGIN_TYPE_PIM));
    // logIn returns as soon as the server's answer is seen, so the game gets a moment to act on
    // the saved wake-up.
    game.wait(0.1);
    EXPECT_EQ(lobbiesOpened, 1);
    // The saved wake-up is marked as used. This is what makes the further call below do nothing.
    EXPECT_EQ(pelm.getSavedWakeup().flag, ManagePelm::kNoWakeup);
    EXPECT_EQ(InviteModel::Get()->getInviteInfo().table, 7);

    // Replayed once only.
    pelm.processWakeupAfterLoginResponse();
    game.wait(0.1);
    EXPECT_EQ(lobbiesOpened, 1);
}

TEST_F(ManagePelmTest, AWakeUpBeforeTheLoginKeepsTheCachedProfileOfTheSameAccountOnly) {
    ASSERT_TRUE(logIn(LOGIN_TYPE_NQ));
    const uint32_t uin = LoginModel::Get()->getUin();
    // The profile comes separately, after the login, so its arrival has to be awaited before the
    // link is cut.
    ASSERT_TRUE(waitUntil([&] { return PlayerInfoModel::Get()->getMyInfo().tUserID.uUin == uin; }));
    loseLink();

    wakeUp(PLATFORM_NQ, SDK_FLAG_SUCCESS, account());
    // Same open id as the stored login: the profile in memory survives the wake-up.
    EXPECT_EQ(PlayerInfoModel::Get()->getMyInfo().tUserID.uUin, uin);

    wakeUp(PLATFORM_NQ, SDK_FLAG_SUCCESS, "player-99");
    EXPECT_EQ(PlayerInfoModel::Get()->getMyInfo().tUserID.uUin, 0u);
    // Loading again shows that the saved copy is gone as well. Had only the memory been emptied,
    // the old account's profile would return here.
    PlayerInfoModel::Get()->loadPlayerInfoData();
    EXPECT_EQ(PlayerInfoModel::Get()->getMyInfo().tUserID.uUin, 0u);
    EXPECT_EQ(pelm.getSavedWakeup().open_id, "player-99");
}

TEST_F(ManagePelmTest, AWakeUpOfAnotherAccountAsksWhetherToSwitch) {
    ASSERT_TRUE(logIn(LOGIN_TYPE_PIM));
    wakeUp(PLATFORM_NQ, SDK_FLAG_SUCCESS, "player-99");
    // Neither account is chosen silently: the question is put, the platform of the wake-up is
    // remembered for the answer, and no lobby opens meanwhile.
    EXPECT_TRUE(shows(kOtherAccountQuestion));
    EXPECT_EQ(pelm.getWakeupPlatform(), PLATFORM_NQ);
    EXPECT_EQ(lobbiesOpened, 0);
}

struct InvitationCase {
    const char* what;
    int flag;
    uint32_t inviter;       ///< 0 for me
    uint32_t seatedWithMe;  ///< 0 for not seated
    bool isPlaying;
    // How often the lobby is opened.
    int lobbies;
    // Whether the game asks before it leaves the current table.
    bool asks;
    // False when the inviter already sits with me, as the invitation has then served its purpose.
    bool isInvitationKept;
};

TEST_F(ManagePelmTest, AnInvitationWhileLoggedInTakesThePlayerToTheTableUnlessTheyArePlaying) {
    ASSERT_TRUE(logIn(LOGIN_TYPE_PIM));
    // Three flags count as an invitation, and any other is ignored. Being seated is no obstacle,
    // but a running game leads to the question. An inviter at my own table and an invitation of my
    // own lead nowhere, and only the first of these discards the invitation.
    const InvitationCase cases[] = {
        {"not seated", SDK_FLAG_SUCCESS, kInviter, 0, false, 1, false, true},
        {"flag 3002", SDK_FLAG_WAKEUP_3002, kInviter, 0, false, 1, false, true},
        {"flag 3004", SDK_FLAG_WAKEUP_3004, kInviter, 0, false, 1, false, true},
        {"seated, waiting", SDK_FLAG_SUCCESS, kInviter, 99, false, 1, false, true},
        {"seated, playing", SDK_FLAG_SUCCESS, kInviter, 99, true, 0, true, true},
        {"the inviter is at my table", SDK_FLAG_SUCCESS, kInviter, kInviter, true, 0, false, false},
        {"my own invitation", SDK_FLAG_SUCCESS, 0, 99, false, 0, false, true},
        {"another flag", SDK_FLAG_RELOGIN, kInviter, 0, false, 0, false, true},
    };
    for (const InvitationCase& test : cases) {
        SCOPED_TRACE(test.what);
        lobbiesOpened = 0;
        // The question of an earlier case would still be on the screen and be found again by
        // shows, so the children go before each round.
        screen->removeAllChildren();
        seat(test.seatedWithMe, test.isPlaying);
        // My uin is known only after the login, so the table of cases writes 0 for it.
        const uint32_t inviter = test.inviter ? test.inviter : LoginModel::Get()->getUin();

        wakeUp(PLATFORM_PIM, test.flag, account(), inviter);
        EXPECT_EQ(lobbiesOpened, test.lobbies);
        EXPECT_EQ(shows(kFriendTableQuestion), test.asks);
        EXPECT_EQ(InviteModel::Get()->hasInviteInfo(), test.isInvitationKept);
    }
}

TEST_F(ManagePelmTest, AnInvitationGoesThroughThePlatformOfTheLogin) {
    const std::string invitation = InviteModel::genInviteInfo(7, 1, 4, 0, "duoduo", 3);
    // The SDK notes only the size of the icon, so the expected text is made from the size of the
    // game's own file.
    const std::string iconBytes = std::to_string(files::read("icon.png").value_or("").size()) + " bytes";
    // An icon that cannot be read would give 0 on both sides and let the comparison pass.
    ASSERT_NE(iconBytes, "0 bytes");

    pelm.setLoginType(LOGIN_TYPE_NQ);
    // Without a title the given description is not used either: title and description are both
    // replaced by the standard ones.
    pelm.shareOrukPimSceneSession(invitation, "", "只有描述");
    EXPECT_EQ(awaitMsg(MSG_SHARE_RESULT), 0u);
    EXPECT_EQ(shared("invitation-1.txt"),
              "title: 游戏邀请\ndesc: 中国最专业的桥牌，来和我一起切磋下吧！\ntag: "
              "MSG_INVITE\next: " +
                  invitation + "\nicon: " + iconBytes + "\n");

    pelm.setLoginType(LOGIN_TYPE_PIM);
    // With a title, both texts are kept. On this platform the message carries a link to the
    // invitation page and the address of an icon, where the other carries the invitation itself
    // and the icon's bytes.
    pelm.shareOrukPimSceneSession(invitation, "来打牌", "三缺一");
    EXPECT_EQ(awaitMsg(MSG_SHARE_RESULT), 0u);
    const Deployment& deployment = Deployment::get();
    EXPECT_EQ(shared("invitation-2.txt"),
              "scene: FRIEND\ntitle: 来打牌\ndesc: 三缺一\nurl: " + deployment.invitePageUrl +
                  "?appid=" + deployment.appId +
                  "&tab=detail&pf=invite&autodownload=1&ADTAG=gameobj.msg_invite&_wv=5127\nicon: " +
                  deployment.inviteIconUrl + "\n");

    control("answerNextShare", "(I)V", -5);
    pelm.shareOrukPimSceneSession(invitation, "", "");
    // The parameter of a message is unsigned, so -5 arrives as 4294967291.
    EXPECT_EQ(awaitMsg(MSG_SHARE_RESULT), static_cast<uint32_t>(-5));

    pelm.setLoginType(LOGIN_TYPE_NQ);
    control("setInstalled", "(IZ)V", PLATFORM_NQ, false);
    pelm.shareOrukPimSceneSession(invitation, "", "");
    // Stopped before the SDK is asked: the game posts its own message and shows a text, and no
    // share result follows.
    EXPECT_EQ(awaitMsg(MSG_NQ_NOT_INSTALLED), 0u);
    EXPECT_TRUE(shows("您当前没有安装蓝羽，请安装后重试！"));
    EXPECT_THAT(idsAfterAWhile(), Not(Contains(MSG_SHARE_RESULT)));
    // Neither the share answered with -5 nor this one has left a third file.
    EXPECT_FALSE(std::filesystem::exists(outbox / "invitation-3.txt"));

    pelm.setLoginType(LOGIN_TYPE_GUEST);
    pelm.shareOrukPimSceneSession(invitation, "", "");
    EXPECT_THAT(idsAfterAWhile(), Not(Contains(MSG_SHARE_RESULT)));
}

TEST_F(ManagePelmTest, AScreenshotGoesToTheMessengerAsAFileAndToTheChatAppAsBytes) {
    std::string png = "\x89PNG\r\n\x1a\n picture";
    const std::string file = data.path() + "share.png";
    // The stream is a temporary and is closed at the end of the statement, so the file is complete
    // before its path is shared.
    std::ofstream(file, std::ios::binary) << png;
    // The functions take pointers to bytes that may be changed, which is why the path here and the
    // texts below are strings that are not const.
    std::string path = file;
    pelm.shareInfoSendToPim(1, reinterpret_cast<unsigned char*>(path.data()));
    EXPECT_EQ(awaitMsg(MSG_SHARE_RESULT), 0u);
    EXPECT_EQ(shared("picture-1.png"), png);

    std::string jpeg = "\xFF\xD8\xFF\xE0 picture";
    std::string tag = "MSG_SHARE", ext = "deal=3", action = kNoltCircleAction;
    const int length = static_cast<int>(jpeg.size());
    // The picture itself is passed, with its length, as image data may contain zero bytes. The
    // tag, the extension and the action come without a length and rely on their terminators.
    pelm.shareInfoSendToOruk(1, reinterpret_cast<unsigned char*>(tag.data()),
                             reinterpret_cast<unsigned char*>(jpeg.data()), length,
                             reinterpret_cast<unsigned char*>(ext.data()),
                             reinterpret_cast<unsigned char*>(action.data()));
    EXPECT_EQ(awaitMsg(MSG_SHARE_RESULT), 0u);
    EXPECT_EQ(shared("picture-1.jpg"), jpeg);
}

TEST_F(ManagePelmTest, AnSdkThatThrowsOrGivesNullLeavesEmptyResults) {
    // The misbehaviour lasts for one call: the first answer is null and becomes an empty text, the
    // second is the usual "0" again.
    control("misbehave", "(Ljava/lang/String;Ljava/lang/String;)V", "ZvGetChannelId", "null");
    EXPECT_EQ(pelm.getChannelId(), "");
    EXPECT_EQ(pelm.getChannelId(), "0");

    control("misbehave", "(Ljava/lang/String;Ljava/lang/String;)V", "ZvIsPlatformInstalled", "throw");
    // An exception in the SDK counts as not installed, and must not stay pending in the JVM, where
    // it would spoil the calls that follow.
    EXPECT_FALSE(pelm.isCanOpenNq());

    // With no stored login to be read, the silent login still asks, and is told to log in by hand.
    control("misbehave", "(Ljava/lang/String;Ljava/lang/String;)V", "ZvGetLoginRecord", "throw");
    EXPECT_TRUE(pelm.autoPELMLogin());
    EXPECT_EQ(awaitMsg(MSG_SDK_LOGIN_RESULT), static_cast<uint32_t>(SDK_FLAG_RELOGIN));

    // A wake-up while logged in, with a stored login of nulls, is of the same account.
    ASSERT_TRUE(logIn(LOGIN_TYPE_NQ));
    // Set after the login, so that the null record is the one read when the wake-up compares
    // accounts. The lobby opening shows that no question was asked first.
    control("misbehave", "(Ljava/lang/String;Ljava/lang/String;)V", "ZvGetLoginRecord", "null");
    wakeUp(PLATFORM_NQ, SDK_FLAG_SUCCESS, account());
    EXPECT_EQ(lobbiesOpened, 1);
}

}  // namespace
