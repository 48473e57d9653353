#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <memory>

#include "bridge/server/GameServerSink.h"
#include "rules/messages/BoardMessages.h"
#include "rules/messages/Requests.h"

/// Owns an in-app table server as the adapter does, and keeps all that it says.
class TestTable : public IGameServerOwner {
public:
    explicit TestTable(ZoneId zone = ZONE_SINGLE) : m_zone(zone) {
        server = std::make_unique<GameServerSink>(this);
    }

    ZoneId getZone() const override { return m_zone; }
    GsPlayerInfo getUser() const override { return {.uin = 4711, .name = "朵朵"}; }
    void onPlayerSeated(const GsPlayerInfo& player) override { seated.push_back(player); }
    void onServerMessage(GameBytesView message) override {
        heard.emplace_back(message.begin(), message.end());
        if (whenHeard) whenHeard(message[0]);
    }

    /// The user's requests. True when there was an answer.
    bool call(CallByte call) { return request(CallRequest{.call = call}); }
    bool play(CardByte card) { return request(OutCardRequest{.cards = {card}}); }

    /// Runs the timers in big steps until the message comes; false when it does not.
    bool skipTo(GameCmdId id) {
        constexpr int kStepsForAnyBoard = 2000;
        const std::size_t before = count(id);
        for (int step = 0; step < kStepsForAnyBoard && count(id) == before; ++step) skip();
        return count(id) > before;
    }
    /// A frame that is longer than any delay. Two of them run out a timer.
    static void skip() { engine::Scheduler::getInstance().update(20); }

    std::vector<int> ids() const {
        std::vector<int> ids;
        for (const GameBytes& message : heard) ids.push_back(message[0]);
        return ids;
    }
    std::size_t count(GameCmdId id) const { return std::ranges::count(ids(), id); }
    /// Those heard of one kind. One that does not decode throws.
    template <class Message>
    std::vector<Message> all() const {
        std::vector<Message> messages;
        for (const GameBytes& message : heard) {
            if (message[0] == Message::kId) messages.push_back(decodeGameMsg<Message>(message).value());
        }
        return messages;
    }
    template <class Message>
    Message last() const {
        const std::vector<Message> messages = all<Message>();
        return messages.at(messages.size() - 1);
    }

    std::vector<GsPlayerInfo> seated;
    std::vector<GameBytes> heard;
    std::function<void(int id)> whenHeard;
    std::unique_ptr<GameServerSink> server;

private:
    template <class Request>
    bool request(const Request& request) {
        const std::size_t before = heard.size();
        server->onGameMessage(Request::kId, GameServerSink::kUserSeat, encodeGameMsg(request));
        return heard.size() > before;
    }

    ZoneId m_zone;
};
