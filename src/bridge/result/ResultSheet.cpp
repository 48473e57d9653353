/*
 * Fills in the result screen by finding widgets by name under one root and setting their text,
 * picture or visibility. Names that belong to a seat are a stem plus the view's number, so the
 * layout and these strings must change together. The sheet keeps no figures of its own; what a
 * call shows stays until a later one overwrites it.
 */
#include "bridge/result/ResultSheet.h"

#include <algorithm>

#include "bridge/CallPictures.h"
#include "bridge/CompassPictures.h"
#include "ui/Widgets.h"

using namespace engine;

namespace {

constexpr int kNameCharacters = 5;

std::string numbered(const char* stem, int view) {
    return stem + std::to_string(view);
}

// The word carries the sign, so the number goes without it: 2 gives "超 2 墩" and -3 gives "宕 3 墩".
std::string marginText(int64_t margin) {
    if (margin == 0) return "刚好完成";
    return (margin > 0 ? "超 " : "宕 ") + std::to_string(std::abs(margin)) + " 墩";
}

}  // namespace

void ResultSheet::showTab(Tab tab) {
    // Runs for both tabs each time, so that choosing one also hides the other's panel and takes
    // the focus off its button.
    const auto show = [this](const char* button, const char* panel, bool chosen) {
        if (Widget* widget = find(button)) widget->setFocused(chosen);
        setVisible(panel, chosen);
    };
    show("Button_jiesuan", "Panel_click1", tab == Tab::Summary);
    show("Button_detail", "Panel_click2", tab == Tab::Breakdown);
}

// The board

void ResultSheet::showContract(CallByte contract, Vulnerability vulnerability) {
    setPicture("contractImg", levelPicture(contract));
    setPicture("ImageView_detailhuase", strainPicture(contract));
    // With an empty text the label keeps what it already shows.
    if (const std::string text = vulnerabilityText(vulnerability); !text.empty())
        setText("Label_jukuangNum", text);
}

void ResultSheet::showBanker(ViewId view, Compass compass) {
    setText("Label_banker", compassLetter(compass));
    showOnlyAt("ImageView_Zhuang", view);
}

void ResultSheet::markWinners(bool northSouth) {
    setVisible("ImageView_NS", northSouth);
    setVisible("ImageView_EW", !northSouth);
}

void ResultSheet::showSide(ViewId view, SideFigures figures) {
    setNumber(numbered("Label_impNum", view), figures.imps);
    setNumber(numbered("Label_scoreNum", view), figures.adjustedScore);
}

void ResultSheet::showBreakdown(const TCMD_NOTIFY_MONEY_SCORE& result) {
    const ScoreParts& parts = result.parts;
    // The winners' figures. All four seats are asked, since one of the winners may have left and forfeited.
    const int score = std::ranges::max(result.scores);
    const int imps = std::ranges::max(result.imps);

    // The labels of both panels are filled, whether or not the contract was made; the choice
    // between the panels comes after the loop. The last figure is the IMPs less the honour points
    // above average: 5 IMPs with 3 points above it give 2.
    const std::pair<const char*, int64_t> figures[] = {
        {"Label1_num", parts.contractPoints},
        {"Label2_num", parts.gameBonus},
        {"Label3_num", parts.doubledBonus},
        {"Label4_num", parts.slamBonus},
        {"Label5_num", parts.overtrickPoints},
        {"Label6_num", score},
        {"Label7_num", imps},
        {"Label8_num", result.honourPoints},

        {"Panel_2_Label1_num", result.tricksOverOrUnder},
        {"Panel_2_Label2_num", parts.firstUndertrick},
        {"Panel_2_Label3_num", parts.secondUndertrick},
        {"Panel_2_Label4_num", parts.furtherUndertricks},
        {"Panel_2_Label5_num", parts.penalty},
        {"Panel_2_Label7_num", imps},
        {"Panel_2_Label8_num", result.honourPoints},

        // The server's figures may be anything, so the sum is not made in an int.
        {"Label_dibuNum", int64_t{imps} - result.honourPoints + kAverageHonourPoints},
    };
    for (const auto& [label, figure] : figures) setNumber(label, figure);
    setVisible("Panel_1", parts.isMade());
    setVisible("Panel_2", !parts.isMade());
    setText("Label_margin", marginText(parts.margin));
}

// The players

void ResultSheet::showName(ViewId view, const std::string& nick, uint32_t uin) {
    // For a widget that the layout lacks, find gives null, and that null is passed on, so the
    // helper has to accept it.
    setPlayerName(find<Text>(numbered("Label_Name", view)), nick, uin, kNameCharacters);
}

void ResultSheet::showBadge(ViewId view, const std::string& picture) {
    setPicture(numbered("location_", view), picture);
}

void ResultSheet::markLeaver(int view) {
    showOnlyAt("escape_", view);
}

HeadPicture ResultSheet::head(int view) const {
    return HeadPicture(find<ImageView>(numbered("Image_Head", view)));
}

// Widgets by name

void ResultSheet::setVisible(const std::string& name, bool visible) {
    setShown(find(name), visible);
}

// The free function is called with :: because the member of the same name hides it inside the
// class.
void ResultSheet::setText(const std::string& name, const std::string& text) {
    ::setText(find<Text>(name), text);
}

void ResultSheet::setPicture(const std::string& name, const std::string& picture) {
    showPicture(find<ImageView>(name), picture);
}

void ResultSheet::showOnlyAt(const char* stem, int view) {
    // Goes over every seat, which also clears the mark of an earlier call. A view outside 0 to 3
    // matches none, so all four are hidden.
    for (int each = 0; each < kSeatCount; ++each) setVisible(numbered(stem, each), each == view);
}
