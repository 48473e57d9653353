/*
 * Builds the about page from its layout and has the Java half lay a web view over one frame of it.
 * init wires up the widgets that it finds by name and writes the version label; layoutAfterVisit
 * measures the frame and shows the web view there, and the destructor takes the view away again.
 * The close button and the back key report to notifyEvent with different events.
 */
#include "scenes/lobby/AboutScene.h"

#include "engine/scene/Director.h"
#include "engine/widgets/Text.h"
#include "platform/JavaHalf.h"
#include "ui/DialogIds.h"
#include "ui/Widgets.h"
#include "util/Utils.h"

using namespace engine;

AboutScene::~AboutScene() {
    JavaHalf::cleanWebView();
}

bool AboutScene::init() {
    if (!BaseScene::init("chess_settingSceneUI_new/about.ExportJson")) return false;
    if (Widget* background = getNodeByName("image_bg")) {
        background->setTouchEnabled(true);  // swallows the touches around the page
        background->setTouchCallback([](Ref*, TouchEventType) {});
    }
    if (Widget* frame = getNodeByName("imgae_background")) frame->setTouchEnabled(false);
    if (Widget* panel = getNodeByName("panel"); panel && !Utils::isiPadAdaptation()) {
        panel->setPosition(Director::getInstance().getVisibleSize().centre());
    }
    if (Widget* close = getNodeByName("common_close")) {
        close->setTouchEnabled(true);
        onTap(close, [this] { notifyEvent(this, DLG_EVT_POPUP_CLOSE, -1); });
    }
    // What shows where there is no web view.
    setText(getNodeByName<Text>("Label_about"), "朵朵桥牌　版本 " + Utils::getVersionName());
    scaleToFitScene(true);
    return true;
}

/// The web view lies over the frame "wbPanel", in the window's pixels.
void AboutScene::layoutAfterVisit(EventCustom*) {
    Widget* frame = getNodeByName("wbPanel");
    if (!frame) return;
    // Takes down the view of an earlier layout before another is shown at the newly measured
    // place.
    JavaHalf::cleanWebView();
    const float dpi = Utils::getCurDeviceDpi();
    const Rect box = frame->getWorldBox();
    // The top edge is y + height, since the box is measured from its lower edge. With a dpi factor
    // of 2, a frame 300 wide gives a view 600 wide.
    const Point topLeft = Director::getInstance().convertToUI({box.x, box.y + box.height});
    JavaHalf::showWebView("about_android", static_cast<int>(topLeft.x * dpi),
                          static_cast<int>(topLeft.y * dpi), static_cast<int>(box.width * dpi),
                          static_cast<int>(box.height * dpi));
}

int AboutScene::onKeyBackReleased() {
    notifyEvent(this, DLG_EVT_POPUP_BACK, -1);
    return 1;
}
