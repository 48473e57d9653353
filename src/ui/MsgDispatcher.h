#pragma once

#include <functional>
#include <vector>

#include "core/ManageMsg.h"

class BaseScene;

/// Hands the queued app messages to the scenes, the newest scene first, and then to the global handler.
class MsgDispatcher {
public:
    static MsgDispatcher* getInstance();

    /// Sees every message last, whether or not a scene took it.
    void setGlobalHandler(std::function<void(Msg*)> handler) { m_globalHandler = std::move(handler); }

    /// Ignores null, and a scene that is already registered.
    void addSceneListener(BaseScene* scene);
    /// Past the end, the scene is put last.
    void insertSceneListener(BaseScene* scene, int index);
    void removeSceneListener(const BaseScene* scene);
    int getScenesCount() const { return static_cast<int>(m_listeners.size()); }
    /// Null out of range.
    BaseScene* getScene(int index) const { return holds(index) ? m_listeners[index].scene : nullptr; }
    /// -1 when the scene is not registered.
    int getSceneIndexOf(const BaseScene* scene) const;

    /// Hands out what is queued now; what is posted meanwhile waits for the next frame.
    void dispatchMsg(float dt);

    // Scenes do not register for single ids, so there is nothing for these to undo.
    void removeRegisterMsg(int) {}
    void clearRegisterMsg() {}

private:
    struct Listener {
        BaseScene* scene;
        uint64_t serial;  // tells a destroyed scene from a new one at the same address

        bool operator==(const Listener&) const = default;
    };

    bool holds(int index) const { return index >= 0 && index < getScenesCount(); }
    void offerToScenes(Msg* msg);

    std::vector<Listener> m_listeners;
    uint64_t m_registrations = 0;
    std::function<void(Msg*)> m_globalHandler;
};
