#pragma once

#include "rules/Records.h"
#include "ui/BaseScene.h"

/// The board at a glance, in a corner of the table: contract, declarer, vulnerability and tricks won.
class SummaryPanel {
public:
    explicit SummaryPanel(const BaseScene& table) : m_table(table) {}

    void setVisible(bool visible);
    /// No contract, and no tricks.
    void resetGaikuang();
    void showContract(const tagROUNDINFO& round, Compass declarer);
    void showTricks(int northSouth, int eastWest);

private:
    void showBid(Contract contract);
    void setLabel(const char* name, const std::string& text);

    const BaseScene& m_table;
};
