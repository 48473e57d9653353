#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "support/driver/Driver.h"

/// Plays boards against the computer by touch, as a person would, and counts the game time it lets pass.
/// Every frame goes to `onFrame` with the real time it took, less any wait for the other end of an HTTP
/// transfer.
class BenchPlayer {
public:
    using FrameObserver = std::function<void(std::chrono::nanoseconds took, bool inPlay)>;

    explicit BenchPlayer(Driver& game, FrameObserver onFrame = {})
        : m_game(game), m_onFrame(std::move(onFrame)) {}

    bool sees(const std::string& name) const { return m_game.find(name).has_value(); }
    /// Lets the game run that long, one frame at a time.
    void pass(double seconds);
    /// False when it has not happened within that much game time.
    bool waitUntil(const std::function<bool()>& happened, double seconds = 60);

    bool comesToLobby();
    bool comesToComputerTable();
    /// From the table's start button to the board's result, bidding four spades on a deal that makes them.
    bool playsBoard();
    /// Waits at the result until the next board can begin.
    bool leavesResult();

    double gameSeconds() const { return m_gameSeconds; }

private:
    bool isToCall() const { return sees("Button_Pass") && sees("num_1") && !sees("Panel"); }
    bool isToPlay() const { return sees("Button_out") || sees("Button_out2"); }

    Driver& m_game;
    FrameObserver m_onFrame;
    double m_gameSeconds = 0;
    bool m_inPlay = false;
};
