#include "engine/widgets/ListView.h"

namespace engine {

void ListView::setDirection(Direction direction) {
    ScrollView::setDirection(direction);
    lineUp();
}

void ListView::setGravity(Gravity gravity) {
    m_gravity = gravity;
    lineUp();
}

void ListView::setItemsMargin(float margin) {
    m_margin = margin;
    lineUp();
}

std::vector<Widget*> ListView::getItems() const {
    std::vector<Widget*> items;
    for (Node* child : getChildren()) {
        if (auto* item = dynamic_cast<Widget*>(child)) items.push_back(item);
    }
    return items;
}

Widget* ListView::getItem(int index) const {
    const auto items = getItems();
    return index >= 0 && index < std::ssize(items) ? items[index] : nullptr;
}

bool ListView::touchBegan(const Touch& touch) {
    if (!ScrollView::touchBegan(touch)) return false;
    const auto items = getItems();
    const auto touched = std::ranges::find_if(
        items, [&](const Widget* item) { return item->isDrawn() && item->hitTest(touch.location); });
    m_selecting = touched != items.end();
    m_selectedIndex = m_selecting ? static_cast<int>(touched - items.begin()) : -1;
    if (m_selecting) notify(m_selectionCallback, ListViewEventType::SelectionBegan);
    return true;
}

void ListView::touchCancelled(const Touch& touch) {
    ScrollView::touchCancelled(touch);
    finishSelection(ListViewEventType::SelectionCancelled);
}

// The list may have been emptied while the finger was down.
void ListView::finishSelection(ListViewEventType how) {
    if (!std::exchange(m_selecting, false)) return;
    notify(m_selectionCallback, getItem(m_selectedIndex) ? how : ListViewEventType::SelectionCancelled);
}

void ListView::lineUp() {
    const bool level = getDirection() == Direction::Horizontal;
    const auto lengthOf = [&](const Widget* item) {
        return level ? item->getContentSize().width : item->getContentSize().height;
    };
    const auto items = getItems();
    float total = items.empty() ? 0 : -m_margin;
    for (const Widget* item : items) total += lengthOf(item) + m_margin;
    setInnerSize(level ? Size{total, 0} : Size{0, total});

    const Size area = getInnerBox().size();
    const float across = static_cast<float>(m_gravity) / 2;
    float along = 0;
    for (Widget* item : items) {
        const Size size = item->getContentSize();
        const Point corner =
            level ? Point{along, (area.height - size.height) * (1 - across)}
                  : Point{(area.width - size.width) * across, area.height - along - size.height};
        const Point anchor = item->getAnchorPoint();
        item->setPosition(corner + Point{anchor.x * size.width, anchor.y * size.height});
        along += lengthOf(item) + m_margin;
    }
}

}  // namespace engine
