/*
 * Checks how a scene loads its layout, receives button and touch events, and passes results to its
 * owner. The tests drive a recording subclass through frames and taps, then compare what its
 * callbacks noted. Button and touch layer events append to the same list, so its order tells who
 * answered which tap.
 */
#include "ui/BaseScene.h"

#include "engine/widgets/Button.h"
#include "support/EngineTest.h"
#include "ui/MsgDispatcher.h"
#include "ui/legacy/TouchLayer.h"

using namespace engine;

namespace {

class Screen : public BaseScene {
public:
    explicit Screen(const char* layout = nullptr) : m_layout(layout) {}

    bool init() override { return BaseScene::init(m_layout); }
    void layoutAfterVisit(EventCustom*) override { ++afterVisits; }
    void notifyEvent(BaseScene* from, int event, int result) override { report = {from, event, result}; }
    void onBtnEventCallBack(Ref* sender, TouchEventType type) override {
        if (type == TouchEventType::Ended) tapped.push_back(sender);
    }
    int onTouchBegan(Node*) override { return 1; }
    int onTouchEnded(Node* node) override { return tapped.push_back(node), 1; }
    void useTouchLayer() {
        m_pTouchLayer = create<TouchLayer>();
        m_pTouchLayer->setTouchScene(this);
        addChild(m_pTouchLayer);
    }

    int afterVisits = 0;
    std::tuple<BaseScene*, int, int> report;
    std::vector<Ref*> tapped;

private:
    const char* m_layout;
};

// A tablet, 720 units high.
class BaseSceneTest : public EngineTest {
protected:
    BaseSceneTest() : EngineTest({1024, 768}) {
        // With a design width of 960, the fixed width gives a height of 960 * 768 / 1024 = 720.
        director.getView()->setDesignResolution(kDesignSize, FitPolicy::FixedWidth);
        addResource("screen.json", R"({"root": {"size": [960, 640], "children": [
            {"type": "button", "name": "Button_ok", "size": [100, 60], "pos": "50%"}]}})");
    }
};

TEST_F(BaseSceneTest, TheLayoutIsCentredOnATabletAndItsButtonsReachTheScene) {
    auto* screen = add<Screen>("screen.json");
    runFrame();  // the tree must outlive the frame although it is not shown yet
    screen->scaleToFitScene(true);
    auto* button = screen->getNodeByName<Button>("Button_ok");
    ASSERT_TRUE(button);
    // 360 is half of the 720 visible units; half of the layout's own 640 would be 320.
    EXPECT_EQ(button->getWorldPosition(), (Point{480, 360}));

    screen->addBtnEventListener(button);
    tap(button);
    screen->removeBtnEventListener(button);
    tap(button);
    EXPECT_THAT(screen->tapped, testing::ElementsAre(button));
}

TEST_F(BaseSceneTest, AMissingLayoutLeavesNoSceneBehindAndNoLayoutNoWidgets) {
    EXPECT_EQ(create<Screen>("absent.json"), nullptr);
    EXPECT_EQ(MsgDispatcher::getInstance()->getScenesCount(), 0);
    runFrame();
    EXPECT_EQ(create<Screen>()->getNodeByName("Button_ok"), nullptr);
}

TEST_F(BaseSceneTest, LayoutAfterVisitComesOnceEvenToASceneThatIsNotShown) {
    // No parent holds this scene, so the reference must keep it alive through the frames.
    const RefPtr<Screen> screen = create<Screen>();
    runFor(1);
    EXPECT_EQ(screen->afterVisits, 1);
}

TEST_F(BaseSceneTest, AResultTravelsUpToTheFirstOwnerThatListens) {
    auto* screen = add<Screen>();
    BaseScene *panel = add<BaseScene>(), *dialog = add<BaseScene>();
    // Neither dialog nor panel has an owner yet, so this call must return without reporting to
    // anyone.
    dialog->notifyEvent(dialog, 1, 2);
    panel->m_pOwnerScene = screen;
    dialog->m_pOwnerScene = panel;
    dialog->notifyEvent(dialog, 410, 300);
    // The sender stays the dialog, although the result passed through the panel.
    EXPECT_EQ(screen->report, std::tuple(dialog, 410, 300));
}

TEST_F(BaseSceneTest, ATouchLayerNamesTheNodeRegisteredLast) {
    auto* screen = add<Screen>();
    screen->useTouchLayer();
    Node *one = add<Node>(), *other = add<Node>();
    // Both nodes cover the same spot. Registering one again after other makes it the last, so it
    // gets the first tap.
    for (Node* node : {one, other, one}) {
        node->setContentSize({50, 50});
        screen->addTouchEvent(node);
    }
    tap(one);
    screen->remTouchEvent(one);
    // The same spot now belongs to other: a single removal must drop both registrations of one.
    tap(one);
    tap({500, 500});
    EXPECT_THAT(screen->tapped, testing::ElementsAre(one, other));
}

}  // namespace
