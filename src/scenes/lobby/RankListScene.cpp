/*
 * Shows the hall's rankings behind a strip of tabs. A tap switches the panel at once and sends a
 * request; the answer comes later to execute, which copies the entries into members and rebuilds
 * the list that the answer's own type names, whichever tab shows by then. The contest ranking can
 * hold several categories that share one panel and one list, so the category tapped is remembered
 * until its answer comes. The list is built from those members, so they must be set before
 * setListInfo runs.
 */
#include "scenes/lobby/RankListScene.h"

#include <cstdio>

#include "core/MsgId.h"
#include "engine/layout/LayoutReader.h"
#include "engine/scene/Director.h"
#include "net/models/MatchInfoModel.h"
#include "net/session/MsgSDK.h"
#include "ui/Widgets.h"
#include "ui/popups/PopUpPlacing.h"
#include "util/Utils.h"
#include "util/sound/SoundManager.h"

using namespace engine;
using TarenContestProto::TRankItemInfo;

namespace {

constexpr const char* kLayout = "RankListUI/RankListUINew.ExportJson";
constexpr const char* kTabLayout = "RankListUI/SingleButton.ExportJson";
constexpr const char* kMedalRowLayout = "RankListUI/SingleRank1.ExportJson";
constexpr const char* kPlainRowLayout = "RankListUI/SingleRank2.ExportJson";

/// The panel sits a little below the middle, to leave its title room above it.
constexpr float kPanelDrop = 25;
constexpr int kMedalRows = 3;
constexpr int kNameHanzi = 5;
/// More tabs than this do not fit the strip, and only then is there anything right of its right end.
constexpr std::size_t kTabsInView = 8;
// Its ranking type is one more, 2, and that is what execute compares with.
constexpr int kContestTab = 1;

constexpr Color3B kCaptionColour{199, 170, 151};
constexpr Color3B kChosenCaptionColour{255, 255, 255};

/// How a row shows its two values.
enum class Values {
    CountAndIndex,   // B, and A in hundredths as a percentage
    ContestLevel,    // the contest level of A, and A
    CountAndPoints,  // B, and A
    MasterLevel,     // the master-point level of A, and A
};

struct Tab {
    const char* caption;
    Values values;
    bool showsTip;
};

// In strip order; tab t asks for ranking t + 1, and an answer of type T fills tab T - 1.
constexpr Tab kTabs[RankListScene::kTabCount] = {
    {"上周排名", Values::CountAndIndex, true}, {"vod", Values::CountAndIndex, true},
    {"牌技指数", Values::CountAndIndex, true}, {"比赛积分", Values::ContestLevel, false},
    {"QiaoB", Values::CountAndPoints, false},  {"个人积分", Values::MasterLevel, false},
};

// Guards the lookups by type - 1: types 1 to 6 give tabs 0 to 5, while 0 and 7 are refused.
bool isRankType(int type) {
    return type >= 1 && type <= RankListScene::kTabCount;
}

// Divides by 100.0 to keep the fraction: 5234 gives "52.34%" and 7 gives "0.07%".
std::string percentOf(int hundredths) {
    char text[32];
    std::snprintf(text, sizeof text, "%0.*f%s", 2, hundredths / 100.0, "%");
    return text;
}

// The first text goes to Label_num1 and the second to Label_num2. With A = 5234 and B = 12,
// CountAndIndex gives "12" and "52.34%", and CountAndPoints "12" and "5234". The two level cases
// let the helper write the level into `title` and put A itself second.
std::pair<std::string, std::string> valuesOf(Values values, const TRankItemInfo& entry) {
    const int a = entry.iValueA;
    const int b = entry.iValueB;
    std::string title;
    switch (values) {
        case Values::CountAndIndex: return {std::to_string(b), percentOf(a)};
        case Values::ContestLevel: Utils::getMatchLevel(a, title); return {title, std::to_string(a)};
        case Values::CountAndPoints: return {std::to_string(b), std::to_string(a)};
        case Values::MasterLevel: Utils::getLvIndex(a, title); return {title, std::to_string(a)};
    }
    return {};
}

// A scale of 0 takes the list out of view but leaves its rows in it, so a list filled behind
// another tab is ready when its own tab opens.
void setListShown(ListView* list, bool shown) {
    if (list) list->setScale(shown ? 1.0f : 0.0f);
}

}  // namespace

void RankListScene::open(BaseScene& owner) {
    if (RankListScene* ranks = create()) owner.addChild(ranks, kZOrder);
}

// Opens on the first tab with empty lists and requests nothing itself; execute asks for that tab's
// ranking once the first contest answer has come.
bool RankListScene::init() {
    if (!BaseScene::init(kLayout)) return false;
    findWidgets();

    const Size visible = Director::getInstance().getVisibleSize();
    if (Widget* background = getNodeByName("ImageView_bg")) {
        background->setAnchorPoint(kAnchorCentre);
        background->setPosition({visible.width * 0.5f, visible.height * 0.5f - kPanelDrop});
    }
    coverScreen(m_pMask);
    if (m_pMask) m_pMask->setTouchCallback(std::bind_front(&RankListScene::touchedEvent, this));
    SoundManager::getInstance()->playShow();

    addBtnEventListener(m_pClose);
    addBtnEventListener(m_pLeft);
    addBtnEventListener(m_pRight);
    if (m_pLeft) m_pLeft->setEnabled(false);
    setShown(m_pTip, true);
    setShown(m_pNoData, false);
    showTab(0);
    if (m_pTabStrip) m_pTabStrip->scrollToPercent(0);
    // No categories are held yet, so the strip starts with the fixed captions alone.
    upDateBtnList(kTabCount);
    scaleToFitScene(false);
    return true;
}

