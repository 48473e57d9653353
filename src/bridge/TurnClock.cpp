/*
 * Counts a turn down on a dial: setTimeClock stores the seconds and schedules a one-second tick,
 * which lowers and redraws them until clearTimeClock unschedules it.
 */
#include "bridge/TurnClock.h"

#include "core/PlayerSettings.h"
#include "engine/layout/LayoutReader.h"
#include "util/sound/SoundManager.h"

using namespace engine;

namespace {

constexpr int kMostSecondsShown = 99;
constexpr int kVibrationMilliseconds = 2;

std::string digitPicture(int digit) {
    return "clock_num_" + std::to_string(digit) + ".png";
}

}  // namespace

bool TurnClock::init() {
    Widget* dial = loadLayout("RoomOtherUI/Clock.ExportJson");
    if (!dial) return false;
    addChild(dial);
    m_tens = dial->seek<ImageView>("num_1");
    m_ones = dial->seek<ImageView>("num_2");
    for (const int view : kSeats) m_arrows[view] = dial->seek("jiantou_" + std::to_string(view));
    // Must follow the loop above, since it hides the arrows through m_arrows.
    clearTimeClock();
    return true;
}

void TurnClock::setTimeClock(ViewId view, int seconds, bool showsArrow) {
    // Puts out the last view's arrow and drops the old tick before a new one is scheduled.
    clearTimeClock();
    if (!isSeat(view)) return;
    if (view == VIEW_BOTTOM && PlayerSettings::get().vibrate) {
        SoundManager::getInstance()->vibrate(kVibrationMilliseconds);
    }
    m_seconds = seconds;
    showSeconds();
    m_arrows[view]->setVisible(showsArrow);
    setVisible(true);
    schedule(&TurnClock::updateClockTime, 1);
}

void TurnClock::clearTimeClock() {
    unschedule(&TurnClock::updateClockTime);
    for (Node* arrow : m_arrows) arrow->setVisible(false);
    m_seconds = 0;
    setVisible(false);
}

void TurnClock::updateClockTime(float) {
    if (m_seconds <= 1) return;
    --m_seconds;
    showSeconds();
}

void TurnClock::showSeconds() {
    // Only the display is limited, not the count: 120 seconds show as 99 until fewer remain, and 7
    // shows as 0 and 7.
    const int shown = std::clamp(m_seconds, 0, kMostSecondsShown);
    m_tens->loadTexture(digitPicture(shown / 10));
    m_ones->loadTexture(digitPicture(shown % 10));
}
