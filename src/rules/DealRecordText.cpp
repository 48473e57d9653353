/*
 * Turns a deal record into text and back, and refuses records that are out of range. One template,
 * layout, walks the fields for both directions: Writer appends each value, Reader fills each
 * member, so the two cannot disagree on the order. Reader does not stop at a bad field but
 * remembers it and reads on, so its result counts only after hasReadAll. Encoding checks the
 * record before writing, decoding after reading.
 */
#include "rules/DealRecordText.h"

#include <algorithm>
#include <charconv>
#include <span>

#include "rules/Ranges.h"

namespace {

using Record = tagBRIDGERECORDER;

// Offers the same numbers, bytes and version calls as Reader, because layout is compiled against
// both.
class Writer {
public:
    void numbers(const auto&... values) { ((m_text += std::to_string(int64_t{values}) + ' '), ...); }
    void bytes(const auto&... values) { numbers(values...); }
    // Ignores the record's own version. Bytes are written as numbers here, which Reader expects
    // only under kVersion, so a record read from another version is saved as the current one.
    void version(int) { numbers(Record::kVersion); }

    const std::string& text() const { return m_text; }

private:
    std::string m_text;
};

class Reader {
public:
    explicit Reader(std::string_view text) : m_rest(text) {}

    void numbers(auto&... members) { (store(members, takeNumber()), ...); }
    void bytes(auto&... members) { (store(members, m_hasRawBytes ? takeRawByte() : takeNumber()), ...); }
    void version(int& version) {
        numbers(version);
        // Decides how bytes reads from here on, so the version must be read before any byte field.
        m_hasRawBytes = version != Record::kVersion;
    }

    bool hasReadAll() const { return m_isIntact && m_rest.find_first_not_of(kBlanks) == m_rest.npos; }

private:
    static constexpr std::string_view kBlanks = " \t\r\n";

    template <class Member>
    void store(Member& member, int64_t number) {
        // Converting back exposes a value that the member cannot hold: 300 in a CardByte becomes
        // 44, which differs, and the text is rejected.
        member = static_cast<Member>(number);
        if (int64_t{member} != number) m_isIntact = false;
    }

    int64_t takeNumber() {
        // std::from_chars does not skip blanks itself. When only blanks remain, the search gives
        // npos, and the minimum cuts that down to the whole rest.
        m_rest.remove_prefix(std::min(m_rest.find_first_not_of(kBlanks), m_rest.size()));
        int64_t number = 0;
        const auto [end, error] = std::from_chars(m_rest.data(), m_rest.data() + m_rest.size(), number);
        if (error != std::errc{}) m_isIntact = false;
        endField(end - m_rest.data());
        return number;
    }

    // It may look like a blank itself, so none is skipped before it.
    int64_t takeRawByte() {
        // Read as signed, so that a 0xFF byte gives -1, the value of SUIT_NONE. At the end of the
        // text the 0 is a mere filler, since endField then marks the text as broken.
        const int8_t byte = m_rest.empty() ? 0 : static_cast<int8_t>(m_rest.front());
        endField(1);
        return byte;
    }

    // Only the blank tells a whole number from one that was cut short.
    void endField(std::size_t length) {
        if (length >= m_rest.size() || kBlanks.find(m_rest[length]) == kBlanks.npos) m_isIntact = false;
        // Drops exactly one blank with the field. A raw byte may follow at once, and taking more
        // could swallow it.
        m_rest.remove_prefix(std::min(length + 1, m_rest.size()));
    }

