#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "bridge/legacy/opoint.h"
#include "engine/io/PropertyList.h"
#include "rules/messages/Codec.h"
#include "ui/BaseScene.h"
#include "ui/TimeNumCountDown.h"

class BriskXq;

/// What the table scenes inherit from the chess table that they grew out of: two game clocks, the board's
/// touches and effects, and its saved games. Bridge uses none of it.
class BoardGameScene : public BaseScene {
public:
    BoardGameScene() { setTouchEnabled(true); }
    /// Deletes the pieces of the board if this scene made them.
    ~BoardGameScene() override;

    using BaseScene::init;
    bool init(const char* layout) override;

    // What the server says of a game of chess.

    virtual void beginGame(int /*opponentStarts*/, int) {}
    virtual void otherPlyPlayer(int, int) {}
    virtual void gameOver(GameBytesView) {}
    virtual void otherPlyPeace() {}
    virtual void denyPeace() {}
    virtual void otherPlyRegret() {}
    virtual void regretOneMove(int /*accepted*/, int /*seat*/) {}
    virtual void moveStepRecord(int) {}
    virtual void playerRegretTimes(int /*ofSeat0*/, int /*ofSeat1*/) {}
    /// Turns a square as the server sees it into the square on screen, or back.
    virtual void changePoint(opoint* /*out*/, const opoint* /*in*/) {}
    void setMoveNumber(int number) { m_moveNumber = number; }

    // The rest of the chess table's interface, which keeps nothing to do at a bridge table.

    void selectBack(engine::Ref*) {}
    void selNoTitle(engine::Ref*) {}
    void regretStep(int) {}
    void serverDismiss() {}
    void resetData() {}
    void playSoundCheck() {}
    void showChessManPos() {}
    /// The last move of the game; no bridge step sets one.
    int getMvLast() const { return m_mvLast; }
    int UiChangCehessMvLast(int) { return 0; }

    // Touches that nothing above the board has taken.

    using BaseScene::onTouchBegan;
    using BaseScene::onTouchCancelled;
    using BaseScene::onTouchEnded;
    using BaseScene::onTouchMoved;
    virtual bool onTouchBegan(const engine::Touch&) { return m_isBoardTouchable; }
    virtual void onTouchMoved(const engine::Touch&) {}
    virtual void onTouchCancelled(const engine::Touch&) {}
    /// Hands a touch on the board to `clickSquare` while the board takes touches and the user's clock runs.
    virtual void onTouchEnded(const engine::Touch& touch);
    virtual void clickSquare(int /*column*/, int /*row*/) {}

    // The clocks: BoardGameClocks.cpp. "Player" is the user, and "AI" any opponent.

    /// The server's figures for both clocks, in seconds. Each pair is by seat.
    struct ClockFigures {
        std::array<int, 2> gameUsed{};
        std::array<int, 2> stepUsed{};
        int gameLimit = 0;
        int overtimeStep = 0;  ///< the time for a step once the game time is used up
        std::array<int, 2> gameBonus{};
    };
    virtual void upDateTime(const ClockFigures& figures);
    /// A clock has started.
    virtual void startRadialProgress(bool /*mine*/, int /*seconds*/, bool /*overtime*/) {}

    void initPlayerCountTime();
    void initAICountTime() { m_otherClock.reset(); }
    void startPlayerCountTime();
    void startAICountTime();
    void stopPlayerCountTime() { m_myClock.isRunning = false; }
    void stopAICountTime() { m_otherClock.isRunning = false; }
    bool isPlayerCountTime() const { return m_myClock.isRunning; }
    bool isAICountTime() const { return m_otherClock.isRunning; }
    void updateCountTime();
    void drawElapseTime();
    /// Takes the notice of the game time's end off the board.
    void playTimeOut(float);

    void setMeStepTimeCountDown(int seconds) { startDial(m_myDial, seconds); }
    void setOtherStepTimeCountDown(int seconds) { startDial(m_otherDial, seconds); }
    void cleanMeStepTimeCountDown() { stopDial(m_myDial); }
    void cleanOtherStepTimeCountDown() { stopDial(m_otherDial); }

    // Effects and animations.

    enum GameAction : int {
        ACTION_CAPTURE = 101,
        ACTION_OPENING = 103,
        ACTION_CHECK = 104,
        ACTION_OTHER_CHECK = 105,
        ACTION_MATE = 106,
    };
    enum class Direction { Left, Right, Up, Down };

    /// Plays the armature in the action's sprite, if there is one. The board takes no touch meanwhile.
    void playGameAction(int code);
    void gameActionCallBack(engine::Node* armature);
    /// A piece has got to its square: the effect of the move, if any, and the board takes touches again.
    virtual void xqMoveCallBack(engine::Node* armature, BriskXq* piece, int code);
    /// Raises a piece over the others, or puts it back among them.
    static void changeZOrder(BriskXq& piece, bool raised);
    /// Every piece back on the opening; then `animationEnded`.
    void playAnimation();
    virtual void animationEnded() {}
    /// Removes the move markers.
    void delSpotV();

