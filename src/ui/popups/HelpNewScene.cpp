/*
 * Shows the help pop-up with two tabs: one scrolling page of rules, and a set of numbered pages
 * that share a second scroll view. On opening, the paragraphs of each page are stacked once, which
 * fixes the page's height. After that, switching tabs or pages only changes what is visible and
 * touchable, and fits the second view to the page chosen. Closing is reported to the owner.
 */
#include "ui/popups/HelpNewScene.h"

#include <algorithm>

#include "engine/widgets/ScrollView.h"
#include "ui/DialogIds.h"
#include "ui/popups/PopUpPlacing.h"
#include "util/sound/SoundManager.h"

using namespace engine;

namespace {

constexpr float kPageMargin = 24;  // above the first paragraph, below the last and between them
constexpr float kHeadingGap = 8;   // a heading sits closer to its own paragraph

// Unlike offer in Widgets.h, this switches touch and leaves the enabled state alone.
void offerTouchable(Widget* widget, bool offered) {
    if (!widget) return;
    widget->setVisible(offered);
    widget->setTouchEnabled(offered);
}

void select(Widget* chosen, std::initializer_list<Widget*> row) {
    // The focused state marks the chosen button, and the others in the row lose it.
    for (Widget* each : row) {
        if (each) each->setFocused(each == chosen);
    }
}

bool isHeading(const Node* node) {
    return node->getName().starts_with("Label_title");
}

/// Lines up the page's paragraphs from its top, and makes the page as high as they need.
void stackParagraphs(Widget* page) {
    std::vector<Widget*> paragraphs;
    // The order of the children is the order of the paragraphs from the top down, so it matters in
    // the layout. Hidden widgets take up room too.
    for (Node* child : page->getChildren()) {
        if (auto* widget = dynamic_cast<Widget*>(child)) paragraphs.push_back(widget);
    }
    float height = kPageMargin;
    for (std::size_t i = 0; i < paragraphs.size(); ++i) {
        height += paragraphs[i]->getContentSize().height;
        // No gap after the last paragraph, which is followed by the bottom margin alone. A heading
        // of 30 and a text of 100 make 24 + 30 + 8 + 100 + 24 = 186.
        if (i + 1 < paragraphs.size()) height += isHeading(paragraphs[i]) ? kHeadingGap : kPageMargin;
    }
    height += kPageMargin;
    page->setSize({page->getContentSize().width, height});

    // The y axis points up, so the stacking starts near the full height and goes down. This is why
    // the height had to be summed first.
    float top = height - kPageMargin;
    for (std::size_t i = 0; i < paragraphs.size(); ++i) {
        Widget* paragraph = paragraphs[i];
        const Size size = paragraph->getContentSize();
        const Point anchor = paragraph->getAnchorPoint();
        // The position is that of the anchor. In the page of 186, top is 162, so a heading of 30
        // anchored at its middle goes to 147. The text below it starts at 124 and ends at 24, the
        // bottom margin.
        paragraph->setPosition({paragraph->getPosition().x, top - size.height * (1 - anchor.y)});
        top -= size.height + (isHeading(paragraph) ? kHeadingGap : kPageMargin);
    }
}

/// Makes the view's inner area as high as the page, and puts the page at its top.
void fitToPage(ScrollView* view, Widget* page) {
    if (!view || !page) return;
    const Size area = view->getContentSize();
    const Size size = page->getContentSize();
    // Never lower than the view itself, so a short page still sits at the top and not at the
    // bottom.
    view->setInnerSize({area.width, std::max(area.height, size.height)});
    const Size inner = view->getInnerBox().size();
    const Point anchor = page->getAnchorPoint();
    // Centred across, whatever the anchor: in an inner width of 600, a page 500 wide anchored at
    // its left edge goes to x 50.
    page->setPosition(
        {inner.width / 2 + (anchor.x - 0.5f) * size.width, inner.height - size.height * (1 - anchor.y)});
    view->scrollToTop();
}

}  // namespace

HelpNewScene* HelpNewScene::create() {
    return engine::create<HelpNewScene>();
}

