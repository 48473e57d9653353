#pragma once

#include "ui/BaseScene.h"

/// The first scene of every run, behind the splash video: the game's title, and a way out.
class LogoScene : public BaseScene {
public:
    static LogoScene* create() { return engine::create<LogoScene>(); }

    bool init() override;
    int onKeyBackReleased() override;
    void onBtnEventCallBack(engine::Ref* sender, engine::TouchEventType type) override;
};
