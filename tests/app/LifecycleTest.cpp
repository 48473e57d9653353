/*
 * Starts the whole game on screens of chosen sizes and drives it by the back key, the background
 * and the network. The scripted scenes write what reaches them into a shared journal, and the
 * tests compare that journal with the expected order of events.
 */
#include <gmock/gmock.h>

#include "app/MsgHandle.h"
#include "engine/audio/Audio.h"
#include "support/ScriptedScene.h"
#include "support/driver/Driver.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// With -Xcheck:jni the Java VM checks the arguments of JNI calls, so misuse shows up here.
Driver::Options checked(Size screen = {1136, 640}) {
    return {.host = {.size = screen}, .vmOptions = {"-Xcheck:jni"}};
}

using Fit = std::pair<Size, Size>;
class FitTest : public testing::TestWithParam<Fit> {};

// 2048x1536 is scaled to the width 960, which leaves 1536 * 960 / 2048 = 720 of height. 1920x1080
// is scaled to the height 640, which gives 1920 * 640 / 1080 = 1137.8 of width.
TEST_P(FitTest, TabletsKeepTheDesignWidthAndPhonesItsHeight) {
    const auto [screen, visible] = GetParam();
    const Driver game(checked(screen));
    EXPECT_NEAR(Director::getInstance().getVisibleSize().width, visible.width, 0.1);
    EXPECT_NEAR(Director::getInstance().getVisibleSize().height, visible.height, 0.1);
}

INSTANTIATE_TEST_SUITE_P(Screens, FitTest,
                         testing::Values(Fit{{2048, 1536}, {960, 720}}, Fit{{1920, 1080}, {1137.8f, 640}}));

class LifecycleTest : public testing::Test {
protected:
    LifecycleTest() {
        Director::getInstance().replaceScene(screen);
        game.wait(4);
    }

    ScriptedScene* openPopUp(const char* name, int zOrder) {
        auto* popUp = create<ScriptedScene>(journal, name);
        screen->addChild(popUp, zOrder);
        return popUp;
    }
    // Empties the journal as well, so the next expectation sees only what came after this one.
    ScriptedScene::Journal take() { return std::exchange(journal, {}); }

    // Members are built in this order: the journal must exist before the scene that is handed it,
    // and the game runs before the scene is created.
    ScriptedScene::Journal journal;
    Driver game{checked()};
    ScriptedScene* screen = create<ScriptedScene>(journal, "screen");
};

TEST_F(LifecycleTest, TheBackKeyGoesDownThePopUpsUntilOneTakesIt) {
    ScriptedScene* top = openPopUp("top", 20);
    ScriptedScene* older = openPopUp("older", 10);
    ScriptedScene* newer = openPopUp("newer", 10);
    // The plain node lies above the pop-ups but is no scene, so the key has to pass it by.
    screen->addChild(create<Node>(), 30);
    game.back();
    EXPECT_THAT(take(), ElementsAre("top back", "newer back", "older back", "screen back"));

    older->takes = true;
    // Both leave while the key is being handled: newer must then not be asked, and older takes the
    // key before the screen hears of it.
    top->once = [&] { top->removeFromParent(), newer->removeFromParent(); };
    game.back();
    EXPECT_THAT(take(), ElementsAre("top back", "older back"));
}

TEST_F(LifecycleTest, TheBackgroundStopsTimeAndSoundAndComingBackTellsTheScenes) {
    screen->runAction(act::sequence(act::delay(1), act::call([&] { journal.push_back("a second later"); })));
    audio::playMusic("btn.wav", true);
    game.background();
    game.wait(60);
    // A back key in the background reaches no scene: the journal below has no "screen back".
    game.back();
    EXPECT_FALSE(audio::isMusicPlaying());
    game.foreground();
    EXPECT_TRUE(audio::isMusicPlaying());
    // The minute in the background did not count towards the delay of one second, or its line
    // would be here too.
    EXPECT_THAT(take(), ElementsAre("screen 1340"));

    game.background();
    game.network(-1);
    game.foreground();
    game.wait(1);
    // The scene hears 1311 once before the 1340 of coming back and once after it, and only then
    // does the delayed action end.
    EXPECT_THAT(take(), ElementsAre("screen 1311", "screen 1340", "screen 1311", "a second later"));
}

TEST(MsgHandle, TheBanNoticeGivesTheLocalTimeWithoutLeadingZeros) {
    // tm_mon counts from 0 and tm_year from 1900, so this is 1 March 2027, 14:05. mktime reads it
    // as local time, and the -1 leaves daylight saving for it to find out.
    std::tm end{.tm_min = 5, .tm_hour = 14, .tm_mday = 1, .tm_mon = 2, .tm_year = 127, .tm_isdst = -1};
    EXPECT_EQ(MsgHandle::banNotice(std::mktime(&end)), "您因非法游戏行为已被封号。账号将于3月1日14时5分解封");
}

}  // namespace
