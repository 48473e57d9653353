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
    /// Where a tap fell, in window pixels from the top left, and after how much game time.
    struct Tap {
        double gameSeconds;
        engine::Point at;
    };

    explicit BenchPlayer(Driver& game, FrameObserver onFrame = {})
        : m_game(game), m_onFrame(std::move(onFrame)) {}

    bool sees(const std::string& name) const { return m_game.find(name).has_value(); }
    /// Lets the game run that long, one frame at a time.
    void pass(double seconds);
    /// False when it has not happened within that much game time.
    bool waitUntil(const std::function<bool()>& happened, double seconds = 60);

    /// Taps the top-most visible node of that name.
    void tap(const std::string& name);
    /// From now on keeps every tap, in order: for a few, as the record grows.
    void keepTaps() { m_keepsTaps = true; }
    const std::vector<Tap>& taps() const { return m_taps; }
    bool isToCall() const { return sees("Button_Pass") && sees("num_1") && !sees("Panel"); }

    bool comesToLobby();
    bool comesToComputerTable();
    /// From the table's start button to the board's result, bidding four spades on a deal that makes them.
    bool playsBoard();
    /// Waits at the result until the next board can begin.
    bool leavesResult();

    double gameSeconds() const { return m_gameSeconds; }

private:
    bool isToPlay() const { return sees("Button_out") || sees("Button_out2"); }

    Driver& m_game;
    FrameObserver m_onFrame;
    double m_gameSeconds = 0;
    bool m_inPlay = false;
    bool m_keepsTaps = false;
    std::vector<Tap> m_taps;
};
