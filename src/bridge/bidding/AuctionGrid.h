#pragma once

#include <array>
#include <vector>

#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "rules/Calls.h"
#include "rules/Seats.h"

/// The bidding box's record of the auction: each call under its caller's compass point, four to a row, and
/// a ticker in the cell of the seat that is to call. It grows and scrolls with the auction.
class AuctionGrid {
public:
    /// Takes over the grid's widgets in the box's layout, which must outlive it.
    explicit AuctionGrid(engine::Node& layout);

    /// Where the player at the bottom of the screen sits.
    void setLocation(Compass compass);
    /// Forgets the calls, and hides the ticker.
    void clear();
    /// Who opens the auction. Once he has called, it has no effect.
    void setDealer(ViewId view);
    /// Writes the call into the next cell, and scrolls there.
    void add(CallByte call);
    void showTicker(bool shown) { m_ticker->setVisible(shown); }
    void scrollToTop() { m_scrollView->scrollToTop(); }

private:
    int firstColumn() const { return (m_dealer + m_localColumn) % kSeatCount; }
    float columnWidth() const { return m_content->getContentSize().width / kSeatCount; }
    engine::Point centreOfCell(int callNumber) const;
    void arrange();

    engine::ScrollView* m_scrollView;
    engine::Node* m_content;  // has no height: the rows hang from it
    engine::Text* m_ticker;
    std::array<engine::Widget*, kSeatCount> m_headers{};
    std::array<engine::Node*, kSeatCount> m_columnMarkers{};
    std::vector<engine::Node*> m_calls;
    int m_localColumn = 0;
    ViewId m_dealer = VIEW_BOTTOM;
};
