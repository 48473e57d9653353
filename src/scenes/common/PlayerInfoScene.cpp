/*
 * Writes the points, the level and the online record into the widgets of the ordinary detail
 * panel. The base class calls fillFigures from SetPlayerInfo, for the first record and for each
 * refresh, so every widget is written anew each time.
 */
#include "scenes/common/PlayerInfoScene.h"

#include "engine/widgets/ImageView.h"
#include "scenes/common/ProfileFigures.h"
#include "ui/Widgets.h"
#include "util/Utils.h"

using namespace engine;

PlayerInfoScene* PlayerInfoScene::create() {
    return engine::create<PlayerInfoScene>();
}

void PlayerInfoScene::fillFigures(const TPlayerInfo& info) {
    std::string title;
    // One call yields both parts of the level: the number, which picks the medal, and the title,
    // which is written into the string passed in.
    const int level = Utils::getLvIndex(info.lPoints, title);
    setText(getNodeByName<Text>("Label_scoreNum"), std::to_string(info.lPoints));
    setText(getNodeByName<Text>("Label_levelNum"), title);
    showPicture(getNodeByName<ImageView>("ImageView_huaSe"), profile::levelPicture(level));
    if (auto* bar = getNodeByName<LoadingBar>("LoadingBar_bar"))
        bar->setPercent(Utils::getLvPercent(info.lPoints));
    // This total is the sum of the four counts below it, so the figures on the card always add up.
    setText(getNodeByName<Text>("Label_paijuNum"), std::to_string(profile::gamesOf(info)));
    setText(getNodeByName<Text>("Label_winNum"), std::to_string(info.iWinCount));
    setText(getNodeByName<Text>("Label_loseNum"), std::to_string(info.iLoseCount));
    setText(getNodeByName<Text>("Label_peaceNum"), std::to_string(info.iEqualCount));
    setText(getNodeByName<Text>("Label_escNum"), std::to_string(info.iEscCount));
    setText(getNodeByName<Text>("Label_winPercent2"), profile::wholeWinRate(info));
}
