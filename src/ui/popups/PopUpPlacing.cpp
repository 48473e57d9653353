/*
 * Centres a pop-up's widgets in the visible area and stretches a mask to fill it.
 */
#include "ui/popups/PopUpPlacing.h"

#include "engine/scene/Director.h"

using namespace engine;

void centreOnScreen(Widget* widget) {
    if (!widget) return;
    const Point centre = Director::getInstance().getVisibleSize().centre();
    widget->setAnchorPoint(kAnchorCentre);
    // A position counts in the parent's space, so the screen's centre is converted when there is a
    // parent.
    widget->setPosition(widget->getParent() ? widget->getParent()->convertToNodeSpace(centre) : centre);
}

void coverScreen(Widget* mask) {
    if (!mask) return;
    centreOnScreen(mask);
    const Size visible = Director::getInstance().getVisibleSize();
    const Size own = mask->getContentSize();
    // A mask without a size keeps its scale, since both sides are divisors.
    if (own.width > 0 && own.height > 0) {
        mask->setScale(visible.width / own.width, visible.height / own.height);
    }
    mask->setVisible(true);
    mask->setTouchEnabled(true);
}
