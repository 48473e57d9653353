#pragma once

#include <deque>
#include <memory>
#include <optional>

#include "bridge/BaseGame.h"
#include "bridge/TurnClock.h"
#include "bridge/adapters/IGameMsg.h"
#include "bridge/bidding/gameDingyue.h"
#include "bridge/cards/TableCards.h"
#include "bridge/result/gameOver.h"
#include "scenes/common/Reconnection.h"
#include "scenes/common/SummaryPanel.h"
#include "scenes/table/BoardProgress.h"
#include "scenes/table/GameMenu.h"
#include "scenes/table/TableLayers.h"
#include "scenes/table/TableSeats.h"
#include "scenes/table/legacy/LookersPanel.h"

// The dialogs of a table, beyond those that ui/DialogIds.h names.
constexpr int DLG_EVT_TABLE_WAIT = 206;
constexpr int DLG_EVT_ENTER_FAILED = 210;
constexpr int DLG_EVT_TABLE_FAILED = 211;
constexpr int DLG_EVT_ENTERING_TABLE = 215;
constexpr int DLG_EVT_LEFT_TABLE = 224;
constexpr int DLG_EVT_CONFIRM_CHANGE_TABLE = 227;
constexpr int DLG_EVT_GUEST_NO_INVITE = 407;
constexpr int DLG_EVT_TABLE_DISSOLVED = 410;

/// What every kind of bridge table does. It shows what its adapter reports, and sends the user's calls and
/// cards back through it; the rules are the table server's. Set `zoneID` before creating one.
///
/// The in-app server answers inside the request, so a request is always the last thing that a step does.
class TableScene : public BaseGame {
public:
    // Coming and going: TableScene.cpp.

    /// Makes this the table of an interrupted game, which it asks the server for after its first frame.
    void setCurGameState(ZoneId zone);
    static bool isSingleGame() { return zoneID == ZONE_SINGLE; }
    /// Opens the lobby, after standing up if `leave` says so.
    virtual void gotoHall(bool leave);

    void layoutAfterVisit(engine::EventCustom*) override;

    /// A widget of the layout, or one of the controls that lie over the bidding box.
    template <class T = engine::Widget>
    T* getNodeByName(const char* name) const {
        if (T* found = BaseScene::getNodeByName<T>(name)) return found;
        return m_overBox && name ? m_overBox->seek<T>(name) : nullptr;
    }

    // The server and the connection: TableMessages.cpp.

    int execute(Msg* msg) override;

    // Buttons, the menu and dialogs: TableControls.cpp.

    int onKeyBackReleased() override;
    /// As the menu's way back: during a board, the player is asked first.
    void leaveForLobby() override { askToLeave(true); }
    void notifyEvent(BaseScene* from, int event, int result) override;
    /// Opens another player's card in place of one that is open, empty for its opener to fill; nothing for
    /// no player. No control of the table opens it yet.
    void showOtherPlayerInfoPanel(const TarenCommProto::TPlayerInfo* info);

    // The deal and the auction: TableAuction.cpp.

    void onSendRoundIMP(const RoundImpMsg& header) override;
    void onSendPocker(const SendCardsMsg& deal) override;
    void onCallPocker(const CallMsg& call) override;
    void onSetGameEnd() override;

    // The play: TablePlay.cpp.

    void onNotifyRoundinfo(const RoundInfoMsg& contract) override;
    void onDummyPocker(const DummyCardsMsg& dummy) override;
    void onSendcards(const ShowHandMsg& shown) override;
    void onOutPocker(const OutCardMsg& played) override;
    void onTrustee(const TrusteeMsg& change) override;

    // The end of a board: TableResult.cpp.

    void onGameEnd(const TCMD_NOTIFY_MONEY_SCORE& result) override;
    void onNotifyEscape(const EscapeMsg& escape) override;

    // Joining a board that is under way: TableResume.cpp.

    void onNotifyReplay(const ReplayMsg& table) override;
    void onNotifyWatcher(const WatcherMsg& table) override;
    void onSetGameHistory(const HistoryMsg& history) override;

    // The viewers' panel, and the board game's hooks, which bridge play does not reach: legacy/.

    void showViews() { m_lookers.showViews(); }
    void hideViews() { m_lookers.hideViews(); }
    LookersPanel& lookers() { return m_lookers; }

