/*
 * Shows short-lived chat bubbles beside the places at a table. `showPanel` clears the view's old
 * bubble, records a new display in that view's static slot and attaches two siblings to the
 * parent: the display, which runs the timer, and the bubble it holds. `setString` sizes the
 * bubble, adds a node for each line and starts the time-out, which ends in `resetChatDisplay`.
 */
#include "scenes/table/ChatDisplay.h"

#include <algorithm>

#include "engine/layout/LayoutReader.h"
#include "rules/Seats.h"
#include "util/text/ChatStringAnalyze.h"

using namespace engine;

namespace {

constexpr int kFontSize = 28;
constexpr int kLineWidth = 320;
constexpr const char* kMeasuredFont = "Microsoft YaHei";
constexpr Color3B kInk{255, 218, 147};

constexpr int kBubbleZOrder = 15;
// The background whose tail points at a head from its left, and the one that points from its right.
constexpr int kLeftBackgroundTag = 542;
constexpr int kRightBackgroundTag = 700;

// The width of a bubble with several lines; a single line gets a width that follows its text.
constexpr float kWidth = 370;
constexpr float kPadding = 50;
constexpr float kLeastWidth = 75;
constexpr float kLineHeight = 45;
constexpr float kLeftMargin = 25;
constexpr float kRightRoom = 56;
constexpr float kTopMargin = 50;
constexpr float kTopMarginAtLeft = 55;

bool isView(int view) {
    return isSeat(view);
}

bool pointsFromLeft(int view) {
    return view == VIEW_BOTTOM || view == VIEW_LEFT;
}

}  // namespace

ChatDisplay* ChatDisplay::_instance0 = nullptr;
ChatDisplay* ChatDisplay::_instance1 = nullptr;
ChatDisplay* ChatDisplay::_instance2 = nullptr;
ChatDisplay* ChatDisplay::_instance3 = nullptr;

// Returns the slot itself, so that callers can assign to it. Unknown views fall to the bottom
// slot, which is why callers check `isView` first.
ChatDisplay*& ChatDisplay::slotOf(int view) {
    switch (view) {
        case VIEW_LEFT: return _instance1;
        case VIEW_TOP: return _instance2;
        case VIEW_RIGHT: return _instance3;
        default: return _instance0;
    }
}

ChatDisplay* ChatDisplay::instance(int view) {
    return isView(view) ? slotOf(view) : nullptr;
}

bool ChatDisplay::showPanel(Node* parent, int x, int y, int view, const std::string& text) {
    if (!isView(view)) return false;
    // The old one goes before the new one is made, so a failed creation leaves the view empty.
    if (ChatDisplay* old = slotOf(view)) old->resetChatDisplay();

    auto* display = engine::create<ChatDisplay>();
    if (!display || !display->createUI(view)) return false;
    // The slot is a plain pointer and keeps nothing alive; the destructor empties it when the
    // display goes.
    slotOf(view) = display;
    // Left alone, it goes at the end of the frame.
    if (!parent || text.empty()) return true;
    parent->addChild(display);
    parent->addChild(display->m_bubble.get(), kBubbleZOrder);
    // Must be set before `setString`, which places the bubble by it.
    display->m_anchor = {static_cast<float>(x), static_cast<float>(y)};
    display->setString(text.c_str());
    return true;
}

ChatDisplay::~ChatDisplay() {
    // By now the slot may belong to a newer display, which must stay registered.
    if (isView(m_view) && slotOf(m_view) == this) slotOf(m_view) = nullptr;
    // The bubble is a sibling, not a child, so it would stay on the screen if it were not removed
    // here.
    if (m_bubble) m_bubble->removeFromParent();
}

bool ChatDisplay::createUI(int view) {
    m_view = view;
    m_bubble = loadLayout(kLayout);
    if (!m_bubble) return false;
    m_bubble->setVisible(false);
    return true;
}

void ChatDisplay::setString(const char* text) {
    if (!m_bubble || !text) return;
    const std::vector<std::string> split =
        ChatStringAnalyze::ChatStringAnalyzeMsg(text, kFontSize, kLineWidth, false);
    if (split.empty() || (split.size() == 1 && split[0].empty())) return;

    auto* background =
        m_bubble->seek<Widget>(pointsFromLeft(m_view) ? kLeftBackgroundTag : kRightBackgroundTag);
    if (!background) return;
    background->setVisible(true);
    // The bubble owns the lines and `m_lines` only points at them, so they are taken off before
    // the pointers are dropped.
    for (RichText* line : m_lines) line->removeFromParent();
    m_lines.clear();

    const auto count = static_cast<float>(split.size());
    float width = kWidth;
    if (split.size() == 1) {
        const int textWidth = ChatStringAnalyze::getUTF8StringWidth(split[0], kFontSize, kMeasuredFont);
        // A text 100 wide gives 150; one 10 wide would give 60 and is raised to 75.
        width = std::max(kLeastWidth, textWidth + kPadding);
    }
    // The background's own height covers the first line, and each further line adds 45: a height
    // of 100 becomes 190 for three lines.
    const float height = background->getContentSize().height + kLineHeight * (count - 1);
    m_bubble->setSize({width, height});
    background->setSize({width, height});

    // A bubble rises beside a head that is low on the screen, and hangs beside one that is high or right.
    if (pointsFromLeft(m_view)) {
        m_bubble->setAnchorPoint({0, 0});
        m_bubble->setPosition(m_anchor);
    } else {
        m_bubble->setAnchorPoint({0, 1});
        // Moved left by its width, so that its right edge meets the anchor point.
        m_bubble->setPosition({m_anchor.x - width, m_anchor.y});
    }

    float top = m_view == VIEW_LEFT ? kTopMarginAtLeft : kTopMargin;
    for (const std::string& words : split) {
        auto* line = engine::create<RichText>();
        line->setSize({width - kRightRoom, kLineHeight});
        line->setAnchorPoint({0, 0});
        // Heights count from the bottom, so lines are placed downwards from the top. With a height
        // of 190 and a top margin of 50, three lines stand at 95, 50 and 5.
        line->setPosition({kLeftMargin, height - top - kLineHeight});
        ChatStringAnalyze::showStringLine(line, words, kInk);
        m_bubble->addChild(line);
        m_lines.push_back(line);
        top += kLineHeight;
    }
    m_bubble->setVisible(true);
    // Without this, a time-out still running from an earlier text could cut the new one short.
    unschedule(&ChatDisplay::displayTimeout);
    scheduleOnce(&ChatDisplay::displayTimeout, kSecondsPerLine * count);
}

void ChatDisplay::resetDisplay() {
    unschedule(&ChatDisplay::displayTimeout);
    if (m_bubble) m_bubble->removeFromParent();
    m_lines.clear();
}

void ChatDisplay::resetChatDisplay() {
    resetDisplay();
    // The slot is emptied before the removal, which may free this object; nothing may touch a
    // member after that.
    if (isView(m_view) && slotOf(m_view) == this) slotOf(m_view) = nullptr;
    removeFromParent();
}

void ChatDisplay::displayTimeout(float) {
    resetChatDisplay();
}
