#pragma once

#include "engine/scene/Events.h"
#include "engine/scene/Node.h"

/// The game's controller: a node in no scene, which dispatches the app messages and routes the back key.
class GameCtr : public engine::Node {
public:
    GameCtr();

    /// Builds a scene; null when it cannot.
    using SceneMaker = engine::Scene* (*)();
    static engine::Scene* makeLogoScene();

    /// Runs the first scene, the logo. When that cannot be built, the login scene stands in for it, so that
    /// the player can still go on, or quit with the back key.
    void begGame(SceneMaker makeFirstScene = &makeLogoScene);
    void scheduleSelectorUpdate(float dt);
    /// Offers the back key to the running scene's pop-ups from the top down, and then to the scene.
    void onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* event);

private:
    engine::EventListenerPtr m_keyListener;
};
