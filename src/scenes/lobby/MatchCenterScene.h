#pragma once

#include <vector>

#include "net/proto/ContestProto.h"
#include "scenes/common/DialogSlot.h"
#include "scenes/common/Reconnection.h"
#include "scenes/lobby/ContestPictures.h"
#include "ui/BaseScene.h"

namespace engine {
class ListView;
}
class MatchNoticeScene;

/// The contest centre: the scheduled contests as a row of tiles, each opening its detail panel, with the
/// contest rules and the contest-result mail. Like the lobby it keeps the session going, and takes the player
/// back to a game that they were away from.
class MatchCenterScene : public BaseScene {
public:
    static MatchCenterScene* create() { return engine::create<MatchCenterScene>(); }

    MatchCenterScene();
    ~MatchCenterScene() override;

    bool init() override;
    int execute(Msg* msg) override;
    void notifyEvent(BaseScene* from, int event, int result) override;
    int onKeyBackReleased() override;
    void onBtnEventCallBack(engine::Ref* sender, engine::TouchEventType type) override;
    void layoutAfterVisit(engine::EventCustom*) override {}

    /// The contest to open next; -1 for none.
    /// A contest, not -1, whose detail opens as soon as the list has come.
    void setContestId(int contestId) {
        m_nContestId = contestId;
        m_bOpensDetail = contestId != -1;
    }
    int getContestId() const { return m_nContestId; }

    /// Builds the tiles afresh from the stored contest list.
    void showMatch();
    void onListViewBtnEventCallBack(engine::Ref* sender, engine::TouchEventType type);
    void updateListPosition(float);
    void showRuleUI();
    void hideRuleUI();

    /// The open detail panel, or null.
    MatchNoticeScene* getNoticeScene() const { return m_pNoticeScene.get(); }

private:
    static constexpr int kTileTagBase = 1000;

    void bindWidgets();
    void addListViewBtnEventListener(engine::Widget* button);
    void openNotice(int contestId, int contestState);
    /// The contest of the list with that id; when there is none, the one that runs; else -1.
    int listedOrRunning(int contestId) const;
    /// Opens the detail of the contest and asks for it; `signsUp` signs the player up once it has come.
    void showDetail(int contestId, bool signsUp);
    void closeNotice();

    void checkLogined(int result);
    void returnToGame();
    void checkGameReplay();
    void checkNetworkError(float);
    void changeLoginTo(int loginChange);
    void sendInvitation(int event);
    void switchAccount();
    /// Every way out goes through here, so that no picture arrives for a centre that is gone.
    void leaveFor(const std::function<void()>& openNextScene);

    DialogSlot m_pDialog{*this, kDialogZOrder};
    Reconnection m_reconnection;
    engine::RefPtr<MatchNoticeScene> m_pNoticeScene;

    ContestPictures m_pictures;
    float m_fScrollPercent = -1;
    std::vector<TarenContestProto::TContestBaseInfo> m_contests;
    int m_nContestId = -1;
    bool m_bOpensDetail = false;

    engine::ListView* m_pList = nullptr;
    engine::Widget* m_email = nullptr;
    engine::RefPtr<engine::Widget> m_pRulePanel;
};
