#pragma once

#include <chrono>

namespace engine {

/// The one clock that all game code reads. Tests and the driver take it over and move it by hand.
class Clock {
public:
    using Duration = std::chrono::nanoseconds;
    using WallTime = std::chrono::system_clock::time_point;

    /// A sixtieth of a second, rounded up so that sixty frames are never short of a second.
    static constexpr Duration kFrame{16'666'667};

    /// Time since an arbitrary start. It never goes back.
    static Duration steadyTime();
    /// The date and time.
    static WallTime wallTime();

    /// Stops the clock at the given date; from now on only `advance` moves it.
    static void takeOver(WallTime date);
    static void advance(Duration step);
};

}  // namespace engine
