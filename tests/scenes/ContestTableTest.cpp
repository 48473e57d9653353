// The contest's table: sixteen boards that the server deals, the panel between them, the score list, and the
// end of the contest.

#include "net/models/LoginModel.h"
#include "net/models/MatchInfoModel.h"
#include "net/models/PlayerInfoModel.h"
#include "net/update/CUpdateGameHelper.h"
#include "scenes/OnlineTable.h"
#include "scenes/common/EmailPopScene.h"
#include "scenes/lobby/LogoScene.h"
#include "scenes/lobby/UpdateScene.h"
#include "scenes/table/LeiJiDeFenScene.h"
#include "scenes/table/MatchGameScene.h"
#include "scenes/table/TableLayers.h"
#include "ui/DialogNewScene.h"

namespace {

using TarenContestProto::TContestRoundRecord;

// Tests feed server answers to a real MatchGameScene and check what it draws, requests and opens.
// Routes are replaced by recorders, so leaving shows up in wentTo or mailOwner while the table
// stays the current scene.
class ContestTable : public OnlineTable {
protected:
    static constexpr int kContest = 42;

    ContestTable() {
        // Writes the contest's number into the text, so "centre 42" proves both the destination
        // and the contest.
        Routes::get().openContestCentre = [this](int contest) {
            wentTo = "centre " + std::to_string(contest);
        };
        // Keeps the owner alone; the player's details that come with it are checked in the tests
        // of the mail.
        Routes::get().openContestMail = [this](BaseScene& owner, auto&, auto&, uint32_t, auto&) {
            mailOwner = &owner;
        };
    }

    // Each call replaces the scene with a new table, so references to the earlier table or its
    // score list must not be used afterwards.
    void openContest(bool resumed = false) {
        BaseGame::zoneID = ZONE_CONTEST;
        MatchGameScene* table = MatchGameScene::create();
        // A resumed table gets a game state in place of a contest number, and so does not know its
        // contest until the server seats the player.
        resumed ? table->setCurGameState(ZONE_CONTEST) : table->setContestId(kContest);
        director.replaceScene(table);
        runFrame();
    }
    void seat(bool watching = false) {
        openContest();
        TarenZoneProto::TResponseSitDown table = fullTable();
        table.nAreaID = ZONE_CONTEST;
        if (watching) {
            // A viewer's seat number makes the user a watcher. The user's own place at the table
            // then goes to player 777, as otherwise the same user would be both player and viewer.
            table.nSeatID = TarenCommProto::kFirstViewerSeat;
            table.vecViewerInfos = {playerAt(kMe)};
            table.vecPlayerInfos[kMe].tUserID.uUin = 777;
        }
        answer(SVRCMD_SIT_DOWN, table);
    }

    // The cast to a reference throws if another scene has become the current one, so a test cannot
    // go on with a wrong table.
    MatchGameScene& table() const { return dynamic_cast<MatchGameScene&>(*scene()); }
    LeiJiDeFenScene& scoreList() const { return *table().scoreList(); }

    /// A board that ends after its auction with that score for the user, as the server tells it.
    void endBoard(const char* auction, int myScore) {
        deal();
        bid(auction);
        // No card is played: the score follows the auction directly, which is why rows made this
        // way show 0 tricks for both sides.
        TCMD_NOTIFY_MONEY_SCORE result;
        result.scores[kMe] = myScore;
        say(result);
    }
    /// The texts of a row of the score list that show.
    std::vector<std::string> row(int index) const {
        std::vector<std::string> texts;
        // Starts below the score list itself, whose scale is 0 while it is closed, so rows can be
        // read without opening it.
        engine::forEachDrawn(*scoreList().getChildren().front(), [&](engine::Node& node) {
            auto* label = dynamic_cast<engine::Text*>(&node);
            // Takes direct children of the row alone, in drawing order; the expected texts are
            // listed in that order.
            if (label && label->getParent() == item(index)) texts.push_back(label->getString());
        });
        return texts;
    }
    engine::Widget* item(int index) const {
        // Null while no list view is present. Callers that go on to use the row need it to exist,
        // as rowShows() does not check.
        auto* list = scoreList().getNodeByName<engine::ListView>("ListView_mid");
        return list ? list->getItem(index) : nullptr;
    }
    bool rowShows(int index, const char* name, const char* picture) const {
        auto* image = item(index)->seek<engine::ImageView>(name);
        // Compares the loaded pictures, so a wrong suit or level fails even though an image is
        // visible.
        return image && image->isVisible() && image->getPicture() == engine::loadPicture(picture);
    }
    void contestEnds() { answer(SVRCMD_GAME_END_NOTIFY, TarenContestProto::TNotifyContestEnd{}); }
    // Takes a plain number, so that kinds which open no mail can be sent too.
    void resultComes(int kind) {
        answer(SVRCMD_GAME_RESULT_INFO,
               TarenContestProto::TNotifyContestResultInfo{
                   .stRoundRecord = {.iRank = 3,
                                     .iRewardCount = 1,
                                     .iRecordKind = static_cast<TarenContestProto::E_RECORD_KIND>(kind)}});
    }

