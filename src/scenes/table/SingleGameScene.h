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
    void layoutAfterVisit(engine::EventCustom* event) override;

    /// A friend's table that the player sits at by the lobby's join, which took the sit-down answer: the
    /// server describes the table by itself, so nothing asks for it, and the seat's ready button comes at
    /// once.
    void setJoinedFriend() { m_isJoinedFriend = true; }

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

    bool m_isJoinedFriend = false;
    /// Apart from the table's notices, which each change at the table closes.
    DialogSlot m_inviteDialog{*this, LAYER_DIALOG};
};
