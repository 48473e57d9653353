/*
 * Drives scenes frame by frame and checks when touches, timers, actions, scene replacement and
 * release take effect. Witness nodes append what happens to them to one journal owned by the
 * fixture, and take() empties it, so a comparison covers only what came since the last one. The
 * tests of actions read the node's properties instead.
 */
#include "engine/base/EngineThread.h"
#include "engine/io/Files.h"
#include "engine/io/SettingsStore.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Journal = std::vector<std::string>;

// Writes down what happens to it, and does what a test gives it to do when it ticks or is touched.
template <class Base>
class Witness : public Base {
public:
    Witness(Journal& journal, const std::string& name) : m_journal(journal) { this->setName(name); }
    // Writes to the journal while the Base part, and so the name, still exists. The journal has to
    // outlive the witness.
    ~Witness() override { note("destroyed"); }

    void tick(float) { act("tick"); }
    void touchEnded(const Touch&) override { act("touched"); }
    void touchCancelled(const Touch&) override { note("cancelled"); }
    void note(const char* what) { m_journal.push_back(this->getName() + " " + what); }

    std::function<void()> reaction;

private:
    void act(const char* what) {
        // The reaction runs first, so whatever it writes stands before this witness's own entry.
        // The note after it needs the object to be alive still, even if the reaction has removed
        // it from the scene.
        if (reaction) reaction();
        note(what);
    }

    Journal& m_journal;
};
using WitnessNode = Witness<Node>;

struct JournalHolder {
    Journal journal;  // outlives the scene
};

// JournalHolder is the first base, so it is built before EngineTest and destroyed after it. Nodes
// that die while EngineTest is torn down can still write their last entry.
class SceneTest : protected JournalHolder, public EngineTest {
protected:
    // The squares that nobody moves all cover (0, 0) to (100, 100), so a tap at (10, 10) lies in
    // each of them and only order and state decide who gets it.
    WitnessNode* addTouchable(Node* parent, const std::string& name, int zOrder = 0) {
        auto* node = create<WitnessNode>(journal, name);
        node->setContentSize({100, 100});
        node->setTouchEnabled(true);
        parent->addChild(node, zOrder);
        return node;
    }
    Journal take() { return std::exchange(journal, {}); }
};

TEST_F(SceneTest, ATouchGoesToTheTopMostNodeThatCanBeSeen) {
    Node* group = add<Node>();
    Node* high = addTouchable(group, "high", 5);
    Node* earlier = addTouchable(scene(), "earlier", -1);
    Node* later = addTouchable(scene(), "later", -1);
    addTouchable(earlier, "under its parent", -1);

    // The changes add up: a step starts from what the earlier ones left. A clipping group hides
    // "high" because the group itself was given no size. In the last step the square hangs from
    // (0, 100), and a clockwise quarter turn brings it back over x 0 to 100 and y 0 to 100; turned
    // the other way it would miss the tap.
    const std::pair<std::function<void()>, const char*> steps[] = {
        {[] {}, "high touched"},
        {[&] { group->setScale(0); }, "later touched"},
        {[&] { group->setScale(1), group->setVisible(false); }, "later touched"},
        {[&] { group->setVisible(true), group->setClipsChildren(true); }, "later touched"},
        {[&] { later->setZOrder(-2); }, "earlier touched"},
        {[&] { earlier->setTouchEnabled(false); }, "under its parent touched"},
        {[&] {
             group->setClipsChildren(false), high->setPosition({0, 100}), high->setRotation(90);
         },
         "high touched"},
    };
    for (const auto& [change, expected] : steps) {
        change();
        tap({10, 10});
        EXPECT_THAT(take(), ElementsAre(expected));
    }
}

TEST_F(SceneTest, ANodeOnTopLiesOverItsSiblingsWhateverComesAfter) {
    const auto order = [&] {
        std::string names;
        for (const Node* child : scene()->getChildren()) names += child->getName() + " ";
        return names;
    };
    Node* notice = addTouchable(scene(), "notice", 10);
    notice->setOnTop(true);
    addTouchable(scene(), "panel", 1000);
    addTouchable(scene(), "later", 10);
    EXPECT_EQ(order(), "later panel notice ");
    tap({10, 10});
    EXPECT_THAT(take(), ElementsAre("notice touched"));

    // Among themselves, those on top keep to their z-orders; a node let down takes its place by them again.
    Node* question = addTouchable(scene(), "question", 5);
    question->setOnTop(true);
    EXPECT_EQ(order(), "later panel question notice ");
    // Let down, the notice has z-order 10 again, the same as "later". The tie goes to the order of
    // adding, so it comes before "later".
    notice->setOnTop(false);
    EXPECT_EQ(order(), "notice later panel question ");
    // The question gets the tap with z-order 5 against the panel's 1000, since it is now the only
    // one on top.
    tap({10, 10});
    EXPECT_THAT(take(), ElementsAre("question touched"));
}