    BaseScene* mailOwner = nullptr;
};

TEST_F(ContestTable, TheServerSeatsThePlayerAndCountsTheBoardsItDeals) {
    openContest();
    EXPECT_TRUE(reads("0/16"));
    // The server does the seating, so the table has no buttons to begin or invite and no ready
    // marks.
    EXPECT_FALSE(widget("Button_begin") || widget("Button_invite") || widget("ImageView_Ready0"));
    answer(SVRCMD_SIT_DOWN, fullTable());
    EXPECT_TRUE(reads("比赛开始") && offers("Button_saiShiDF"));
    EXPECT_EQ(GameInfoModel::Get()->followedUin, GameInfoModel::kNoUin);

    for (int board = 1; board <= 2; ++board) {
        deal();
        EXPECT_TRUE(reads(std::to_string(board) + "/16"));
    }
    // Seven boards are behind the player according to the server, so the next deal must read 8 and
    // not 3.
    say(ReplayMsg{.state = TableState::Idle, .contestBoardNumber = 7});
    deal();
    EXPECT_TRUE(reads("8/16")) << "the count comes back with the board";
}

TEST_F(ContestTable, EachBoardEndsInAPanelThatCountsDownToTheNextAndARowOfTheScoreList) {
    seat();
    endBoard("1S P P P", 170);
    // The lone 6 is the seconds left on the panel, and it reads 5 a second later.
    EXPECT_TRUE(reads("恭喜你!") && reads("170分") && reads("6"));
    runFor(1);
    EXPECT_TRUE(reads("5"));
    press("Button_sure");
    EXPECT_FALSE(widget("Button_sure"));

    // A negative score is displayed as 0 and counts as lost: -500 gives "0分" on the panel and "负"
    // in the row.
    endBoard("P 3H X P P P", -500);
    EXPECT_TRUE(reads("很遗憾!") && reads("0分"));
    // Just over the six seconds of the countdown, this time without a press on the button.
    runFor(6.1);
    EXPECT_FALSE(widget("Button_sure")) << "the panel goes by itself";

    // North opens, and the user's side declares hearts.
    EXPECT_THAT(row(0), testing::ElementsAre("1.", "北", "双方无局", "胜", "170", "东西", "0", "南北", "0"));
    EXPECT_THAT(row(1), testing::ElementsAre("2.", "东", "双方无局", "负", "0", "东西", "0", "南北", "0"));
    // The picture's name carries the level after the underscore: hei2_1 for 1S, hong2_3 for 3H.
    // The suit is a picture of its own, and the doubled mark appears in the second row alone.
    EXPECT_TRUE(rowShows(0, "dingYueNum", "hei2_1.png") && rowShows(0, "dingYueHuaSe", "dingyue2_4.png"));
    EXPECT_TRUE(rowShows(1, "dingYueNum", "hong2_3.png") && rowShows(1, "doubleImg", "2_zi.png"));
    EXPECT_FALSE(rowShows(0, "doubleImg", "2_zi.png"));
}

TEST_F(ContestTable, APlayedBoardsRowAgreesWithItsResult) {
    seat();
    deal();
    bid("4S P P P");
    play(52);
    // The expected score is derived from the board that was just played, so the test holds for
    // whatever cards were dealt.
    const TCMD_NOTIFY_MONEY_SCORE result = announceResult(board);
    say(result);
    // The list and the panel show no negative scores, so a contract that went down for -50 is
    // expected as 0 and as lost.
    const int score = std::max(0, result.scores[kMe]);
    // North bids first and declares 4S, so the declarer's tricks belong to north and south, and
    // the rest of the 13 to east and west.
    const int northSouth = board.declarerTricks(), eastWest = kTricksPerBoard - northSouth;
    EXPECT_THAT(row(0),
                testing::ElementsAre("1.", "北", "双方无局", score > 0 ? "胜" : "负", std::to_string(score),
                                     "东西", std::to_string(eastWest), "南北", std::to_string(northSouth)));
    EXPECT_TRUE(reads(std::to_string(score) + "分"));
}

TEST_F(ContestTable, ThePanelNeitherOutlastsTheNextDealNorClearsIt) {
    seat();
    endBoard("1S P P P", 50);
    // Two of the six seconds are gone, so the panel is still open when the next deal arrives.
    runFor(2);
    deal();
    EXPECT_FALSE(widget("Button_sure"));
    EXPECT_TRUE(reads("2/16"));
    // Runs well past the moment at which the first countdown would have ended; a start left
    // pending would empty the hand here.
    runFor(6);
    EXPECT_EQ(faces().size(), kHandSize) << "the start that was due does not clear the new board";
    // An auction that still works shows that the new board's state was kept, and not its cards
    // alone.
    bid("1S");
    EXPECT_TRUE(widget("Button_Pass"));
}

TEST_F(ContestTable, APassedOutBoardHasARowOfItsOwnAndTheNextIsAwaitedAtOnce) {
    seat();
    deal();
    bid("P P P");
    say(PassedOutMsg{});
    // The message on the table and the text of the row differ in their punctuation marks,
    // half-width here and full-width in the row, so the two strings are not interchangeable.
    EXPECT_TRUE(reads("无人叫牌,本局结束!"));
    EXPECT_FALSE(widget("Button_callRecord") || widget("Button_out"));
    EXPECT_THAT(row(0), testing::ElementsAre("1.", "无人叫牌，本局结束！"));
    EXPECT_FALSE(rowShows(0, "ImageView_plate", "gameLayer/contract_plate.png"))
        << "no empty contract over the text";
    // Slightly more than the one second after which the table expects the next board.
    runFor(1.1);
    pressBack();
    EXPECT_TRUE(reads("强退加倍扣分，确定要强退吗？")) << "a second later the player counts as playing again";
    EXPECT_TRUE(wentTo.empty());

    // Closes the question that the first press of the back key opened, so that the next board is
    // played on a free table.
    pressBack();
    // Index 1 is still the second board after this, because the list goes by board number and not
    // by how many rows it has received.
    scoreList().clearInfo();
    endBoard("1N P P P", 90);
    // Emptied, the list numbers each row by its board all the same.
    EXPECT_THAT(row(1).front(), "2.");
    EXPECT_TRUE(rowShows(1, "dingYueNum", "hei2_1.png") && rowShows(1, "dingYueHuaSe", "dingyue2_5.png"));
}

TEST_F(ContestTable, TheScoreListOpensFromItsButtonAndCloses) {
    seat();
    // Hearts at the level of seven, to check the red pictures at the upper end of the range.
    endBoard("7H P P P", 2210);
    press("Button_sure");
    press("Button_saiShiDF");
    EXPECT_TRUE(widget("ListView_mid"));
    EXPECT_TRUE(rowShows(0, "dingYueNum", "hong2_7.png") && rowShows(0, "dingYueHuaSe", "dingyue2_3.png"));
    press("Button_close");
    EXPECT_FALSE(widget("ListView_mid"));
    // Closing shrinks the list to nothing and lets go of its owner, but the table keeps the object
    // and goes on adding rows to it.
    EXPECT_EQ(scoreList().getScaleX(), 0);
    EXPECT_EQ(scoreList().m_pOwnerScene, nullptr);
}

TEST_F(ContestTable, LeavingARunningBoardAsksFirstUnlessTheContestIsOver) {
    seat();
    deal();
    // The menu and the back key ask with different texts, so both ways out are tried on the same
    // running board.
    press("Button_menu");
    press("Btn_Back");
    EXPECT_TRUE(reads("中途退出会受到惩罚哦！确定退出？"));
    // The first press closes the menu's question, the second raises the back key's own.
    pressBack();
    pressBack();
    EXPECT_TRUE(reads("强退加倍扣分，确定要强退吗？"));
    pressBack();

    // From here on no question may come up, although the board was never played to its end.
    contestEnds();
    EXPECT_TRUE(wentTo.empty()) << "standing up does not send the player away";
    pressBack();
    EXPECT_FALSE(widget("Button_next")) << "the back key closes the end panel first";
    EXPECT_TRUE(wentTo.empty());
    press("Button_menu");
    press("Btn_Back");
    EXPECT_EQ(wentTo, "lobby");
    EXPECT_EQ(GameInfoModel::Get()->followedUin, GameInfoModel::kNoUin);
}

TEST_F(ContestTable, TheEndPanelTellsWhetherAllSixteenBoardsWerePlayed) {
    // 15 and 16 lie on either side of the limit: a contest one board short is merely over, a full
    // one is completed.
    for (const auto& [boards, title] : {std::pair{15, "比赛结束"}, std::pair{16, "比赛完成"}}) {
        seat();
        // Sets the board count through a replay message, which saves playing fifteen or sixteen
        // boards.
        say(ReplayMsg{.state = TableState::Idle, .contestBoardNumber = boards});
        contestEnds();
        EXPECT_TRUE(reads(title)) << boards;
        EXPECT_FALSE(PlayerInfoModel::Get()->isContestRunning);
        // The table itself asks the server to let the player stand up once the contest has ended.
        awaitRequest(SVRCMD_STAND_UP);
        contestEnds();
        EXPECT_EQ(std::ranges::count_if(drawn<engine::Text>(),
                                        [&](engine::Text* label) { return label->getString() == title; }),
                  1)
            << "a second end opens no second panel";
        // Longer than the six seconds between boards, so a start that was still pending would have
        // fired by now.
        runFor(7);
        pressBack();
        // Cleared after the panel has closed, so the lobby found below comes from the second
        // press.
        wentTo.clear();
        pressBack();
        EXPECT_EQ(wentTo, "lobby") << "a later start does not make the player ask before leaving";
    }
}

TEST_F(ContestTable, TheEndTakesAwayTheLastBoardsCountDown) {
    seat();
    endBoard("1S P P P", 50);
    ASSERT_TRUE(widget("Button_sure"));
    contestEnds();
    EXPECT_FALSE(widget("Button_sure")) << "no next board to count down to";
    EXPECT_TRUE(widget("Button_next"));
    // Outlasts the countdown that was running when the contest ended.
    runFor(7);
    EXPECT_TRUE(widget("Button_next")) << "and no start clears the end panel";
}

TEST_F(ContestTable, TheResultOpensTheMailForAFinishedOrBrokenOffContestOnly) {
    // Kinds 1 and 3 have a mail, 2 and 0 have none; the end panel closes for all four.
    for (const auto& [kind, opens] :
         {std::pair{1, true}, std::pair{3, true}, std::pair{2, false}, std::pair{0, false}}) {
        seat();
        mailOwner = nullptr;
        // The models outlive the table, so the flag that an earlier kind set must be cleared
        // before the next is tried.
        PlayerInfoModel::Get()->isResultShownAtContestEnd = false;
        contestEnds();
        resultComes(kind);
        EXPECT_FALSE(widget("Button_next")) << kind << ": the end panel closes";
        EXPECT_EQ(mailOwner == &table(), opens) << kind;
        EXPECT_EQ(PlayerInfoModel::Get()->isResultShownAtContestEnd, opens) << kind;
        EXPECT_TRUE(wentTo.empty()) << kind;
    }
}

TEST_F(ContestTable, AResultThatWaitsIsOfferedByTheMailButtonAndReadFromIt) {
    openContest();
    EXPECT_FALSE(offers("Button_email"));
    MatchInfoModel::Get()->isResultReceived = true;
    // Set to true so that the false expected below can come from nothing but the reading of the
    // mail.
    PlayerInfoModel::Get()->isResultShownAtContestEnd = true;
    // A second table is needed because the button was left out when the first one opened without a
    // waiting result.
    openContest();
    ASSERT_TRUE(offers("Button_email"));
    press("Button_email");
    EXPECT_EQ(mailOwner, &table());
    EXPECT_FALSE(offers("Button_email"));
    EXPECT_FALSE(MatchInfoModel::Get()->isResultReceived ||
                 PlayerInfoModel::Get()->isResultShownAtContestEnd);
}

TEST_F(ContestTable, TheMailOfATableThatEndedEarlyLeadsToTheLobbyWithoutAQuestion) {
    // Opens the real mail here, since the close button under test belongs to it and the recorder
    // would show none.
    Routes::get().openContestMail = [](BaseScene& owner, const std::string& nick, const std::string& head,
                                       uint32_t uin, const std::string& date) {
        EmailPopScene::open(owner, nick, head, uin, date);
    };
    seat();
    deal();
    // The result arrives in the middle of a board with no notice of the contest's end before it,
    // so the table has to drop the running board by itself.
    resultComes(TarenContestProto::RECORD_KIND_ENDED_EARLY);
    press("Button_close");
    EXPECT_FALSE(reads("强退加倍扣分，确定要强退吗？") || reads("中途退出会受到惩罚哦！确定退出？"))
        << "the table is gone, and with it the board";
    EXPECT_EQ(wentTo, "lobby");
}

TEST_F(ContestTable, GoingOnSignsUpForTheNextRoundOfTheSameContest) {
    seat();
    contestEnds();
    press("Button_next");
    EXPECT_EQ(wentTo, "centre 42");
    EXPECT_TRUE(MatchInfoModel::Get()->signsUpForNextRound);

    wentTo.clear();
    openContest(true);
    // Sends the event as the mail's next button would, without having to open a mail.
    table().notifyEvent(nullptr, EmailPopScene::kEventNextRound, 0);
    EXPECT_EQ(wentTo, "centre -1") << "a resumed table does not know its contest";
}

TEST_F(ContestTable, ATableThatCameBackLearnsItsContestAndNumbersEachRowByItsBoard) {
    openContest(true);
    const auto* notice = dynamic_cast<DialogNewScene*>(table().getChildByTag(4096));
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->getZOrder(), LAYER_TOAST) << "over the bidding box and the panels";

