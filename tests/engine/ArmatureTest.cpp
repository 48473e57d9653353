/*
 * Plays a small skeleton built in memory and checks the poses, images and callbacks it produces.
 * The fixture registers the pictures and the movement file, loads them as "bird" and collects the
 * callbacks, in order, in heard.
 */
#include "engine/animation/Armature.h"

#include "engine/io/Files.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

class ArmatureTest : public EngineTest {
protected:
    ArmatureTest() {
        addPicture("red.png", Bitmap(20, 20, {255, 0, 0, 255}));
        addPicture("bird0.png", Bitmap(20, 20, {0, 0, 255, 255}));
        addResource("bird0.plist",
                    "<plist><dict><key>blue</key><array><integer>0</integer><integer>0</integer>"
                    "<integer>20</integer><integer>20</integer></array></dict></plist>");
        addResource("bird.ExportJson", R"({"name": "bird",
            "bones": [{"name": "身体", "pos": [100, 100]}, {"name": "wing", "parent": "身体", "pos": [0, 50], "image": "red.png"}],
            "movements": [
                {"name": "fly", "frames": 60, "events": {"start": 0, "half": 30},
                 "tracks": {"身体": [{"at": 0, "pos": [100, 100]}, {"at": 60, "pos": [300, 100]}],
                            "wing": [{"at": 30, "image": "blue"}]}},
                {"name": "hover", "frames": 30, "loop": true, "events": {"beat": 15}}]})");
        // The resources must be registered before this call. The 1 is the number of picture
        // sheets, here bird0.png with bird0.plist.
        EXPECT_TRUE(addArmatureFiles("bird", 1));
        bird = add<Armature>("bird");
        bird->setFrameEventCallback([this](const std::string& name) { heard.push_back(name); });
        bird->setMovementEndCallback([this](const std::string& name) { heard.push_back(name + " ended"); });
    }

    Armature* bird;
    std::vector<std::string> heard;
};

TEST_F(ArmatureTest, AMovementPosesItsBonesAndReportsItsEventsOnce) {
    Node* rider = create<Node>();
    bird->getBone("wing")->addChild(rider);
    bird->play(0);
    // Movements run at 30 frames a second. After half a second, frame 15 of 60, the body has gone
    // a quarter of the way from 100 to 300, and the wing rides 50 above it. At frame 30 it reaches
    // 200 and the wing turns blue.
    runFor(0.5);
    EXPECT_EQ(colorAt({150, 150}), (Color3B{255, 0, 0}));
    runFor(0.5);
    EXPECT_EQ(colorAt({200, 150}), (Color3B{0, 0, 255}));
    runFor(5);
    EXPECT_EQ(rider->getWorldPosition(), (Point{300, 150}));
    EXPECT_THAT(heard, ElementsAre("start", "half", "fly ended"));

    heard.clear();
    bird->play("hover");
    runFor(2);
    // Hover has no tracks, so the bones return to their rest pose instead of staying where fly
    // ended. Its 30 frames last one second, which gives two rounds in two.
    EXPECT_EQ(rider->getWorldPosition(), (Point{100, 150}));
    EXPECT_THAT(heard, ElementsAre("beat", "hover ended", "beat", "hover ended"));
}

TEST_F(ArmatureTest, AJumpSkipsEventsAndACallbackMayRemoveTheArmature) {
    bird->play(0);
    // Fifteen frames remain, half a second. Neither "start" nor "half" is made up for.
    bird->gotoFrame(45);
    runFor(0.5);
    EXPECT_THAT(heard, ElementsAre("fly ended"));

    bird->setFrameEventCallback([&](const std::string&) { bird->removeFromParent(); });
    bird->play(0);
    // One frame now covers the whole movement. Once the first event has removed the armature, its
    // end must not be reported, so heard stays as it was.
    Clock::advance(std::chrono::seconds(10));
    runFrame();
    EXPECT_THAT(heard, ElementsAre("fly ended"));
}

TEST_F(ArmatureTest, BadDataGivesAnEmptyArmature) {
    // The bone is its own parent, a loop that would never reach a root. Loading fails, yet the
    // armature can still be created, played and moved without effect.
    addResource("bad.ExportJson", R"({"name": "bad", "bones": [{"name": "a", "parent": "a"}]})");
    EXPECT_FALSE(addArmatureFiles("bad", 1));
    auto* empty = add<Armature>("bad");
    empty->play(0);
    empty->gotoFrame(3);
    runFor(1);
    EXPECT_THAT(files::missingResources(),
                testing::IsSupersetOf({"bad", "bad.ExportJson", "bad0.png", "bad0.plist"}));
}

}  // namespace
}  // namespace engine
