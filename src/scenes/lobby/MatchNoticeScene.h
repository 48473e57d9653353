#pragma once

#include <vector>

#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "net/proto/ContestProto.h"
#include "scenes/lobby/ContestPictures.h"
#include "ui/BaseScene.h"
#include "ui/DialogIds.h"

/// The detail of one contest, laid over the contest centre: its notice, the entrance where the player signs
/// up or withdraws, their record of rounds and the contest's ranking. While the player is signed up it counts
/// down and polls the number of sign-ups; when the contest begins it takes them to the contest table. It
/// reports its closing to its owner with DLG_EVT_CONTEST_NOTICE_CLOSED.
class MatchNoticeScene : public BaseScene {
public:
    enum Tab { TAB_NOTICE, TAB_ENTRANCE, TAB_RECORD, TAB_RANK, TAB_COUNT };

    /// How long a sign-up waits, in seconds, before the player is told that too few have come.
    static constexpr int kSignUpSeconds = 300;

    static MatchNoticeScene* create() { return engine::create<MatchNoticeScene>(); }

    bool init() override;
    int execute(Msg* msg) override;
    int onKeyBackReleased() override;
    void onBtnEventCallBack(engine::Ref* sender, engine::TouchEventType type) override;
    void layoutAfterVisit(engine::EventCustom*) override {}

    /// The contest shown, with its status as the centre knows it (3 is over).
    void setContestID(int contestId, int state) {
        m_nContestId = contestId;
        m_nContestState = state;
    }
    void setMatchId(int contestId) { m_nContestId = contestId; }
    int getContestID() const { return m_nContestId; }
    int getContestState() const { return m_nContestState; }
    /// Signs the player up as soon as the detail comes, unless it says that they are signed up already.
    void setClickedNextSign(bool signs) { m_bClickedNextSign = signs; }
    bool getClickedNextSign() const { return m_bClickedNextSign; }
    /// After a new login the server has forgotten the sign-up, so the panel shows none.
    void setLoginAgain(bool again);
    bool isSigned() const { return m_bSigned; }
    int getCountDown() const { return m_nCountDown; }

    /// The signed-up state; `already` when the detail said so, which shows no stamp.
    void showSignUp(bool already);
    /// The number signed up, the player included, in both places that show it.
    void showSignCount();
    /// The withdrawal has been accepted.
    void showCancelSign();
    void showClosePopView();
    void hideClosePopView();
    void updateTime(float);
    void updateSingUpNums(float);

    void setRuKouInfo();
    void setGongGaoInfo();
    void setRecordInfo();
    void setRankInfo();

    // The same fills from answers of an older layout, one a part; no screen sends these now.
    void setContestDetail(TarenContestProto::TContestDetailInfo detail);
    void setMatchListInfo(TarenContestProto::TResponseGetContestRank answer);
    void setMyContestRecord(TarenContestProto::TResponseGetMyContentResultList answer);
    void updateMatchRankListInfo() {}
    void addListViewBtnEventListener(engine::Widget*) {}
    void onListViewScrollEvent(engine::Ref*, engine::ScrollviewEventType) {}
    void onListViewBtnEventCallBack(engine::Ref*, engine::TouchEventType) {}

private:
    void bindWidgets();
    void showTab(int tab);
    void onListViewItemEvent(engine::ListViewEventType type);
    void fitRules(engine::Text* label, const std::string& text);
    /// Shows the stamp with that text for two seconds.
    void flashSignResult(const std::string& text);
    /// Back to the state of a player who has not signed up.
    void showNotSigned();
    /// The sign-up buttons, which an ended contest never offers.
    void offerSignUp(bool offered);
    void signUp();
    void closePanel() { notifyEvent(this, DLG_EVT_CONTEST_NOTICE_CLOSED, 0); }
    void toast(const std::string& text, int zOrder, int seconds = 2);
    bool isOver() const { return m_nContestState == TarenContestProto::CONTEST_STATUS_OVER; }

    ContestPictures m_pictures;
    int m_nSignNum = 0;
    int m_nCountDown = 0;
    int m_nContestId = -1;
    int m_nContestState = 0;
    bool m_bListTouched = false;
    bool m_bClickedNextSign = false;
    bool m_bLoginAgain = false;
    bool m_bSigned = false;
    engine::RefPtr<engine::Widget> m_pClosePopView;
    TarenContestProto::TContestDetailInfo m_detail;
    engine::Point m_rulesHome;

    engine::Widget* m_tabButtons[TAB_COUNT] = {};
    engine::Widget* m_tabPanels[TAB_COUNT] = {};
    engine::ListView* m_pRecordList = nullptr;
    engine::ListView* m_pRankList = nullptr;
};
