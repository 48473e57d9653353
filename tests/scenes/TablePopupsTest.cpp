// What the table opens beside the game: the settings, the players' profiles and the chat, and what it does
// when they report back.

#include "net/models/MatchInfoModel.h"
#include "scenes/OnlineTable.h"
#include "scenes/common/EmailPopScene.h"
#include "support/ScriptedScene.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class TablePopups : public OnlineTable {
protected:
    TablePopups() {
        Routes& routes = Routes::get();
        routes.openSettings = [this](BaseScene& owner, bool isBoardRunning) {
            popUp(owner, isBoardRunning ? "settings, in a board" : "settings");
        };
        routes.openHelp = [this](BaseScene& owner) { popUp(owner, "help"); };
        routes.openFeedback = [this](BaseScene& owner) { popUp(owner, "feedback"); };
        routes.openPlayerPanel = [this](BaseScene& owner, const TPlayerInfo& player, bool withActions) {
            popUp(owner, player.sName + (withActions ? ", with actions" : ""));
        };
        routes.openChat = [this](BaseScene& owner) { popUp(owner, "chat"); };
    }

    /// What was opened since the last look.
    std::vector<std::string> opened() { return std::exchange(m_opened, {}); }

    /// The pop-up reports to the table, as each of them does when it is done.
    void report(int event) {
        BaseScene* popup = m_popups.back().get();
        popup->m_pOwnerScene->notifyEvent(popup, event, -1);
        runFrame();
    }
    bool isShown(std::size_t popup) const { return m_popups.at(popup)->getParent() == scene(); }

private:
    void popUp(BaseScene& owner, const std::string& name) {
        m_opened.push_back(name);
        auto* popup = engine::create<ScriptedScene>(m_journal, name);
        popup->m_pOwnerScene = &owner;
        owner.addChild(popup, kDialogZOrder);
        m_popups.push_back(popup);
    }

    std::vector<std::string> m_opened;
    std::vector<engine::RefPtr<BaseScene>> m_popups;
    ScriptedScene::Journal m_journal;
};

TEST_F(TablePopups, APlayersProfileOpensFromTheirHeadAndOffersActionsOnlyForOthersOnline) {
    sitDown();
    press("Button_User3");
    press("Button_User0");
    EXPECT_THAT(opened(), ElementsAre("阿北, with actions", "小梅"));
    report(DLG_EVT_OTHER_PROFILE_CLOSED);
    EXPECT_FALSE(isShown(1));

    leaves(playerAt(2));
    press("Button_User1");
    EXPECT_THAT(opened(), IsEmpty()) << "an empty seat has nobody to show";

    open(ZONE_SINGLE);
    press("Button_User2");
    const std::vector<std::string> computer = opened();
    ASSERT_EQ(computer.size(), 1);
    EXPECT_FALSE(computer[0].ends_with("with actions")) << computer[0];
}

TEST_F(TablePopups, TheMenuOpensTheSettingsWhichLeadToTheRulesAndTheFeedbackForm) {
    sitDown();
    press("Button_menu");
    press("Btn_Set");
    EXPECT_FALSE(widget("Btn_Back")) << "the menu closes";
    report(DLG_EVT_ALL_SOUND_OFF);
    EXPECT_TRUE(isShown(0)) << "the sound switches are the settings' own business";
    report(DLG_EVT_OPEN_HELP);
    EXPECT_FALSE(isShown(0));
    report(DLG_EVT_POPUP_CLOSE);
    EXPECT_FALSE(isShown(1));

    deal();
    press("Button_menu");
    press("Btn_Set");
    report(DLG_EVT_OPEN_FEEDBACK);
    EXPECT_THAT(opened(), ElementsAre("settings", "help", "settings, in a board", "feedback"));
    EXPECT_TRUE(isShown(3) && !isShown(2));
}

// The box's mask blocks the table, but for what a player must reach during the auction.
TEST_F(TablePopups, OverTheBiddingBoxTheMenuTheChatAndTheEndOfAutoPlayTakeTheirTaps) {
    sitDown();
    deal();
    runFor(4);
    ASSERT_TRUE(widget("Panel_mengBan"));
    // The player's time ran out, and the table calls for them.
    say(TrusteeMsg{.seat = kMe, .state = TrusteeMsg::kOn});
    while (board.seatOnTurn() != kMe) bid("P");
    EXPECT_TRUE(widget("Panel")) << "the keys are offered to a player whose calls the table does not take";

    press("Button_cancelTrustee");
    EXPECT_EQ(awaitGameRequest<TrusteeRequest>().flag, 0);
    say(TrusteeMsg{.seat = kMe});
    EXPECT_FALSE(widget("Panel") || widget("Button_cancelTrustee"));
    press("Button_Pass");
    EXPECT_EQ(awaitGameRequest<CallRequest>().call, CALL_PASS);

    press("Button_User3");
    press("Button_chatBtn");
    EXPECT_THAT(opened(), ElementsAre("chat")) << "a head under the mask was reached";
    press("Button_menu");
    EXPECT_TRUE(widget("Btn_Trustee"));
}

TEST_F(TablePopups, TheChatOpensOnlineOnly) {
    sitDown();
    press("Button_chatBtn");
    EXPECT_THAT(opened(), ElementsAre("chat"));

    open(ZONE_SINGLE);
    EXPECT_FALSE(widget("Button_chatBtn"));
}

/// The mail of a contest table that ended early, opened from the table's mail button.
class EarlyEndMail : public TablePopups {
protected:
    EarlyEndMail() {
        Routes::get().openContestMail = [](BaseScene& owner, const std::string& nick, const std::string& head,
                                           uint32_t uin, const std::string& date) {
            EmailPopScene::open(owner, nick, head, uin, date);
        };
    }

    /// The result comes, and the player reads it and presses 返回大厅.
    void readAndClose() {
        answer(SVRCMD_GAME_RESULT_INFO,
               TarenContestProto::TNotifyContestResultInfo{
                   .stRoundRecord = {.iCoins = 40,
                                     .iBoardsDone = 5,
                                     .iRecordKind = TarenContestProto::RECORD_KIND_ENDED_EARLY}});
        press("Button_email");
        ASSERT_TRUE(widget("Label_wanChengNum"));
        press("Button_close");
        EXPECT_FALSE(widget("Label_wanChengNum"));
    }
};

TEST_F(EarlyEndMail, LeavesARunningBoardOnlyWhenThePlayerSaysSo) {
    sitDown();
    deal();
    // The result is read in the auction, over the bidding box.
    runFor(4);
    ASSERT_TRUE(widget("Panel_mengBan"));
    readAndClose();
    EXPECT_TRUE(reads("强退加倍扣分，确定要强退吗？"));
    EXPECT_EQ(wentTo, "");
    press("comm_btn1");
    EXPECT_FALSE(reads("强退加倍扣分，确定要强退吗？"));
    EXPECT_EQ(wentTo, "");
    press("Button_menu");
    EXPECT_TRUE(offers("Btn_Trustee")) << "the board goes on with the player";
    pressBack();

    readAndClose();
    press("comm_btn2");
    // Standing up, so that the table does not hold the seat for a player who has gone.
    awaitRequest(SVRCMD_STAND_UP);
    EXPECT_EQ(wentTo, "lobby");
}

TEST_F(EarlyEndMail, StandsThePlayerUpBetweenBoardsWithoutAQuestion) {
    sitDown();
    readAndClose();
    EXPECT_FALSE(reads("强退加倍扣分，确定要强退吗？"));
    awaitRequest(SVRCMD_STAND_UP);
    EXPECT_EQ(wentTo, "lobby");
}

}  // namespace
