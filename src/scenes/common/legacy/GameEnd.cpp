/*
 * Runs a result screen of two pages that share one card. `init` loads the layout, hangs the course
 * page on the card and opens the summary. After that the turn button swaps the pages through
 * `showPage`, while the close button and the back key report the same closing event.
 */
#include "scenes/common/legacy/GameEnd.h"

#include "engine/layout/LayoutReader.h"
#include "engine/widgets/Button.h"
#include "ui/DialogIds.h"
#include "ui/Widgets.h"
#include "ui/popups/PopUpPlacing.h"

using namespace engine;

namespace {

constexpr const char* kCoursePage = "bridge_singleGameScene/GameEnd/course.json";
// Indexed by mark less one: `spotOf(3)` reads entry 2 and gives 9. Marks outside 1 to 15 give 0,
// which is not a spot in this table.
constexpr std::array<int, GameEnd::kSpots> kSpotsByMark = {1,  2,  9, 10, 14, 16, 12, 20,
                                                           19, 11, 7, 8,  4,  5,  6};
// Each text names where the button leads, not the page in view: page 0 offers the course and page
// 1 the way back.
constexpr const char* kTurnTexts[] = {"对局过程", "返回"};  // by page

}  // namespace

bool GameEnd::init() {
    // The scene base's own, since the board game's clocks are not on this screen.
    // NOLINTNEXTLINE(bugprone-parent-virtual-call)
    if (!BaseScene::init(kLayout) || !m_pRootWidget) return false;
    m_spots = kSpotsByMark;
    m_summary = getNodeByName("Panel_summary");
    m_close = getNodeByName("Button_close");
    m_turn = getNodeByName("Button_page");
    addBtnEventListener(m_close);
    addBtnEventListener(m_turn);
    // Comes before the placing and scaling below, so the course page moves with its card, and
    // before `showPage(0)`, which has to hide it.
    buildCoursePage();
    centreOnScreen(getNodeByName("Panel_card"));
    coverScreen(getNodeByName("Panel_mengBan"));
    scaleToFitScene(false);
    showPage(0);
    return true;
}

void GameEnd::buildCoursePage() {
    Widget* card = getNodeByName("Panel_card");
    // `m_course` keeps its own reference besides the card's. Without a card the page is loaded but
    // never put on screen.
    m_course = loadLayout(kCoursePage);
    if (!card || !m_course) return;
    card->addChild(m_course.get());
}

void GameEnd::showPage(int page) {
    if (page != 0 && page != 1) return;
    m_page = page;
    setShown(m_course.get(), page == 1);
    setShown(m_summary, page == 0);
    if (auto* button = dynamic_cast<Button*>(m_turn)) button->setTitle(kTurnTexts[page]);
}

void GameEnd::onBtnEventCallBack(Ref* sender, TouchEventType type) {
    if (type != TouchEventType::Ended) return;
    // `1 - m_page` turns 0 into 1 and 1 into 0, so the value always passes the check in
    // `showPage`.
    if (sender == m_turn) return showPage(1 - m_page);
    if (sender == m_close) notifyEvent(this, DLG_EVT_RESULT_CLOSED, 0);
}

int GameEnd::onKeyBackReleased() {
    notifyEvent(this, DLG_EVT_RESULT_CLOSED, 0);
    return 1;
}
