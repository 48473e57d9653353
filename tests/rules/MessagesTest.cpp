/*
 * Pins the byte layout of game messages: a test gives a message, its size and the bytes that are
 * not zero, and expectLayout() encodes, decodes and damages it. The first byte is the message's
 * id, and wider numbers have their low byte first. A changed offset, width or field order fails
 * here before it can break an exchange between programs.
 */
#include <gmock/gmock.h>

#include <map>

#include "rules/messages/BoardMessages.h"
#include "rules/messages/OnlineMessages.h"
#include "rules/messages/Requests.h"

namespace {

/// Runs of bytes, by offset.
using Patches = std::map<std::size_t, std::vector<int>>;

GameBytes patched(GameBytes bytes, const Patches& patches) {
    // Values narrow to one byte, and a run must end inside the buffer, as nothing here makes it
    // grow. Later offsets overwrite earlier ones where runs overlap.
    for (const auto& [at, run] : patches) std::ranges::copy(run, bytes.begin() + at);
    return bytes;
}

/// The message is exactly the `expected` bytes among zeros, reads back the same, and is refused when it is
/// cut short or has one of the `faults`. No damage makes the decoder stray, which the sanitizers would see.
template <class Message>
void expectLayout(const Message& message, std::size_t size, const Patches& expected,
                  const Patches& faults = {}) {
    SCOPED_TRACE("message " + std::to_string(Message::kId));
    const GameBytes bytes = patched(GameBytes(size), expected);
    EXPECT_EQ(encodeGameMsg(message), bytes);

    GameBytes longer = bytes;
    // Bytes after the message are ignored, so a longer buffer still decodes.
    longer.push_back(0xEE);
    const auto decoded = decodeGameMsg<Message>(longer);
    ASSERT_TRUE(decoded);
    // Comparing encodings spares the message types an equality operator.
    EXPECT_EQ(encodeGameMsg(*decoded), bytes);

    EXPECT_FALSE(decodeGameMsg<Message>({}));
    EXPECT_FALSE(decodeGameMsg<Message>(GameBytesView(bytes).first(size - 1)));
    // An id that belongs to another message must be refused even when the size fits.
    EXPECT_FALSE(decodeGameMsg<Message>(patched(bytes, {{0, {99}}})));
    for (const auto& fault : faults) {
        EXPECT_FALSE(decodeGameMsg<Message>(patched(bytes, {fault}))) << "fault at " << fault.first;
    }
    // The results are dropped on purpose, since a damaged byte may still be lawful. The three
    // values are the largest signed byte, the smallest, and -1.
    for (std::size_t at = 0; at < size; ++at) {
        for (const int damage : {0x7F, 0x80, 0xFF}) decodeGameMsg<Message>(patched(bytes, {{at, {damage}}}));
    }
}

constexpr tagROUNDINFO kRound{2, SUIT_HEARTS, 18, VUL_BOTH, DOUBLE_X, 0x01020304, 3, 1, 9, -1, 7, 5, 6};
// The numbers take four bytes except trumps, the second value, and the eighth, 3, which take one.
// Thus 0x01020304 appears as 4, 3, 2, 1, and -1 as four times 255. The whole is 46 bytes.
const std::vector<int> kRoundBytes{2,   0,   0, 0, 2, 18, 0, 0, 0, 3, 0, 0, 0, 1, 0,   0,
                                   0,   4,   3, 2, 1, 3,  1, 0, 0, 0, 9, 0, 0, 0, 255, 255,
                                   255, 255, 7, 0, 0, 0,  5, 0, 0, 0, 6, 0, 0, 0};

TEST(Messages, Requests) {
    // 1000 is 0x3E8, so the bytes after the id are 0xE8 and 3. The six numbers that follow take
    // four bytes each, which puts the last at 5 + 5 * 4 = 25.
    expectLayout(InfoRequest{1000, {1, 0, 0, 0, 0, 6}}, 29, {{0, {1, 0xE8, 3}}, {5, {1}}, {25, {6}}});
    expectLayout(OutCardRequest{.cards = {0x2C}, .flag = 2}, 21, {{0, {7, 0x2C}}, {19, {1, 2}}},
                 {{1, {0x2E}}});
    expectLayout(TrusteeRequest{1}, 2, {{0, {12, 1}}});
    expectLayout(CallRequest{CALL_PASS, 9}, 3, {{0, {26, 38, 9}}}, {{1, {39}}});
}

TEST(Messages, OfABoard) {
    // 258 is 2 + 1 * 256, hence the bytes 2, 1, 0, 0, and -2 becomes 0xFE.
    expectLayout(RoundImpMsg{258, 3, 4, 5, -2}, 9, {{0, {31, 2, 1, 0, 0, 3, 4, 5, 0xFE}}},
                 {{5, {4}}, {6, {14}}, {7, {0xFF}}});
    expectLayout(SendCardsMsg{{0x12, 0x41}, {13, 12, 11, 10}, 2}, 24,
                 {{0, {6, 0x12, 0x41}}, {19, {13, 12, 11, 10, 2}}}, {{13, {0x51}}, {22, {14}}, {23, {0xFF}}});
    expectLayout(CallMsg{35, 2, kNoSeat}, 4, {{0, {27, 35, 2, 0xFF}}}, {{1, {0}}, {2, {4}}, {3, {4}}});
    expectLayout(PassedOutMsg{}, 1, {{0, {43}}});
    // The round starts at offset 1. A 1 at offset 7 is the contract's second byte and makes it 18
    // + 256 = 274, which a check of the low byte would miss; 36 is a call but no bid. 0x80 at 26
    // is the top byte of a number and makes it negative.
    expectLayout(RoundInfoMsg{kRound, 8}, 48, {{0, {28}}, {1, kRoundBytes}, {47, {8}}},
                 {{1, {4}}, {5, {6}}, {6, {36}}, {7, {1}}, {10, {4}}, {14, {3}}, {22, {4}}, {26, {0x80}}});
    expectLayout(DummyCardsMsg{{0x12, 0x41}, DummyCardsMsg::kDeclarersHand, 2}, 17,
                 {{0, {30, 2, 0x12, 0x41}}, {15, {0xFF, 2}}}, {{1, {14}}, {2, {0}}, {16, {4}}});
    // The card list takes offsets 1 to 18, so a count of 19 at offset 19 is one more than fits. No
    // seat, 0xFF, is lawful at 24 but not at 25.
    expectLayout(OutCardMsg{{0x3C}, 1, 4, 2, 1, 12, kNoSeat, 3}, 26,
                 {{0, {8, 0x3C}}, {19, {1, 4, 2, 1, 12, 0xFF, 3}}},
                 {{1, {0x30}}, {19, {19}}, {20, {5}}, {21, {4}}, {23, {14}}, {24, {4}}, {25, {0xFF}}});

    // Each field holds its own offset.
    const TCMD_NOTIFY_MONEY_SCORE result{
        5, {9, 13, 17, 21}, {25, 29, 33, 37}, {41, 45, 49, 53}, {1, 57, 61, 69, 65, 73, 85, 89, 93, 97}, 77,
        81};
    Patches offsets{{0, {15}}};
    // The size is 1 + 25 * 4 = 101. Two fields in each other's place would show as wrong offsets,
    // which matters because the struct's order is not the order of the bytes.
    for (int at = 1; at < 101; at += 4) offsets[at] = {at};
    expectLayout(result, 101, offsets, {{1, {14}}, {5, {14}}});
}

TEST(Messages, OfAnOnlineTable) {
    expectLayout(TrusteeMsg{3, 1}, 3, {{0, {13, 3, 1}}}, {{1, {4}}});
    expectLayout(NotifyScoreMsg{-3}, 2, {{0, {14, 0xFD}}});
    expectLayout(EscapeMsg{1, 2, 6, 10}, 14, {{0, {16, 1, 2}}, {6, {6}}, {10, {10}}}, {{1, {4}}});
    expectLayout(ShowHandMsg{{0x21}, 3, 7}, 17, {{0, {36, 1, 0x21}}, {15, {3, 7}}}, {{1, {0xFF}}, {15, {4}}});

    const OpenTrick trick{{0, 0x22, 0, 0x24}};
    // The trick has four flags at 177, then 18 bytes for a seat from 181 on, so the card of seat 1
    // is at 181 + 18 = 199 and that of seat 3 at 181 + 54 = 235. No seat on turn, 0xFF at 254, is
    // refused during play.
    expectLayout(ReplayMsg{TableState::Play, {0x11, 0x12}, trick, 1, {2, 3, 4, 5}, 16}, 267,
                 {{0, {3}},
                  {26, {2}},
                  {30, {2, 0x11, 0x12}},
                  {177, {0, 1, 0, 1}},
                  {199, {0x22}},
                  {235, {0x24}},
                  {254, {1}},
                  {259, {2, 3, 4, 5, 16}}},
                 {{26, {3}}, {30, {14}}, {32, {0x1F}}, {199, {0x60}}, {254, {0xFF}}, {262, {14}}});
    // The counts of the four hands come first, then 13 bytes for a hand from 31 on, so seat 2
    // starts at 31 + 26 = 57. Seat 1 has two cards sent as zeros, which are counted and let
    // through. The trick's cards are 13 bytes apart here, not 18.
    expectLayout(WatcherMsg{TableState::Play, 3, 15, 2, {{{0x11}, {0, 0}, {0x31}, {}}}, trick, 16}, 199,
                 {{0, {23}},
                  {5, {2}},
                  {13, {3}},
                  {18, {15}},
                  {22, {2}},
                  {27, {1, 2, 1, 0, 0x11}},
                  {57, {0x31}},
                  {139, {0, 1, 0, 1}},
                  {156, {0x22}},
                  {182, {0x24}},
                  {195, {16}}},
                 {{13, {4}}, {22, {4}}, {30, {14}}, {57, {0x3E}}, {182, {5}}});

    const std::vector<tagTRICKINFO> tricks{{{0x11, 0x12, 0x13, 0x14}, 3, 0},
                                           {{0x22, 0x21, 0x23, 0x24}, 0, 1}};
    // Calls take four bytes each from offset 6, with room for 128, so their count is at 6 + 512 =
    // 518, after the list. Thirteen tricks of six bytes from 522 put the trick count at 600. The
    // faults 129 and 14 are one above those limits.
    expectLayout(HistoryMsg{TableState::Play, {18, 38}, tricks, kRound, 77, 1, 2, 3}, 666,
                 {{0, {35, 2}},
                  {6, {18, 0, 0, 0, 38}},
                  {518, {2}},
                  {522, {0x11, 0x12, 0x13, 0x14, 3, 0, 0x22, 0x21, 0x23, 0x24, 0, 1}},
                  {600, {2}},
                  {604, kRoundBytes},
                  {650, {77}},
                  {654, {1}},
                  {658, {2}},
                  {662, {3}}},
                 {{10, {39}}, {518, {129}}, {533, {0xFF}}, {600, {14}}, {609, {0}}, {626, {4}}, {662, {4}}});
}

TEST(Messages, WhatIsNotYetKnownOrNotInUseIsLetThrough) {
    // A contract of 0 is refused above, where the round has a declarer, but must pass during the
    // auction, when there is none.
    EXPECT_TRUE(decodeGameMsg<HistoryMsg>(encodeGameMsg(
        HistoryMsg{.state = TableState::Auction,
                   .round = {.declarer = kNoSeat, .trumps = SUIT_NONE, .openingLeader = kNoSeat}})));

    // Offset 181 is the card of seat 0, whose flag at 177 is zero, so the byte is not read as a
    // card and 0x7F does no harm. The decoded trick must show kNoCard there, not the stale value.
    const GameBytes staleCard = patched(encodeGameMsg(ReplayMsg{.seatOnTurn = kNoSeat}), {{181, {0x7F}}});
    const auto idle = decodeGameMsg<ReplayMsg>(staleCard);
    ASSERT_TRUE(idle);
    EXPECT_THAT(idle->trick.cards, testing::Each(kNoCard));
    EXPECT_EQ(idle->seatOnTurn, kNoSeat);
}

}  // namespace
