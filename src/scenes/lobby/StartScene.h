#pragma once

#include <functional>
#include <optional>

#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "net/proto/FriendsProto.h"
#include "rules/ZoneId.h"
#include "scenes/common/DialogSlot.h"
#include "scenes/common/Reconnection.h"
#include "scenes/lobby/LobbyFriendPanel.h"
#include "scenes/lobby/LobbyProfile.h"
#include "scenes/lobby/TabHeads.h"
#include "ui/BaseScene.h"

class Loading;
class XinshouTankuangScene;

/// The lobby, which the player comes back to between games: their own profile, their friends, and the ways to
/// every mode of play. It keeps the session going from the player's side, and takes them back to a table that
/// they were away from. Every way out replaces it; coming back builds a new one.
class StartScene : public BaseScene {
public:
    /// The groups of avatar requests: the friend rows, and the rows of the two rankings of friends.
    enum ETabStyle { TAB_STYLE_FRIENDS = 1000, TAB_STYLE_PVE_RANK = 2000, TAB_STYLE_CHESS_RANK = 3000 };

    static constexpr const char* kActionArmature = "bridge_action/SSDT_AN_003/SSDT_AN_003";
    static constexpr int kActionPages = 5;

    /// A face id of the old numbering in the new one; nothing calls it.
    static int OriginalFaceID2AmendedFaceID(int id);
    /// Scrolls a ranking so that the player's own row and its neighbours show; `rowOffset` counts the rows
    /// above the first rank.
    static void relocateRankListview(engine::ListView* list,
                                     const TarenZoneProto::TResponseFriendsRank& ranking, int rowOffset);

    static StartScene* create() { return engine::create<StartScene>(); }

    StartScene();
    ~StartScene() override;

    // Coming in: StartScene.cpp.

    bool init() override;
    void layoutAfterVisit(engine::EventCustom*) override;

    // The session: StartSceneSession.cpp.

    int execute(Msg* msg) override;

    // Buttons, pop-ups and dialogs: StartSceneControls.cpp.

    void notifyEvent(BaseScene* from, int event, int result) override;
    int onKeyBackReleased() override;
    void onBtnEventCallBack(engine::Ref* sender, engine::TouchEventType type) override;

    // The friend list: StartSceneControls.cpp.

    void onListViewItemEvent(engine::Ref* sender, engine::ListViewEventType type);
    void onListViewScrollEvent(engine::Ref*, engine::ScrollviewEventType) {}
    void onListViewBtnEventCallBack(engine::Ref* sender, engine::TouchEventType type);

    /// Opens a table of the zone: online, against the computer, the tutorial, or a new friend table.
    void enterGame(ZoneId zone);
    void onClickNet() { enterGame(ZONE_ONLINE); }
    void onClickSingle() { enterGame(ZONE_SINGLE); }
    void onClickMatch();

    /// Offers a guest a login through a platform, which keeps what they win.
    void showChangeLoginDialog();
    /// Opens another player's card, empty for its opener to fill; only for a player with a record of their
    /// own. No control of the lobby opens it yet.
    void onClickOtherInfo();

protected:
    void onEnterTransitionDidFinish() override;

private:
    /// How long the server has to answer for a page of friends.
    static constexpr float kSecondsForFriends = 10;
    /// The paging rows of the two rankings.
    static constexpr int kPveRankUpTag = 2;
    static constexpr int kPveRankDownTag = 3;
    static constexpr int kRankUpTag = 4;
    static constexpr int kRankDownTag = 5;
    /// Where a ranking row's head lies.
    static constexpr engine::Point kRankHeadPosition{136.5f, 54.5f};

    // Coming in
    /// Each lobby starts with empty caches, so that what earlier screens loaded can go.
    static void purgeCaches();
    /// Adds the armature of that prefix, with the pages of its sprite sheet.
    static void loadActionImage(const std::string& name, int count);
    void bindWidgets();
    void addBackground();
    void slideIn();
    void moveFinished(float);
    /// Offers the update that the description asks for; true when it is forced.
    bool updateGameCheck();
    void offerTutorial();
    void tipsOn();

