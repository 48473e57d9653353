/*
 * Fills a score list with one row per board, in board order. Rows with figures and rows with a
 * single line of text both go through addRow, which numbers them from m_nextNumber, so the counter
 * stays one ahead of the last row. A caller names the board to setNextBoard first, which fills a
 * gap, and then setDetailInfo adds that board's own row. clearInfo resets the list and the counter
 * together.
 */
#include "scenes/table/LeiJiDeFenScene.h"

#include "bridge/CallPictures.h"
#include "bridge/CompassPictures.h"
#include "engine/layout/LayoutReader.h"
#include "engine/scene/Director.h"
#include "ui/Widgets.h"
#include "ui/popups/PopUpPlacing.h"
#include "util/sound/SoundManager.h"

using namespace engine;

namespace {

constexpr const char* kRowLayout = "LeiJiDeFenUI/SingleLeiJi.ExportJson";
constexpr float kPictureScale = 0.8f;

// The wire value is the index, so the order matters: north, east, south, west here, and below it
// none, north-south, east-west, both.
constexpr const char* kCompassTexts[] = {"北", "东", "南", "西"};
constexpr const char* kVulnerabilityTexts[] = {"双方无局", "南北有局", "东西有局", "双方有局"};
/// The row of a board that was played while the table was away.
constexpr const char* kUnseenBoard = "断线期间已完成";

/// A row without a contract leaves its number and its one line of text.
void hideBoardFigures(Widget& row) {
    for (const char* name : {"Label_fangWei", "ImageView_plate", "dingYueNum", "dingYueHuaSe", "doubleImg",
                             "Label_isWin", "Label_score", "ewNum", "nsNum", "Label_ew", "Label_ns"}) {
        setShown(row.seek<Widget>(name), false);
    }
}

/// The entry of the table for a value from the wire, or the empty text for one outside it.
template <std::size_t N>
std::string textOf(const char* const (&texts)[N], int value) {
    // A declarer of 3 gives the text for west, while -1, which the contest table passes when the
    // declarer is no seat, gives the empty text.
    return value >= 0 && value < static_cast<int>(N) ? texts[value] : "";
}

void showScaled(ImageView* image, const std::string& picture) {
    showPicture(image, picture);
    if (image) image->setScale(kPictureScale);
}

}  // namespace

bool LeiJiDeFenScene::init() {
    if (!BaseScene::init("LeiJiDeFenUI/LeiJiDeFenUI.ExportJson")) return false;
    const Size screen = Director::getInstance().getVisibleSize();
    if (Widget* panel = getNodeByName("ImageView_bg")) {
        panel->setAnchorPoint(kAnchorCentre);
        panel->setPosition(screen.centre());
    }
    SoundManager::getInstance()->playShow();
    // It blocks the table beneath, and a tap on it does nothing.
    coverScreen(getNodeByName("mengBan"));
    onTap(getNodeByName("Button_close"), [this] { notifyEvent(this, DLG_EVT_SCORE_LIST_CLOSED, 0); });
    m_list = getNodeByName<ListView>("ListView_mid");
    if (m_list) {
        m_list->setVisible(true);
        m_list->setTouchEnabled(true);
    }
    scaleToFitScene(false);
    m_nextNumber = 1;
    return true;
}

Widget* LeiJiDeFenScene::addRow() {
    Widget* row = m_list ? loadLayout(kRowLayout) : nullptr;
    if (!row) return nullptr;
    m_list->addChild(row);
    // The counter moves on only after a row has been added, so a layout that fails to load uses up
    // no number.
    setText(row->seek<Text>("Label_mingCi"), std::to_string(m_nextNumber++) + ".");
    return row;
}

bool LeiJiDeFenScene::addRowWithoutFigures(const char* text) {
    Widget* row = addRow();
    if (!row) return false;
    setText(row->seek<Text>("Label_isJu"), text);
    hideBoardFigures(*row);
    return true;
}

void LeiJiDeFenScene::setDetailInfo(int declarer, int contract, int doubled, int vulnerability, int won,
                                    int score, int eastWestTricks, int northSouthTricks, int passedOut) {
    // A passed-out board takes its number like any other, but the remaining arguments are not
    // read, so callers may pass zeros.
    if (passedOut == 1) {
        addRowWithoutFigures("无人叫牌，本局结束！");
        return;
    }
    Widget* row = addRow();
    if (!row) return;
    const auto label = [row](const char* name) { return row->seek<Text>(name); };
    const auto image = [row](const char* name) { return row->seek<ImageView>(name); };

    setText(label("Label_fangWei"), textOf(kCompassTexts, declarer));
    showScaled(image("dingYueNum"), levelPicture(contract));
    showScaled(image("dingYueHuaSe"), strainPicture(contract));
    showScaled(image("doubleImg"), doublePicture(static_cast<DoubleState>(doubled), CallPictureSet::Grid));
    setText(label("Label_isJu"), textOf(kVulnerabilityTexts, vulnerability));
    setText(label("Label_isWin"), won < 1 ? "负" : "胜");
    setText(label("Label_score"), std::to_string(score));
    setText(label("ewNum"), std::to_string(eastWestTricks));
    setText(label("nsNum"), std::to_string(northSouthTricks));
}

void LeiJiDeFenScene::setNextBoard(int board) {
    // With the next number at 3 and board 6, this adds rows 3, 4 and 5, and the coming row is
    // numbered 6. It must stop when a row cannot be added: the counter would not rise and the loop
    // would never end.
    while (m_nextNumber < board) {
        if (!addRowWithoutFigures(kUnseenBoard)) return;
    }
}

void LeiJiDeFenScene::clearInfo() {
    if (m_list) m_list->removeAllChildren();
    m_nextNumber = 1;
}

int LeiJiDeFenScene::rowCount() const {
    return m_list ? static_cast<int>(m_list->getItems().size()) : 0;
}

void LeiJiDeFenScene::addListViewBtnEventListener(Widget* widget) {
    if (widget) widget->setTouchCallback(std::bind_front(&LeiJiDeFenScene::onListViewBtnEventCallBack, this));
}
