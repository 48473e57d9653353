/*
 * Writes a player's contest figures into the detail layout that init hands to initPanel. Several
 * labels are named after other figures than they show, so go by the field and not by the widget's
 * name.
 */
#include "scenes/common/MatchPlayerInfoScene.h"

#include "scenes/common/ProfileFigures.h"
#include "ui/Widgets.h"
#include "util/Utils.h"

using namespace engine;

MatchPlayerInfoScene* MatchPlayerInfoScene::create() {
    return engine::create<MatchPlayerInfoScene>();
}

void MatchPlayerInfoScene::fillFigures(const TPlayerInfo& info) {
    std::string title;
    // Called for the title, which it writes into its second argument.
    Utils::getMatchLevel(info.iContestScore, title);
    setText(getNodeByName<Text>("Label_scoreNum"), std::to_string(info.iContestScore));
    setText(getNodeByName<Text>("Label_levelNum"), title);
    if (auto* bar = getNodeByName<LoadingBar>("LoadingBar_bar"))
        bar->setPercent(Utils::getLvPercent(info.iContestScore));
    setText(getNodeByName<Text>("Label_paijuNum"), profile::hundredthsPercent(info.iContestSkillScore));
    setText(getNodeByName<Text>("Label_winNum"), profile::hundredthsPercent(info.iContestWeekSkillScore));
    setText(getNodeByName<Text>("Label_winPercent2"), std::to_string(info.iContestRoundCount));
    // Label_peaceNum takes the abandoned rounds, and Label_escNum below takes the contest coins.
    setText(getNodeByName<Text>("Label_peaceNum"), std::to_string(info.iContestEscCount));
    setText(getNodeByName<Text>("Label_escNum"), std::to_string(info.iContestQiaoB));
    setText(getNodeByName<Text>("Label_loseNum"), std::to_string(info.iContestWeekRoundCount));
}
