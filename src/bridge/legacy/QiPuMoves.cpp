/*
 * Keeps the chess table's record of moves and turns a move into a line of text and back.
 * addMoveCmdToQiPuVec and initQiPuVec change the shared static list and its count together, while
 * the other functions only work on their arguments. writeDataLine and readDataLine both walk
 * kFields, so one table decides the format in both directions, and reordering it would make lines
 * written earlier read into the wrong fields.
 */
#include <algorithm>
#include <charconv>
#include <iterator>
#include <string_view>

#include "bridge/legacy/BoardGameScene.h"
#include "bridge/records/QiPuData.h"

// The chess table's list of moves. Bridge records no move in it.

namespace {

constexpr std::string_view kBlanks = " \t\r\n\v\f";

/// The fields in the order of the line.
constexpr int32_t QiPuMoveCmdStruct::*kFields[] = {
    &QiPuMoveCmdStruct::step,   &QiPuMoveCmdStruct::size,  &QiPuMoveCmdStruct::flag,
    &QiPuMoveCmdStruct::fromX,  &QiPuMoveCmdStruct::fromY, &QiPuMoveCmdStruct::toX,
    &QiPuMoveCmdStruct::toY,    &QiPuMoveCmdStruct::piece, &QiPuMoveCmdStruct::spare1,
    &QiPuMoveCmdStruct::spare2,
};

/// The pieces of a side in the order of their places, with how many each side has.
struct PieceName {
    const char* name;
    int count;
};
constexpr PieceName kBlackPieces[] = {{"黑将", 1}, {"黑士", 2}, {"黑象", 2}, {"黑马", 2},
                                      {"黑车", 2}, {"黑炮", 2}, {"黑卒", 5}};
constexpr PieceName kRedPieces[] = {{"红帅", 1}, {"红仕", 2}, {"红相", 2}, {"红马", 2},
                                    {"红车", 2}, {"红炮", 2}, {"红兵", 5}};

bool isBlank(char c) {
    return kBlanks.find(c) != std::string_view::npos;
}

}  // namespace

void BoardGameScene::addMoveCmdToQiPuVec(int step, int flag, opoint from, opoint to, int piece) {
    // The size and the two spare fields are not named here and keep the defaults of the struct.
    QiPuData::qiPuVec.push_back({.step = step,
                                 .flag = flag,
                                 .fromX = from.x,
                                 .fromY = from.y,
                                 .toX = to.x,
                                 .toY = to.y,
                                 .piece = piece});
    // Taken from the list's size rather than counted up, so the two cannot drift apart.
    QiPuData::qipuChessman = static_cast<int>(QiPuData::qiPuVec.size());
}

void BoardGameScene::initQiPuVec() {
    QiPuData::qiPuVec.clear();
    QiPuData::qipuChessman = 0;
}

std::string QiPuData::writeDataLine(const QiPuMoveCmdStruct& move) {
    std::string line;
    for (const auto field : kFields) {
        // The line is empty only before the first number, so blanks stand between numbers and
        // never at the ends.
        if (!line.empty()) line += ' ';
        line += std::to_string(move.*field);
    }
    return line;
}

std::optional<QiPuMoveCmdStruct> QiPuData::readDataLine(std::string_view line) {
    QiPuMoveCmdStruct move;
    const char* at = line.data();
    const char* const end = line.data() + line.size();
    for (const auto field : kFields) {
        while (at != end && isBlank(*at)) ++at;
        // std::from_chars does not skip leading blanks, hence the loop before it. It reports a
        // missing number, such as the tenth of a line with nine, and one too large for the field;
        // both reject the line.
        const auto [next, error] = std::from_chars(at, end, move.*field);
        // Two numbers need a blank between them.
        if (error != std::errc{} || (next != end && !isBlank(*next))) return std::nullopt;
        at = next;
    }
    while (at != end && isBlank(*at)) ++at;
    // Trailing blanks are accepted, but an eleventh field makes the whole line invalid.
    if (at != end) return std::nullopt;
    return move;
}

std::string QiPuData::getNameByIndex(int index) {
    if (index < 0) return "无";
    for (const auto& side : {kBlackPieces, kRedPieces}) {
        // In the braced list both arrays decay to pointers and lose their length, so the 7 is
        // written out and each table must have seven entries.
        for (int kind = 0; kind < 7; ++kind) {
            if (index < side[kind].count) return side[kind].name;
            // The index is used up kind by kind, black before red: 19 leaves 3 after black's 16,
            // then 2 after 红帅 and 0 after 红仕, which gives 红相.
            index -= side[kind].count;
        }
    }
    return "无";
}

std::string QiPuData::strallcut(std::string_view text) {
    std::string cut;
    cut.reserve(text.size());
    // Blanks inside the text go too, not just those at its ends.
    std::copy_if(text.begin(), text.end(), std::back_inserter(cut), [](char c) { return !isBlank(c); });
    return cut;
}
