/*
 * Loads the tip, spreads it over the window and ties its close button to the removal that the
 * scheduler can call too.
 */
#include "scenes/lobby/PveMapTipsLayout.h"

#include "engine/layout/LayoutReader.h"
#include "engine/scene/Director.h"
#include "ui/Widgets.h"

using namespace engine;

bool PveMapTipsLayout::init() {
    Widget* root = loadLayout(kLayout);
    if (!root) return false;
    Widget* close = root->seek<Widget>("close");
    // Without the button init fails, before anything is added.
    if (!close) return false;
    onTap(close, [this] { autoCloseTip(0); });
    const Size screen = Director::getInstance().getWinSize();
    setContentSize(screen);
    setAnchorPoint({0, 0});
    addChild(root);
    return true;
}

void PveMapTipsLayout::autoCloseTip(float) {
    removeFromParent();
}
