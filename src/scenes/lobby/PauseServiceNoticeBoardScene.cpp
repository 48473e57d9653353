/*
 * Puts the message into the shared dialog layout and leads a tap on the background, a tap on the
 * button and the back key to one function that ends the app.
 */
#include "scenes/lobby/PauseServiceNoticeBoardScene.h"

#include "engine/scene/Director.h"
#include "engine/widgets/Text.h"
#include "ui/DialogPanel.h"
#include "ui/Widgets.h"

using namespace engine;

namespace {

void quit() {
    Director::getInstance().end();
}

}  // namespace

bool PauseServiceNoticeBoardScene::init() {
    if (!BaseScene::init("chess_gameui_common/tanchukuang/tanchukuang.ExportJson")) return false;
    Widget* background = getNodeByName("comm_bg2");
    auto* label = getNodeByName<Text>("comm_label1");
    if (!background || !label) return false;

    label->setString(m_content);
    // Comes after the text is set, since the panel is fitted to it.
    fitPanelToText(*m_pRootWidget);
    onTap(background, quit);
    onTap(getNodeByName("comm_btn1"), quit);
    scaleToFitScene(false);
    return true;
}

int PauseServiceNoticeBoardScene::onKeyBackReleased() {
    quit();
    return 1;
}
