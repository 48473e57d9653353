/*
 * Routes game messages by their first byte. executeGameMsg looks that byte up in the route tables,
 * and the route found decodes the whole message and calls one callback of the scene. The other way
 * round, the request methods encode a struct and give its bytes to send, which the derived adapter
 * supplies.
 */
#include "bridge/adapters/IGameMsg.h"

#include "bridge/BaseGame.h"
#include "rules/messages/Requests.h"

namespace {

/// The way from one kind of message to its callback.
struct Route {
    GameCmdId id;
    void (*deliver)(BaseGame& scene, GameBytesView bytes);
};

// The callback is a template argument, so that each pair of message and callback becomes a plain
// function that fits Route::deliver. A message that does not decode is dropped here.
template <class Message, void (BaseGame::*callback)(const Message&)>
void deliver(BaseGame& scene, GameBytesView bytes) {
    if (const auto message = decodeGameMsg<Message>(bytes)) (scene.*callback)(*message);
}

template <class Message, auto callback>
constexpr Route kRoute{Message::kId, deliver<Message, callback>};

// onSetGameEnd takes no message, so the row for PassedOutMsg calls it without decoding the bytes.
constexpr Route kBoardRoutes[] = {
    kRoute<RoundImpMsg, &BaseGame::onSendRoundIMP>,
    kRoute<SendCardsMsg, &BaseGame::onSendPocker>,
    kRoute<CallMsg, &BaseGame::onCallPocker>,
    {PassedOutMsg::kId, [](BaseGame& scene, GameBytesView) { scene.onSetGameEnd(); }},
    kRoute<RoundInfoMsg, &BaseGame::onNotifyRoundinfo>,
    kRoute<DummyCardsMsg, &BaseGame::onDummyPocker>,
    kRoute<OutCardMsg, &BaseGame::onOutPocker>,
    kRoute<TCMD_NOTIFY_MONEY_SCORE, &BaseGame::onGameEnd>,
    kRoute<NotifyScoreMsg, &BaseGame::onNotifyScore>,
};

constexpr Route kOnlineRoutes[] = {
    kRoute<ReplayMsg, &BaseGame::onNotifyReplay>,    kRoute<WatcherMsg, &BaseGame::onNotifyWatcher>,
    kRoute<HistoryMsg, &BaseGame::onSetGameHistory>, kRoute<TrusteeMsg, &BaseGame::onTrustee>,
    kRoute<EscapeMsg, &BaseGame::onNotifyEscape>,    kRoute<ShowHandMsg, &BaseGame::onSendcards>,
};

const Route* findRoute(std::span<const Route> routes, uint8_t id) {
    const auto route = std::ranges::find(routes, id, &Route::id);
    return route == routes.end() ? nullptr : &*route;
}

}  // namespace

bool IGameMsg::executeGameMsg(GameBytesView message) {
    if (message.empty() || !m_scene) return false;
    const Route* route = findRoute(kBoardRoutes, message.front());
    // An in-app table's message with one of these ids finds no route and is dropped, though the
    // result is still true.
    if (!route && m_source == Source::Online) route = findRoute(kOnlineRoutes, message.front());
    if (route) route->deliver(*m_scene, message);  // this adapter may be gone afterwards
    return true;
}

void IGameMsg::sendCSMsg_ReqInfo(int value, std::array<int, 6> figures) {
    send(encodeGameMsg(InfoRequest{.value = value, .figures = figures}));
}

void IGameMsg::sendCSMsg_ReqCall(CallByte call, uint8_t extra) {
    send(encodeGameMsg(CallRequest{.call = call, .extra = extra}));
}

void IGameMsg::sendCSMsg_ReqOutPocker(CardByte card, int flag) {
    send(encodeGameMsg(OutCardRequest{.cards = {card}, .flag = flag}));
}

void IGameMsg::reqTrustee(bool on) {
    send(encodeGameMsg(TrusteeRequest{.flag = on}));
}
