/*
 * Reads the saved deals of the logged-in player into two lists, one for each folder, and saves and
 * deletes single deals through BaseGame. A reload clears its list and has loadData join the
 * folder's file names with the index entries, keep the player's own and sort them. The look-ups
 * return pointers into the lists, which hold until that list is next reloaded or loses a deal.
 */
#include "scenes/lobby/FupanListModel.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <ranges>
#include <tuple>

#include "bridge/BaseGame.h"
#include "bridge/records/SavedDeals.h"
#include "util/Utils.h"

using namespace engine;

namespace {

/// Every record file's name holds this.
constexpr std::string_view kRecordMark = "sirelEX.c";

// An entry that lacks either owner key counts as belonging to the default DealOwner, so it is
// listed when the logged-in owner equals that default.
bool belongsToMe(const Value& entry) {
    const ValueMap& keys = entry.asMap();
    if (!keys.contains("MY_UIN") || !keys.contains("MY_PLATFORM"))
        return DealOwner{} == DealOwner::loggedIn();
    const DealOwner owner{BaseGame::strToUint(entry["MY_UIN"].asString()),
                          BaseGame::strToInt(entry["MY_PLATFORM"].asString())};
    return owner == DealOwner::loggedIn();
}

// The index holds numbers as text, which is converted here. An entry without RESULT_STATE gets 2,
// the default of the struct too.
TQiJuInfo dealOf(const std::string& name, const Value& entry) {
    const auto number = [&](const char* key) { return BaseGame::strToInt(entry[key].asString()); };
    TQiJuInfo deal{
        .fileName = name,
        .resultState = entry.asMap().contains("RESULT_STATE") ? number("RESULT_STATE") : 2,
        .saveTime = BaseGame::strToLong(entry["TIME"].asString()),
        .isSingle = number("ISSINGLE"),
        .contract = number("CONTRACT"),
        .northSouthTricks = number("NSWIN"),
        .eastWestTricks = number("EWWIN"),
        .declarerCompass = number("BANKEREUMSEAT"),
    };
    for (int user = 0; user < 4; ++user) {
        // The keys count from 1 and the arrays from 0: PLAYER1NICK goes to nicks[0].
        const std::string player = "PLAYER" + std::to_string(user + 1);
        deal.nicks[user] = entry[player + "NICK"].asString();
        deal.headUrls[user] = entry[player + "HEADURL"].asString();
    }
    return deal;
}

}  // namespace

void FupanListModel::reLoadAutoSaveData() {
    // loadData appends, so without the clearing a second reload would list each deal twice.
    m_autoSaved.clear();
    loadData(SavedDeals::getRecordFolder(true), &m_autoSaved, true);
}

void FupanListModel::reLoadSaveData() {
    m_kept.clear();
    loadData(SavedDeals::getRecordFolder(false), &m_kept, false);
}

void FupanListModel::loadData(const std::string& folder, Deals* list, bool isAuto) {
    if (!list) return;
    const std::vector<std::string> names = Utils::getFilesInDir(folder);
    const ValueMap index = BaseGame::getQiPuInfo(isAuto);
    if (index.empty()) return;

    // The deals are gathered and sorted apart, so whatever the list already holds keeps its place
    // ahead of them.
    Deals found;
    for (auto newest = names.rbegin(); newest != names.rend(); ++newest) {
        const std::string& name = *newest;
        if (name.find(kRecordMark) == std::string::npos) continue;
        const auto entry = index.find(name);
        if (entry == index.end() || entry->second.asMap().empty() || !belongsToMe(entry->second)) continue;
        found.push_back(dealOf(name, entry->second));
    }
    // Newest first, whatever order the folder lists its files in; two deals of one second by name.
    std::ranges::stable_sort(found, [](const TQiJuInfo& one, const TQiJuInfo& other) {
        return std::tie(one.saveTime, one.fileName) > std::tie(other.saveTime, other.fileName);
    });
    std::ranges::move(found, std::back_inserter(*list));
}

// Neither list changes here; a new deal shows up after the next reload.
bool FupanListModel::saveBridgeInfo(bool isAuto, int64_t time, bool isSingle, uint32_t myUin, int platform,
                                    int contract, int nsWin, int ewWin, int declarerCompass, int resultState,
                                    const tagBRIDGERECORDER& record) {
    const BoardSummary summary{
        .time = time,
        .isSingle = isSingle,
        .uin = myUin,
        .platform = platform,
        .contract = static_cast<CallByte>(contract),
        .northSouthTricks = nsWin,
        .eastWestTricks = ewWin,
        .declarer = static_cast<Compass>(declarerCompass),
        .outcome = resultState,
    };
    return BaseGame::saveBridgeVecToFile(isAuto, summary, record);
}

const TQiJuInfo* FupanListModel::at(const Deals& list, int i) {
    // The size is cast to int so that the comparison is signed; a negative index or an empty list
    // gives null.
    return i >= 0 && i < static_cast<int>(list.size()) ? &list[i] : nullptr;
}

const TQiJuInfo* FupanListModel::find(const Deals& list, const std::string& name) {
    const auto deal = std::ranges::find(list, name, &TQiJuInfo::fileName);
    return deal == list.end() ? nullptr : &*deal;
}

bool FupanListModel::remove(Deals& list, const std::string& name, bool isAuto) {
    const auto deal = std::ranges::find(list, name, &TQiJuInfo::fileName);
    // The file and its index entry go first and the list follows once that has worked, so a
    // failure leaves the deal listed.
    if (deal == list.end() || !BaseGame::delQiPuFileAndInfo(name, isAuto)) return false;
    list.erase(deal);
    return true;
}

// What nothing uses

int FupanListModel::strToInt(const std::string& text) {
    // Reads the leading number: "12abc" gives 12, and text without one leaves the 0.
    int number = 0;
    std::sscanf(text.c_str(), "%d", &number);
    return number;
}

std::vector<std::string> FupanListModel::splitDateEx(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at the same place for ever, so the whole text comes back
    // as one piece.
    if (separator.empty()) return {text};
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(separator, start)) != std::string::npos;
         start = end + separator.size())
        pieces.push_back(text.substr(start, end - start));
    // With "-", "a--b" gives "a", "" and "b", while "a-" gives just "a".
    if (start < text.size()) pieces.push_back(text.substr(start));
    return pieces;
}