void RankListScene::findWidgets() {
    m_pMask = getNodeByName("mengBan");
    m_pClose = getNodeByName("Button_close");
    m_pLeft = getNodeByName("Button_Left");
    m_pRight = getNodeByName("Button_Right");
    m_pTabStrip = getNodeByName<ListView>("ListView_top");
    m_pTip = getNodeByName("ImageView_tip");
    m_pNoData = getNodeByName("Label_noData");
    for (int tab = 0; tab < kTabCount; ++tab) {
        // The layout numbers its widgets as the tabs are numbered: tab 3 has "ImageView_3" and
        // "ListView_3".
        const std::string number = std::to_string(tab);
        m_pPanels[tab] = getNodeByName(("ImageView_" + number).c_str());
        m_pLists[tab] = getNodeByName<ListView>(("ListView_" + number).c_str());
    }
}

void RankListScene::showTab(int tab) {
    // setListInfo compares against this to decide whether the empty note may change.
    m_nShownTab = tab;
    for (int other = 0; other < kTabCount; ++other) {
        setShown(m_pPanels[other], other == tab);
        setListShown(m_pLists[other], other == tab);
    }
}

// The tab strip

void RankListScene::upDateBtnList(int count) {
    // Both vectors point at widgets inside the strip, so they are emptied along with it and filled
    // again by addTab.
    m_vecTabButtons.clear();
    m_vecTabCaptions.clear();
    if (m_pTabStrip) m_pTabStrip->removeAllChildren();
    for (int tab = 0; tab < count && tab < kTabCount; ++tab) {
        if (tab == kContestTab && !m_vecCategories.empty()) {
            // The contest ranking has a tab for each of its categories, named as the server names them.
            addTab(m_vecCategories.front().sCategoryName, kFirstTabTag + kContestTab);
            // The first category keeps the fixed tab's tag and the others count on from the base:
            // three categories get 1001, 1006 and 1007.
            for (std::size_t j = 1; j < m_vecCategories.size(); ++j)
                addTab(m_vecCategories[j].sCategoryName, kCategoryTagBase + static_cast<int>(j));
            continue;
        }
        addTab(kTabs[tab].caption, kFirstTabTag + tab);
    }
}

void RankListScene::addTab(const std::string& caption, int tag) {
    Widget* root = loadLayout(kTabLayout);
    if (!root || !m_pTabStrip) return;
    auto* button = root->seek<Widget>("Button_single");
    auto* label = root->seek<Text>("btnName");
    if (!button) return;
    m_pTabStrip->addChild(root);
    button->setTag(tag);
    addListViewBtnEventListener(button);
    setText(label, caption);
    m_vecTabButtons.push_back(button);
    // Stored even when null, so that one index means the same tab in both vectors.
    m_vecTabCaptions.push_back(label);
}

void RankListScene::addListViewBtnEventListener(Widget* widget) {
    if (widget) widget->setTouchCallback(std::bind_front(&RankListScene::onListViewBtnEventCallBack, this));
}

// Only adds the highlight. The tap handler clears the one before it first.
void RankListScene::focusTab(Widget* button) {
    if (!button) return;
    button->setFocused(true);
    for (std::size_t i = 0; i < m_vecTabButtons.size(); ++i) {
        if (m_vecTabButtons[i] == button && m_vecTabCaptions[i])
            m_vecTabCaptions[i]->setTextColor(kChosenCaptionColour);
    }
}

void RankListScene::onListViewBtnEventCallBack(Ref* sender, TouchEventType type) {
    if (type != TouchEventType::Ended) return;
    auto* button = dynamic_cast<Widget*>(sender);
    if (!button) return;
    const int tag = button->getTag();
    // The comparison is strict because 1005 is also the tag of the last fixed tab, 1000 + 5. So
    // 1005 opens tab 5, while 1006 is category 1 of the contest tab.
    const bool isCategory = tag > kCategoryTagBase;
    const int tab = isCategory ? kContestTab : tag - kFirstTabTag;
    if (tab < 0 || tab >= kTabCount) return;

    // Whether the ranking is empty is not known until its answer comes, so the note is hidden
    // until then.
    setShown(m_pNoData, false);
    for (Widget* other : m_vecTabButtons) other->setFocused(false);
    for (Text* caption : m_vecTabCaptions) {
        if (caption) caption->setTextColor(kCaptionColour);
    }
    focusTab(button);
    showTab(tab);
    setShown(m_pTip, kTabs[tab].showsTip);
    // The request names only the ranking, not the category; execute uses this index to pick the
    // category from the answer. Taps on other tabs leave it as it is.
    if (tab == kContestTab) m_nCategory = isCategory ? tag - kCategoryTagBase : 0;
    MsgSDK::Get()->requestRanktList(tab + 1);
}

