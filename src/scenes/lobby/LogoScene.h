#pragma once

#include "ui/BaseScene.h"

/// The game's title, with a way to the table and a way out.
class LogoScene : public BaseScene {
public:
    static LogoScene* create() { return engine::create<LogoScene>(); }

    bool init() override;
    int onKeyBackReleased() override;
};