TEST_F(SceneTest, ANodeThatGoesWhileTheFingerIsDownGetsNoTap) {
    Node* node = addTouchable(scene(), "a");
    touch(TouchPhase::Began, {10, 10});
    node->setVisible(false);
    touch(TouchPhase::Ended, {10, 10});
    EXPECT_THAT(take(), ElementsAre("a cancelled"));

    node->setVisible(true);
    touch(TouchPhase::Began, {10, 10});
    // The replacement takes effect in the frame that follows. The old scene then dies with its
    // node, which hears of neither a cancelled nor a finished touch.
    director.replaceScene(create<Scene>());
    runFrame();
    touch(TouchPhase::Ended, {10, 10});
    EXPECT_THAT(take(), ElementsAre("a destroyed"));
}

TEST_F(SceneTest, WhatACallbackRemovesLivesUntilItReturns) {
    auto* popUp = add<WitnessNode>(journal, "pop-up");
    addTouchable(popUp, "button")->reaction = [&] {
        popUp->removeFromParent();
        popUp->note("still here");
    };
    auto* timed = add<WitnessNode>(journal, "timed");
    // The timer would be due three times in the three seconds below. Removal from inside the first
    // tick stops the others, and the node is destroyed only after that tick has been noted.
    timed->reaction = [&] { timed->removeFromParent(); };
    timed->schedule(&WitnessNode::tick, 1);
    runFrame();

    tap({10, 10});
    EXPECT_THAT(take(),
                ElementsAre("pop-up still here", "button touched", "pop-up destroyed", "button destroyed"));
    runFor(3);
    EXPECT_THAT(take(), ElementsAre("timed tick", "timed destroyed"));
}

TEST_F(SceneTest, AFrameIsInputThenSchedulerThenReplacementThenAfterVisitThenRelease) {
    auto* first = create<Witness<Scene>>(journal, "scene");
    director.replaceScene(first);
    first->setTouchEnabled(true);
    // This touch lets the new scene become the running one, so that the Began after it has a scene
    // to land in.
    touch(TouchPhase::Moved, {10, 10});
    touch(TouchPhase::Began, {10, 10});

    // The replacement is asked for twice in the last frame, by the touch and again by the tick,
    // and the scene still lives through its action and its tick.
    first->reaction = [&] { director.replaceScene(create<Scene>()); };
    first->schedule(&Witness<Scene>::tick);
    first->runAction(act::call([&] { journal.push_back("action"); }));
    runOnEngineThread([&] { journal.push_back("posted"); });
    // Nothing takes hold of this node, so it lasts until the release at the end of the frame.
    create<WitnessNode>(journal, "unused");
    const auto listener = director.getEventDispatcher().addCustomListener(
        Director::kAfterVisit, [&](EventCustom*) { journal.push_back("after visit"); });
    touch(TouchPhase::Ended, {10, 10});

    // Everything here happens in the one frame of the Ended touch. The action comes before the
    // tick although the tick was scheduled first.
    EXPECT_THAT(take(), ElementsAre("posted", "scene touched", "action", "scene tick", "scene destroyed",
                                    "after visit", "unused destroyed"));
}

TEST_F(SceneTest, TimersKeepTheirBeatAndRunOnlyInTheRunningScene) {
    // The test holds a reference of its own, so the node survives being taken out of the scene.
    const auto node = makeRef<WitnessNode>(journal, "n");
    const auto ticksIn = [&](double seconds) {
        runFor(seconds);
        return take().size();
    };
    node->schedule(&WitnessNode::tick, 0.1f);
    EXPECT_EQ(ticksIn(1), 0);
    scene()->addChild(node);
    // A timer that started counting afresh at each late frame would drift and fall short of 1000
    // over so many beats.
    EXPECT_EQ(ticksIn(100), 1000);

    // Detaching keeps the timer for the node's return, whereas removeFromParent() further down
    // drops it for good.
    node->detachFromParent();
    EXPECT_EQ(ticksIn(1), 0);
    scene()->addChild(node);
    EXPECT_EQ(ticksIn(1), 10);

    Scheduler::getInstance().pauseTarget(node);
    EXPECT_EQ(ticksIn(1), 0);
    Scheduler::getInstance().resumeTarget(node);
    director.stopAnimation();
    EXPECT_EQ(ticksIn(60), 0);
    director.startAnimation();
    // Half an interval has run since the restart. A tick here would mean that the stopped minute
    // had been counted.
    EXPECT_EQ(ticksIn(0.05), 0) << "time in the background does not count";

    node->removeFromParent();
    scene()->addChild(node);
    EXPECT_EQ(ticksIn(1), 0);
}