    void changePoint(opoint* out, const opoint* in) override;
    void playerRegretTimes(int ofSeat0, int ofSeat1) override;
    void animationEnded() override;
    void denyPeace() override;
    void otherPlyPeace() override;
    void otherPlyRegret() override;
    void regretOneMove(int accepted, int seat) override;
    void makeRecordMove(int piece, opoint from, opoint to);
    void regretRecordMove() { popMoveCmdFromQiPuVec(); }
    int regretTimes() const { return m_regretTimes; }
    void readyTimeOut(float);
    void ayncGameOver();
    void gotoChooseZoneScene(bool leave);
    void disableButtons() { setButtonsTouchable(false); }
    void enableButtons() { setButtonsTouchable(true); }
    void initTimeCountDown();
    void loadDefalutHead(const char* widget, engine::Sprite*& head, bool game);
    /// Cuts a text to that many bytes, the suffix included, without splitting a character. One that fits is
    /// left as it is.
    static std::string strCountFix(std::string_view text, int bytes, std::string_view suffix);

protected:
    /// `dialogLayer` is where the table's dialogs lie.
    explicit TableScene(int dialogLayer = LAYER_DIALOG);

    /// `cloth` is the picture that covers the table.
    bool initTable(const char* layout, const char* cloth);
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    // What the kinds of table do differently.

    /// Whether the user is offered the start of the next board.
    virtual void offerBegin(bool /*offered*/) {}
    /// The user's status at the table, or another player's, may have changed.
    virtual void updateMyControlView() {}
    virtual void updateOtherControlView() {}
    virtual void showSitDownBtn() {}
    /// The board is scored. `m_board` still holds it.
    virtual void showBoardResult(const TCMD_NOTIFY_MONEY_SCORE& result) = 0;
    /// After a new login: true when the user is still at this table, with no board to catch up on.
    virtual bool checkGameReplay();
    /// A resumed game's table has not answered in time.
    virtual void replayTimeout(float);
    /// Where the notice of a resumed game lies while the table is asked for.
    virtual int resumeNoticeLayer() const { return kDialogZOrder; }
    /// The user has been given a seat, or a place among the viewers; the server is about to describe the
    /// table.
    virtual void onSeatTaken() {}
    /// Whether the server may remove a player for not getting ready.
    virtual bool removesIdlePlayers() const { return true; }
    /// What the user is asked before leaving a running board, by the menu or by the back key.
    virtual const char* leaveQuestion(bool /*fromMenu*/) const { return "强退加倍扣分，确定要强退吗？"; }
    /// The back key closes a panel of the table's own first; true when it did.
    virtual bool closePanelOnBack() { return false; }
    /// How long a finished trick lies before the next turn is shown.
    virtual float trickSeconds() const;
    virtual gameDingyue* createBiddingBox() { return gameDingyue::create(true); }
    /// Whether the bidding box comes with the pop-up sound.
    virtual bool soundsBiddingBox() const { return true; }
    /// The dealt hands have just been shown, and the auction opened.
    virtual void onHandsShown() {}
    /// A card has flown to its spot; the trick, if it is complete, is not yet counted.
    virtual void onCardShown(const OutCardMsg& /*played*/) {}
    /// Keeps a finished trick on the table, and the next turn waiting, until the scene goes on by itself.
    virtual bool holdsTrick() const { return false; }
    /// Narrows the choice of the hand on turn.
    virtual void guideTurn() { limitToLeadSuit(); }
    /// Whether a turn runs on the clock, and the user hears when it is his.
    virtual bool timesTurns() const { return true; }
    virtual bool soundsTurn() const { return true; }
    /// Whether a card that the user chooses is sent at all.
    virtual bool takesCards() const { return true; }
    /// Whether the auction may be reviewed as soon as it is over.
    virtual bool reviewsAuction() const { return true; }

    // What they build on.

