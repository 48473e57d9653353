#pragma once

#include "ui/DialogNewScene.h"

/// The one dialog whose answer a screen is waiting for. A new one takes the place of the last.
class DialogSlot {
public:
    /// A notice lies at `noticeZOrder`, by default where the other dialogs lie.
    DialogSlot(BaseScene& screen, int zOrder, int noticeZOrder = -1)
        : m_screen(screen), m_zOrder(zOrder), m_noticeZOrder(noticeZOrder < 0 ? zOrder : noticeZOrder) {}

    /// The answer comes to the screen's `notifyEvent`.
    void open(DialogStyle style, int event, const std::string& text, int seconds = 0) {
        openAt(m_zOrder, style, event, text, seconds);
    }
    /// A dialog that the player must see over whatever else the screen shows, such as the word that the link
    /// is lost.
    void openNotice(DialogStyle style, int event, const std::string& text, int seconds = 0) {
        openAt(m_noticeZOrder, style, event, text, seconds);
    }

    void close() {
        if (!m_dialog) return;
        m_dialog->m_pOwnerScene = nullptr;
        m_dialog->removeFromParent();
        m_dialog = nullptr;
    }

    bool isOpen() const { return m_dialog && m_dialog->getParent(); }

private:
    void openAt(int zOrder, DialogStyle style, int event, const std::string& text, int seconds) {
        close();
        m_dialog = DialogNewScene::create(style, event, seconds, text);
        if (!m_dialog) return;
        m_dialog->m_pOwnerScene = &m_screen;
        m_screen.addChild(m_dialog, zOrder);
    }

    BaseScene& m_screen;
    const int m_zOrder;
    const int m_noticeZOrder;
    engine::RefPtr<DialogNewScene> m_dialog;
};
