#pragma once

#include "rules/Records.h"
#include "ui/BaseScene.h"

/// The board at a glance, in a corner of the table: contract, declarer, vulnerability and tricks won.
class SummaryPanel {
public:
    explicit SummaryPanel(const BaseScene& table) : m_table(table) {}

    /// While a board runs. It waits for the contract, as the bidding box covers its corner until then.
    void setVisible(bool visible);
    /// No contract, and no tricks.
    void resetGaikuang();
    void showContract(const tagROUNDINFO& round, Compass declarer);
    void showTricks(int northSouth, int eastWest);

private:
    void showBid(Contract contract);
    void setLabel(const char* name, const std::string& text);
    void showIfDue();

    const BaseScene& m_table;
    bool m_isWanted = false;
    bool m_hasContract = false;
};
