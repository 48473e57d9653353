/*
 * Checks the list of chess moves, their text form and the piece names. BaseGame appends moves to a
 * list that QiPuData holds together with a counter, and QiPuData turns one move into a line of ten
 * numbers and back. List and counter are static and outlive a test, so a test that fills them
 * calls initQiPuVec first and again at the end.
 */
#include <gmock/gmock.h>

#include <string>

#include "bridge/BaseGame.h"
#include "bridge/records/QiPuData.h"

namespace {

using testing::ElementsAre;

TEST(QiPuMoves, AMoveGoesIntoTheListAndThroughALine) {
    BaseGame::initQiPuVec();
    // This call becomes "1 32 0 1 9 2 7 21 0 0": the 32 and the last two zeros are not passed in
    // but filled in by the call.
    BaseGame::addMoveCmdToQiPuVec(1, 0, {1, 9}, {2, 7}, 21);
    BaseGame::addMoveCmdToQiPuVec(2, 1, {7, 0}, {7, 1}, 0);
    ASSERT_EQ(QiPuData::qiPuVec.size(), 2u);
    EXPECT_EQ(QiPuData::qipuChessman, 2);

    const QiPuMoveCmdStruct& first = QiPuData::qiPuVec[0];
    const std::string line = QiPuData::writeDataLine(first);
    EXPECT_EQ(line, "1 32 0 1 9 2 7 21 0 0");
    EXPECT_EQ(QiPuData::readDataLine(line), first);
    // The smallest int is spelled as a subtraction because the literal 2147483648 does not fit an
    // int.
    const QiPuMoveCmdStruct extreme{-2147483647 - 1, 32, -1, 0, 0, 0, 0, 2147483647, 5, 6};
    EXPECT_EQ(QiPuData::readDataLine(QiPuData::writeDataLine(extreme)), extreme);
    EXPECT_EQ(QiPuData::readDataLine("  1\t32 0 1 9 2 7 21 0 0\r\n"), first);

    BaseGame::initQiPuVec();
    EXPECT_TRUE(QiPuData::qiPuVec.empty());
    EXPECT_EQ(QiPuData::qipuChessman, 0);
}

TEST(QiPuMoves, ALineThatIsNotTenNumbersIsRefused) {
    // In turn: nothing, nine numbers, eleven, a letter, digits with a letter after them, one more
    // than an int holds, commas, and a fraction.
    for (const char* line : {"", "1 32 0 1 9 2 7 21 0", "1 32 0 1 9 2 7 21 0 0 0", "1 32 0 1 9 2 7 21 0 x",
                             "1 32 0 1 9 2 7 21 0 0x", "1 32 0 1 9 2 7 21 0 2147483648",
                             "1,32,0,1,9,2,7,21,0,0", "1 32 0 1 9 2 7 2.5 0 0"}) {
        EXPECT_EQ(QiPuData::readDataLine(line), std::nullopt) << line;
    }
}

TEST(QiPuMoves, PiecesAreNamedByTheirPlaces) {
    // Places 0 to 15 are black and 16 to 31 red, so 15 and 16 test the border; -1 and 32 stand for
    // no piece.
    const std::pair<int, const char*> names[] = {
        {-1, "无"},   {0, "黑将"},  {1, "黑士"},  {2, "黑士"},  {3, "黑象"},  {5, "黑马"},  {7, "黑车"},
        {9, "黑炮"},  {10, "黑炮"}, {11, "黑卒"}, {15, "黑卒"}, {16, "红帅"}, {17, "红仕"}, {19, "红相"},
        {21, "红马"}, {23, "红车"}, {24, "红车"}, {25, "红炮"}, {27, "红兵"}, {31, "红兵"}, {32, "无"},
    };
    for (const auto& [index, name] : names) EXPECT_EQ(QiPuData::getNameByIndex(index), name) << index;
}

TEST(QiPuMoves, StrallcutRemovesEveryBlank) {
    EXPECT_EQ(QiPuData::strallcut(" 红 炮\t平五 \r\n"), "红炮平五");
    EXPECT_EQ(QiPuData::strallcut("   "), "");
}

}  // namespace