    // The session
    void checkNetworkError(float);
    void checkLogined(int result);
    void returnToGame();
    void checkGameReplay();
    void checkSitdownState(int result);
    /// Into the table of the friend whom the player has joined, or was invited to.
    void enterJoinedTable();
    void requestRanksInfo(bool);
    /// Sits down at the table of the invitation that woke the app.
    void joinInvitedTable();

    // Friends and the friends' rankings: StartSceneRanks.cpp.
    /// The first page of friends.
    void requestFriendRankInfo();
    /// A friend list that the server has not answered in time stays as it is.
    void CheckFriendRankListIsEmpty(float);
    void requestFriendPveRankInfo();
    void requestFriendChessRankInfo() {}
    void updateFriendsListPveRank(bool, bool) {}
    void updateFriendsListChessRank(bool, bool) {}
    void CheckPVERankListIsEmpty(float) {}
    void CheckChessRankListIsEmpty(float) {}
    /// A page of one of the rankings has come.
    void onRankUpdated(bool byComputerGame);
    /// A paging row of one of the rankings, by its tag.
    void pageRanking(int tag);
    void clearHeadRequestForStyle(ETabStyle style);
    /// Sends the requests for heads that waited for the lobby's first frame.
    void delayUpdateTabHead();
    /// Lets a text that says a list could not be loaded ask for that list again.
    void addLoadingFailTextClickListener(engine::Text* text, ETabStyle style);
    void onLoadingFailTextClickCallBack(engine::Ref* sender, engine::TouchEventType type);
    // Controls
    void onBtnPushDown(engine::Ref* button);
    void onBtnPushUp(engine::Ref* button);
    /// Starts the mode of the button.
    void ScaleFinished(engine::Ref* button);
    /// The button swells, and then settles at that scale.
    void btnScaleAction(engine::Ref* button, float scale);
    void onClickSetting();
    void onClickFace();
    void openAbout();
    void switchAccount();
    /// Logs out, and lets the login scene log in through that platform.
    void changeLoginTo(int loginChange);
    void askToInvite();
    void sendInvitation(int event);
    /// Follows or watches the friend at that place in the list: the server says which it is.
    void joinFriend(int index);
    /// Adds what the route opens, and keeps it.
    void keepPopUp(engine::RefPtr<BaseScene>& slot, const std::function<void()>& open);
    static void removePanel(engine::RefPtr<BaseScene>& slot);
    /// Every way out of the lobby goes through here, so that no picture arrives for a lobby that is gone.
    void leaveFor(const std::function<void()>& openNextScene);

    // Null where the layout has none.
    engine::Widget* m_women = nullptr;
    engine::Widget* m_upButtons = nullptr;
    engine::Widget* m_bottom = nullptr;
    engine::Widget* m_friendPanel = nullptr;
    engine::Widget* m_email = nullptr;

    DialogSlot m_pDialog{*this, kDialogZOrder};
    Reconnection m_reconnection;
    std::optional<LobbyProfile> m_profile;
    std::optional<LobbyFriendPanel> m_friends;
    engine::RefPtr<XinshouTankuangScene> m_pBeginnerPopup;
    /// The panel of a friend chosen in the list, the own profile, and another player's panel.
    engine::RefPtr<BaseScene> m_pPlayerInfo;
    engine::RefPtr<BaseScene> m_pMyInfo;
    engine::RefPtr<BaseScene> m_pOtherInfo;

    // The friends' rankings, which no tab of this lobby shows.
    int m_nPveRankPageStart = 0;
    int m_nRankPageStart = 0;
    /// 1 after a ranking page was asked for, 2 after one came.
    int m_nRankRequestState = 0;
    bool m_bFirstPveRank = true;
    bool m_bFirstRank = true;
    engine::ListView* m_pPveRankList = nullptr;
    engine::ListView* m_pRankList = nullptr;
    Loading* m_pFriendLoading = nullptr;
    Loading* m_pPveRankLoading = nullptr;
    Loading* m_pRankLoading = nullptr;
    TabHeads m_pveRankHeads{false, kRankHeadPosition};
    TabHeads m_rankHeads{false, kRankHeadPosition};

    /// A mode has been chosen, and the lobby is on its way out.
    bool m_bBusy = false;
    /// The settings come back when the pop-up that they led to closes.
    bool m_bReopenSetting = true;
    /// The finger moved on the friend list: it was a scroll, not a choice.
    bool m_bListTouchCancelled = false;
};
