#include "ui/DialogPanel.h"

#include "engine/widgets/ListView.h"

using namespace engine;

namespace {

// Eight lines and a half: the line that is cut shows that there is more to read.
constexpr float kMostTextHeight = 306;

void heighten(Widget& widget, float extra) {
    const Size size = widget.getContentSize();
    widget.setSize({size.width, size.height + extra});
}

}  // namespace

void fitPanelToText(Node& layout) {
    auto* panel = layout.seek<Widget>("comm_bg1");
    auto* texts = layout.seek<ListView>("comm_texts");
    if (!panel || !texts) return;

    float needed = 0;
    for (const Widget* text : texts->getItems()) {
        if (text->isVisible()) needed += text->getContentSize().height;
    }
    const float extra = std::min(needed, kMostTextHeight) - texts->getContentSize().height;
    for (Node* part : panel->getChildren()) {
        if (part->getPosition().y > texts->getPosition().y) part->setPositionY(part->getPosition().y + extra);
    }
    heighten(*texts, extra);
    heighten(*panel, extra);
    // Unless they scroll, a tap on the texts is a tap on the panel.
    texts->setTouchEnabled(needed > kMostTextHeight);
}
