/*
 * Ties a result button's visibility to its listener and passes the end of a game on to the derived
 * screen's hooks.
 */
#include "scenes/common/legacy/GameOverScene.h"

#include "net/models/GameInfoModel.h"

using namespace engine;

void GameOverScene::showButton(Widget* button) {
    if (!button) return;
    button->setVisible(true);
    addBtnEventListener(button);
}

void GameOverScene::hideButton(Widget* button) {
    if (!button) return;
    button->setVisible(false);
    removeBtnEventListener(button);
}

void GameOverScene::setGameOverResult(GameBytesView data, const std::string& text) {
    checkGameOverState(GameInfoModel::Get()->getMySeat(), data);
    // An empty text keeps the one stored earlier and skips the picture. Otherwise the text is
    // stored first, so that `updateScreenShot` can read it.
    if (text.empty()) return;
    m_shareText = text;
    updateScreenShot();
}