TEST_F(SceneTest, AOneShotTimerMayArmItselfAgain) {
    const auto controller = makeRef<WitnessNode>(journal, "c");
    const auto arm = [&] { Scheduler::getInstance().scheduleOnce(controller.get(), &WitnessNode::tick, 1); };
    controller->reaction = [&] {
        // The size is read before the current tick is noted, so it counts earlier ticks: 0 and 1
        // arm the timer again, 2 does not, which makes three ticks.
        if (journal.size() < 2) arm();
    };
    arm();
    runFor(0.5);
    // Armed again at 0.5 s, the timer is due at 1.5 s. The check at 1.4 s would find a tick if the
    // first due time of 1 s still held.
    arm();  // starts it afresh
    runFor(0.9);
    EXPECT_EQ(journal.size(), 0);
    runFor(10);
    EXPECT_EQ(journal.size(), 3);
}

TEST_F(SceneTest, ASequenceCarriesSpareTimeOverAndEndsWithItsNode) {
    Node* node = add<Node>();
    // The delay ends between two frames, and the move still has to finish at exactly 1 s. The pair
    // runs from 1 s to 2 s, as long as its longer part, hiding follows at once, and the node goes
    // at 3 s. The call after removeSelf() must not run.
    node->runAction(act::sequence(act::delay(0.025f), act::moveTo(0.975f, {100, 0}, Ease::BackInOut),
                                  act::together(act::moveBy(1, {0, 50}), act::rotateBy(0.5f, 360)),
                                  act::hide(), act::delay(1), act::removeSelf(),
                                  act::call([] { FAIL() << "ran after the end"; })));
    runFor(1.5);
    // At 1.5 s the moveBy is half done, hence y 25, while the shorter rotation is complete.
    EXPECT_EQ(node->getPosition().x, 100);
    EXPECT_NEAR(node->getPosition().y, 25, 0.01);
    EXPECT_EQ(node->getRotation(), 360);
    EXPECT_TRUE(node->isVisible());
    runFor(0.5);
    EXPECT_EQ(node->getPosition(), (Point{100, 50}));
    EXPECT_FALSE(node->isVisible());
    runFor(2);
    EXPECT_THAT(scene()->getChildren(), testing::IsEmpty());
}

TEST_F(SceneTest, ForeverRepeatsAndNeverSpins) {
    int beats = 0, instants = 0;
    Node* node = add<Node>();
    node->runAction(
        act::forever(act::sequence(act::fadeOut(0.5f), act::fadeIn(0.5f), act::call([&] { ++beats; }))));
    node->runAction(act::forever(act::call([&] { ++instants; })));
    runFor(3.5);
    EXPECT_EQ(beats, 3);
    // An action that takes no time runs once a frame, 3.5 s at 60 frames a second, instead of
    // looping without end inside one frame.
    EXPECT_EQ(instants, 210);
    // Half a second into the fourth round the fade-out has just ended.
    EXPECT_EQ(node->getOpacity(), 0);
}

TEST_F(SceneTest, ASplinePassesThroughItsPointsAndTensionStraightensIt) {
    const std::vector<Point> points{{0, 0}, {0, 100}, {200, 100}, {200, 0}};
    Node *taut = add<Node>(), *round = add<Node>();
    // Four points make three stretches of one second each. At 1.5 s both nodes are midway between
    // (0, 100) and (200, 100): full tension keeps y at 100, while no tension bulges to 112.5.
    taut->runAction(act::splineTo(3, points, 1));
    round->runAction(act::splineTo(3, points, 0));
    runFor(1);
    EXPECT_NEAR(round->getPosition().y, 100, 0.01);
    runFor(0.5);
    EXPECT_NEAR(taut->getPosition().y, 100, 0.01);
    EXPECT_GT(round->getPosition().y, 110);
    runFor(1.5);
    EXPECT_EQ(round->getPosition(), points.back());
}

TEST(Easing, EachCurveHasItsShapeAndNoJump) {
    const std::tuple<Ease, float, float> samples[] = {
        {Ease::SineIn, 0.5f, 0.293f},     {Ease::SineOut, 0.5f, 0.707f},   {Ease::SineInOut, 0.25f, 0.146f},
        {Ease::BackOut, 0.58f, 1.1f},     {Ease::BackInOut, 0.24f, -0.1f}, {Ease::ExponentialIn, 0.9f, 0.5f},
        {Ease::ElasticOut, 0.15f, 1.354f}};
    for (const auto& [ease, time, share] : samples) {
        EXPECT_NEAR(eased(ease, time), share, 0.002f) << static_cast<int>(ease);
        // Steps of a thousandth may differ by 0.02 at most, which shows up a gap where two pieces
        // of a curve meet.
        for (float t = 0; t < 1; t += 0.001f) ASSERT_NEAR(eased(ease, t), eased(ease, t + 0.001f), 0.02f);
    }
}

TEST_F(SceneTest, ASettingIsOnDiskWhenItsFrameEndsEvenInTheBackground) {
    // No scene advances from here on, yet the frame still has to write the setting out.
    director.stopAnimation();
    SettingsStore::setString("nickname", "小梅");
    runFrame();
    EXPECT_THAT(files::read(files::writablePath() + SettingsStore::kFileName).value_or(""),
                testing::HasSubstr("小梅"));
}

}  // namespace
}  // namespace engine
