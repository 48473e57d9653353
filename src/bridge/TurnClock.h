#pragma once

#include <array>

#include "engine/widgets/ImageView.h"
#include "rules/Seats.h"

/// The dial that counts down a turn, and points at the seat whose turn it is. Its position is its centre,
/// and it is hidden while it is stopped. It only shows the time: time-outs are the table server's.
class TurnClock : public engine::Node {
public:
    /// The time for a call or a card.
    static constexpr int kTurnSeconds = 15;

    bool init() override;

    /// Starts afresh, counts down to 1 and stays there. For the bottom view the device vibrates, if the
    /// player wants that. A view that is none of the four only stops the clock.
    void setTimeClock(ViewId view, int seconds, bool showsArrow = true);
    void clearTimeClock();

private:
    void updateClockTime(float);
    void showSeconds();

    engine::ImageView* m_tens = nullptr;
    engine::ImageView* m_ones = nullptr;
    std::array<engine::Node*, kSeatCount> m_arrows{};  // by view
    int m_seconds = 0;
};
