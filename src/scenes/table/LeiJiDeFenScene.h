#pragma once

#include "engine/widgets/ListView.h"
#include "ui/BaseScene.h"

/// The contest's boards so far, one row each, which the contest table keeps for its whole life and shows
/// from its score button.
class LeiJiDeFenScene : public BaseScene {
public:
    /// Reported to the owner by the close button.
    static constexpr int DLG_EVT_SCORE_LIST_CLOSED = 506;

    static LeiJiDeFenScene* create() { return engine::create<LeiJiDeFenScene>(); }

    bool init() override;

    /// Adds the next board's row. `declarer` is a compass point, `won` is 1 for a won board, and a passed-out
    /// board shows nothing but that.
    void setDetailInfo(int declarer, int contract, int doubled, int vulnerability, int won, int score,
                       int eastWestTricks, int northSouthTricks, int passedOut);
    /// The board whose row comes next. The boards between the last row and it, which the table did not see
    /// (it came back in the middle of the contest), get rows that say so. A board number behind the list's
    /// changes nothing.
    void setNextBoard(int board);
    /// Empties the list; the next row is numbered 1 again.
    void clearInfo();

    int rowCount() const;

    void addListViewBtnEventListener(engine::Widget* widget);
    void onListViewBtnEventCallBack(engine::Ref*, engine::TouchEventType) {}
    void onListViewItemEvent(engine::Ref*, engine::ListViewEventType) {}

private:
    /// The next row, numbered; null without the list or its layout.
    engine::Widget* addRow();
    /// A row of one line of text, for a board without a contract to show; false when none could be added.
    bool addRowWithoutFigures(const char* text);

    engine::ListView* m_list = nullptr;
    int m_nextNumber = 1;
};
