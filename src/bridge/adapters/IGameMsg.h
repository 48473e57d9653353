#pragma once

#include <array>

#include "rules/Calls.h"
#include "rules/Cards.h"
#include "rules/messages/Codec.h"

class BaseGame;

/// Stands between a table scene and whichever server runs its table. It turns the scene's requests into game
/// messages, and the server's game messages into the scene's callbacks. The scene owns it, and may destroy
/// it from inside a callback.
class IGameMsg {
public:
    virtual ~IGameMsg() = default;
    IGameMsg(const IGameMsg&) = delete;
    IGameMsg& operator=(const IGameMsg&) = delete;

    /// Hands a message to the scene, unless it is unknown, too short or out of range.
    /// False only without a message or a scene.
    bool executeGameMsg(GameBytesView message);

    /// Asks for the next board.
    virtual void gameBegin() = 0;
    /// Asks an online table for its state.
    void sendCSMsg_ReqInfo(int value, std::array<int, 6> figures = {});
    void sendCSMsg_ReqCall(CallByte call, uint8_t extra = 0);
    void sendCSMsg_ReqOutPocker(CardByte card, int flag = 0);
    /// Switches auto-play at an online table.
    void reqTrustee(bool on);

protected:
    enum class Source { InApp, Online };

    IGameMsg(BaseGame* scene, Source source) : m_scene(scene), m_source(source) {}

    virtual void send(GameBytesView request) = 0;

    BaseGame* const m_scene;

private:
    const Source m_source;
};
