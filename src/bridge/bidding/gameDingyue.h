#pragma once

#include <array>
#include <functional>
#include <optional>

#include "bridge/bidding/AuctionGrid.h"
#include "ui/BaseScene.h"
#include "ui/DialogIds.h"

class KeyHighlight;
class TurnClock;

/// The bidding box: the keys with which the player calls, beside the record of the auction. Afterwards it
/// can be opened for review, and then asks its owner to hide it with DLG_EVT_BIDDING_CLOSED.
///
/// It offers only bids that are high enough. Whose bid may be doubled is for the table to check.
class gameDingyue : public BaseScene {
public:
    using TouchBack = std::function<void(gameDingyue&)>;

    /// Null when the layout fails. The argument has no effect.
    static gameDingyue* create(bool) { return engine::create<gameDingyue>(); }
    bool init() override;

    /// Hears that the player has chosen a call. It may report the table's answer to the box at once.
    void setTouchBack(TouchBack callback) { m_touchBack = std::move(callback); }
    CallByte getChosenCall() const { return m_state.chosenCall; }
    /// Where the player at the bottom of the screen sits.
    void setLocation(Compass compass) { m_grid->setLocation(compass); }
    /// Lets one who was watching call, now that he has sat down.
    void setCanOption();
    /// While the table calls for the player, the keys stay covered: it takes no call from him.
    void setTrustee(bool isOn);
    /// Where the call keys lie, in window coordinates.
    engine::Rect callKeysBox() const { return m_cover->getWorldBox(); }

    /// Makes ready for a new auction.
    void clearInfo() { resetData(); }
    /// The seat at that view is to call.
    void whoSpeak(ViewId view);
    /// Records a call. A pass, double or redouble is spoken in the voice of the player at that seat, if any.
    void addJiaoPai(CallByte call, ViewId view, SeatId voice = kNoSeat);
    /// The auction has ended.
    void CallRecord();

    /// A review starts from the first call, and any tap closes it.
    void isHide(bool review);
    /// Whether the box takes the back key.
    void setTouchEnable(bool enabled) { m_takesBackKey = enabled; }
    int onKeyBackReleased() override;
    /// Every key of the box, and whatever closes a review, reports here. A touch acts when it ends.
    void touchedEvent(engine::Ref* sender, engine::TouchEventType type);

protected:
    static constexpr int kNoLevel = 0;

    // What the tutorial does differently.

    virtual void resetData();
    /// Whether the call has a bright key.
    virtual bool offers(CallByte call) const;
    virtual void chooseStrain(Strain strain);
    /// Marks the keys that the player has chosen.
    virtual void markKeys();
    virtual void startClock();
    virtual void speak(CallByte call, SeatId seat) const;

    bool canCall() const { return m_state.isPlayersTurn && !m_state.isWatching && !m_isTrustee; }
    bool hasChosenLevel() const { return m_state.chosenLevel != kNoLevel; }
    /// Null for no level, or no strain.
    engine::Widget* levelKey(int level) const { return level == kNoLevel ? nullptr : m_levelKeys[level - 1]; }
    engine::Widget* strainKey(Strain strain) const {
        return strain == STRAIN_NONE ? nullptr : m_strainKeys[strain - 1];
    }

private:
    /// All that starts afresh with each auction.
    struct State {
        Contract contract;               // the highest bid, and what stands on it
        bool isDoubledByPlayer = false;  // the last double or redouble was his
        int passesToEnd = kSeatCount;
        bool hasEnded = false;
        bool isReview = false;
        bool isWatching = false;
        bool isPlayersTurn = false;
        int chosenLevel = kNoLevel;
        Strain chosenStrain = STRAIN_NONE;
        CallByte chosenCall = kNoCall;
    };

    void hookWidgets();
    void addClockAndHighlights();

    void record(CallByte call, ViewId view);
    bool awaitsCall() const { return m_state.passesToEnd > 0 && !m_state.hasEnded; }
    /// Begins or ends the player's turn.
    void canOption(bool isPlayersTurn);

    void showKeys();
    void showLevels();
    void showHuabtn();
    void showOtherCalls();
    void chooseLevel(int level);
    void send(CallByte call);
    void close();

    State m_state;
    TouchBack m_touchBack;
    bool m_takesBackKey = false;
    bool m_isTrustee = false;

    std::optional<AuctionGrid> m_grid;
    std::array<engine::Widget*, kHighestLevel> m_levelKeys{};
    std::array<engine::Widget*, kStrainCount> m_strainKeys{};
    engine::Widget* m_passKey = nullptr;
    engine::Widget* m_doubleKey = nullptr;
    engine::Widget* m_redoubleKey = nullptr;
    engine::Widget* m_cover = nullptr;
    KeyHighlight* m_levelHighlight = nullptr;
    KeyHighlight* m_strainHighlight = nullptr;
    TurnClock* m_clock = nullptr;
};