    // The server gives the seat back; the room of a contest table is its contest.
    TarenZoneProto::TResponseSitDown seated = fullTable();
    seated.nAreaID = ZONE_CONTEST;
    // This room number has to come back as "centre 5" at the end of the test. The 5 in the replay
    // message below is a count of boards and has nothing to do with it.
    seated.nRoomID = 5;
    answer(SVRCMD_SIT_DOWN, seated);
    say(ReplayMsg{.state = TableState::Idle, .contestBoardNumber = 5});
    endBoard("1N P P P", 90);
    EXPECT_TRUE(reads("6/16"));
    // Five rows stand for the boards that were finished while the player was away, and the sixth
    // is the board just ended.
    ASSERT_EQ(scoreList().rowCount(), 6);
    for (int earlier = 0; earlier < 5; ++earlier) {
        EXPECT_THAT(row(earlier), testing::ElementsAre(std::to_string(earlier + 1) + ".", "断线期间已完成"));
    }
    EXPECT_EQ(row(5).front(), "6.");
    EXPECT_TRUE(rowShows(5, "dingYueNum", "hei2_1.png"));
    // Lets the panel's six seconds pass, so the seventh board starts from a table without it.
    runFor(6.5);
    deal();
    bid("P P P");
    say(PassedOutMsg{});
    EXPECT_EQ(row(6).front(), "7.") << "a passed-out board keeps its number too";