    static bool isWatching();
    static ViewId viewOf(SeatId seat);
    Compass GetLocationBySeatid(ViewId view) const;
    void toast(const std::string& text) { showToast(text, LAYER_TOAST, this); }
    /// Closes a dialog that news from the table has overtaken.
    void closeNotice();
    /// The table is gone: says why, until the player leaves.
    void sayFarewell(int event, const std::string& text);
    /// Takes away the notice that a resumed game waits for its table; false when there was none.
    bool closeResumeNotice();
    void openResult(::gameOver* panel, const TCMD_NOTIFY_MONEY_SCORE& result);
    void closeResult();
    static BoardOutcome outcomeOf(const TCMD_NOTIFY_MONEY_SCORE& result);
    tagBRIDGERECORDER recordBoard(const TCMD_NOTIFY_MONEY_SCORE& result) const;
    /// Clears the table of the board, and of all that it had still to show.
    void resetGame();
    /// The board is over: the table is cleared and the players wait for the next.
    void stopBoard();
    void setHandsTouchable(bool touchable);
    void limitToLeadSuit();
    /// Starts the turn of `m_board.turn` at once.
    void showbtn(float);
    TableCards& cards() { return *m_cards; }
    void hideGameMenuUI() { m_menu.close(); }
    void hideDingque(float = 0);
    /// The table is gone: later news of it neither closes its dialog nor sends the user away.
    void markTableGone() { m_isOver = true; }
    /// Hears no more of the table, and opens the next scene.
    void leaveFor(const std::function<void()>& openNextScene);

    std::unique_ptr<IGameMsg> m_adapter;
    BoardProgress m_board;
    TableSeats m_seats{*this};
    DialogSlot m_dialog;

private:
    // TableScene.cpp
    void createAdapter();
    void addBackground(const char* picture, TableLayer layer);
    void liftOverBiddingBox();
    void initUI();
    void LoadClock();
    void beginBoard();

    // TableMessages.cpp
    enum class FindError { Enter, Opponents, CreateFriendTable, JoinFriendTable };
    void onGameEvent(const Msg& msg);
    void onSitDownResult(int result);
    void onSeated();
    void showFindError(FindError kind, int code = 0);
    void onPlayerSatDown(uint32_t uin);
    bool isAboutMySeat(const Msg& left) const;
    void onPlayerLeft(const Msg& msg);
    void onPlayerKicked(const Msg& msg);
    void startWatching();
    void updatePlayers();
    void onNetworkLost();
    void checkNetworkError(float);
    void checkLogined(int result);
    void resumeGame();

    // TableChat.cpp
    void showChatMsg(const Msg& msg);
    void showChatLine(int64_t speaker, const std::string& text);
    void showViewerLine(const std::string& line);
    void showNextBanner();
    void clearChat();

    // TableControls.cpp
    void hookButtons();
    void showGameMenuUI();
    void askToLeave(bool fromMenu);
    void switchAutoPlay();
    void askToChangeTable();
    void changeTable();

    // TableAuction.cpp
    void onSendPokerEnd();
    void onConfirmQueTouchBack(gameDingyue& box);
    void fillBiddingBox();
    void openAuction();
    void showDingque();
    void reviewAuction();
    /// Puts 取消托管 over the box's keys while the box is open, and back in its place after.
    void placeCancelTrustee(bool overBox);

    // TablePlay.cpp
    void hookPlayButtons();
    void showContract(const tagROUNDINFO& round);
    void putTrumpsFirst(ViewId view);
    void showHand(ViewId view, const CardList& cards);
    void showOpenHand(ViewId view, const CardList& cards);
    void outBack(ViewId from);
    void startTurn(int seconds = TurnClock::kTurnSeconds);
    void endTurn();
    void showOption(std::optional<ViewId> hand);
    void showTricks() { m_summary.showTricks(m_board.northSouthTricks, m_board.eastWestTricks); }

    // TableResume.cpp
    void resumeTurn(TableState state, SeatId seat, const OpenTrick& trick, int seconds);

    // legacy/TableBoardGame.cpp
    /// The answers to the board game's dialogs; false for any other event.
    bool answerBoardGameDialog(int event, int result);
    void setButtonsTouchable(bool touchable);

    SummaryPanel m_summary{*this};
    GameMenu m_menu;
    Reconnection m_reconnection;
    std::optional<TableCards> m_cards;
    TurnClock* m_clock = nullptr;
    gameDingyue* m_biddingBox = nullptr;  // null until the first auction
    /// Holds, in window coordinates, the controls that a player must reach while the box is open.
    engine::Node* m_overBox = nullptr;
    engine::Point m_cancelTrusteeHome;
    ::gameOver* m_resultPanel = nullptr;

    RoundImpMsg m_header;  // of the latest board
    bool m_isResumed = false;
    bool m_wasSeated = false;
    /// The table is gone, and a dialog says so until the player leaves.
    bool m_isOver = false;
    /// Viewers' lines that wait for the one across the top to go.
    std::deque<engine::RefPtr<engine::Widget>> m_banners;
    LookersPanel m_lookers{*this};
    /// The take-backs that the board game still allows.
    int m_regretTimes = 3;
};
