/*
 * Writes the calls of an auction into a scrolling grid of four columns, one per seat. add appends
 * a call's pictures to m_calls, and arrange derives every position afresh from the call's number,
 * so no cell is stored. The ticker stands in the cell of the next call. For a new board clear must
 * come before setDealer, which is ignored while calls are on the grid.
 */
#include "bridge/bidding/AuctionGrid.h"

#include "bridge/CallPictures.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

// No whole number of rows fills the view, so a row cut short shows that there is more to scroll to.
constexpr float kRowHeight = 46;
constexpr float kRowsMargin = 4;
constexpr float kLetteringScale = 0.8f;

constexpr const char* kTickerTexts[] = {"叫牌中", "叫牌中.", "叫牌中..", "叫牌中..."};
constexpr float kTickerSeconds = 0.5f;
constexpr int kTickerFontSize = 24;
constexpr Color3B kTickerColor{40, 46, 62};
constexpr float kTickerIndent = 5;

/// It is anchored at its left, so that the words stand still while the dots come and go.
Text* makeTicker() {
    auto* ticker = create<Text>("", TextStyle{.font = {.size = kTickerFontSize}, .color = kTickerColor});
    ticker->setScale(kLetteringScale);
    ticker->setAnchorPoint({0, 0.5f});
    std::vector<ActionPtr> steps;
    for (const char* text : kTickerTexts) {
        steps.push_back(act::call([ticker, text] { ticker->setString(text); }));
        steps.push_back(act::delay(kTickerSeconds));
    }
    // Four texts at 0.5 seconds each make a round of 2 seconds.
    ticker->runAction(act::forever(act::sequenceOf(std::move(steps))));
    return ticker;
}

// The line's width serves as the pen: a picture starts where the last one ended, and its right
// edge, after scaling, becomes the new width.
void appendPicture(Node& line, const std::string& picture, float scale) {
    auto* sprite = create<Sprite>(picture);
    sprite->setScale(scale);
    sprite->setAnchorPoint({0, 0.5f});
    sprite->setPosition({line.getContentSize().width, kRowHeight / 2});
    line.addChild(sprite);
    line.setContentSize({sprite->getBoundingBox().maxX(), kRowHeight});
}

/// Empty for a byte that is no call.
Node* writeCall(CallByte call) {
    constexpr auto kSet = CallPictureSet::Grid;
    auto* line = create<Node>();
    // arrange places a line by the centre of its cell, so this anchor centres it however wide its
    // pictures are.
    line->setAnchorPoint(kAnchorCentre);
    if (isBid(call)) {
        appendPicture(*line, levelPicture(call, kSet), kLetteringScale);
        appendPicture(*line, strainPicture(call, kSet), 1);
    } else if (call == CALL_PASS) {
        appendPicture(*line, kPassPicture, kLetteringScale);
    } else if (isCall(call)) {
        appendPicture(*line, doublePicture(call == CALL_DOUBLE ? DOUBLE_X : DOUBLE_XX, kSet),
                      kLetteringScale);
    }
    return line;
}

}  // namespace

AuctionGrid::AuctionGrid(Node& layout)
    : m_scrollView(layout.seek<ScrollView>("ScrollView_jiaopai")),
      m_content(layout.seek("Panel_jiaopai")),
      m_ticker(makeTicker()) {
    m_content->addChild(m_ticker);
    for (const int column : kSeats) {
        const std::string number = std::to_string(column + 1);
        m_headers[column] = layout.seek<Widget>("location_" + number);
        m_columnMarkers[column] = layout.seek("ImageView_light" + number);
    }
}

// North is 0 and gives (0 - 1 + 4) % 4 = 3, the last column; without the added kSeatCount it would
// be negative.
void AuctionGrid::setLocation(Compass compass) {
    // The columns run from East to North.
    m_localColumn = (compass % kSeatCount - COMPASS_EAST + kSeatCount) % kSeatCount;
    for (const int column : kSeats) {
        m_headers[column]->setFocused(column == m_localColumn);
        m_columnMarkers[column]->setVisible(column == m_localColumn);
    }
    arrange();
}

void AuctionGrid::clear() {
    for (Node* call : m_calls) call->removeFromParent();
    // Emptied before arrange runs, which would otherwise go on placing the removed calls.
    m_calls.clear();
    showTicker(false);
    arrange();
}

void AuctionGrid::setDealer(ViewId view) {
    // A new dealer moves the first column, which would shift calls already written under other
    // seats.
    if (!m_calls.empty() || !isSeat(view)) return;
    m_dealer = view;
    arrange();
}

void AuctionGrid::add(CallByte call) {
    m_calls.push_back(writeCall(call));
    m_content->addChild(m_calls.back());
    arrange();
    // Scrolls only after arrange has set the inner height for the new call.
    m_scrollView->scrollToPercent(100);
}

Point AuctionGrid::centreOfCell(int callNumber) const {
    const int cell = firstColumn() + callNumber;
    const int row = cell / kSeatCount, column = cell % kSeatCount;
    return {(column + 0.5f) * columnWidth(), -kRowsMargin - (row + 0.5f) * kRowHeight};
}

void AuctionGrid::arrange() {
    int callNumber = 0;
    for (Node* call : m_calls) call->setPosition(centreOfCell(callNumber++));
    const Point nextCell = centreOfCell(callNumber);
    m_ticker->setPosition(nextCell - Point{columnWidth() / 2 - kTickerIndent, 0});

    // The height reaches to the bottom of the next call's row, even while the ticker is hidden: a
    // nextCell.y of -73 gives 73 + 23 + 4 = 100, two rows and both margins.
    m_scrollView->setInnerSize({0, -nextCell.y + kRowHeight / 2 + kRowsMargin});
    // Puts the content's origin at the top of the inner area, from which the rows hang down.
    m_content->setPositionY(m_scrollView->getInnerBox().height);
}
