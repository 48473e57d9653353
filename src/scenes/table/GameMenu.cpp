/*
 * Loads the drop-down layout, wires its backdrop and the entries' buttons, and adds it to the
 * table. m_root is set just while a menu is up, so opening closes an earlier one first.
 */
#include "scenes/table/GameMenu.h"

#include "engine/layout/LayoutReader.h"
#include "scenes/table/TableLayers.h"
#include "ui/Widgets.h"
#include "util/sound/SoundManager.h"

using namespace engine;

void GameMenu::open(Node& table, const std::vector<Entry>& entries) {
    close();
    m_root = loadLayout("RoomOtherUI/GameDown.ExportJson");
    if (!m_root) return;

    onTap(m_root->seek<Widget>("Panel_mengBan"), [this] { close(); });
    for (const Entry& entry : entries) {
        auto* button = m_root->seek<Widget>(entry.button);
        // An entry whose button the layout lacks is skipped, and the others still work.
        if (!button) continue;
        button->setEnabled(entry.isEnabled);
        onTap(button, [this, action = entry.action] {
            close();
            action();
        });
    }
    table.addChild(m_root, LAYER_MENU);
    SoundManager::getInstance()->playShow();
}

void GameMenu::close() {
    if (m_root) std::exchange(m_root, nullptr)->removeFromParent();
}
