/*
 * Reads the system's clocks until takeOver is called, and from then on a fixed date plus the sum
 * of the steps given to advance.
 */
#include "engine/base/Clock.h"

#include <atomic>

namespace engine {
namespace {

std::atomic<bool> takenOver{false};
std::atomic<Clock::WallTime> startDate;
std::atomic<Clock::Duration> advanced;

}  // namespace

Clock::Duration Clock::steadyTime() {
    return takenOver ? advanced.load() : std::chrono::steady_clock::now().time_since_epoch();
}

Clock::WallTime Clock::wallTime() {
    if (!takenOver) return std::chrono::system_clock::now();
    return std::chrono::time_point_cast<WallTime::duration>(startDate.load() + advanced.load());
}

void Clock::takeOver(WallTime date) {
    startDate = date;
    advanced = Duration::zero();
    // Set last, so that a thread which sees the switch also sees the new date and the zeroed time.
    takenOver = true;
}

void Clock::advance(Duration step) {
    advanced = advanced.load() + step;
}

}  // namespace engine