    /// Drops a piece onto the board after the delay.
    static engine::ActionPtr getScaleAction(float delay);
    /// Throws a piece between two points of the screen.
    static engine::ActionPtr getThrowAction(float x1, float y1, float x2, float y2);
    static opoint moveQzIndex(opoint square, Direction direction);
    /// Steps a piece one square from where it stands.
    static engine::ActionPtr getStepAction(const BriskXq& piece, Direction direction);

    // The steps of the opening animation, and other hooks that have no effect any more.
    void initSpotV() {}
    void setShadow() {}
    void relatedBriskXq() {}
    void related2BriskXq() {}
    void backUpUcPcSquares() {}
    void SysPoint() {}
    void SysPoint(opoint /*from*/, opoint /*to*/) {}
    void initElapseTime() {}
    void stopRadialProgress() {}
    void popMoveCmdFromQiPuVec() {}
    void stepAnimation() {}
    void startScaleAnimation() {}
    void startThrowAnimation() {}
    void startStepAnimation() { stepAnimation(); }
    void playInnerAnimation() { startScaleAnimation(); }
    void playMidAnimation() { startScaleAnimation(); }
    void playCheifAnimation() { startScaleAnimation(); }
    void playPushAnimation() { startStepAnimation(); }
    void playAnimationThrow() { startThrowAnimation(); }
    void playAnimationThrow2() { startThrowAnimation(); }

    // Saved games: BoardGameRecords.cpp.

    struct ChessGameSummary {
        int64_t time = 0;
        std::string title;
        std::string myName, myHead, otherName, otherHead;
        int myLevel = 0;
        int otherLevel = 0;
        int outcome = 0;
        int colour = 0;
        int moveCount = 0;
        bool isSingle = false;
        uint32_t uin = 0;
        int platform = 0;
    };
    /// Adds the game to the index of the saved deals. It writes no record file.
    static bool saveQiPuVecToFile(bool isAuto, ChessGameSummary game);
    static engine::ValueMap getQiPuSaveValue(const ChessGameSummary& game);
    /// The pieces between the separators, without a last one that is empty.
    static std::vector<std::string> splitEx(std::string_view text, std::string_view separator);

    // The list of moves: QiPuMoves.cpp.

    /// Appends a move of the piece from one square to another.
    static void addMoveCmdToQiPuVec(int step, int flag, opoint from, opoint to, int piece);
    /// Empties the list.
    static void initQiPuVec();

protected:
    bool m_isBoardTouchable = false;
    bool m_areClocksHidden = true;
    int m_moveNumber = 0;
    int m_mvLast = 0;
    /// Whether the opponent moved first in the game under way; never set at a bridge table.
    int m_computerMovesFirst = 0;
    /// The steps of the game so far, and whether a piece has moved, which a new game resets.
    int m_stepCount = 0;
    bool m_hasMoved = false;
    std::vector<engine::RefPtr<engine::Node>> m_markers;
    // Null unless the scene attaches them.
    engine::RefPtr<TimeNumCountDown> m_myDial;
    engine::RefPtr<TimeNumCountDown> m_otherDial;

private:
    static constexpr int64_t kGameSeconds = 600;
    static constexpr int64_t kStepSeconds = 180;

    /// One side's time, in seconds.
    struct GameClock {
        int64_t budget = kGameSeconds;
        int64_t used = 0;
        int64_t usedBeforeStep = 0;
        int64_t stepAllowed = 0;
        bool isRunning = false;

        void reset() { *this = {.budget = budget, .stepAllowed = kStepSeconds}; }
        int64_t gameLeft() const { return budget - used; }
        int64_t stepUsed() const { return isRunning ? used - usedBeforeStep : 0; }
        int64_t stepLeft() const;
    };

    friend struct BoardGameStart;

    bool touchBegan(const engine::Touch& touch) override { return onTouchBegan(touch); }
    void touchEnded(const engine::Touch& touch) override { onTouchEnded(touch); }
    void touchMoved(const engine::Touch& touch) override { onTouchMoved(touch); }
    void touchCancelled(const engine::Touch& touch) override { onTouchCancelled(touch); }

    static bool isTenMinuteZone();
    static void vibrate();
    static void startDial(TimeNumCountDown* dial, int seconds);
    static void stopDial(TimeNumCountDown* dial);

    void startClock(GameClock& clock);
    void drawClock(const GameClock& clock, const std::string& side);
    void showOvertimeNotice(bool shown);
    void warnOfMyTime();

    GameClock m_myClock;
    GameClock m_otherClock;
    int64_t m_gameLimit = kGameSeconds;
    uint64_t m_stepStart = 0;  ///< in milliseconds
    std::size_t m_warningsGiven = 0;
    bool m_isStepWarningDue = false;
    bool m_isOvertimeAnnounced = false;
};