// The answers

int RankListScene::execute(Msg* msg) {
    if (msg->id == MSG_CONTEST_DETAIL_UPDATED) return 1;
    if (msg->id != MSG_HALL_RANK_UPDATED) return 0;

    const TarenContestProto::TResponseGetRank& answer = MatchInfoModel::Get()->getHallRank();
    m_nResult = answer.iResultID;
    m_vecCategories = answer.vecRankInfos;
    m_vecCategoriesCopy = m_vecCategories;
    m_nRankType = answer.iRankType;
    m_vecEntries.clear();
    // A type outside the range ends here, before it can index the lists or kTabs; the entries are
    // already cleared by then.
    if (!isRankType(m_nRankType)) return 1;

    // An answer without the category asked for is a ranking without entries.
    const int category = m_nRankType == kContestTab + 1 ? m_nCategory : 0;
    if (category >= 0 && static_cast<std::size_t>(category) < m_vecCategories.size())
        m_vecEntries = m_vecCategories[category].vecItems;

    // The counter goes up for contest answers only, since the left side is tested first. The block
    // therefore runs once in the panel's life, and later contest answers do not ask for the first
    // tab again.
    if (m_nRankType == kContestTab + 1 && ++m_nContestAnswers == 1) {
        // The lobby asked for the contest ranking; the tab that shows first is filled after it.
        if (!m_vecTabButtons.empty()) focusTab(m_vecTabButtons.front());
        MsgSDK::Get()->requestRanktList(1);
    }
    setListInfo(m_nRankType - 1);
    return 1;
}

// Takes its rows from m_vecEntries, and fillRow formats them by m_nRankType, so the tab given has
// to be the one that the last answer was for.
void RankListScene::setListInfo(int tab) {
    if (tab < 0 || tab >= kTabCount || !m_pLists[tab]) return;
    ListView* list = m_pLists[tab];
    list->removeAllChildren();
    // The note belongs to the tab that shows; a list filled behind it leaves it as it is.
    if (tab == m_nShownTab) setShown(m_pNoData, m_vecEntries.empty());
    for (std::size_t i = 0; i < m_vecEntries.size(); ++i) {
        // Indexes 0 to 2 take the medal layout and the rest the plain one; the name of the row
        // widget inside differs with it.
        const bool hasMedal = i < kMedalRows;
        Widget* root = loadLayout(hasMedal ? kMedalRowLayout : kPlainRowLayout);
        // A row that cannot be built is left out, and the others keep their rank, which comes from
        // i and not from the number of rows in the list.
        if (!root) continue;
        auto* row = root->seek<Widget>(hasMedal ? "ImageView_single1" : "ImageView_single2");
        if (!row) continue;
        list->addChild(root);
        fillRow(row, static_cast<int>(i), m_vecEntries[i]);
    }
    list->scrollToTop();
}

void RankListScene::fillRow(Widget* row, int index, const TRankItemInfo& entry) const {
    // Index 1 shows rankImg_1 and hides the other two; from index 3 on no medal matches.
    for (int medal = 0; medal < kMedalRows; ++medal)
        setShown(row->seek<Widget>("rankImg_" + std::to_string(medal)), medal == index);
    setText(row->seek<Text>("Label_mingCi"), "第" + std::to_string(index + 1) + "名");
    setPlayerName(row->seek<Text>("Label_nick"), entry.sNickName, entry.tUserID.uUin, kNameHanzi);
    // The index is in range because execute has turned away unknown types before any row is
    // filled.
    const auto [first, second] = valuesOf(kTabs[m_nRankType - 1].values, entry);
    setText(row->seek<Text>("Label_num1"), first);
    setText(row->seek<Text>("Label_num2"), second);
}

// The buttons

void RankListScene::onBtnEventCallBack(Ref* sender, TouchEventType type) {
    if (type != TouchEventType::Ended) return;
    // Removal may destroy the panel, so the handler returns at once and touches no member
    // afterwards.
    if (sender == m_pClose) return removeFromParent();
    if (sender == m_pLeft) return jumpStrip(false);
    if (sender == m_pRight) return jumpStrip(true);
}

void RankListScene::jumpStrip(bool toRight) {
    if (m_pTabStrip) m_pTabStrip->scrollToPercent(toRight ? 100 : 0);
    if (toRight) {
        if (m_pRight && m_vecTabButtons.size() <= kTabsInView) m_pRight->setEnabled(false);
        if (m_pLeft) m_pLeft->setEnabled(true);
    } else {
        // Nothing lies further left at this end, so the left button rests until a jump to the
        // right, as it does after init.
        if (m_pLeft) m_pLeft->setEnabled(false);
        if (m_pRight) m_pRight->setEnabled(true);
    }
}

void RankListScene::touchedEvent(Ref*, TouchEventType) {}

int RankListScene::onKeyBackReleased() {
    removeFromParent();
    return 1;
}
