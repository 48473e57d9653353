/*
 * Runs a turn clock alone in a scene and reads its time from the two digit pictures and its
 * direction from the arrows drawn. Each setTimeClock call starts a new count, and the tests then
 * let time pass and compare.
 */
#include "bridge/TurnClock.h"

#include <climits>

#include "core/PlayerSettings.h"
#include "engine/audio/Audio.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class TurnClockTest : public EngineTest {
protected:
    int digit(const char* name) const {
        const Picture& shown = clock->seek<ImageView>(name)->getPicture();
        for (int digit = 0; digit < 10; ++digit) {
            if (shown && shown == loadPicture("clock_num_" + std::to_string(digit) + ".png")) return digit;
        }
        // A value no digit can have: with a tens digit of 1 and unreadable units, seconds() gives
        // 10 - 1000 = -990 and cannot pass for a time.
        return -1000;
    }
    int seconds() const { return digit("num_1") * 10 + digit("num_2"); }

    // Where each arrow that is shown lies from the centre.
    std::vector<Point> arrows() const {
        std::vector<Point> found;
        forEachDrawn(*clock, [&](Node& node) {
            if (node.getName().starts_with("jiantou_"))
                found.push_back(node.getWorldPosition() - clock->getPosition());
        });
        return found;
    }

    TurnClock* clock = add<TurnClock>();
};

TEST_F(TurnClockTest, CountsDownToOneAndStartsAfresh) {
    EXPECT_FALSE(clock->isVisible());
    clock->setTimeClock(VIEW_LEFT, 15);
    // Half a second of offset keeps every reading between two ticks. The last rounds, past 15
    // seconds, have to stay at 1.
    runFor(0.5);
    for (int second = 0; second < 18; ++second) {
        EXPECT_EQ(seconds(), std::max(15 - second, 1));
        runFor(1);
    }

    clock->setTimeClock(VIEW_TOP, 15);
    // The first count was 18.5 seconds old, so a leftover tick would come half a second from its
    // restart, within these 0.9 seconds.
    runFor(0.9);
    EXPECT_EQ(seconds(), 15);
    clock->setTimeClock(static_cast<ViewId>(-1), 15);
    EXPECT_FALSE(clock->isVisible());
}

TEST_F(TurnClockTest, ShowsAnyNumberOfSecondsInTwoDigits) {
    // After two ticks 100 has become 98, so the count starts from the full 100 and only the
    // display stops at 99. Zero stays 0.
    for (const auto& [given, shown] : {std::pair{INT_MIN, 0}, {0, 0}, {100, 98}, {INT_MAX, 99}}) {
        clock->setTimeClock(VIEW_LEFT, given);
        runFor(2.5);
        EXPECT_EQ(seconds(), shown) << given;
    }
}

TEST_F(TurnClockTest, PointsAtTheSeatOnTurnAlone) {
    const Point directions[] = {{0, -1}, {-1, 0}, {0, 1}, {1, 0}};
    for (const int view : kSeats) {
        clock->setTimeClock(static_cast<ViewId>(view), 15);
        EXPECT_THAT(arrows(), ElementsAre(directions[view] * 41));
    }
    clock->setTimeClock(VIEW_BOTTOM, 15, false);
    EXPECT_THAT(arrows(), IsEmpty());
}

TEST_F(TurnClockTest, VibratesOnlyForThePlayerWhoWantsIt) {
    int vibrations = 0;
    audio::setObserver(
        [&](const audio::Played& played) { vibrations += played.kind == audio::Played::Kind::Vibration; });
    for (const bool wanted : {false, true}) {
        PlayerSettings::get().vibrate = wanted;
        // All four views get a turn, yet only one, the player's own, may vibrate.
        for (const int view : kSeats) clock->setTimeClock(static_cast<ViewId>(view), 15);
        EXPECT_EQ(vibrations, wanted ? 1 : 0);
    }
    // The observer refers to a local variable, so it must go before the test returns.
    audio::setObserver(nullptr);
}

}  // namespace
