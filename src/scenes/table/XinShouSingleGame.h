#pragma once

#include <array>
#include <optional>

#include "scenes/table/TableScene.h"

/// The beginner's tutorial: one fixed board against the computer, in which a plate of hints leads the player
/// through the auction and the first three tricks, one step at a time (XinShouScript.cpp). Then the player
/// finishes the board alone and sees the tutorial's own result screen.
class XinShouSingleGame : public TableScene {
public:
    /// Where each step of the guided part shows its hint and leads the player.
    struct Step;
    /// How the plate of hints comes and goes.
    enum class PlateMove { Stays, Leaves, SlidesIn, Pops, ComesBack };
    /// Where the plate stands for a hint: in the room that the cards and buttons of that step leave.
    enum class PlatePlace { OverAuction, RightUnderDummy, RightOverPlayer, BesideFullTrick, LeftOverPlayer };

    /// The step of a fresh board; from 0 when the hands are shown.
    static constexpr int kNoStep = -1;
    /// From the step after it on, the board is played as at any table.
    static constexpr int kLastGuidedStep = 14;
    static constexpr int kHintCount = 10;

    static XinShouSingleGame* create() { return engine::create<XinShouSingleGame>(); }

    bool init() override;
    void notifyEvent(BaseScene* from, int event, int result) override;

    // The chess table's game, which no bridge step reaches: legacy/BoardGameStart.cpp.
    void beginGame(int computerFirst, int step) override;
    void initNodeSceneInfo(engine::Ref*);
    void getChess(int x, int y);

    void onCallPocker(const CallMsg& call) override;
    void onGameEnd(const TCMD_NOTIFY_MONEY_SCORE& result) override;

    int step() const { return m_step; }
    bool isGuided() const { return m_step <= kLastGuidedStep; }
    /// The hint on show, if any.
    std::optional<int> hint() const;

private:
    // The table base's hooks.
    void showBoardResult(const TCMD_NOTIFY_MONEY_SCORE& result) override;
    bool checkGameReplay() override;
    void replayTimeout(float) override { closeResumeNotice(); }
    const char* leaveQuestion(bool) const override { return "确定要退出新手引导吗？"; }
    float trickSeconds() const override;
    gameDingyue* createBiddingBox() override;
    /// The lesson opens its box quietly.
    bool soundsBiddingBox() const override { return false; }
    void onHandsShown() override;
    void onCardShown(const OutCardMsg& played) override;
    bool holdsTrick() const override;
    void guideTurn() override;
    bool timesTurns() const override { return !isGuided(); }
    bool soundsTurn() const override { return false; }
    bool takesCards() const override { return m_mayPlay; }
    bool reviewsAuction() const override { return !isGuided(); }

    // The scene: XinShouSingleGame.cpp.
    void findWidgets();
    void startGame();
    void resetTutorial();
    void onMaskTapped();
    void dianJiShouDun(float);
    void showPlayerInfoPanel(ViewId view);
    void openBeginnerPopup();
    void endGuidance();

    // The script: XinShouScript.cpp.
    void advanceTo(int step);
    void applyStep(const Step& row);
    void showHint(int hint, PlatePlace place);
    void fitPlate(int hint, PlatePlace place);
    void movePlate(PlateMove move);
    void setMask(bool shown);
    void setMarkers(bool shown);

    int m_step = kNoStep;
    /// Whether a card that the player chooses is played; not while the first trick is being gathered.
    bool m_mayPlay = true;
    /// The step whose waiting part has been done, so that a later turn does not do it again.
    int m_turnDoneAt = kNoStep;
    std::array<engine::Widget*, kHintCount> m_hints{};
    engine::Widget* m_plate = nullptr;
    engine::Point m_plateHome;
    std::array<engine::Rect, 5> m_platePlaces{};  // by PlatePlace, centre and size
    engine::Widget* m_goOnCaption = nullptr;
    engine::Widget* m_mask = nullptr;
    engine::Widget* m_leadMarker = nullptr;
    engine::Widget* m_dummyMarker = nullptr;
    engine::Widget* m_ruleTip = nullptr;
    /// The pop-up that offers a game online comes once per scene.
    bool m_hasOfferedOnlineGame = false;
};
