#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/DealRecord.h"

// The chess table's list of moves, which bridge does not keep: QiPuMoves.cpp.

/// A move as that list held it: ten numbers.
struct QiPuMoveCmdStruct {
    int32_t step = 0;
    int32_t size = 32;  ///< always 32
    int32_t flag = 0;
    int32_t fromX = 0, fromY = 0;
    int32_t toX = 0, toY = 0;
    int32_t piece = 0;
    int32_t spare1 = 0, spare2 = 0;

    bool operator==(const QiPuMoveCmdStruct&) const = default;
};

/// Writes and reads one record file, and holds the record that was loaded last.
class QiPuData {
public:
    /// False, with the path left as it was, for a record that is not sound or cannot be written.
    static bool saveDataFile(const std::string& path, const tagBRIDGERECORDER& record);
    /// The players' names and pictures, which no file holds, stay as they were. A file that is missing, short
    /// or out of range gives false, and leaves an empty record. Either way the move list is emptied.
    static bool loadDataFile(const std::string& path);

    static tagBRIDGERECORDER& getFupanRecord() { return m_record; }

    // The chess table's list of moves: QiPuMoves.cpp.

    static inline std::vector<QiPuMoveCmdStruct> qiPuVec;
    /// The cursor into the list: how many of its moves the board shows.
    static inline int qipuChessman = 0;

    /// The record as ten numbers with a blank between each two.
    static std::string writeDataLine(const QiPuMoveCmdStruct& move);
    /// Nothing unless the line holds exactly ten whole numbers, blanks around them aside.
    static std::optional<QiPuMoveCmdStruct> readDataLine(std::string_view line);
    /// The name of a piece by its place among the 32, black first; "无" for no piece.
    static std::string getNameByIndex(int index);
    /// The text without its blanks.
    static std::string strallcut(std::string_view text);

private:
    static inline tagBRIDGERECORDER m_record;
};
