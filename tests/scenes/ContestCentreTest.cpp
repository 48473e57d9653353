/*
 * Drives the contest centre from its row of tiles to a contest's detail, the sign-up and the
 * start, against a scripted server. The fixture fills the shared models as answers would, runs the
 * dispatcher by hand and then looks at the widgets, while the requests are read back on the
 * server's side. The ways to the contest tables and the mail are replaced by functions that note
 * the destination in wentTo. The order matters: the centre is opened first, then given its list,
 * and a contest's detail is given after its panel has opened and asked for it.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "engine/widgets/ListView.h"
#include "net/models/MatchInfoModel.h"
#include "net/models/PlayerInfoModel.h"
#include "scenes/OnlineTable.h"
#include "scenes/lobby/MatchCenterScene.h"
#include "scenes/lobby/MatchNoticeScene.h"

namespace {

using namespace TarenContestProto;

// The fixture puts a picture for this address into the cache, so the tiles that use it need no
// download.
constexpr const char* kCachedUrl = "http://127.0.0.1:9/contest/cached.png";

/// Noon of a local day, in seconds since 1970.
int32_t localNoon(int year, int month, int day) {
    // std::tm counts months from 0 and years from 1900; the -1 leaves it to mktime() to find out
    // whether summer time applies.
    std::tm date{.tm_mday = day, .tm_mon = month - 1, .tm_year = year - 1900, .tm_isdst = -1};
    date.tm_hour = 12;
    return static_cast<int32_t>(std::mktime(&date));
}

// The dates are the same whatever the status, so a contest's state in these tests comes from its
// status alone. Another url gives a tile whose picture is not in the cache.
TContestBaseInfo contest(int id, E_CONTEST_STATUS status, std::string url = kCachedUrl) {
    return {.iContestID = id,
            .iStatus = status,
            .iStartTime = localNoon(2015, 3, 1),
            .iEndTime = localNoon(2015, 3, 31),
            .sPicUrl = std::move(url)};
}

/// A detail that does not say that the player has signed up: the field is true when it is absent.
TContestDetailInfo notSigned() {
    TContestDetailInfo info;
    info.bSignedUp = false;
    return info;
}

/// The contest centre, logged in to a scripted server. The models are filled as the session fills them.
class ContestCentre : public OnlineTable {
protected:
    // These routes just note where they would lead. The centre stays the running scene, which
    // centre() relies on.
    ContestCentre() {
        Routes& routes = Routes::get();
        routes.openContestTable = [this](int id) { wentTo = "contest table " + std::to_string(id); };
        routes.resumeContestTable = [this](int id) -> engine::Scene* {
            wentTo = "contest table again " + std::to_string(id);
            return nullptr;
        };
        routes.openContestMail = [this](BaseScene&, const std::string&, const std::string&, uint32_t uin,
                                        const std::string&) { wentTo = "mail " + std::to_string(uin); };
        // A picture that is in the cache already shows at once.
        const auto resources = std::filesystem::canonical("/proc/self/exe").parent_path() / "../resources";
        // copy_file() without options fails if the target exists, so the cache must not hold the
        // picture yet when a test begins.
        std::filesystem::copy_file(resources / "common/panel.png", Utils::getCachePath(kCachedUrl));
    }

    // Gives the scene its contest before it starts to run, and uses up the request for the list
    // that it makes on opening. The id -1 stands for no particular contest.
    void openCentre(int contestId = -1) {
        auto* centre = MatchCenterScene::create();
        centre->setContestId(contestId);
        director.replaceScene(centre);
        runFrame();
        awaitRequest(SVRCMD_CONTEST_LIST);
    }
    // Hands over the messages that wait in the dispatcher, then lets the scene run for a moment.
    // Until then, what a test has put into a model need not show in the widgets.
    void deliver() {
        MsgDispatcher::getInstance()->dispatchMsg(0);
        runFrame();
        runFor(0.1);
    }
    void list(std::vector<TContestBaseInfo> contests) {
        MatchInfoModel::Get()->setContestList(TResponseGetContestList{.vecContests = std::move(contests)});
        deliver();
    }
    void detail(TContestDetailInfo info) {
        MatchInfoModel::Get()->setContestList(TResponseGetContestDetail{.stDetailInfo = std::move(info)});
        deliver();
    }

    MatchCenterScene& centre() const { return dynamic_cast<MatchCenterScene&>(*scene()); }
    MatchNoticeScene* notice() const { return centre().getNoticeScene(); }
    engine::ListView& tiles() const { return *centre().getNodeByName<engine::ListView>("ListView_mid"); }
    // Item 0 is no contest but a hidden item that stays in the list, so contest 0 is item 1, and
    // three contests make four items.
    engine::Widget* tile(int index) const {
        return tiles().getItem(index + 1)->seek<engine::Widget>("btn_info");
    }
    // Looks at the horizontal extent alone, as the list scrolls sideways, and allows one unit of
    // difference at each edge.
    bool isInView(const engine::Widget* widget) const {
        const engine::Rect view = tiles().getWorldBox();
        const engine::Rect box = widget->getWorldBox();
        return box.x >= view.x - 1 && box.x + box.width <= view.x + view.width + 1;
    }

    /// Opens a contest's detail from its tile, and gives it the detail.
    void openDetail(E_CONTEST_STATUS status = CONTEST_STATUS_RUNNING, TContestDetailInfo info = notSigned()) {
        // Leaves the panel of contest 7 open and filled. Reading the request before giving the
        // detail proves that the tap asked for the right contest.
        openCentre();
        list({contest(7, status)});
        tap(tile(0));
        ASSERT_TRUE(notice());
        EXPECT_EQ(kesh::decode<TRequestContest>(awaitRequest(SVRCMD_CONTEST_DETAIL)).iContestID, 7);
        detail(std::move(info));
    }
    // Goes through the entrance tab, checks the request and then posts the success itself, as no
    // answer comes from the scripted server. Needs an open detail that is not signed up yet.
    void signUp() {
        press("btn_rukou");
        press("Button_canSai");
        EXPECT_EQ(kesh::decode<TRequestContest>(awaitRequest(SVRCMD_SIGNUP)).iContestID, 7);
        post(MSG_SIGNUP_RESULT, 0);
    }
};

TEST_F(ContestCentre, EachListReplacesTheTilesOfTheLast) {
    openCentre();
    list({contest(1, CONTEST_STATUS_RUNNING), contest(2, CONTEST_STATUS_NOT_OPEN),
          contest(3, CONTEST_STATUS_OVER)});
    ASSERT_EQ(tiles().getItems().size(), 4u);
    EXPECT_FALSE(tiles().getItem(0)->isVisible());
    EXPECT_TRUE(reads("15.3.1-15.3.31"));

    list({contest(4, CONTEST_STATUS_OVER), contest(5, CONTEST_STATUS_RUNNING)});
    EXPECT_EQ(tiles().getItems().size(), 3u);
    // An empty list takes the old tiles away too; the hidden item is what remains.
    list({});
    EXPECT_EQ(tiles().getItems().size(), 1u);
}

TEST_F(ContestCentre, ATileShowsOnceItsPictureIsThereAndOnlyAnOpenContestCanBeTouched) {
    openCentre();
    list({contest(1, CONTEST_STATUS_NOT_OPEN), contest(2, CONTEST_STATUS_RUNNING),
          contest(3, CONTEST_STATUS_RUNNING, "http://127.0.0.1:9/contest/missing.png")});
    for (int i : {0, 1}) EXPECT_TRUE(tile(i)->isVisible()) << i;
    // Not downloaded: hidden.
    EXPECT_FALSE(tile(2)->isVisible());

    EXPECT_FALSE(tile(0)->isTouchEnabled());
    EXPECT_FALSE(tile(0)->seek<engine::Node>("ImageView_timebg")->isVisible());
    EXPECT_TRUE(tile(1)->isTouchEnabled());
    EXPECT_TRUE(tile(1)->seek<engine::Node>("ImageView")->isVisible());
    tap(tile(0));
    EXPECT_FALSE(notice());
}

TEST_F(ContestCentre, TheFirstRunningContestIsScrolledIntoView) {
    openCentre();
    list({contest(1, CONTEST_STATUS_OVER), contest(2, CONTEST_STATUS_OVER),
          contest(3, CONTEST_STATUS_NOT_OPEN), contest(4, CONTEST_STATUS_RUNNING),
          contest(5, CONTEST_STATUS_RUNNING)});
    // Tile 3 is the first running contest, behind two that are over and one that is not open. With
    // tile 0 out of view, the list must have moved.
    EXPECT_TRUE(isInView(tile(3)));
    EXPECT_FALSE(isInView(tile(0)));

    // With no running contest the list stands at its start, even though the one before had
    // scrolled.
    list({contest(1, CONTEST_STATUS_OVER), contest(2, CONTEST_STATUS_OVER), contest(3, CONTEST_STATUS_OVER),
          contest(4, CONTEST_STATUS_OVER)});
    EXPECT_EQ(tiles().getInnerBox().x, 0);
}

TEST_F(ContestCentre, AnEndedContestShowsItsMarksAndNoSignUp) {
    openDetail(CONTEST_STATUS_OVER);
    EXPECT_EQ(notice()->getContestState(), CONTEST_STATUS_OVER);
    for (const char* button : {"Button_canSai", "btn_signup", "Button_quXiao", "btn_signup_cancle"}) {
        EXPECT_FALSE(offers(button)) << button;
    }
    EXPECT_TRUE(widget("jieShuImg"));
    press("btn_rukou");
    EXPECT_TRUE(widget("jieShuImg2"));
    // Nor does a new login offer it.
    post(MSG_SERVER_LOGIN_RESULT, SVR_RESULT_OK);
    EXPECT_FALSE(offers("Button_canSai"));
}

TEST_F(ContestCentre, TheNextRoundSignsUpAsSoonAsTheDetailComesUnlessItSaysSo) {
    // A wish for one sign-up, which the model holds for the next centre. It outlasts a list
    // without contest 7, and is cleared when the contest's panel opens, so it cannot act twice.
    MatchInfoModel::Get()->signsUpForNextRound = true;
    openCentre(7);
    list({});
    EXPECT_FALSE(notice());
    EXPECT_TRUE(MatchInfoModel::Get()->signsUpForNextRound);

    list({contest(7, CONTEST_STATUS_RUNNING)});
    ASSERT_TRUE(notice());
    EXPECT_FALSE(MatchInfoModel::Get()->signsUpForNextRound);
    EXPECT_EQ(kesh::decode<TRequestContest>(awaitRequest(SVRCMD_CONTEST_DETAIL)).iContestID, 7);
    // The detail says "not signed up", so the panel sends the sign-up by itself; no button is
    // pressed.
    detail(notSigned());
    EXPECT_EQ(kesh::decode<TRequestContest>(awaitRequest(SVRCMD_SIGNUP)).iContestID, 7);

    // Signed up already: the player is told, and the panel shows it without a stamp.
    detail({.bSignedUp = true});
    EXPECT_TRUE(reads("您已经报名") && offers("btn_signup_cancle") && notice()->isSigned());
    EXPECT_FALSE(widget("ImageView_signResult"));
}

TEST_F(ContestCentre, ANextRoundWithoutAKnownContestGoesOnInTheRunningOneAndARefusedDetailClaimsNothing) {
    MatchInfoModel::Get()->signsUpForNextRound = true;
    // With no contest named, the centre passes over contest 1, which has ended, and takes the
    // running contest 2.
    openCentre(-1);
    list({contest(1, CONTEST_STATUS_OVER), contest(2, CONTEST_STATUS_RUNNING)});
    ASSERT_TRUE(notice());
    EXPECT_EQ(kesh::decode<TRequestContest>(awaitRequest(SVRCMD_CONTEST_DETAIL)).iContestID, 2);

    // A refused detail carries only defaults, which would say "signed up".
    MatchInfoModel::Get()->setContestList(TResponseGetContestDetail{.iResultID = 4003});
    deliver();
    EXPECT_TRUE(reads("比赛不存在"));
    EXPECT_FALSE(reads("您已经报名") || notice()->isSigned() || offers("btn_signup_cancle"));
    // Asks for the list as a marker. A sign-up sent after the refused detail would reach the
    // server before this request, so meeting the marker first proves that there was none.
    MsgSDK::Get()->requestMatchList();
    for (;;) {
        const auto cmd = server.awaitPackage().stMsg.stHead.iCmd;
        ASSERT_NE(cmd, SVRCMD_SIGNUP) << "nobody signs up for a contest that the server does not know";
        if (cmd == SVRCMD_CONTEST_LIST) break;
    }

    // A sign-up that the server holds opens the contest's detail, which shows it, without signing up again.
    openCentre(2);
    list({contest(2, CONTEST_STATUS_RUNNING)});
    ASSERT_TRUE(notice());
    // The earlier panel has used up the wish, so this one opens because of its id alone.
    EXPECT_FALSE(notice()->getClickedNextSign());
    EXPECT_EQ(kesh::decode<TRequestContest>(awaitRequest(SVRCMD_CONTEST_DETAIL)).iContestID, 2);
    detail({.bSignedUp = true});
    EXPECT_TRUE(notice()->isSigned());
    EXPECT_TRUE(offers("Button_quXiao"));

    // Without the panel, the contest's start seats the player all the same.
    openCentre();
    // With no panel open there is no contest to name, hence the -1; from the panel of contest 7
    // the same message leads to table 7.
    post(MSG_CONTEST_BEGIN);
    EXPECT_EQ(wentTo, "contest table -1");
}

TEST_F(ContestCentre, OnlyAnAcceptedLoginIsAReconnection) {
    openCentre();
    post(MSG_NETWORK_LOST);
    ASSERT_TRUE(reads("您已断线,请检查网络设置!"));
    for (const int refused : {static_cast<int>(SVR_RESULT_LOGIN_TOKEN_REFUSED), 1, -1}) {
        post(MSG_SERVER_LOGIN_RESULT, refused);
        EXPECT_TRUE(reads("您已断线,请检查网络设置!"));
        EXPECT_FALSE(reads("重新连接成功！"));
    }
    post(MSG_SERVER_LOGIN_RESULT, SVR_RESULT_OK);
    EXPECT_TRUE(reads("重新连接成功！"));
    // Lets the first message pass. The second accepted login follows no loss of the network, so it
    // has nothing to announce.
    runFor(3);
    post(MSG_SERVER_LOGIN_RESULT, SVR_RESULT_OK);
    EXPECT_FALSE(reads("重新连接成功！"));
}

TEST_F(ContestCentre, ALoginThatAnnouncesAGameTakesThePlayerThereOrLetsItGo) {
    struct Case {
        // What a login may announce and where it should lead. In the contest zone, a room of 0
        // reaches the route as -1, the id for no known contest.
        GameState::E_GAME_STATE state;
        ZoneId zone;
        const char* wentTo;
        bool isDissolved;
        int room = 0;  // in the contest zone, the contest
    };
    const Case cases[] = {
        {GameState::GAME_STATE_CONTEST_SIGNUP, ZONE_CONTEST, "", false},
        {GameState::GAME_STATE_CONTEST_PLAYING, ZONE_CONTEST, "contest table again 2", false, 2},
        {GameState::GAME_STATE_CONTEST_PLAYING, ZONE_CONTEST, "contest table again -1", false},
        {GameState::GAME_STATE_PLAYING, ZONE_CONTEST, "contest table again 3", false, 3},
        {GameState::GAME_STATE_WATCHING, ZONE_ONLINE, "", true},
        {GameState::GAME_STATE_WAITING, ZONE_ONLINE, "", true},
    };
    for (const Case& each : cases) {
        wentTo.clear();
        openCentre();
        // Stored before the login result is posted, because the centre acts on it when that result
        // comes. It is used up in each of these cases, so a later login does not act on it again.
        LoginModel::Get()->setGameReplay({.iZoneID = each.zone, .iReplayInfo2 = each.room}, each.state);
        post(MSG_SERVER_LOGIN_RESULT, SVR_RESULT_OK);
        EXPECT_EQ(wentTo, each.wentTo) << each.state;
        EXPECT_EQ(reads("牌局已解散"), each.isDissolved) << each.state;
        if (each.isDissolved) awaitRequest(SVRCMD_STAND_UP);
        EXPECT_FALSE(LoginModel::Get()->hasGameReplay());
    }
    // Kept out of the loop because this case really changes the scene, and is judged by the scene
    // instead of by wentTo.
    openCentre();
    LoginModel::Get()->setGameReplay({.iZoneID = ZONE_ONLINE}, GameState::GAME_STATE_PLAYING);
    post(MSG_SERVER_LOGIN_RESULT, SVR_RESULT_OK);
    EXPECT_TRUE(dynamic_cast<SingleGameScene*>(scene()));
}

TEST_F(ContestCentre, ASignUpCountsDownAndPollsUntilTheContestBegins) {
    TContestDetailInfo info = notSigned();
    info.iSignNum = 3;
    openDetail(CONTEST_STATUS_RUNNING, info);
    press("btn_rukou");
    EXPECT_TRUE(reads("尚未报名"));
    signUp();
    EXPECT_TRUE(reads("已报名，请等待开赛") && reads("(300)") && reads("报名成功") &&
                offers("Button_quXiao"));
    EXPECT_FALSE(offers("Button_canSai"));

    // Reads one number from two labels. A missing label gives an empty text, so it fails the
    // comparison instead of ending the test.
    const auto counts = [this] {
        std::vector<std::string> shown;
        for (const char* name : {"ruKouNum", "yiBaoNum"}) {
            const auto* label = dynamic_cast<engine::Text*>(widget(name));
            shown.push_back(label ? label->getString() : "");
        }
        return shown;
    };
    // The three of the detail, and the player, before any poll has answered.
    EXPECT_EQ(counts(), (std::vector<std::string>{"4", "4"}));
    runFor(1);
    awaitRequest(SVRCMD_REFRESH_SIGN_NUM);
    // The polled number takes the place of the panel's own count in both labels; it is not added
    // to it.
    MatchInfoModel::Get()->setRuKouRefreshInfo({.stSignStatus = {.iSignNum = 5}});
    deliver();
    EXPECT_EQ(counts(), (std::vector<std::string>{"5", "5"}));
    runFor(2);
    EXPECT_FALSE(widget("ImageView_signResult"));

    // 1 + 2 + 297 seconds use up the 300 that the countdown began with. It ends in a text that
    // asks for patience, not in a withdrawal: the sign-up still stands.
    runFor(297);
    EXPECT_FALSE(reads("(0)") || reads("(1)"));
    EXPECT_TRUE(reads("未满足开赛人数，请继续等待..."));
    EXPECT_TRUE(notice()->isSigned());
    awaitRequest(SVRCMD_REFRESH_SIGN_NUM);

    post(MSG_CONTEST_BEGIN);
    EXPECT_EQ(wentTo, "contest table 7");
    EXPECT_EQ(BaseGame::zoneID, ZONE_CONTEST);
}

TEST_F(ContestCentre, RefusedSignUpsSayWhy) {
    openDetail();
    for (const auto& [result, text] :
         {std::pair{4001, "您已经报名"}, {4003, "比赛不存在"}, {4004, "您还在比赛中,不能报名"}}) {
        // The results are posted without any sign-up being sent, since the test is about the words
        // that the panel finds for each code.
        post(MSG_SIGNUP_RESULT, result);
        EXPECT_TRUE(reads(text)) << result;
        EXPECT_FALSE(notice()->isSigned());
    }
    // Changed after the detail was opened, so the kind of login has to be looked at when the
    // button is pressed.
    account.loginType = LOGIN_TYPE_GUEST;
    press("btn_rukou");
    press("Button_canSai");
    EXPECT_TRUE(reads("暂未对游客开放，请登录！"));
}

TEST_F(ContestCentre, ClosingWhileSignedUpAsksAndWithdraws) {
    openDetail();
    signUp();
    press("btn_close");
    ASSERT_TRUE(widget("Button_cancel"));
    press("Button_cancel");
    EXPECT_TRUE(notice() && !widget("Button_cancel"));

    press("btn_close");
    press("Button_sure");
    // The panel closes once the withdrawal is sent; it does not wait for the server's answer, and
    // none is given here.
    EXPECT_EQ(kesh::decode<TRequestContest>(awaitRequest(SVRCMD_UNDO_SIGNUP)).iContestID, 7);
    EXPECT_FALSE(notice());
}

TEST_F(ContestCentre, AWithdrawalTheServerRefusesKeepsTheSignUp) {
    openDetail();
    signUp();
    // Here the panel stays open, and the server's answer decides: 1 leaves the sign-up standing, 0
    // brings the sign-up button back.
    MatchInfoModel::Get()->setUndoSignup({.iResultID = 1});
    deliver();
    EXPECT_TRUE(reads("后台返回错误，未能取消报名！") && notice()->isSigned());

    MatchInfoModel::Get()->setUndoSignup({.iResultID = 0});
    deliver();
    EXPECT_FALSE(notice()->isSigned());
    EXPECT_TRUE(offers("Button_canSai") && reads("尚未报名"));
    // A new login forgets a sign-up in the same way.
    signUp();
    post(MSG_SERVER_LOGIN_RESULT, SVR_RESULT_OK);
    EXPECT_FALSE(notice()->isSigned());
    // The countdown is back at its full length, so a new sign-up would not go on from the old
    // one's time.
    EXPECT_EQ(notice()->getCountDown(), MatchNoticeScene::kSignUpSeconds);
}

TEST_F(ContestCentre, TheRankingGivesTheFirstThreeTheirMedals) {
    // No ranking, fewer than three players, and more than three: 2 players get two medals, while 5
    // get three medals and the plain picture for the places after them.
    for (const int count : {0, 2, 5}) {
        TContestDetailInfo info = notSigned();
        for (int i = 0; i < count; ++i) {
            // The index counts hundredths of a percent, so 1234 reads 12.34%.
            info.stRankList.vecRankInfos.push_back(
                {.tUserID = {.uUin = 600u + i}, .iContestCount = i, .iSkillIndex = 1234, .sNickName = ""});
        }
        openDetail(CONTEST_STATUS_RUNNING, info);
        press("btn_rank");
        EXPECT_EQ(reads("暂无排名"), count == 0);
        int medals = 0;
        for (int medal = 0; medal < 3; ++medal)
            medals += widget("rankImg_" + std::to_string(medal)) != nullptr;
        EXPECT_EQ(medals, std::min(count, 3)) << count;
        EXPECT_EQ(widget("ImageView_paiHang2") != nullptr, count > 3);
        if (count > 0) {
            EXPECT_TRUE(reads("第1名") && reads("600") && reads("12.34%"));
        }
    }
}

TEST_F(ContestCentre, TheRecordListsTheLastRoundFirst) {
    TContestDetailInfo info = notSigned();
    // The answer lists the earlier round first, and the rows run the other way. The round that
    // ended early shows that in place of a rank, although its record holds the rank 1.
    info.vecRoundRecords = {{.iRank = 2, .iSkillIndex = 550, .iRecordKind = RECORD_KIND_FINISHED},
                            {.iRank = 1, .iRecordKind = RECORD_KIND_ENDED_EARLY}};
    openDetail(CONTEST_STATUS_RUNNING, info);
    press("btn_record");
    EXPECT_FALSE(reads("暂无比赛记录，快去参加一场吧！"));
    auto& rows = *notice()->getNodeByName<engine::ListView>("ListView_matchRecord");
    ASSERT_EQ(rows.getItems().size(), 2u);
    EXPECT_EQ(rows.getItem(0)->seek<engine::Text>("mingCiNum")->getString(), "本桌有选手逃跑");
    EXPECT_EQ(rows.getItem(1)->seek<engine::Text>("mingCiNum")->getString(), "获得第2名");
    EXPECT_EQ(rows.getItem(1)->seek<engine::Text>("paiJiNum")->getString(), "5.50%");
}

TEST_F(ContestCentre, AnswersOfTheOlderLayoutFillTheirOwnTabs) {
    openDetail();
    TContestDetailInfo entrance = notSigned();
    entrance.iSignNum = 9;
    // Goes straight to the panel, past the model. Each setter is called before its tab is pressed,
    // so the panel has to keep the contents until the tab is shown.
    notice()->setContestDetail(entrance);
    press("btn_rukou");
    EXPECT_EQ(notice()->getNodeByName<engine::Text>("ruKouNum")->getString(), "9");

    notice()->setMatchListInfo(
        {.stRankList = {.vecRankInfos = {{.tUserID = {.uUin = 601}, .sNickName = "小雨"}}}});
    notice()->setMyContestRecord({.vecRoundRecords = {{.iRank = 3, .iRecordKind = RECORD_KIND_FINISHED}}});
    press("btn_rank");
    EXPECT_TRUE(reads("小雨") && widget("rankImg_0"));
    press("btn_record");
    auto& rows = *notice()->getNodeByName<engine::ListView>("ListView_matchRecord");
    ASSERT_EQ(rows.getItems().size(), 1u);
    EXPECT_EQ(rows.getItem(0)->seek<engine::Text>("mingCiNum")->getString(), "获得第3名");
}

TEST_F(ContestCentre, TheMailAndTheWaysOut) {
    openCentre();
    EXPECT_FALSE(offers("Button_email"));
    // The arrival of a result brings the mail button. Pressing it opens the mail of the user's own
    // number and clears the mark, and the button goes away again.
    MatchInfoModel::Get()->NotifyResultInfo({});
    deliver();
    press("Button_email");
    EXPECT_EQ(wentTo, "mail " + std::to_string(kUin));
    EXPECT_FALSE(offers("Button_email") || MatchInfoModel::Get()->isResultReceived);

    press("btn_help");
    EXPECT_TRUE(reads("比赛规则"));
    press("Button_close");
    EXPECT_FALSE(reads("比赛规则"));

    list({contest(7, CONTEST_STATUS_RUNNING)});
    tap(tile(0));
    // With the panel open, the back key closes just the panel. The centre is still the running
    // scene afterwards, and its own button then leads to the lobby.
    pressBack();
    runFrame();
    EXPECT_TRUE(scene() == &centre() && !notice());
    press("btn_back");
    EXPECT_EQ(wentTo, "lobby");
}

}  // namespace
