/*
 * Exercises the base class of the game scenes through a small subclass: its text helpers, the
 * tick, touch blocking, screen shots, chess clocks and effects. Each table writes what it hears
 * into a record owned by the fixture, so ticks and screen shots can still be counted after a table
 * has been removed. A test opens a table, changes its flags or clocks, lets simulated time pass
 * with runFor or runFrame, and then reads the labels by name.
 */
#include <tuple>

#include "bridge/BaseGame.h"
#include "core/PlayerSettings.h"
#include "engine/animation/Armature.h"
#include "engine/io/Files.h"
#include "support/EngineTest.h"
#include "ui/DialogNewScene.h"

using namespace engine;
using testing::ElementsAre;

namespace {

struct Heard {
    int ticks = 0;
    std::vector<std::string> screenShots;
};

class Table : public BaseGame {
public:
    // Both pointers are kept without a copy, so the layout string and the record must stay valid
    // for as long as the table can be initialised or called back. A null layout is allowed and
    // gives a table without labels.
    Table(const char* layout, Heard* heard) : m_layout(layout), m_heard(heard) {}

    bool init() override {
        if (!BaseGame::init(m_layout)) return false;
        scaleToFitScene(false);
        return true;
    }
    void updateGame(float) override { ++m_heard->ticks; }
    void screenShotCallBack(BaseGame*, const std::string& path) override {
        m_heard->screenShots.push_back(path);
    }
    Sprite* getSpriteByID(int id) override { return seek<Sprite>(id); }

    // The node is used without a null check, so the name must be one from the layout; a table
    // opened with a null layout has none to ask for.
    std::string textOf(const char* name) const { return getNodeByName<Text>(name)->getString(); }

    using BaseGame::m_areClocksHidden;
    using BaseGame::m_isBoardTouchable;

private:
    const char* m_layout;
    Heard* m_heard;
};

class BaseGameTest : public EngineTest {
protected:
    BaseGameTest() {
        // The single child is a pattern: its name is filled in once for each entry of the list,
        // which makes eight text nodes.
        addResource("table.json", R"({"root": {"children": [
            {"type": "text", "name": "{n}", "each": ["Label_time", "head_me", "head_other", "timeoutLabel",
                "game_me_Time", "step_me_Time", "game_other_TimeMid", "step_other_Time"]}]}})");
    }

    Table* open(const char* layout = "table.json") { return add<Table>(layout, &heard); }

    Heard heard;
};

