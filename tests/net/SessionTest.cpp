// The life of a session: login, the envelope and its cipher, the heartbeat, and a link that is lost.

#include "support/SessionTest.h"

#include "engine/io/Files.h"
#include "net/models/FriendsInfoModel.h"
#include "net/models/GameInfoModel.h"
#include "net/models/MatchInfoModel.h"
#include "net/models/PlayerInfoModel.h"

using namespace engine;
using namespace std::chrono_literals;
using namespace TarenCommProto;
using namespace TarenZoneProto;
using testing::IsEmpty;

namespace {

// From the same implementation as the login frame: enciphered, and with a tag that this client does not know.
constexpr const char* kProfileFrame =
    "006a0103f310012c3300000000b2d05e0246005c612712700280019a0a0c1200014c0d2c0b1d0000404c99f8b9d2618d8742"
    "4235443d681afb95cbde0f813be14869d3dfbfc8967ead8e548c1ca730909c5bae0aaefd8ea764c9ab2a878c333f42ae2c66"
    "d9726838500b";

// Enciphers a session key as a login answer carries it, under the uin in decimal followed by
// sixteen zero bytes. An answer for another uin therefore can't be opened with the same key.
std::string sealedKey(const std::string& key, uint32_t uin) {
    kesh::Bytes sealed;
    Utils::encryptBytes({key.begin(), key.end()}, sealed, std::to_string(uin) + std::string(16, '\0'));
    return {sealed.begin(), sealed.end()};
}

TEST_F(SessionTest, TheLoginGoesOutPlainAsSoonAsTheLinkIsUp) {
    EXPECT_EQ(kesh::encode(connect()), fromHex("0103f3 1001 2c 3c 46046f70656e 5c 612712 7001 8c"
                                               "9a 0a 0c 1200014c09 2c 0b 1d000009 001b 1605746f6b656e 0b"
                                               "ac b600 c60432303032 d60856312e302e312e31"));

    // Each round drops the link first, so that connect makes a new one and a new login goes out.
    // The sequence number does not start again with the link.
    for (const auto& [tokenType, accountType, channel] : {std::tuple{3, 0, 10001}, {2, 2, 10003}}) {
        sdk.requestDisconnSvr(false);
        const TPackage login = connect(tokenType);
        EXPECT_EQ(login.iAccountType, accountType);
        EXPECT_EQ(login.iLoginChannel, channel);
        EXPECT_GT(login.iSeqID, 1);
    }
}

TEST_F(SessionTest, AnAcceptedLoginBringsTheKeyAndFourRequests) {
    // The four letters reappear as 61626364 at the end of the last request below.
    files::write(Utils::getWritableDir() + "UpdateGame.md5", "abcd");
    connect();
    sendHex(kLoginFrame);
    EXPECT_EQ(deliver(), (PostedMsgs{{MSG_SERVER_LOGIN_RESULT}}));
    EXPECT_EQ(status(), LOGIN_STATUS_LOGGED_IN);
    EXPECT_EQ(account.wakeupReplays, 1);

    // Listed in the order in which they must arrive. The first two carry the flag for an
    // enciphered body, the two file requests go out plain.
    const std::tuple<int, int, const char*> requests[] = {
        {85005, 1, "0300000000b2d05e02 1001 26046f70656e"},
        {85006, 1, "0c"},
        {85018, 0, "060e 52616e6b52616e6765642e696e69 1600"},
        {85018, 0, "060e 55706461746547616d652e786d6c 1604 61626364"},
    };
    for (const auto& [cmd, flags, body] : requests) {
        const TPackage package = server.awaitPackage();
        EXPECT_EQ(package.uUin, kUin);
        EXPECT_EQ(package.stMsg.stHead.iCmd, cmd);
        EXPECT_EQ(package.iFlags, flags);
        EXPECT_EQ(bodyOf(package), fromHex(body));
    }
}

TEST_F(SessionTest, FramesOfAnotherServerDecodeHoweverTheyAreCut) {
    connect();
    // The second frame is joined to the first, and itself arrives in three pieces.
    const std::string stream = std::string(kLoginFrame) + kProfileFrame;
    // Counts hex digits, two to a byte. The first piece thus ends one byte into the second frame,
    // in the middle of its length.
    const std::size_t cut = std::string_view(kLoginFrame).size() + 2;
    sendHex(stream.substr(0, cut));
    // Waits for the login to be handled before the rest is sent, as the second frame needs the key
    // that the first one brings.
    ASSERT_TRUE(eventually([] { return poll(), status() == LOGIN_STATUS_LOGGED_IN; }));
    sendHex(stream.substr(cut, 60));
    // Lets the link read the middle piece, 30 bytes, by itself before the last one follows.
    tick(3);
    sendHex(stream.substr(cut + 60));
    EXPECT_EQ(deliver(), (PostedMsgs{{MSG_SERVER_LOGIN_RESULT}, {MSG_PLAYER_INFO_UPDATED}}));

    const TPlayerInfo& me = PlayerInfoModel::Get()->getMyInfo();
    EXPECT_EQ(std::tie(me.tUserID.uUin, me.sName, me.lPoints, me.iWinCount, me.iLoseCount, me.iEqualCount,
                       me.iContestScore),
              std::tuple(kUin, "小梅", 1280, 7, 3, 1, 70000));
}

TEST_F(SessionTest, ALoginAnswerFillsTheModelsAndOnlyAWholeKeyReplacesTheLast) {
    logIn();
    sendHex(kProfileFrame);
    // The next login answer takes its status from the account type, so the same command now leads
    // to the guest status.
    account.loginType = LOGIN_TYPE_GUEST;
    // Another account, with both flags and an unfinished game, and no key.
    server.push({.iCmd = SVRCMD_LOGIN}, fromHex("0c 1007 5001 6002 7004 8008 9009 c001"));
    deliver();
    const LoginModel& login = *LoginModel::Get();
    EXPECT_EQ(status(), LOGIN_STATUS_GUEST);
    EXPECT_TRUE(login.isFirstLogin && login.loginFlag5 && login.hasGameReplay());
    EXPECT_EQ(kesh::encode(login.getGameReplay()), fromHex("0004 1008 2009"));
    // The profile belonged to the previous account, and a login under another uin clears it.
    EXPECT_EQ(PlayerInfoModel::Get()->getMyInfo().sName, "");

    // One key is a byte short, one a byte long, and the third has the right size but is sealed for
    // uin 8 while the answer names 7.
    for (const auto& [keySize, sealedFor] : {std::pair{15, 7}, {17, 7}, {16, 8}}) {
        const std::string key = sealedKey(std::string(keySize, 'k'), sealedFor);
        server.push(SVRCMD_LOGIN, TResponseLogin{.uUin = 7, .sEncryptKey = key});
    }
    deliver();
    sdk.requestMatchList();
    // The logins above cause requests of their own, which are read and skipped here.
    TPackage request;
    while (request.stMsg.stHead.iCmd != SVRCMD_CONTEST_LIST) request = server.awaitPackage();
    // The flag is still set: a rejected key does not switch the cipher off, and the last whole key
    // stays in use.
    EXPECT_EQ(request.iFlags, 1);
    EXPECT_EQ(bodyOf(request), fromHex("0c"));
}

TEST_F(SessionTest, ARefusedLoginChangesNothingButTheBanAndWithoutAKeyNothingIsEnciphered) {
    connect();
    // Set by hand, so that a refusal which touched the status would show.
    LoginModel::Get()->setLoginStatus(LOGIN_STATUS_LOGGING_IN);
    server.push({.iCmd = SVRCMD_LOGIN}, fromHex("000d 1007 b2 6b49d200"));
    EXPECT_EQ(deliver(), (PostedMsgs{{MSG_SERVER_LOGIN_RESULT, 13}}));
    EXPECT_EQ(status(), LOGIN_STATUS_LOGGING_IN);
    EXPECT_EQ(LoginModel::Get()->getUin(), 0);
    // The end of the ban is the 6b49d200 of the answer, 1,800,000,000 in decimal. It is kept
    // although the uin of the same answer is not.
    EXPECT_EQ(LoginModel::Get()->getBanEndTime(), 1'800'000'000);

    // Accepted, but without a key. The user info request that follows goes out with flag 0,
    // whereas after a login with a key it has flag 1.
    server.push(SVRCMD_LOGIN, TResponseLogin{.uUin = 7});
    deliver();
    const TPackage next = server.awaitPackage();
    EXPECT_EQ(next.stMsg.stHead.iCmd, SVRCMD_USER_INFO);
    EXPECT_EQ(next.iFlags, 0);
}

TEST_F(SessionTest, BadPackagesAreDroppedAndAResultInTheHeadStandsForTheBody) {
    logIn();
    // This and the next four are dropped without a message: no package at all, a body that does
    // not decode, plain bytes marked as enciphered, a list that does not decode, and a command
    // that is unknown. None of them ends the session.
    server.sendFrame("not a package");
    server.push({.iCmd = SVRCMD_SIGNUP}, fromHex("0600"));
    server.push({.iCmd = SVRCMD_SIGNUP}, fromHex("0c"), TPackage::kEncrypted);
    server.push({.iCmd = SVRCMD_ROOM_EVENT}, fromHex("0c 1c 2c 3c 4d000001ff"));
    server.push({.iCmd = SvrCmdId(85099)}, fromHex("0c"));
    // The result in the head decides, whatever the body says: 3001 asks for a new login, 3002 is a
    // general error, and 1 goes to the command's own message.
    server.push({.iCmd = SVRCMD_SIGNUP, .iResult = 3001}, fromHex("0c"));
    server.push({.iCmd = SVRCMD_SIGNUP, .iResult = 3002}, fromHex("0c"));
    server.push({.iCmd = SVRCMD_SIGNUP, .iResult = 1}, fromHex("0c"));
    EXPECT_EQ(deliver(), (PostedMsgs{{MSG_SERVER_RELOGIN}, {MSG_SERVER_ERROR}, {MSG_SIGNUP_RESULT}}));
    EXPECT_EQ(status(), LOGIN_STATUS_LOGGED_IN);
}

class HeartbeatTest : public SessionTest {
protected:
    HeartbeatTest() { logIn(); }

    /// How long after the login the next package, a heartbeat, says that it was sent.
    std::chrono::milliseconds nextHeartbeat() {
        const TPackage package = server.awaitPackage();
        EXPECT_EQ(package.stMsg.stHead.iCmd, SVRCMD_HELLO);
        const auto hello = kesh::decode<TRequestHello>(package.stMsg.vecBody);
        // Multiplied in 64 bits, since the present time in milliseconds does not fit into 32.
        return std::chrono::milliseconds(hello.iSeconds * int64_t{1000} + hello.iMilliseconds - m_loginTime);
    }

private:
    // Initialised before the constructor's body runs, so it is taken just before logIn. The tests
    // rely on the clock standing still during the login.
    const int64_t m_loginTime = Utils::getCurrentTime();
};

TEST_F(HeartbeatTest, BeatsTenSecondsAfterAnyPackageEvenIfTheClockIsSetBack) {
    // Twenty ticks make a second. The area request at 6 s puts the first beat off from 10 s to 16
    // s, the next follows at 26 s, and the ticks end at 27 s.
    tick(6 * 20);
    sdk.requestAreaList();
    server.awaitFrame();
    tick(21 * 20);
    EXPECT_EQ(nextHeartbeat(), 16s);
    EXPECT_EQ(nextHeartbeat(), 26s);

    // One second after the last beat the clock jumps back an hour. The next beat comes at once;
    // waiting for the old due time would keep the link silent for over an hour.
    Clock::takeOver(Clock::wallTime() - 1h);
    poll();
    EXPECT_EQ(nextHeartbeat(), 27s - 1h);
}

TEST_F(HeartbeatTest, ASilentLinkIsShutAndTwoSecondsLaterMadeAnewWithoutAWord) {
    // Up to 69 s the server sends nothing, and six beats go out, at 10 to 60 s. The second that
    // follows completes 70 s of silence, and the link is shut in place of a seventh beat.
    tick(69 * 20);
    for (auto time = 10s; time <= 60s; time += 10s) EXPECT_EQ(nextHeartbeat(), time);
    EXPECT_EQ(status(), LOGIN_STATUS_LOGGED_IN);
    tick(20);
    EXPECT_EQ(status(), LOGIN_STATUS_NONE);

    // 39 ticks are 1.95 s, just short of the delay. One more completes the two seconds and starts
    // the new connect.
    tick(39);
    EXPECT_EQ(status(), LOGIN_STATUS_NONE);
    tick();
    EXPECT_EQ(status(), LOGIN_STATUS_LOGGING_IN);
    EXPECT_EQ(accept().stMsg.stHead.iCmd, SVRCMD_LOGIN);
    // The player is told nothing as long as the automatic reconnect gets through.
    EXPECT_THAT(takePosted(), IsEmpty());
}

TEST_F(HeartbeatTest, TheTokenIsDueEveryHalfHour) {
    for (int round = 0; round < 2; ++round) {
        // 59 steps of 30 s reach 1,770 s without a message, and the step after the loop completes
        // the 1,800. The second round shows that the time then starts anew.
        for (int second = 0; second < 30 * 60 - 30; second += 30) {
            Clock::advance(30s);
            EXPECT_THAT(deliver(), IsEmpty());
        }
        Clock::advance(30s);
        EXPECT_EQ(deliver(), (PostedMsgs{{MSG_TOKEN_REFRESH_DUE}}));
    }
}

TEST_F(SessionTest, EachLossGetsOneReconnectAndWhenThatFailsOneReport) {
    logIn();
    const auto breakLink = [&] {
        server.reset();
        // The comma runs a tick before each look at the status, because the reset is noticed on a
        // tick.
        ASSERT_TRUE(eventually([&] { return tick(), status() != LOGIN_STATUS_LOGGED_IN; }));
    };
    // The name no longer resolves, so the last address serves.
    Deployment::get().loginHost = "";
    breakLink();
    EXPECT_EQ(accept().stMsg.stHead.iCmd, SVRCMD_LOGIN);
    // Completes the login on the new link. The loss that follows then counts as a new one and gets
    // a reconnect of its own.
    sendHex(kLoginFrame);
    deliver();

    // No stream can be opened to this address, so the connect fails at once.
    Deployment::get().loginHost = "224.0.0.1";
    breakLink();
    // Ten seconds pass without a word, although the connect failed at its start. The report falls
    // within the 15 s after that, and there is exactly one.
    tick(200);
    EXPECT_THAT(takePosted(), IsEmpty());
    tick(300);
    EXPECT_EQ(takePosted(), (PostedMsgs{{MSG_NETWORK_LOST}}));
    EXPECT_EQ(status(), LOGIN_STATUS_NONE);
}

TEST_F(SessionTest, ALoginOfAnotherAccountForgetsWhatTheLastOneLeftAndTheSameAccountKeepsIt) {
    logIn();
    const uint32_t first = LoginModel::Get()->getUin();
    MatchInfoModel& contests = *MatchInfoModel::Get();
    PlayerInfoModel& player = *PlayerInfoModel::Get();
    GameInfoModel& table = *GameInfoModel::Get();
    // What the first account leaves: an unread result of a table that ended early, the notes of the scenes,
    // the friend it followed and the table it sat at.
    const auto leaveTraces = [&] {
        contests.NotifyResultInfo(
            {.stRoundRecord = {.iRank = 2, .iRecordKind = TarenContestProto::RECORD_KIND_ENDED_EARLY}});
        contests.signsUpForNextRound = true;
        // These two are set to false because a forgotten account leaves them true, while the flags
        // around them go back to false. Each trace has to differ from its cleared value, or the
        // check would prove nothing.
        player.isResultShownAtContestEnd = player.isContestRunning = false;
        player.reopensSavedDeals = player.isAutoSavedListChosen = true;
        table.onResponseSitDown({.nAreaID = 1,
                                 .nTableID = 9,
                                 .nSeatID = 2,
                                 .vecPlayerInfos = {{.tUserID = {.uUin = first}, .nSeatID = 2}}});
        table.followedUin = 5001;
        LoginModel::Get()->areTipsShown = true;
    };
    // The same uin comes first and must keep everything, then the next uin must clear it. The
    // traces are laid again in each round, so neither depends on the other.
    for (const auto& [uin, forgets] : {std::pair{first, false}, {first + 1, true}}) {
        SCOPED_TRACE(forgets ? "another account" : "the same account");
        leaveTraces();
        server.push(SVRCMD_LOGIN, TResponseLogin{.uUin = uin});
        deliver();
        EXPECT_EQ(contests.isResultReceived, !forgets);
        EXPECT_EQ(contests.getNotifyResultInfo().iRank, forgets ? 0 : 2);
        EXPECT_EQ(contests.signsUpForNextRound, !forgets);
        // With && here and || below, the round that forgets fails if even one flag of the pair was
        // left over.
        EXPECT_EQ(player.isResultShownAtContestEnd && player.isContestRunning, forgets);
        EXPECT_EQ(player.reopensSavedDeals || player.isAutoSavedListChosen, !forgets);
        EXPECT_EQ(table.getSitDownInfo().nTableID, forgets ? 0 : 9);
        EXPECT_EQ(table.getPlayerInfos().empty(), forgets);
        EXPECT_EQ(table.followedUin, forgets ? 0u : 5001u);
        EXPECT_EQ(LoginModel::Get()->areTipsShown, !forgets);
    }
}

TEST_F(SessionTest, LoggingOutTellsTheServerAndThePlatformAndForgetsTheAccount) {
    logIn();
    sendHex(kProfileFrame);
    server.push(SVRCMD_GET_FRIENDS, TResponseFriends{.vecFriends = {{.uUin = 5}}});
    deliver();
    sdk.requestLogout();

    // The logout must reach the server before the link is closed, so the peer reads it first and
    // sees the client leave after that.
    EXPECT_EQ(server.awaitCommand(), SVRCMD_LOGOUT);
    EXPECT_TRUE(eventually([&] { return server.clientHasLeft(); }));
    EXPECT_EQ(account.logouts, 1);
    EXPECT_EQ(status(), LOGIN_STATUS_NONE);
    EXPECT_EQ(PlayerInfoModel::Get()->getMyInfo().sName, "");
    EXPECT_THAT(FriendsInfoModel::Get()->getFriendsInfo().vecFriends, IsEmpty());
    // Still answers true with no session there, and must not lead to a message either.
    EXPECT_TRUE(sdk.requestLeaveTable());
    // 15 seconds, far beyond the two after which a lost link is made anew. A logout is no loss, so
    // nothing is reported.
    tick(300);
    EXPECT_THAT(takePosted(), IsEmpty());

    // With no token left, a new link carries no login.
    sdk.requestConnSvr();
    // Accepts on the server itself, because the fixture's accept hands back a first package, and
    // here none is due yet.
    server.accept();
    deliver();
    sdk.requestAreaList();
    // The area request is the first package on the new link, so no login went ahead of it. Flag 0
    // and the empty open ID show that the key and the account are gone too.
    const TPackage first = server.awaitPackage();
    EXPECT_EQ(std::tie(first.stMsg.stHead.iCmd, first.iFlags, first.sOpenID),
              std::tuple(SVRCMD_AREA_LIST, 0, ""));
}

}  // namespace
