#pragma once

#include "ui/BaseScene.h"

/// The page about the game, which the Java half shows in a web view over the panel's frame.
class AboutScene : public BaseScene {
public:
    static AboutScene* create() { return engine::create<AboutScene>(); }
    ~AboutScene() override;

    bool init() override;
    void layoutAfterVisit(engine::EventCustom*) override;
    int onKeyBackReleased() override;
};
