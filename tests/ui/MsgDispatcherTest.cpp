/*
 * Posts numbered messages to the queue and checks which scenes the dispatcher offers them to, and
 * in what order. Three scripted scenes and the global handler write to one shared journal, and
 * each dispatch returns what was written since the last. The scripted scenes can take a message,
 * or post, leave and empty the queue in the middle of a dispatch.
 */
#include "ui/MsgDispatcher.h"

#include "support/EngineTest.h"
#include "support/ScriptedScene.h"

namespace {

using testing::ElementsAre;

class MsgDispatcherTest : public EngineTest {
protected:
    MsgDispatcherTest() {
        dispatcher->setGlobalHandler(
            [this](Msg* msg) { journal.push_back("all " + std::string(msg->text())); });
        runFrame();  // leaves the scene graph as the scenes' only owner
    }

    // The length passed is 1, so an id has to be a single digit for the journal to show it whole.
    void post(int id) {
        const std::string text = std::to_string(id);
        queue->appendMsg(id, 1, reinterpret_cast<const unsigned char*>(text.data()));
    }
    ScriptedScene::Journal dispatch() {
        dispatcher->dispatchMsg(0);
        return std::exchange(journal, {});
    }

    MsgDispatcher* dispatcher = MsgDispatcher::getInstance();
    ManageMsg* queue = ManageMsg::Get();
    ScriptedScene::Journal journal;
    ScriptedScene* a = add<ScriptedScene>(journal, "a");
    ScriptedScene* b = add<ScriptedScene>(journal, "b");
    ScriptedScene* c = add<ScriptedScene>(journal, "c");
};

TEST_F(MsgDispatcherTest, TheNewestVisibleSceneIsFirstAndTheGlobalHandlerAlwaysLast) {
    // The scene is listening already; adding it again gives it neither a second turn nor an
    // earlier one.
    dispatcher->addSceneListener(a);
    post(1);
    EXPECT_THAT(dispatch(), ElementsAre("c 1", "b 1", "a 1", "all 1"));

    c->setVisible(false);
    b->takes = true;
    post(2);
    post(3);
    EXPECT_THAT(dispatch(), ElementsAre("b 2", "all 2", "b 3", "all 3"));
    EXPECT_EQ(queue->getMsgsCount(), 0);
}

TEST_F(MsgDispatcherTest, AMessagePostedMeanwhileWaitsForTheNextFrame) {
    c->takes = true;
    c->once = [&] { post(2); };
    post(1);
    EXPECT_THAT(dispatch(), ElementsAre("c 1", "all 1"));
    EXPECT_THAT(dispatch(), ElementsAre("c 2", "all 2"));
}

TEST_F(MsgDispatcherTest, ScenesThatComeAndGoMeanwhileCostNoOtherItsTurn) {
    // a leaves before its turn and is passed over. The newcomer d misses message 1, which was in
    // hand when it arrived, but as the newest scene it comes before c for message 2.
    c->once = [&] { a->removeFromParent(); };
    b->once = [&] {
        b->removeFromParent();
        add<ScriptedScene>(journal, "d");
    };
    post(1);
    post(2);
    EXPECT_THAT(dispatch(), ElementsAre("c 1", "b 1", "all 1", "d 2", "c 2", "all 2"));
}

TEST_F(MsgDispatcherTest, EmptyingTheQueueMeanwhileKeepsTheMessageInHandAndThosePostedAfterwards) {
    b->takes = true;
    // Message 2 is lost with the queue, while message 1 still goes on to b and the global handler.
    c->once = [&] {
        queue->removeMsgAll();
        post(3);
        post(4);
    };
    post(1);
    post(2);
    EXPECT_THAT(dispatch(), ElementsAre("c 1", "b 1", "all 1"));
    EXPECT_THAT(dispatch(), ElementsAre("c 3", "b 3", "all 3", "c 4", "b 4", "all 4"));
}

}  // namespace
