#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

#include "bridge/result/OutcomeShow.h"
#include "bridge/result/ResultSheet.h"
#include "rules/messages/BoardMessages.h"
#include "ui/BaseScene.h"
#include "ui/DialogIds.h"
#include "util/NetDataLoader.h"

/// A player of the board, for the result screen.
struct UserDetailInfo {
    ViewId view = VIEW_BOTTOM;
    std::string nick;
    int points = 0;       ///< kept, and not shown
    std::string headUrl;  ///< for a computer player, the name of one of the app's pictures
    uint32_t uin = 0;
    ViewId declarer = VIEW_BOTTOM;
    ViewId north = VIEW_BOTTOM;
};

/// The result of a board, over the table: who played it, the contract, the two sides' scores and how they
/// came about. It reports DLG_EVT_RESULT_CLOSED to its owner, who removes it.
///
/// The owner tells it, in this order: who left, the result, and the players. The outcome may come at any
/// time.
class gameOver : public BaseScene {
public:
    static constexpr int kNobodyLeft = -1;
    /// Up to this user id a head is one of the app's pictures, named by the server; above it, it is
    /// downloaded.
    static constexpr uint32_t kLastUinWithoutDownload = 10;

    /// Null when the layout cannot be loaded. The flag has no effect.
    static gameOver* create(bool) { return engine::create<gameOver>(); }

    bool init() override;
    int onKeyBackReleased() override;
    void onNetDataLoader(const char* path, unsigned int uin) override;
    /// The screen's buttons report here; a touch acts when it ends. The mask takes touches and does nothing.
    virtual void touchedEvent(engine::Ref* sender, engine::TouchEventType type);

    /// Despite its name, this sets the view of the player who left the table.
    void getEscapeId(int view) { m_escapedView = view; }
    void setWin(BoardOutcome outcome);
    /// The result as the reference seat sees it; with none, as the seat at the bottom of the table does.
    void setDetail(const TCMD_NOTIFY_MONEY_SCORE& result, Vulnerability vulnerability, CallByte contract,
                   SeatId referenceSeat = kNoSeat);
    /// Shows the two sides' figures of the result given before, as that seat sees them.
    virtual void setFupanResult(SeatId referenceSeat);
    void setUserDetail(const UserDetailInfo& user);
    void setUserLocation(ViewId north, ViewId view);
    /// Whether the result can be shared.
    void showXuanYan(bool enabled);

    // What nothing calls.
    void setTouchBack(std::function<void()> callback) { m_touchBack = std::move(callback); }
    void onCallBack() const {
        if (m_touchBack) m_touchBack();
    }

protected:
    /// Loads either layout, and sets up all that the two have in common.
    bool init(const char* layout) override;
    /// The sides as the table model sees them, with the forfeit of a player who left in place of their score.
    void setResult();
    /// Whether the seat of a player who left shows that, in place of its compass point.
    virtual bool marksLeaverOnCompass() const { return true; }
    /// Sends the touches of these buttons to `touchedEvent`.
    void hookButtons(std::initializer_list<const char*> names);
    /// The name of the button whose touch has ended; empty for any other touch.
    static std::string buttonName(engine::Ref* sender, engine::TouchEventType type);

private:
    void slideIn();
    void share();
    void close() { notifyEvent(this, DLG_EVT_RESULT_CLOSED, 0); }

    TCMD_NOTIFY_MONEY_SCORE m_result;
    SeatId m_bottomSeat = 0;
    int m_escapedView = kNobodyLeft;
    BoardOutcome m_outcome = OUTCOME_UNKNOWN;
    std::array<UserDetailInfo, kSeatCount> m_users;  ///< by view

    ResultSheet m_sheet;
    OutcomeShow m_show;
    NetDataLoader m_headLoader;
    std::function<void()> m_touchBack;
};
