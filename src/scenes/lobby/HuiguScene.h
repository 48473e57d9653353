#pragma once

#include <optional>

#include "bridge/bidding/gameDingyue.h"
#include "bridge/cards/TableCards.h"
#include "bridge/result/gameOver.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"
#include "rules/DealRecord.h"
#include "scenes/common/SummaryPanel.h"
#include "scenes/lobby/FupanListModel.h"
#include "ui/BaseScene.h"
#include "util/NetDataLoader.h"

// What a replay shows at each point, worked out from the record alone.

/// Whether the record can be played back: besides being sound, it deals no card twice, and its tricks hold
/// the cards that its hands played.
bool isReplayable(const tagBRIDGERECORDER& record);
/// The cards that the seat holds once `step` cards of the play have been shown, in hand order.
CardList replayHand(const tagBRIDGERECORDER& record, SeatId seat, int step);
/// The step that a position of the slider, from 0 to 100, leads to. Positions past the last card give a step
/// past it too.
int replayStepAt(int position);
/// The board's result as the table announced it. The record keeps only the low byte of each part of the
/// score, so the score is worked out again from the contract and the tricks; the IMPs and the adjusted score
/// are the record's own, as its seat saw them.
TCMD_NOTIFY_MONEY_SCORE replayResult(const tagBRIDGERECORDER& record);

/// Plays a saved board back, card by card, with every hand open: a slider shows how far it has come and lets
/// the player jump, the auction can be looked at again, and the result comes up at the end.
class HuiguScene : public BaseScene {
public:
    /// One step shows one card.
    static constexpr float kStepSeconds = 1.5f;
    static constexpr float kProgressSeconds = 0.1f;
    /// Of the slider, per tick of progress: 100 is 975 ticks away.
    static constexpr float kProgressPerTick = 4.0f / 39;
    static constexpr float kLastProgress = 100;
    /// After the fourth card of a trick, before it is collected; and from then to the next card's step.
    static constexpr float kTrickSeconds = 0.8f;
    static constexpr float kCollectSeconds = 1.0f;
    static constexpr float kOptionSeconds = 5.8f;

    static HuiguScene* create() { return engine::create<HuiguScene>(); }

    bool init() override;
    /// Loads and shows the deal; `autoSaved` tells which folder holds its record. A record that cannot be
    /// read, or that could not have been played, is not shown: a toast says so, and the way back stays open.
    void setFupanInfo(const TQiJuInfo* entry, bool autoSaved);

    void update(float) override;
    void notifyEvent(BaseScene* from, int event, int result) override;
    int onKeyBackReleased() override;
    void onNetDataLoader(const char* path, unsigned int uin) override;

    // What the replay has come to.

    bool hasRecord() const { return m_hasRecord; }
    bool isPlaying() const { return m_isPlaying; }
    int getStep() const { return m_step; }
    float getProgress() const { return m_progress; }
    bool isResultShown() const { return m_resultPanel != nullptr; }
    gameOver* getResultPanel() const { return m_resultPanel; }
    gameDingyue* getBiddingBox() const { return m_biddingBox; }
    const TableCards& getCards() const { return *m_cards; }
    const tagBRIDGERECORDER& getRecord() const { return m_record; }

    // Playback.

    void playRecord();
    void stopPlayRecord();
    void nextStep(float);
    void playWinTrick(float);
    void playWinTrickend(float);
    void onGameEnd();

    // Controls.

    void touchedEvent(engine::Ref* sender, engine::TouchEventType type);
    void checkedEvent(engine::Ref* sender, engine::CheckBoxEventType type);
    void slideCallback(engine::Ref* sender, engine::SliderEventType type);
    void showOption(bool show);
    void HideOption(float) { showOption(false); }
    bool isOptionShown() const { return m_isOptionShown; }
    void showDingque();
    void hideDingque();

private:
    ViewId viewOf(SeatId seat) const;
    Compass GetLocationBySeatid(ViewId view) const { return compassOf(view, m_northView); }

    // Opening.
    void initOptionBar();
    void initSlider();
    void fillBiddingBox();
    void LoadUserHead(const TQiJuInfo& entry);
    void setGaiKuang(const TQiJuInfo& entry);
    void loadHead(ViewId view);
    void showDamaged();

    // Playback.
    void dealHands(int step);
    void onOutPoker(ViewId view, CardByte card, bool animate);
    void armHiding();
    void placeBottomHand(bool animated, float lowered = 0);
    void setPlaying(bool playing);
    void closeResult();
    void goBack();

    tagBRIDGERECORDER m_record;
    bool m_hasRecord = false;
    BoardOutcome m_outcome = OUTCOME_UNKNOWN;

    int m_step = 0;
    float m_progress = 0;
    bool m_isPlaying = false;
    bool m_isDragging = false;
    bool m_isOptionShown = true;
    ViewId m_northView = VIEW_BOTTOM;

    std::optional<TableCards> m_cards;
    SummaryPanel m_summary{*this};
    engine::RefPtr<gameDingyue> m_biddingBox;
    engine::RefPtr<gameOver> m_resultPanel;
    engine::Slider* m_slider = nullptr;
    engine::CheckBox* m_playBox = nullptr;
    engine::Widget* m_optionBar = nullptr;
    engine::Point m_optionHome;
    NetDataLoader m_headLoader;
};
