#pragma once

#include "ui/DialogNewScene.h"

/// The one dialog whose answer a screen is waiting for. A new one takes the place of the last.
class DialogSlot {
public:
    DialogSlot(BaseScene& screen, int zOrder) : m_screen(screen), m_zOrder(zOrder) {}

    /// The answer comes to the screen's `notifyEvent`.
    void open(DialogStyle style, int event, const std::string& text, int seconds = 0) {
        close();
        m_dialog = DialogNewScene::create(style, event, seconds, text);
        if (!m_dialog) return;
        m_dialog->m_pOwnerScene = &m_screen;
        m_screen.addChild(m_dialog, m_zOrder);
    }

    void close() {
        if (!m_dialog) return;
        m_dialog->m_pOwnerScene = nullptr;
        m_dialog->removeFromParent();
        m_dialog = nullptr;
    }

    bool isOpen() const { return m_dialog && m_dialog->getParent(); }

private:
    BaseScene& m_screen;
    const int m_zOrder;
    engine::RefPtr<DialogNewScene> m_dialog;
};
