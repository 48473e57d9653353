#pragma once

#include "app/GameCtr.h"
#include "engine/scene/Application.h"

/// What the game does at launch, on going to the background, and on coming back.
class AppDelegate : public engine::Application {
public:
    ~AppDelegate() override;

    bool onLaunchFinished() override;
    void onEnteredBackground() override;
    void onWillEnterForeground() override;

private:
    engine::RefPtr<GameCtr> m_controller;
};
