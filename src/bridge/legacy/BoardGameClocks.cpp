// The two chess clocks of BoardGameScene.

#include "bridge/BaseGame.h"
#include "core/PlayerSettings.h"
#include "net/models/GameInfoModel.h"
#include "ui/DialogNewScene.h"
#include "util/Utils.h"

using namespace engine;

namespace {

constexpr int64_t kOvertimeSeconds = 60;
constexpr int64_t kLastStepSeconds = 10;
constexpr float kNoticeSeconds = 2;

/// How a time is shown: its caption, and the seconds left from which its colour warns.
struct Readout {
    const char* caption;
    int64_t low;
    int64_t urgent;
};
constexpr Readout kGameTime{"局时  ", 300, 180};
constexpr Readout kStepTime{"步时  ", 90, kLastStepSeconds};
constexpr Readout kOvertime{"读秒  ", 30, kLastStepSeconds};

constexpr Color3B kCalmColor{255, 255, 255};
constexpr Color3B kLowColor{255, 200, 60};
constexpr Color3B kUrgentColor{240, 70, 60};

struct Warning {
    int64_t secondsLeft;
    const char* text;
};
// Must run from the most time left to the least, because `warnOfMyTime` walks it once and stops at
// the first that is not yet due.
constexpr Warning kWarnings[] = {{180, "局时剩余3分钟，请尽快下棋！"}, {60, "局时剩余1分钟，请尽快下棋！"}};

void show(Text* label, const Readout& readout, int64_t left) {
    if (!label) return;
    label->setString(readout.caption + BaseGame::timeToStr(std::max<int64_t>(left, 0)));
    // Both limits are inclusive: a game time of 301 is calm, 300 is low and 180 is urgent.
    label->setTextColor(left <= readout.urgent ? kUrgentColor : left <= readout.low ? kLowColor : kCalmColor);
}

}  // namespace

// Once the game time is gone, counts only the part of the step that lies beyond it. With a budget
// of 600, 610 used and a step of 40 seconds so far, the smaller of 40 and 10 is taken off 60,
// which leaves 50. In the next step, 15 seconds in, the step's own 15 is the smaller, which leaves
// 45.
int64_t BoardGameScene::GameClock::stepLeft() const {
    if (gameLeft() > 0) return stepAllowed - stepUsed();
    return kOvertimeSeconds - std::min(stepUsed(), -gameLeft());
}

void BoardGameScene::initPlayerCountTime() {
    m_myClock.reset();
    m_warningsGiven = 0;
    m_isStepWarningDue = false;
    m_isOvertimeAnnounced = false;
}

void BoardGameScene::startPlayerCountTime() {
    m_isStepWarningDue = isTenMinuteZone();
    startClock(m_myClock);
}

void BoardGameScene::startAICountTime() {
    showOvertimeNotice(false);
    startClock(m_otherClock);
}

// Stops both clocks first, so that one at most is running and `isPlayerCountTime` tells
// `startRadialProgress` whose it is. `usedBeforeStep` and `m_stepStart` are the base from which
// `updateCountTime` counts.
void BoardGameScene::startClock(GameClock& clock) {
    stopPlayerCountTime();
    stopAICountTime();
    clock.isRunning = true;
    clock.usedBeforeStep = clock.used;
    m_stepStart = Utils::getCurrentTime();
    startRadialProgress(isPlayerCountTime(), static_cast<int>(clock.stepAllowed), clock.used >= m_gameLimit);
}

void BoardGameScene::updateCountTime() {
    // The device's clock may have been set back since.
    const auto seconds = (std::max(Utils::getCurrentTime(), m_stepStart) - m_stepStart) / 1000;
    for (GameClock* clock : {&m_myClock, &m_otherClock}) {
        // Worked out afresh from the start of the step, so a late or skipped call loses no time:
        // 100 seconds used before and 12,400 ms since make 112.
        if (clock->isRunning) clock->used = clock->usedBeforeStep + static_cast<int64_t>(seconds);
    }
}

