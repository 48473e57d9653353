/*
 * Checks the text form of a deal record against a file written out by hand, in the current version
 * 1 and in the older version 2, and then damages files and records to see them refused. Reading
 * and writing are tested separately against the fixed text, so a matching mistake in both would
 * still show. The faults are single changes to an otherwise good file or record.
 */
#include <gmock/gmock.h>

#include <functional>

#include "rules/DealRecordText.h"
#include "support/TestRecord.h"

namespace {

using Record = tagBRIDGERECORDER;

/// The file of `testRecord`, written out by hand. Any version but 1 has its bytes as characters.
std::string fileOfVersion(int version) {
    // Pads the values with zeros up to count and ends each with a space. In version 1 the value 17
    // becomes "17 "; in version 2 it becomes the one character with code 17, then a space. Zero is
    // a character too, which std::string keeps.
    const auto bytes = [=](std::vector<int> values, std::size_t count = 0) {
        values.resize(std::max(count, values.size()));
        std::string text;
        for (const int value : values) {
            text += (version == 1 ? std::to_string(value) : std::string(1, static_cast<char>(value))) + " ";
        }
        return text;
    };
    // 4294967295 is the largest unsigned 32-bit number, and the 4000000000 below is also too large
    // for a signed one, so the first field of a user must be read as unsigned.
    const std::string nobody = "4294967295 0 0 0 0 0 0 -1 ";
    // After the version, 4 and 1 count the calls and the tricks. In the result, 32 and 10 are a
    // space and a line break when written as characters, so a reader that skips blanks would lose
    // its place in version 2.
    return std::to_string(version) + " 70 2 3 4 1 -71 18 36 38 38 " +                    // head, calls
           "1 " + bytes({2}) + "18 3 1 72 " + bytes({2}) + "0 9 -1 73 -5 74 " +          // contract
           bytes({17}, 13) + bytes({18}, 13) + bytes({29}, 13) + bytes({77}, 13) +       // cards
           bytes({-128, 32, 10, 4, 5, 6, 7, 8, 9, 100, 127}) +                           // result
           "4000000000 -80 81 82 83 84 1 2 " + nobody + nobody + nobody + "3 4 9 75 " +  // users, header
           bytes({2, 3, 17, 18, 29, 77}) + "1 ";                                         // trick, escape
}

std::string replaced(std::string text, std::string_view from, std::string_view to) {
    // Changes the first match and nothing after it. If from is not in the text, find() gives npos
    // and replace() throws, so a pattern that has gone stale cannot pass unnoticed.
    return text.replace(text.find(from), from.size(), to);
}

TEST(DealRecordTextTest, TheFormatIsFixedAndReadsBackTheSame) {
    EXPECT_EQ(encodeDealRecord(testRecord()), fileOfVersion(1));
    EXPECT_EQ(decodeDealRecord(fileOfVersion(1)), testRecord());
}

TEST(DealRecordTextTest, AnOlderFileHasCharactersEvenBlankOnesAndIsWrittenAsTheCurrentVersion) {
    Record older = testRecord();
    // The record keeps the version it was read with, but encoding it writes version 1, although 2
    // is the older form.
    older.version = 2;
    EXPECT_EQ(decodeDealRecord(fileOfVersion(2)), older);
    EXPECT_EQ(encodeDealRecord(older), fileOfVersion(1));
}

TEST(DealRecordTextTest, TheLongestAuctionFitsAndNoMoreThanThirteenTricksAreWritten) {
    Record record = testRecord();
    record.calls.fill(CALL_PASS);
    record.callCount = Record::kMaxCalls;
    record.tricks.fill(record.tricks[0]);
    record.trickCount = 13;
    const std::string full = encodeDealRecord(record).value();
    const std::string overcounted = replaced(full, " 128 13 ", " 128 20 ");
    EXPECT_EQ(decodeDealRecord(full), record);
    // A trick count of 20 is read as 13, so the result equals the record before its count is
    // raised below. A 129th call is refused instead of being cut off.
    EXPECT_EQ(decodeDealRecord(overcounted), record);
    EXPECT_FALSE(decodeDealRecord(replaced(full, " 128 13 ", " 129 13 ")));

    record.trickCount = 20;
    EXPECT_EQ(encodeDealRecord(record), overcounted);
}

TEST(DealRecordTextTest, AFileCutAnywhereIsRefused) {
    for (const std::string& file : {fileOfVersion(1), fileOfVersion(2)}) {
        // The longest piece lacks just the final space. It is refused too, since a number without
        // its end mark might have lost digits.
        for (std::size_t size = 0; size < file.size(); ++size) {
            EXPECT_FALSE(decodeDealRecord(file.substr(0, size))) << size;
        }
    }
}

TEST(DealRecordTextTest, ADamagedFileIsRefused) {
    // 273 is 0x111 and 292 is 0x124, whose low bytes are the valid 17 and 36, so the range must be
    // checked before narrowing. 2147483648 is one above the largest 32-bit int. A count of
    // 2000000000 must be refused before it is used as a size, and the last case adds a value after
    // the end.
    const std::pair<const char*, const char*> damages[] = {
        {"70 2 3", "70 4 3"},  // no seat
        {" 17 ", " 30 "},      // no card
        {" 17 ", " 273 "},     // a card only in its low byte
        {" 36 ", " 292 "},     // the same for a call
        {" 72 ", " 7x "},
        {" 72 ", " 2147483648 "},
        {" 72 ", " 99999999999999999999 "},
        {"3 4 1 -71", "3 2000000000 1 -71"},
        {"77 1 ", "77 1 1 "},
    };
    for (const auto& [from, to] : damages) {
        EXPECT_FALSE(decodeDealRecord(replaced(fileOfVersion(1), from, to))) << to;
    }
}

TEST(DealRecordTextTest, ARecordOutOfRangeIsNotSound) {
    // Each fault is applied to a fresh record, so it alone can cause the refusal. Some sit in the
    // last slot of an array, such as cardsPlayed[3][12], to show that the check reaches the end.
    const std::function<void(Record&)> faults[] = {
        [](Record& r) { r.recordSeat = kNoSeat; },
        [](Record& r) { r.northSeat = 4; },
        [](Record& r) { r.firstCaller = static_cast<ViewId>(4); },
        [](Record& r) { r.escapedSeat = 4; },
        [](Record& r) { r.users[3].seat = 100; },
        [](Record& r) { r.callCount = -1; },
        [](Record& r) { r.calls[3] = 39; },
        [](Record& r) { r.trickCount = -1; },
        [](Record& r) { r.tricks[0].winner = kNoSeat; },
        [](Record& r) { r.tricks[0].cards[1] = 0x51; },
        [](Record& r) { r.cardsPlayed[3][12] = 0x1E; },
        [](Record& r) { r.roundInfo.declarer = kNoSeat; },
        [](Record& r) { r.roundInfo.dealer = 4; },
        [](Record& r) { r.roundInfo.contract = CALL_PASS; },
        [](Record& r) { r.roundInfo.trumps = static_cast<CardSuit>(6); },
        [](Record& r) { r.eastWestTricks = 14; },
    };
    for (const auto& fault : faults) {
        Record record = testRecord();
        fault(record);
        // fault is a reference into the array, so the subtraction gives its index.
        EXPECT_FALSE(encodeDealRecord(record)) << "fault " << &fault - faults;
    }
}

}  // namespace
