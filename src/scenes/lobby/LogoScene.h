#pragma once

#include "ui/BaseScene.h"

/// The first scene of every run, behind the splash. It starts what is done once a start (the crash log's
/// upload, a downloaded resource package, the update description, the silent login), and after three seconds
/// gives way to the login scene, the lobby or the table of an unfinished game, with a notice over it if one
/// is due.
class LogoScene : public BaseScene {
public:
    static LogoScene* create() { return engine::create<LogoScene>(); }

    ~LogoScene() override;

    bool init() override;
    /// Notes the platform's login result, and takes every message, so that no older scene hears one.
    int execute(Msg* msg) override;
    /// Counts the seconds: the first loads the settings, the third leaves.
    void update(float dt) override;
    /// Starts the platform's silent login, unless the player is logged in; non-zero when one is under way.
    int autoLogin();
    void stopVideoAndGo();

private:
    int m_tick = 0;
};
