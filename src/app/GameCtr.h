#pragma once

#include "engine/scene/Events.h"
#include "engine/scene/Node.h"

/// The game's controller: a node in no scene, which dispatches the app messages and routes the back key.
class GameCtr : public engine::Node {
public:
    GameCtr();

    /// Runs the first scene. False when it cannot be created.
    bool begGame();
    void scheduleSelectorUpdate(float dt);
    /// Offers the back key to the running scene's pop-ups from the top down, and then to the scene.
    void onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* event);

private:
    engine::EventListenerPtr m_keyListener;
};
