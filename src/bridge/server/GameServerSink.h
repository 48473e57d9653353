#pragma once

#include <array>
#include <deque>
#include <memory>

#include "bridge/server/IGameServerOwner.h"
#include "bridge/server/TurnTimer.h"
#include "rules/Board.h"

/// The table server inside the app, for the game against the computer and the tutorial. It seats the user
/// and three computer players at a Board, keeps their time, and reports in the messages of an online table.
/// The answers to a request are delivered before the request returns; a refused one gets none.
class GameServerSink {
public:
    static constexpr SeatId kUserSeat = 0;

    /// Seats the four players. The owner must outlive the server.
    explicit GameServerSink(IGameServerOwner* owner);
    /// A table at which nobody sits, and which never deals.
    GameServerSink() = default;
    ~GameServerSink();
    GameServerSink(const GameServerSink&) = delete;
    GameServerSink& operator=(const GameServerSink&) = delete;

    /// Deals the next board. One that is still running is dropped.
    void onGameStart();
    /// Takes a call or a card; other requests are ignored.
    void onGameMessage(int id, SeatId seat, GameBytesView bytes);

    /// Stops the pending timer's clock, and lets it go on.
    void parseGame() { m_timer->hold(); }
    void resumeGame() { m_timer->letGo(); }

    const GsPlayerInfo& getPlayer(SeatId seat) const { return m_players.at(seat); }
    static bool isAi(SeatId seat) { return seat != kUserSeat; }
    /// Whether this is the tutorial.
    bool isXinShou() const { return m_owner && m_owner->getZone() == ZONE_TUTORIAL; }

private:
    using TimerTarget = void (GameServerSink::*)();

    void seatPlayer(GsPlayerInfo player, SeatId seat);
    void createPlayer();

    void resetGame();
    void resetUserCards() {}
    void sendPoker();
    CardList getCards(SeatId seat) const;

    void onJiaoPai(GameBytesView bytes, SeatId seat);
    void onPlayerCall(GameBytesView bytes, SeatId seat);

    void awaitCall(float computerSeconds);
    void awaitCard(float pause);
    void setAiTimer(float seconds, TimerTarget target);
    void clearTimer() { m_timer->cancel(); }

    // What the timer runs.
    void onAiJiaoPai();
    void onAiOut();
    void onUserJiaoPaiOutTime();
    void onUserOutTime();
    void onGameOver();

    /// Sends a request in the name of the seat that is to act.
    template <class Request>
    void actForSeat(const Request& request) {
        onGameMessage(Request::kId, m_board.seatToAct(), encodeGameMsg(request));
    }
    template <class Message>
    void post(const Message& message) {
        m_outbox->push_back(encodeGameMsg(message));
    }
    /// Hands the posted messages to the owner. It comes last in every step: the server may be gone after it.
    void deliver();

    IGameServerOwner* m_owner = nullptr;
    std::array<GsPlayerInfo, kSeatCount> m_players;
    Board m_board;
    engine::RefPtr<TurnTimer> m_timer = engine::makeRef<TurnTimer>();
    std::shared_ptr<std::deque<GameBytes>> m_outbox = std::make_shared<std::deque<GameBytes>>();
};
