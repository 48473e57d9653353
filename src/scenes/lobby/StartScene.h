#pragma once

#include <functional>
#include <optional>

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

    /// Opens a table of the zone: online, against the computer, the tutorial, or a new friend table.
    void enterGame(ZoneId zone);

protected:
    void onEnterTransitionDidFinish() override;

private:
    // Coming in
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
    void requestRanksInfo(bool);
    void showContestMail();

    // Controls
    void onModeButton(engine::Widget& button);
    void onClickSetting();
    void onClickFace();
    void onClickMail();
    void openAbout();
    void switchAccount();
    /// Every way out of the lobby goes through here, so that no picture arrives for a lobby that is gone.
    void leaveFor(const std::function<void()>& openNextScene);

    // Null where the layout has none.
    engine::Widget* m_women = nullptr;
    engine::Widget* m_upButtons = nullptr;
    engine::Widget* m_bottom = nullptr;
    engine::Widget* m_friendPanel = nullptr;
    engine::Widget* m_email = nullptr;

    DialogSlot m_dialog{*this, kDialogZOrder};
    Reconnection m_reconnection;
    std::optional<LobbyProfile> m_profile;
    std::optional<LobbyFriendPanel> m_friends;
    engine::RefPtr<XinshouTankuangScene> m_pBeginnerPopup;

    /// A mode has been chosen, and the lobby is on its way out.
    bool m_bBusy = false;
    /// The settings come back when the pop-up that they led to closes.
    bool m_bReopenSetting = true;
};