    contestEnds();
    press("Button_next");
    EXPECT_EQ(wentTo, "centre 5");
}

TEST_F(ContestTable, AStartThatResumesTheTableLaysTheUpdatePromptOverItUnlessTheContestPlaysOn) {
    // The table as the game opens it for a login that announces an unfinished contest board.
    Routes::get().resumeContestTable = [](int contestId) -> engine::Scene* {
        BaseGame::zoneID = ZONE_CONTEST;
        MatchGameScene* table = MatchGameScene::create();
        table->setCurGameState(ZONE_CONTEST);
        table->learnContest(contestId);
        engine::Director::getInstance().replaceScene(table);
        return table;
    };
    struct Case {
        GameState::E_GAME_STATE state;
        bool isPrompted;
    };
    // State 6 is a contest that the server plays on; its table comes back without the prompt.
    for (const Case each :
         {Case{GameState::GAME_STATE_PLAYING, true}, Case{GameState::GAME_STATE_CONTEST_PLAYING, false}}) {
        LoginModel::Get()->setLoginStatus(LOGIN_STATUS_LOGGED_IN);
        // The second replay value carries the contest's number, which must arrive at the table as
        // 42.
        LoginModel::Get()->setGameReplay({.iZoneID = ZONE_CONTEST, .iReplayInfo2 = kContest}, each.state);
        // Says that an update is still being decided while the logo runs, which is the condition
        // for the prompt to be laid over the table.
        CUpdateGameHelper::Get()->setisDecidingUpdate(true);
        director.replaceScene(LogoScene::create());
        runFor(3.5);
        // Reset before the first assertion, because the helper is shared and a failed ASSERT would
        // leave the test with the flag still set.
        CUpdateGameHelper::Get()->setisDecidingUpdate(false);

        auto* table = dynamic_cast<MatchGameScene*>(scene());
        ASSERT_TRUE(table) << each.state;
        EXPECT_EQ(table->getContestId(), kContest) << each.state;
        const auto* notice = dynamic_cast<DialogNewScene*>(table->getChildByTag(4096));
        ASSERT_TRUE(notice) << each.state;
        EXPECT_TRUE(reads("正在重新连接游戏，请稍候！"));
        EXPECT_EQ(notice->getZOrder(), LAYER_TOAST) << "over the bidding box and the panels";
        // Counts the prompts instead of looking for one, so a prompt laid twice fails as well.
        const auto prompts = std::ranges::count_if(table->getChildren(), [](const auto& child) {
            return dynamic_cast<UpdateScene*>(child.get()) != nullptr;
        });
        EXPECT_EQ(prompts, each.isPrompted ? 1 : 0) << each.state;
    }
}

