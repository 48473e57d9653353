#pragma once

#include "bridge/adapters/IGameMsg.h"
#include "bridge/legacy/opoint.h"

/// The adapter of an online table. Requests go to the game server; what the server says comes to the scene
/// as MSG_GAME_EVENT, which the scene hands to `executeGameMsg`.
class GameMsg : public IGameMsg {
public:
    /// Closes a local table that the scene before this one may still have open.
    explicit GameMsg(BaseGame* scene);

    void gameBegin() override;

    // The chess table's messages, which nothing sends or hands over: legacy/GameMsgChess.cpp.

    void gameBegin(GameBytesView message);
    void moveResult(GameBytesView message);
    void upDateTime(GameBytesView message);
    void gameOver(GameBytesView message);
    void otherPlyPeace(GameBytesView);
    void denyPeace(GameBytesView);
    void otherPlyRegret(GameBytesView);
    void regretStep(GameBytesView message);
    void playerRegretTimes(GameBytesView message);
    void updateBoard(GameBytesView) {}
    void serverDismiss(GameBytesView) {}
    void moveRecord(GameBytesView) {}
    void gameReplay(GameBytesView) {}

    void sendCSMsg_Move(opoint from, opoint to);
    void sendCSMsg_GiveUp();
    void sendCSMsg_ReqPeace();
    void sendCSMsg_ReqRegret();
    void sendCSMsg_AnswerPeace(int answer);
    void sendCSMsg_AnswerRegret(int answer);

private:
    void send(GameBytesView request) override;
};
