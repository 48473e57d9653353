// The decoder of table game messages. An input is one message, as a table server sends it; its first byte
// says which.

#include "Fuzz.h"
#include "rules/messages/BoardMessages.h"
#include "rules/messages/OnlineMessages.h"
#include "rules/messages/Requests.h"

namespace {

// What is decoded keeps to its ranges, so it is written again as it was read.
template <class Message>
void decode(GameBytesView bytes) {
    const auto message = decodeGameMsg<Message>(bytes);
    if (!message) return;
    const GameBytes written = encodeGameMsg(*message);
    const auto again = decodeGameMsg<Message>(written);
    check(again.has_value(), "a decoded message decodes again once written");
    check(encodeGameMsg(*again) == written, "a decoded message reads back as it was written");
}

template <class... Messages>
void decodeAll(GameBytesView bytes) {
    (decode<Messages>(bytes), ...);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    decodeAll<RoundImpMsg, SendCardsMsg, CallMsg, PassedOutMsg, RoundInfoMsg, DummyCardsMsg, OutCardMsg,
              TCMD_NOTIFY_MONEY_SCORE, TrusteeMsg, NotifyScoreMsg, EscapeMsg, ShowHandMsg, ReplayMsg,
              WatcherMsg, HistoryMsg, InfoRequest, CallRequest, OutCardRequest, TrusteeRequest>({data, size});
    return 0;
}
