#pragma once

#include "app/GameCtr.h"
#include "engine/scene/Application.h"

/// What the game does at launch, on going to the background, and on coming back.
class AppDelegate : public engine::Application {
public:
    /// The first scene is the logo, unless a test asks for another.
    explicit AppDelegate(GameCtr::SceneMaker makeFirstScene = &GameCtr::makeLogoScene)
        : m_makeFirstScene(makeFirstScene) {}
    ~AppDelegate() override;

    /// Always true: a first scene that cannot be built is stood in for, and does not end the game at launch.
    bool onLaunchFinished() override;
    void onEnteredBackground() override;
    void onWillEnterForeground() override;

private:
    GameCtr::SceneMaker m_makeFirstScene;
    engine::RefPtr<GameCtr> m_controller;
};
