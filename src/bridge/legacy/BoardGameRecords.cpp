// How BoardGameScene saved a game of chess.

#include "bridge/legacy/BoardGameScene.h"
#include "bridge/records/SavedDeals.h"
#include "util/Utils.h"

using std::to_string;

bool BoardGameScene::saveQiPuVecToFile(bool isAuto, ChessGameSummary game) {
    // Settled first, because the saved "TIME" and the file name are both made from it.
    game.time = SavedDeals::getFreeSecond(isAuto, {game.uin, game.platform}, game.time);
    if (!SavedDeals::addQiPuInfo(getQiPuSaveValue(game), SavedDeals::getQiPuSaveFileName(game.time), isAuto))
        return false;
    if (!isAuto) return true;

    // The names are sorted, which puts the oldest first.
    const auto names = Utils::getFilesInDir(Utils::getWritableDir(SavedDeals::kAutoFolder));
    // `names` is a snapshot, so `names.size() - i` is what remains after i deletions. Were the
    // limit 10, 12 names would lose the oldest three and leave 9, one short of the limit.
    for (std::size_t i = 0; names.size() - i >= SavedDeals::kMostAutoSaved; ++i) {
        SavedDeals::delQiPuFileAndInfo(names[i], true);
    }
    return true;
}

engine::ValueMap BoardGameScene::getQiPuSaveValue(const ChessGameSummary& game) {
    return {
        {"TIME", to_string(game.time)},
        {"OTHER_NAME", game.otherName},
        {"OTHER_LV", to_string(game.otherLevel)},
        {"MY_NAME", game.myName},
        {"MY_LV", to_string(game.myLevel)},
        {"RESULT_STATE", to_string(game.outcome)},
        {"CHESS_COLOR", to_string(game.colour)},
        {"STEPCONUT", to_string(game.moveCount)},
        {"ISSINGLE", game.isSingle ? "1" : "0"},
        {"TITLE", game.title},
        {"MY_HEAD", game.myHead},
        {"OTHER_HEAD", game.otherHead},
        {"MY_UIN", to_string(game.uin)},
        {"MY_PLATFORM", to_string(game.platform)},
    };
}

// Empty pieces inside the text are kept: "a,,b," split at "," gives "a", "" and "b". An empty text
// gives no pieces.
std::vector<std::string> BoardGameScene::splitEx(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    while (!text.empty()) {
        // An empty separator would be found at 0 and remove nothing, so the loop would never end.
        // The whole text becomes one piece instead.
        const std::size_t end = separator.empty() ? text.npos : text.find(separator);
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end == text.npos ? text.size() : end + separator.size());
    }
    return pieces;
}