bool HelpNewScene::init() {
    if (!BaseScene::init("SetCenterUI/HelpSceneUI.ExportJson")) return false;
    SoundManager::getInstance()->playShow();
    scaleToFitScene(true);
    initUI();
    return true;
}

void HelpNewScene::initUI() {
    centreOnScreen(getNodeByName("Panel_help"));
    coverScreen(getNodeByName("Panel_mengBan"));

    m_rulesTab = getNodeByName("Button_rule");
    m_cardTab = getNodeByName("Button_yuedingka");
    for (Widget* button : {getNodeByName("Button_close"), m_rulesTab, m_cardTab}) {
        offerTouchable(button, true);
        addBtnEventListener(button);
    }
    select(m_rulesTab, {m_rulesTab, m_cardTab});

    // The layout counts from 1 and the arrays from 0: m_pages[0] is ImageView_1.
    for (int i = 0; i < kPageCount; ++i) {
        const std::string number = std::to_string(i + 1);
        m_pageButtons[i] = getNodeByName(("Button_" + number).c_str());
        m_pages[i] = getNodeByName(("ImageView_" + number).c_str());
        // The page buttons belong to the card tab, and the pop-up opens on the rules.
        offerTouchable(m_pageButtons[i], false);
        addBtnEventListener(m_pageButtons[i]);
        if (m_pages[i]) stackParagraphs(m_pages[i]);
    }
    // Must come before fitToPage, which reads the height that is set here.
    if (Widget* rules = getNodeByName("Panel_rules")) stackParagraphs(rules);
    fitToPage(getNodeByName<ScrollView>("ScrollView_1"), getNodeByName("Panel_rules"));
    offerTouchable(getNodeByName("ScrollView_1"), true);
    offerTouchable(getNodeByName("ScrollView_2"), false);
}

int HelpNewScene::onKeyBackReleased() {
    notifyEvent(this, DLG_EVT_POPUP_BACK, -1);
    return 1;
}

void HelpNewScene::onBtnEventCallBack(Ref* sender, TouchEventType type) {
    if (type != TouchEventType::Ended) return;
    const auto* widget = dynamic_cast<Widget*>(sender);
    if (!widget) return;
    const std::string& name = widget->getName();
    if (name == "Button_close") return notifyEvent(this, DLG_EVT_POPUP_CLOSE, -1);
    if (widget == m_rulesTab) return showRules();
    if (widget == m_cardTab) return showCard();
    // A button missing from the layout is null in the array and never matches, since the widget is
    // not null here. The place in the array is the page number.
    const auto page = std::ranges::find(m_pageButtons, widget);
    if (page != std::end(m_pageButtons)) showPage(static_cast<int>(page - std::begin(m_pageButtons)));
}

void HelpNewScene::showRules() {
    select(m_rulesTab, {m_rulesTab, m_cardTab});
    for (Widget* button : m_pageButtons) offerTouchable(button, false);
    auto* rules = getNodeByName<ScrollView>("ScrollView_1");
    offerTouchable(rules, true);
    // The rules start from the top again each time their tab is tapped.
    if (rules) rules->scrollToTop();
    offerTouchable(getNodeByName("ScrollView_2"), false);
}

void HelpNewScene::showCard() {
    select(m_cardTab, {m_rulesTab, m_cardTab});
    for (Widget* button : m_pageButtons) offerTouchable(button, true);
    offerTouchable(getNodeByName("ScrollView_1"), false);
    offerTouchable(getNodeByName("ScrollView_2"), true);
    // The card tab opens on its first page each time, not on the one last read.
    showPage(0);
}

void HelpNewScene::showPage(int page) {
    // The page must lie from 0 to kPageCount - 1, because it is used as an index below. Both
    // callers keep to that.
    for (int i = 0; i < kPageCount; ++i) {
        if (m_pages[i]) m_pages[i]->setVisible(i == page);
        if (m_pageButtons[i]) m_pageButtons[i]->setFocused(i == page);
    }
    // The pages differ in height, so the shared view is fitted again at each change, which also
    // scrolls it to the top.
    fitToPage(getNodeByName<ScrollView>("ScrollView_2"), m_pages[page]);
}