TEST_F(ContestTable, AWatcherSeesThePanelsButCannotGoOnFromThem) {
    seat(true);
    EXPECT_TRUE(GameInfoModel::Get()->isWatching);
    endBoard("1S P P P", 100);
    // A watcher sees the button but cannot press it; the panel still has to close by its
    // countdown.
    EXPECT_TRUE(widget("Button_sure") && !offers("Button_sure"));
    contestEnds();
    EXPECT_TRUE(widget("Button_next") && !offers("Button_next"));
    // Closing stays possible, as a watcher must be able to leave the end panel.
    EXPECT_TRUE(offers("Button_close"));
}

TEST_F(ContestTable, AWatcherCountsNoBoardAfterTheEndAndClosingItLeadsToTheLobby) {
    // By the end panel's button, and by the back key.
    for (const bool byButton : {true, false}) {
        seat(true);
        // Puts the watcher at the last board, so a deal that was wrongly counted would read 17/16.
        say(WatcherMsg{.state = TableState::Idle, .contestBoardNumber = 16});
        contestEnds();
        ASSERT_TRUE(reads("比赛完成"));
        // A table that plays on with a new round deals it to nobody here.
        deal();
        EXPECT_TRUE(reads("16/16"));
        EXPECT_TRUE(faces().empty());
        ASSERT_TRUE(widget("Button_close"));
        runFor(3);  // the toasts go
        // Emptied right before the press, so the destination can come from that press alone.
        wentTo.clear();
        byButton ? press("Button_close") : backKey();
        EXPECT_EQ(wentTo, "lobby") << (byButton ? "the button" : "the back key");
    }
}

TEST_F(ContestTable, SeatingAndRemovalSayOnlyWhatAContestHas) {
    openContest();
    // A refused seat brings up neither the usual failure message nor the start of the contest.
    answer(SVRCMD_SIT_DOWN, TarenZoneProto::TResponseSitDown{.iResultID = 504});
    EXPECT_FALSE(reads("进入游戏失败，请稍后再试！(504)") || reads("比赛开始"));

    answer(SVRCMD_SIT_DOWN, fullTable());
    // Builds the removal of the user from the user's own seat, with the reason as the one thing
    // that varies.
    const auto removed = [&](int32_t reason) {
        roomEvent(TarenPlayProto::ROOM_EVENT_REMOVED, kMe,
                  TarenPlayProto::TNotifyPlayerRemoved{
                      .nSeatID = kMe, .tUserID = playerAt(kMe).tUserID, .iReason = reason});
    };
    // Reason 0 must not bring up the text about not being ready, since a contest has no ready
    // button; reason 2 does announce that the table was dissolved.
    removed(0);
    EXPECT_FALSE(reads("长时间未准备，您已被踢出！"));
    removed(2);
    EXPECT_TRUE(reads("牌局已解散!"));
}

}  // namespace
