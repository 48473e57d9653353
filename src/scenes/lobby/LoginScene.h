#pragma once

#include <string>

#include "scenes/common/DialogSlot.h"
#include "ui/BaseScene.h"

class Loading;

/// The screen of a player who is not logged in: a button for each platform, the login through it and the game
/// server, and then the lobby or the table that the player was away from. Each failed attempt makes the next
/// server-busy notice ask for a longer wait. It also shows the account notices, a reason handed to it, and
/// performs a pending switch of account.
class LoginScene : public BaseScene {
public:
    enum LoginChangeState { LOGIN_CHANGE_NONE = 0, LOGIN_CHANGE_TO_NQ = 1, LOGIN_CHANGE_TO_PIM = 2 };

    /// The busy notice of the first three attempts, which makes the player wait for nothing.
    static constexpr int kEventServerBusy = 431;
    static constexpr float kAnswerDelay = 0.8f;
    static constexpr float kServerPatience = 30;
    static constexpr float kResumePatience = 5;

    static LoginScene* create() { return engine::create<LoginScene>(); }
    /// A new one in place of the running scene, which shows the text, if any, as the reason for being there.
    static LoginScene* open(const std::string& errorText = {});

    LoginScene();
    ~LoginScene() override;

    bool init() override;
    int execute(Msg* msg) override;
    void notifyEvent(BaseScene* from, int event, int result) override;
    void layoutAfterVisit(engine::EventCustom*) override;
    int onKeyBackReleased() override;
    void onBtnEventCallBack(engine::Ref* sender, engine::TouchEventType type) override;

    /// Starts the platform's login of the login type that is set.
    void beginLogin();
    /// Counts a failed attempt, and has the player wait the longer the more have failed.
    void tryLogin();
    void showLogining();
    void hideLogining();
    /// Logs in through the platform that woke the app for another account.
    void autoLoginFromWakeupPlatform();
    /// Shown once the screen is up.
    void showErrorTips(const std::string& text) { m_errorText = text; }
    void setLoginChangeStatus(LoginChangeState state) { m_changeState = state; }
    LoginChangeState getLoginChangeStatus() const { return m_changeState; }

    /// Where a player who has just logged in goes, and whether a notice may be laid over it there.
    struct NextScene {
        engine::Scene* scene = nullptr;  ///< null for a contest table, which opens through its route
        bool mayLayNotice = true;
    };
    /// Opens the lobby, or the table of a game that the player left unfinished. The login answer's game
    /// stays.
    static NextScene openSceneAfterLogin();

private:
    void buildScreen();
    void adjustBtnPosResume();
    void onSdkLogin(int flag);
    void onServerLogin(int result);
    void cancelLogin() { notifyEvent(this, 0, DLG_RESULT_CANCEL_LOGIN); }
    void showNotInstalled();
    void loginWith(int loginType);

    // Timers
    void loginTimeOut(float);
    void loginAppResume(float);
    void showDialog(float);
    void shownqDialog(float);
    void stopTimers();
    void sayAuthorisationFailed(const std::string& text);

    static constexpr int DLG_RESULT_CANCEL_LOGIN = 308;

    // Null where the layout has none.
    engine::Widget* m_panel = nullptr;
    engine::Widget* m_pimButton = nullptr;
    engine::Widget* m_nqButton = nullptr;
    engine::Widget* m_guestButton = nullptr;
    engine::Widget* m_selectPanel = nullptr;
    engine::Widget* m_label = nullptr;
    engine::Widget* m_choiceLabel = nullptr;

    engine::Point m_buttonPoints[3];
    engine::Size m_buttonSize;

    std::string m_errorText;
    LoginChangeState m_changeState = LOGIN_CHANGE_NONE;
    DialogSlot m_exitQuestion{*this, kDialogZOrder};
    DialogSlot m_busyNotice{*this, kDialogZOrder};
    Loading* m_spinner = nullptr;
};