TEST_F(BaseGameTest, NumbersAndTimes) {
    EXPECT_EQ(BaseGame::formatNum(7), "07");
    EXPECT_EQ(BaseGame::formatNum(12), "12");
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds; the hour is dropped, not turned into 62
    // minutes.
    EXPECT_EQ(BaseGame::timeToStr(3725), "02:05");
    EXPECT_EQ(BaseGame::strToInt(" -12x"), -12);
    EXPECT_EQ(BaseGame::strToUint("4000000000"), 4'000'000'000u);
    EXPECT_EQ(BaseGame::strToUint("-1"), UINT32_MAX);
    EXPECT_EQ(BaseGame::strToLong(""), 0);
    // An empty part between two separators is kept, but the one after the closing separator is
    // not. An empty separator leaves the text in one part.
    EXPECT_THAT(BaseGame::splitEx("a--b----c--", "--"), ElementsAre("a", "b", "", "c"));
    EXPECT_THAT(BaseGame::splitEx("ab", ""), ElementsAre("ab"));
}

TEST_F(BaseGameTest, TheTickShowsTheTimeOfDayAndEndsWithTheScene) {
    // In the POSIX notation the sign is reversed, so CST-8 lies eight hours ahead of UTC. The
    // chosen instant is 01:05:07 UTC, hence 09:05 on the label, whatever zone the machine is in.
    setenv("TZ", "CST-8", 1);
    tzset();
    Clock::takeOver(std::chrono::system_clock::from_time_t(1'797'728'707));
    Table* table = open();
    Table* bare = open(nullptr);
    runFor(2);
    EXPECT_EQ(table->textOf("Label_time"), "09:05");
    const std::tm today = BaseGame::getCurDate();
    // The year and month come back as people write them, not in the usual tm form, which would be
    // 126 and 11.
    EXPECT_EQ(std::tuple(today.tm_year, today.tm_mon, today.tm_mday), std::tuple(2026, 12, 20));
    EXPECT_EQ(table->textOf("game_me_Time"), "");
    // Two tables tick once a second for two seconds. The one without a layout has no time label
    // and must tick all the same.
    EXPECT_EQ(heard.ticks, 4);

    table->removeFromParent();
    bare->removeFromParent();
    runFor(2);
    EXPECT_EQ(heard.ticks, 4);
}

TEST_F(BaseGameTest, ATouchPassesThroughTheTableWhileItsFlagIsOff) {
    int touches = 0;
    auto* beneath = add<Widget>();
    beneath->setContentSize({100, 100});
    beneath->setTouchEnabled(true);
    beneath->setTouchCallback([&](Ref*, TouchEventType) { ++touches; });
    // Added after the widget, the table is the first to be offered the tap, and its flag decides
    // whether the widget gets it too.
    Table* table = open(nullptr);

    table->m_isBoardTouchable = true;
    tap(beneath);
    EXPECT_EQ(touches, 0);
    table->m_isBoardTouchable = false;
    tap(beneath);
    EXPECT_GT(touches, 0);
}

TEST_F(BaseGameTest, AScreenShotIsReportedEvenToASceneThatHasLeft) {
    Table* table = open();
    runFrame();
    table->saveScreenShotImage(Rect::of({64, 64}));
    // The table leaves between the request and the frame that completes it, so the report has to
    // reach a table that is no longer in the scene.
    table->removeFromParent();
    runFrame();
    ASSERT_THAT(heard.screenShots, ElementsAre(files::writablePath() + "image-0.jpg"));
    EXPECT_TRUE(files::exists(heard.screenShots[0]));
}

TEST_F(BaseGameTest, TheChessClocksCountWarnAndGoIntoOvertime) {
    BaseGame::zoneID = ZONE_ONLINE;
    PlayerSettings::get().vibrate = true;
    Table* table = open();
    const auto isToastShown = [&] {
        return std::ranges::any_of(table->getChildren(),
                                   [](Node* child) { return dynamic_cast<DialogNewScene*>(child); });
    };
    table->m_areClocksHidden = false;
    table->startPlayerCountTime();
    // The user has 600 - 418 = 182 seconds left, so one second later the label shows 181, or
    // 03:01. The step label then shows 149 seconds, which with the 31 used makes an allowance of
    // 180.
    table->upDateTime({.gameUsed = {418, 598}, .stepUsed = {30, 0}, .gameLimit = 600});
    runFor(1);
    EXPECT_EQ(table->textOf("game_me_Time"), "局时  03:01");
    EXPECT_EQ(table->textOf("step_me_Time"), "步时  02:29");
    EXPECT_FALSE(isToastShown());
    // This second brings the user's game time down to 180, where the warning appears; four seconds
    // later it has gone again.
    runFor(1);
    EXPECT_TRUE(isToastShown());
    runFor(4);
    EXPECT_FALSE(isToastShown());

    table->startAICountTime();
    // The opponent has 2 of 600 seconds left. The third second is therefore the first of a
    // 60-second countdown, while the user's clock stands still at 182 - 6 = 176, or 02:56.
    runFor(3);
    EXPECT_EQ(table->textOf("game_me_Time"), "局时  02:56");
    EXPECT_EQ(table->textOf("game_other_TimeMid"), "局时  00:00");
    EXPECT_EQ(table->textOf("step_other_Time"), "读秒  00:59");
    EXPECT_TRUE(table->getNodeByName("timeoutLabel")->isVisible());
    runFor(2);
    EXPECT_FALSE(table->getNodeByName("timeoutLabel")->isVisible());
}

TEST_F(BaseGameTest, AChessEffectHoldsTouchesBackUntilItEnds) {
    addResource("effect.ExportJson",
                R"({"name": "effect", "bones": [], "movements": [{"name": "kaiju", "frames": 30}]})");
    ASSERT_TRUE(addArmatureFiles("effect", 0));
    Table* table = open();
    auto* holder = create<Sprite>();
    auto* effect = create<Armature>("effect");
    holder->setTag(10138);
    holder->addChild(effect);
    table->addChild(holder);

    table->m_isBoardTouchable = true;
    table->playGameAction(Table::ACTION_MATE);  // which has no sprite here
    EXPECT_TRUE(table->m_isBoardTouchable);
    table->playGameAction(Table::ACTION_OPENING);
    EXPECT_FALSE(table->m_isBoardTouchable);
    runFor(1);
    EXPECT_TRUE(table->m_isBoardTouchable);
    EXPECT_FALSE(effect->isVisible());
}

}  // namespace