    std::string_view m_rest;
    bool m_hasRawBytes = false;
    bool m_isIntact = true;
};

/// As many of the items as the count says and the array holds.
auto counted(auto& items, int count) {
    // While reading, the count comes straight from the text and is not yet checked. A count of 200
    // calls visits 128 and one of -1 visits none, so the loops stay inside the array.
    return std::span(items).first(std::clamp(count, 0, static_cast<int>(items.size())));
}

// The order of the fields, once for both the Writer and the Reader.

void roundDataLine(auto& file, tagROUNDINFO& round) {
    file.numbers(round.declarer);
    file.bytes(round.trumps);
    file.numbers(round.contract, round.vulnerability, round.doubled, round.serverFigure);
    file.bytes(round.openingLeader);
    file.numbers(round.dealer, round.declarerTricks, round.margin, round.serverEndFigure, round.imps,
                 round.adjustedScore);
}

void trickLine(auto& file, tagTRICKINFO& trick) {
    file.bytes(trick.leader, trick.winner);
    for (CardByte& card : trick.cards) file.bytes(card);
}

void userInfo(auto& file, tagUSERINFO& user) {
    file.numbers(user.uin, user.points, user.wins, user.losses, user.draws, user.escapes, user.sex,
                 user.seat);
}

// Both counts must come before the lists they measure, because Reader needs them to know how many
// items follow. Moving a field, or switching it between numbers and bytes, changes how saved texts
// are read.
void layout(auto& file, Record& record) {
    file.version(record.version);
    file.numbers(record.reserved[0], record.recordSeat, record.firstCaller, record.callCount,
                 record.trickCount, record.reserved[1]);
    for (CallByte& call : counted(record.calls, record.callCount)) file.numbers(call);
    roundDataLine(file, record.roundInfo);
    for (auto& hand : record.cardsPlayed) {
        for (CardByte& card : hand) file.bytes(card);
    }
    for (int8_t& figure : record.resultBytes) file.bytes(figure);
    for (tagUSERINFO& user : record.users) userInfo(file, user);
    file.numbers(record.northSeat, record.northSouthTricks, record.eastWestTricks, record.boardFigure);
    for (tagTRICKINFO& trick : counted(record.tricks, record.trickCount)) trickLine(file, trick);
    file.numbers(record.escapedSeat);
}

bool isSoundRound(const tagROUNDINFO& round) {
    // Stricter than isRound alone, which also accepts kNoSeat as declarer and opening leader.
    return isRound(round) && isSeat(round.declarer) && isSeat(round.openingLeader) &&
           within(round.trumps, SUIT_NONE, SUIT_NOTRUMP) && isTrickCount(round.declarerTricks) &&
           within(round.margin, -kTricksPerBoard, kTricksPerBoard);
}

}  // namespace

bool isSoundRecord(const Record& record) {
    using std::ranges::all_of;
    const auto isHand = [](const auto& cards) { return all_of(cards, isCardOrNone); };
    // The trick count has no upper limit here, unlike the call count; counted keeps the check
    // within the thirteen tricks.
    return isSeat(record.recordSeat) && isSeat(record.firstCaller) && isSeat(record.northSeat) &&
           isSeatOrNone(record.escapedSeat) && all_of(record.users, isSeatOrNone, &tagUSERINFO::seat) &&
           within(record.callCount, 0, Record::kMaxCalls) &&
           all_of(counted(record.calls, record.callCount), isCall) && record.trickCount >= 0 &&
           all_of(counted(record.tricks, record.trickCount), isFinishedTrick) &&
           all_of(record.cardsPlayed, isHand) && isSoundRound(record.roundInfo) &&
           isTrickCount(record.northSouthTricks) && isTrickCount(record.eastWestTricks);
}

// Takes a copy because layout needs a record it may modify, though Writer changes nothing in it.
std::optional<std::string> encodeDealRecord(Record record) {
    if (!isSoundRecord(record)) return std::nullopt;
    Writer writer;
    layout(writer, record);
    return writer.text();
}

std::optional<Record> decodeDealRecord(std::string_view text) {
    Record record;
    // The text holds just the counted tricks, so the rest keep this value instead of seat numbers
    // that look real.
    record.tricks.fill(Record::kNoTrick);
    Reader reader(text);
    layout(reader, record);
    // A file may count more tricks than the thirteen that it holds.
    record.trickCount = std::min(record.trickCount, kTricksPerBoard);
    if (!reader.hasReadAll() || !isSoundRecord(record)) return std::nullopt;
    return record;
}
