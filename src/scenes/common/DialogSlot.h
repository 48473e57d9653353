#pragma once

#include "ui/DialogNewScene.h"

/// The one dialog whose answer a screen is waiting for. A new one takes the place of the last. What it holds
/// is a question for the player, or word of the connection or the table, so it lies over every pop-up of the
/// screen, those opened after it too.
class DialogSlot {
public:
    DialogSlot(BaseScene& screen, int zOrder) : m_screen(screen), m_zOrder(zOrder) {}

    /// The answer comes to the screen's `notifyEvent`.
    void open(DialogStyle style, int event, const std::string& text, int seconds = 0) {
        close();
        m_dialog = DialogNewScene::create(style, event, seconds, text);
        if (!m_dialog) return;
        m_dialog->m_pOwnerScene = &m_screen;
        addNotice(&m_screen, m_dialog.get(), m_zOrder);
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
