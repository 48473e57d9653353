#pragma once

#include <functional>
#include <optional>

#include "engine/widgets/ListView.h"
#include "rules/ZoneId.h"
#include "scenes/common/DialogSlot.h"
#include "scenes/common/Reconnection.h"
#include "scenes/lobby/LobbyFriendPanel.h"
#include "scenes/lobby/LobbyProfile.h"
#include "ui/BaseScene.h"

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
    /// A friend list that the server has not answered in time stays as it is.
    void CheckFriendRankListIsEmpty(float);
    /// Sits down at the table of the invitation that woke the app.
    void joinInvitedTable();
    void showContestMail();

    // Controls
    void onBtnPushDown(engine::Ref* button);
    void onBtnPushUp(engine::Ref* button);
    /// Starts the mode of the button.
    void ScaleFinished(engine::Ref* button);
    /// The button swells, and then settles at that scale.
    void btnScaleAction(engine::Ref* button, float scale);
    void onClickSetting();
    void onClickFace();
    void onClickMail();
    void openAbout();
    void switchAccount();
    /// Logs out, and lets the login scene log in through that platform.
    void changeLoginTo(int loginChange);
    void onGuestLoginPrompt(int result);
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

    /// A mode has been chosen, and the lobby is on its way out.
    bool m_bBusy = false;
    /// The settings come back when the pop-up that they led to closes.
    bool m_bReopenSetting = true;
    /// The finger moved on the friend list: it was a scroll, not a choice.
    bool m_bListTouchCancelled = false;
};
