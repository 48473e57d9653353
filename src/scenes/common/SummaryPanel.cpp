/*
 * Fills the summary corner's pictures and labels by node name, and decides when the corner is
 * seen. `m_isWanted` is the table's wish and `m_hasContract` tells whether there is a contract to
 * show. The frame appears only while both hold, so either may change first.
 */
#include "scenes/common/SummaryPanel.h"

#include "bridge/CallPictures.h"
#include "bridge/CompassPictures.h"
#include "ui/Widgets.h"

using namespace engine;

void SummaryPanel::setVisible(bool visible) {
    m_isWanted = visible;
    showIfDue();
}

void SummaryPanel::showIfDue() {
    setShown(m_table.getNodeByName("ImageView_jukuang"), m_isWanted && m_hasContract);
}

// Leaves `m_isWanted` alone, so a panel the table has asked for comes back by itself with the next
// `showContract`.
void SummaryPanel::resetGaikuang() {
    m_hasContract = false;
    showIfDue();
    showBid({});
    setLabel("Label_isJu", "");
    setLabel("Label_Banker_text", "");
    showTricks(0, 0);
}

void SummaryPanel::showContract(const tagROUNDINFO& round, Compass declarer) {
    showBid({round.contract, round.doubled});
    setLabel("Label_isJu", vulnerabilityText(round.vulnerability));
    setLabel("Label_Banker_text", compassLetter(declarer));
    // Set once the texts are in place, so the frame never appears with the previous board's
    // contract.
    m_hasContract = true;
    showIfDue();
}

void SummaryPanel::showTricks(int northSouth, int eastWest) {
    setLabel("Label_Dunshu_NS", "NS:" + std::to_string(northSouth));
    setLabel("Label_Dunshu_EW", "EW:" + std::to_string(eastWest));
}

void SummaryPanel::showBid(Contract contract) {
    showPicture(m_table.getNodeByName<ImageView>("ImageView_dy"), levelPicture(contract.bid));
    showPicture(m_table.getNodeByName<ImageView>("dingyue_sp"), strainPicture(contract.bid));
    showPicture(m_table.getNodeByName<ImageView>("ImageView_db"), doublePicture(contract.doubled));
}

void SummaryPanel::setLabel(const char* name, const std::string& text) {
    setText(m_table.getNodeByName<Text>(name), text);
}