void BoardGameScene::upDateTime(const ClockFigures& figures) {
    m_gameLimit = figures.gameLimit;
    const auto set = [&](GameClock& clock, int seat) {
        clock.used = figures.gameUsed[seat];
        clock.budget = m_gameLimit + figures.gameBonus[seat];
        // What the server has already counted of this step comes off here, since the local count
        // starts again from 0: 50 seconds used leave 130 of the 180.
        clock.stepAllowed =
            clock.used < m_gameLimit ? kStepSeconds - figures.stepUsed[seat] : figures.overtimeStep;
    };
    // Any reference seat but 0 counts as 1, which keeps both indices within the pairs.
    const int mySeat = GameInfoModel::Get()->getReferenceSeat() == 0 ? 0 : 1;
    set(m_myClock, mySeat);
    set(m_otherClock, 1 - mySeat);

    // Restarting makes the new figures the base. Otherwise the next `updateCountTime` would
    // overwrite them from the old one.
    if (isPlayerCountTime()) startPlayerCountTime();
    if (isAICountTime()) startAICountTime();
}

void BoardGameScene::drawElapseTime() {
    if (!getNodeByName("head_me") || !getNodeByName("head_other")) return;
    drawClock(m_myClock, "me");
    drawClock(m_otherClock, "other");
    if (isPlayerCountTime() && isTenMinuteZone() && PlayerSettings::get().vibrate) warnOfMyTime();
}

void BoardGameScene::drawClock(const GameClock& clock, const std::string& side) {
    const auto label = [&](const char* kind, const char* end) {
        return getNodeByName<Text>((kind + side + end).c_str());
    };
    const bool isOvertime = clock.gameLeft() <= 0;
    show(label("game_", "_Time"), kGameTime, clock.gameLeft());
    show(label("game_", "_TimeMid"), kGameTime, clock.gameLeft());
    show(label("step_", "_Time"), isOvertime ? kOvertime : kStepTime, clock.stepLeft());

    // The exchange comes last, so the flag is set only when a running clock is out of game time.
    // Both clocks share it until `initPlayerCountTime` clears it.
    if (isOvertime && clock.isRunning && !std::exchange(m_isOvertimeAnnounced, true)) {
        showOvertimeNotice(true);
        scheduleOnce(&BoardGameScene::playTimeOut, kNoticeSeconds);
    }
}

void BoardGameScene::warnOfMyTime() {
    const char* text = nullptr;
    // Passes every warning that is due but keeps the last text: if the first look comes at 50
    // seconds left, both are used up and only the one-minute text shows.
    while (m_warningsGiven < std::size(kWarnings) &&
           m_myClock.gameLeft() <= kWarnings[m_warningsGiven].secondsLeft) {
        text = kWarnings[m_warningsGiven++].text;
    }
    if (text) {
        vibrate();
        showToast(text, kDialogZOrder, this);
    }
    // The time is tested first, so the flag survives until the last ten seconds and then allows
    // one vibration in the step.
    if (m_myClock.stepLeft() <= kLastStepSeconds && std::exchange(m_isStepWarningDue, false)) vibrate();
}

void BoardGameScene::playTimeOut(float) {
    // Drops a call that is still pending when the notice is taken down early.
    unschedule(&BoardGameScene::playTimeOut);
    showOvertimeNotice(false);
}

// The notice takes the place of the writing on the river.
void BoardGameScene::showOvertimeNotice(bool shown) {
    if (Widget* river = getNodeByName("chuhehanjie_image")) river->setVisible(!shown);
    if (Text* notice = getNodeByName<Text>("timeoutLabel")) {
        notice->setString("局时用完，开始读秒！");
        notice->setVisible(shown);
    }
}

void BoardGameScene::startDial(TimeNumCountDown* dial, int seconds) {
    // A dial that is already counting keeps its own count, and the new seconds are ignored.
    if (dial && !dial->isCountDowning()) dial->startCountDown(seconds);
}

void BoardGameScene::stopDial(TimeNumCountDown* dial) {
    if (dial) dial->stopCountDown();
}
