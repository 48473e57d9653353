#pragma once

#include "scenes/table/TableScene.h"

/// The ordinary table: online, with friends, or against the computer. The player starts each board with the
/// begin button; its result is shown, and its deal saved.
class SingleGameScene : public TableScene {
public:
    static SingleGameScene* create() { return engine::create<SingleGameScene>(); }

    bool init() override;
    int execute(Msg* msg) override;
    void notifyEvent(BaseScene* from, int event, int result) override;

private:
    void offerBegin(bool offered) override;
    void updateMyControlView() override;
    void updateOtherControlView() override;
    void showSitDownBtn() override;
    void showBoardResult(const TCMD_NOTIFY_MONEY_SCORE& result) override;

    void startGame();
    void showReadyMark(const TarenCommProto::TPlayerInfo& player);
    void takeFreeSeat();
    void askToInvite();
    void invite(bool byPim);
    bool saveDeal(const TCMD_NOTIFY_MONEY_SCORE& result);
};
