#pragma once

#include <vector>

#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "net/proto/ContestProto.h"
#include "ui/BaseScene.h"

/// The hall's rankings, laid over the lobby: a strip of six tabs, each of which asks the server for its
/// ranking and shows it as a list, the first three with medals. It reports nothing to the lobby, and goes at
/// its close button or the back key.
class RankListScene : public BaseScene {
public:
    /// The tag of the first tab; a tab's tag less this is its place in the strip.
    static constexpr int kFirstTabTag = 1000;
    /// The contest ranking's categories after its first have tags from this one on, plus their index.
    static constexpr int kCategoryTagBase = 1005;
    static constexpr int kTabCount = 6;

    /// Null when the layout cannot be loaded.
    static RankListScene* create() { return engine::create<RankListScene>(); }
    /// Lays the panel over the owner at `kZOrder`.
    static void open(BaseScene& owner);
    /// Over the lobby's dialogs and own profile, under its player panels.
    static constexpr int kZOrder = 30;

    bool init() override;
    /// Takes MSG_HALL_RANK_UPDATED, and MSG_CONTEST_DETAIL_UPDATED without effect.
    int execute(Msg* msg) override;
    int onKeyBackReleased() override;
    void onBtnEventCallBack(engine::Ref* sender, engine::TouchEventType type) override;
    /// The mask's touches, which it swallows.
    void touchedEvent(engine::Ref* sender, engine::TouchEventType type);
    /// The tab buttons.
    void onListViewBtnEventCallBack(engine::Ref* sender, engine::TouchEventType type);

    /// Builds the tab strip: the fixed tabs, and a tab for each further category that the panel holds.
    void upDateBtnList(int count);
    /// Rebuilds the list of that tab from the entries of the last answer.
    void setListInfo(int tab);
    void addListViewBtnEventListener(engine::Widget* widget);

private:
    void findWidgets();
    /// Shows the tab's panel and list, and hides the others'.
    void showTab(int tab);
    void focusTab(engine::Widget* button);
    void addTab(const std::string& caption, int tag);
    void fillRow(engine::Widget* row, int index, const TarenContestProto::TRankItemInfo& entry) const;
    void jumpStrip(bool toRight);

    engine::Widget* m_pMask = nullptr;
    engine::Widget* m_pClose = nullptr;
    engine::Widget* m_pLeft = nullptr;
    engine::Widget* m_pRight = nullptr;
    engine::ListView* m_pTabStrip = nullptr;
    engine::Widget* m_pTip = nullptr;
    engine::Widget* m_pNoData = nullptr;
    engine::Widget* m_pPanels[kTabCount] = {};
    engine::ListView* m_pLists[kTabCount] = {};

    std::vector<engine::Widget*> m_vecTabButtons;
    std::vector<engine::Text*> m_vecTabCaptions;

    int m_nResult = 0;
    std::vector<TarenContestProto::TRankInfo> m_vecCategories;
    std::vector<TarenContestProto::TRankInfo> m_vecCategoriesCopy;
    int m_nRankType = 0;
    std::vector<TarenContestProto::TRankItemInfo> m_vecEntries;
    int m_nContestAnswers = 0;
    int m_nCategory = 0;
    /// The tab whose panel shows.
    int m_nShownTab = 0;
};
