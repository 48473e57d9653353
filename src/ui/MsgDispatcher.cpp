#include "ui/MsgDispatcher.h"

#include "ui/BaseScene.h"

MsgDispatcher* MsgDispatcher::getInstance() {
    static auto* instance = new MsgDispatcher;  // outlives every scene
    return instance;
}

void MsgDispatcher::addSceneListener(BaseScene* scene) {
    if (scene && getSceneIndexOf(scene) < 0) insertSceneListener(scene, getScenesCount());
}

void MsgDispatcher::insertSceneListener(BaseScene* scene, int index) {
    m_listeners.insert(holds(index) ? m_listeners.begin() + index : m_listeners.end(),
                       {scene, ++m_registrations});
}

void MsgDispatcher::removeSceneListener(const BaseScene* scene) {
    std::erase_if(m_listeners, [=](const Listener& listener) { return listener.scene == scene; });
}

int MsgDispatcher::getSceneIndexOf(const BaseScene* scene) const {
    int index = getScenesCount() - 1;
    while (index >= 0 && m_listeners[index].scene != scene) --index;
    return index;
}

// Whoever is given a message may post, empty the queue, and create and destroy scenes. So both loops
// walk a copy of their list, and pass over what has left the real one meanwhile.

void MsgDispatcher::dispatchMsg(float) {
    ManageMsg* queue = ManageMsg::Get();
    const ManageMsg::Messages due = queue->getMsgs();
    for (const auto& msg : due) {
        if (queue->getMsgIndexOf(msg.get()) < 0) continue;
        offerToScenes(msg.get());
        const engine::CallbackScope scope;
        if (m_globalHandler) m_globalHandler(msg.get());
    }
    for (const auto& msg : due) queue->removeMsg(msg.get());
}

void MsgDispatcher::offerToScenes(Msg* msg) {
    for (const Listener& listener : std::vector(m_listeners.rbegin(), m_listeners.rend())) {
        if (std::ranges::find(m_listeners, listener) == m_listeners.end()) continue;
        if (!listener.scene || !listener.scene->isVisible()) continue;
        const engine::CallbackScope scope;
        const engine::RefPtr<BaseScene> scene(listener.scene);
        if (scene->execute(msg) != 0) return;
    }
}
