#pragma once

#include "scenes/table/TableScene.h"

class LeiJiDeFenScene;

/// The table of a contest: sixteen boards in a row, which the server deals by itself, each followed by a
/// short panel with the player's score, and the cumulative score list; at the end, the contest's end panel
/// and the mail with the result. It opens on the contest's start and waits for the server to seat the player.
class MatchGameScene : public TableScene {
public:
    static constexpr int kBoardsPerContest = 16;

    static MatchGameScene* create() { return engine::create<MatchGameScene>(); }

    MatchGameScene();
    ~MatchGameScene() override;

    bool init() override;
    int execute(Msg* msg) override;
    void notifyEvent(BaseScene* from, int event, int result) override;
    void layoutAfterVisit(engine::EventCustom* event) override;
    void gotoHall(bool leave) override;

    void setContestId(int contestId) { m_contestId = contestId; }
    /// Takes the contest that the server names, when the table does not know its own yet.
    void learnContest(int contestId);
    int getContestId() const { return m_contestId; }
    /// A friend's contest table that the lobby has joined, as a viewer; the server describes it by itself.
    void setJoinedViewer() { m_isJoinedViewer = true; }
    int boardCount() const { return m_boardCount; }
    LeiJiDeFenScene* scoreList() const { return m_scoreList; }

    // The chess table's game, which no bridge step reaches: legacy/BoardGameStart.cpp.
    void beginGame(int computerFirst, int step) override;
    void initNodeSceneInfo(engine::Ref*);

    void onSendPocker(const SendCardsMsg& deal) override;
    void onSetGameEnd() override;
    void onNotifyRoundinfo(const RoundInfoMsg& contract) override;
    void onTrustee(const TrusteeMsg& change) override;
    void onNotifyReplay(const ReplayMsg& table) override;
    void onNotifyWatcher(const WatcherMsg& table) override;

private:
    /// The next-board and end panels lie over the toasts and the board's result.
    static constexpr int kPanelLayer = 400;

    // The table base's hooks.
    void updateMyControlView() override;
    void showBoardResult(const TCMD_NOTIFY_MONEY_SCORE& result) override;
    void onSeatTaken() override;
    bool checkGameReplay() override;
    int resumeNoticeLayer() const override { return LAYER_TOAST; }
    bool removesIdlePlayers() const override { return false; }
    const char* leaveQuestion(bool fromMenu) const override;
    bool closePanelOnBack() override;
    float trickSeconds() const override;

    // From board to board: MatchGameScene.cpp.
    void AddRound() { ++m_boardCount; }
    void showBoardNumber();
    /// Makes the table ready for the server's next deal, unless the contest is over.
    void startGame();
    void startGame(float);
    void scheduleStart(float delay);
    void cancelStart();
    void updateGameStart(float);
    void openNextBoardPanel(bool won, int score);
    void closeNextBoardPanel();
    void showScoreList();
    void hideScoreList();

    // The end of the contest: MatchGameEnd.cpp.
    void onContestEnd();
    void onContestResult();
    void onShowMatchEnd();
    void onShowMatchResult();
    void closeEndPanel();
    /// The player's closing of the end panel.
    void dismissEndPanel();
    void goOnToNextRound();

    int m_contestId = -1;
    int m_boardCount = 0;
    bool m_isContestOver = false;
    bool m_isJoinedViewer = false;

    engine::RefPtr<engine::Widget> m_nextBoardPanel;
    engine::Text* m_countdownLabel = nullptr;  // in the next-board panel, while it is open
    int m_countdown = 0;
    engine::RefPtr<engine::Widget> m_endPanel;
    LeiJiDeFenScene* m_scoreList = nullptr;  // a child for the scene's whole life
};
