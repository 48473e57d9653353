/*
 * Gives screens and pop-ups their common life: they register for app messages on construction,
 * load a widget tree in init and show it in scaleToFitScene, which must therefore come after init.
 * Pop-ups have no list of their own; they are the children that are themselves BaseScenes, and
 * both the back key and the waiting greetings find them that way.
 */
#include "ui/BaseScene.h"

#include <algorithm>

#include "engine/layout/LayoutReader.h"
#include "engine/scene/Director.h"
#include "ui/MsgDispatcher.h"
#include "ui/Routes.h"
#include "ui/legacy/TouchLayer.h"
#include "util/Utils.h"

using namespace engine;

namespace {

constexpr int kRootZOrder = 1;

void offerImage(ImageView* image, bool offered) {
    if (!image) return;
    image->setVisible(offered);
    image->setTouchEnabled(offered);
}

/// True when a pop-up of `parent`, or one of theirs, took the key.
bool offerBackKeyToPopUps(BaseScene& parent) {
    // A copy, since a pop-up may close itself or another and still leave the key to those below.
    for (Node* child : Node::Children(parent.getChildren().rbegin(), parent.getChildren().rend())) {
        auto* popUp = dynamic_cast<BaseScene*>(child);
        // The copied list may still name a pop-up that an earlier one has taken off the parent;
        // that one is passed over.
        if (!popUp || popUp->getParent() != &parent) continue;
        if (offerBackKeyToPopUps(*popUp)) return true;
        // The parent is checked again, because the pop-up's own pop-ups may have closed it and
        // still left the key.
        if (popUp->getParent() == &parent && popUp->onKeyBackReleased() != 0) return true;
    }
    return false;
}

}  // namespace

BaseScene::BaseScene() {
    MsgDispatcher::getInstance()->addSceneListener(this);
    m_pAfterVisitListener = Director::getInstance().getEventDispatcher().addCustomListener(
        Director::kAfterVisit, [this](EventCustom* event) {
            // Keeps the scene alive until the call ends, even if layoutAfterVisit gives up the
            // last other reference to it.
            const RefPtr<BaseScene> self(this);
            // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): the listener is set before the first visit
            m_pAfterVisitListener.reset();
            layoutAfterVisit(event);
        });
}

BaseScene::~BaseScene() {
    MsgDispatcher::getInstance()->removeSceneListener(this);
}

void BaseScene::routeBackKey() {
    if (!offerBackKeyToPopUps(*this)) onKeyBackReleased();
}

bool BaseScene::init(const char* layout) {
    if (!Scene::init()) return false;
    m_pRootWidget = layout ? loadLayout(layout) : nullptr;
    if (layout && !m_pRootWidget) return false;
    // An owner set before init would be lost here, so the opener sets it afterwards.
    m_pOwnerScene = nullptr;
    m_pTouchLayer = nullptr;
    m_nSceneKind = SCENE_KIND_OTHER;
    return true;
}

void BaseScene::notifyEvent(BaseScene* from, int event, int result) {
    // Climbs from owner to owner until an override handles the event; without an owner it is
    // dropped.
    if (m_pOwnerScene) m_pOwnerScene->notifyEvent(from, event, result);
}

void BaseScene::leaveForLobby() {
    Routes::get().openLobby();
}

void BaseScene::scaleToFitScene(bool centreVertically) {
    if (m_pRootWidget) {
        if (centreVertically && Utils::isiPadAdaptation()) {
            // With a visible height of 720 against the design's 640, the tree is raised by 40.
            m_pRootWidget->setPosition(
                {0, (Director::getInstance().getVisibleSize().height - kDesignSize.height) / 2});
        }
        addChild(m_pRootWidget, kRootZOrder);
    }
    relayoutControls();
}

void BaseScene::greetWhenFree(std::function<void()> lay) {
    m_waitingGreetings.push_back(std::move(lay));
    // Only the first waiting greeting starts the per-frame check; later ones join the queue that
    // it already serves.
    if (m_waitingGreetings.size() == 1) schedule(&BaseScene::greetIfFree);
    greetIfFree(0);
}

bool BaseScene::hasPopUpOpen() const {
    return std::ranges::any_of(getChildren(), [](const Node* child) {
        return child->isDrawn() && dynamic_cast<const BaseScene*>(child);
    });
}

void BaseScene::greetIfFree(float) {
    if (m_waitingGreetings.empty() || hasPopUpOpen()) return;
    // The greeting leaves the queue, and an empty queue stops the check, before the greeting runs.
    // It may call greetWhenFree itself, and unscheduling afterwards would cancel the check that
    // this nested call had just started.
    const std::function<void()> lay = std::move(m_waitingGreetings.front());
    m_waitingGreetings.erase(m_waitingGreetings.begin());
    if (m_waitingGreetings.empty()) unschedule(&BaseScene::greetIfFree);
    lay();
}

void addNotice(Node* parent, Node* notice, int zOrder) {
    if (!parent || !notice) return;
    notice->setOnTop(true);
    parent->addChild(notice, zOrder);
}

void BaseScene::addBtnEventListener(Widget* widget) {
    // The callback holds a plain pointer to the scene, so a widget that outlives the scene must
    // have it removed first.
    if (widget) widget->setTouchCallback(std::bind_front(&BaseScene::onBtnEventCallBack, this));
}

void BaseScene::removeBtnEventListener(Widget* widget) {
    if (widget) widget->setTouchCallback(nullptr);
}

void BaseScene::showImage(ImageView* image) {
    offerImage(image, true);
}

void BaseScene::hideImage(ImageView* image) {
    offerImage(image, false);
}

void BaseScene::addTouchEvent(Node* node) {
    // Since init clears the touch layer, a scene that wants these events sets one after init;
    // until then the calls do nothing.
    if (m_pTouchLayer) m_pTouchLayer->addTouchEvent(node);
}

void BaseScene::remTouchEvent(Node* node) {
    if (m_pTouchLayer) m_pTouchLayer->remTouchEvent(node);
}

void BaseScene::clearAllTouchEvents() {
    if (m_pTouchLayer) m_pTouchLayer->clearAllTouchEvents();
}
