/*
 * Saves, looks up and deletes deals, each as a record file plus an entry in an index that all
 * accounts share. The file name ties the two together, as it is also the key in the index. A save
 * clears leftovers, picks a free name, makes room among the automatic deals, writes the record and
 * then the index, and deletes the dropped files last. Nothing is cached: a change reads the index
 * from disk, alters that copy and writes it back whole, so two changes must not overlap.
 */
#include "bridge/records/SavedDeals.h"

#include <algorithm>
#include <cstdio>

#include "bridge/records/QiPuData.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/io/StagedFile.h"
#include "net/models/PlayerInfoModel.h"
#include "util/Utils.h"

using namespace engine;
using std::to_string;

namespace {

using Names = std::vector<std::string>;

constexpr const char* kNameEnding = "_sirelEX.che";

const char* indexName(bool isAuto) {
    return isAuto ? "fupanAutoInfo" : "fupanSaveInfo";
}

std::string indexPath(bool isAuto) {
    return Utils::getWritableDir() + indexName(isAuto);
}

bool isPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == name.npos &&
           name.find('\0') == name.npos;
}

bool putAside(const std::string& path) {
    int number = 0;
    // Reads the number by reference, so after the loop it gives the first unused name: with
    // .damaged-0 and .damaged-1 present, .damaged-2.
    const auto aside = [&] { return path + ".damaged-" + to_string(number); };
    while (files::exists(aside())) ++number;
    logError("putting the damaged index aside as ", aside());
    return std::rename(path.c_str(), aside().c_str()) == 0;
}

/// Deletes the halves of files, whose names start so, that a killed save has left in the folder.
void deleteLeftovers(const std::string& folder, std::string_view start = "") {
    for (const std::string& name : Utils::getFilesInDir(folder)) {
        if (name.starts_with(start) && files::StagedFile::isTemporary(name)) Utils::deleteFile(folder + name);
    }
}

/// Takes the owner's oldest deals out of the index until the new one fits, and gives the files to delete.
/// A file that is not in the index, as a killed save leaves it, takes no deal's place and goes in its turn.
Names makeRoom(ValueMap& index, const std::string& folder, DealOwner owner) {
    std::vector<std::pair<int64_t, std::string>> deals;  // by time: names go back when the clocks do
    Names unlisted;
    for (const std::string& name : Utils::getFilesInDir(folder)) {
        const auto entry = index.find(name);
        // The index is shared, so an entry of this name may belong to another account; the file
        // here then counts as unlisted.
        if (entry != index.end() && DealOwner::of(entry->second) == owner) {
            deals.emplace_back(entry->second["TIME"].asInteger(), name);
        } else if (name.ends_with(kNameEnding)) {
            unlisted.push_back(name);
        }
    }
    // Only deals whose file was found are counted, so an entry without one takes no place. Below
    // 21 the new deal fits, and even unlisted files stay.
    if (deals.size() < SavedDeals::kMostAutoSaved) return {};

    std::ranges::sort(deals);
    // Keeps 20 deals, so that the new one makes 21: with 21 found the oldest goes, with 23 the
    // oldest three.
    const auto oldestKept = deals.end() - (SavedDeals::kMostAutoSaved - 1);
    Names dropped = std::move(unlisted);
    // Names begin with a zero-padded date, so comparing them as text compares local times.
    // Unlisted files newer than the oldest kept deal stay for now.
    std::erase_if(dropped, [&](const std::string& name) { return name > oldestKept->second; });
    for (auto deal = deals.begin(); deal != oldestKept; ++deal) {
        index.erase(deal->second);
        dropped.push_back(deal->second);
    }
    return dropped;
}

}  // namespace

DealOwner DealOwner::loggedIn() {
    const auto& me = PlayerInfoModel::Get()->getMyInfo().tUserID;
    return {me.uUin, me.iOpenPlatType};
}

DealOwner DealOwner::of(const Value& entry) {
    return {static_cast<uint32_t>(entry["MY_UIN"].asInteger()),
            static_cast<int>(entry["MY_PLATFORM"].asInteger())};
}

// The record is written first, then the index in one step, and only then does an old file go. Wherever the
// app is killed, every deal in the index has its file.
bool SavedDeals::saveBridgeVecToFile(bool isAuto, BoardSummary summary, const tagBRIDGERECORDER& record) {
    const DealOwner owner{summary.uin, summary.platform};
    const std::string folder = getRecordFolder(isAuto, owner);
    deleteLeftovers(folder);
    deleteLeftovers(Utils::getWritableDir(), indexName(isAuto));

    // The time that was found goes back into the summary, so that TIME in the entry matches the
    // file name.
    summary.time = getFreeSecond(isAuto, owner, summary.time);
    const std::string name = getQiPuSaveFileName(summary.time);
    ValueMap index = getQiPuInfo(isAuto);
    // Runs before the new entry is added, so that it is not counted. Only this copy of the index
    // has changed so far; if a write below fails, no old file has been deleted.
    const Names dropped = isAuto ? makeRoom(index, folder, owner) : Names{};
    index[name] = getBridgeSaveValue(summary, record);

    if (!QiPuData::saveDataFile(folder + name, record)) return false;
    if (!seveQiPuInfo(isAuto, index)) {
        Utils::deleteFile(folder + name);
        return false;
    }
    for (const std::string& old : dropped) Utils::deleteFile(folder + old);
    return true;
}

bool SavedDeals::delQiPuFileAndInfo(const std::string& name, bool isAuto) {
    // A name that the index lacks counts as removed, so its file is still deleted.
    if (!delQiPuInfo(name, isAuto)) return false;
    Utils::deleteFile(getRecordPath(name, isAuto));
    return true;
}

// Folders and names

std::string SavedDeals::getRecordFolder(bool isAuto, DealOwner owner) {
    const std::string kind = isAuto ? kAutoFolder : kKeptFolder;
    return Utils::getWritableDir(kind + "/" + to_string(owner.uin) + "_" + to_string(owner.platform));
}

std::string SavedDeals::getRecordPath(const std::string& name, bool isAuto) {
    return isPlainName(name) ? getRecordFolder(isAuto) + name : "";
}

std::string SavedDeals::getQiPuSaveFileName(int64_t time) {
    const std::tm local = Utils::getTimeData(time);
    char name[96];
    std::snprintf(name, sizeof name, "%d-%02d-%02d_%02d-%02d-%02d%s", local.tm_year, local.tm_mon,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, kNameEnding);
    return name;
}

// The index is checked because another account may have used the name, and the folder because a
// killed save can leave a file that no entry lists. When the clocks go back, local names repeat,
// and the loop walks on to a free one.
int64_t SavedDeals::getFreeSecond(bool isAuto, DealOwner owner, int64_t time) {
    const ValueMap index = getQiPuInfo(isAuto);
    const std::string folder = getRecordFolder(isAuto, owner);
    const auto isTaken = [&](const std::string& name) {
        return index.contains(name) || files::exists(folder + name);
    };
    while (isTaken(getQiPuSaveFileName(time))) ++time;
    return time;
}

// The index

ValueMap SavedDeals::getBridgeSaveValue(const BoardSummary& summary, const tagBRIDGERECORDER& record) {
    ValueMap entry = {
        {"TIME", to_string(summary.time)},
        {"BANKEREUMSEAT", to_string(summary.declarer)},
        {"EWWIN", to_string(summary.eastWestTricks)},
        {"NSWIN", to_string(summary.northSouthTricks)},
        {"CONTRACT", to_string(summary.contract)},
        {"ISSINGLE", summary.isSingle ? "1" : "0"},
        {"MY_UIN", to_string(summary.uin)},
        {"MY_PLATFORM", to_string(summary.platform)},
        {"RESULT_STATE", to_string(summary.outcome)},
    };
    for (const int view : kSeats) {
        const std::string player = "PLAYER" + to_string(view + 1);
        entry[player + "NICK"] = record.users[view].nickname;
        entry[player + "HEADURL"] = record.users[view].headUrl;
    }
    return entry;
}

ValueMap SavedDeals::getQiPuInfo(bool isAuto) {
    return readPropertyList(indexPath(isAuto)).entries;
}

ValueMap SavedDeals::getOneQiPuInfoWithTime(const std::string& name, bool isAuto) {
    // For an unknown name, [] adds an empty value, but only to this temporary map and not to the
    // index on disk.
    return getQiPuInfo(isAuto)[name].asMap();
}

bool SavedDeals::seveQiPuInfo(bool isAuto, const ValueMap& index) {
    const std::string path = indexPath(isAuto);
    // The status is read here because getQiPuInfo gives the same empty map for a missing index and
    // a damaged one. If the damaged file cannot be moved, nothing is written.
    if (readPropertyList(path).status == PropertyList::Status::Damaged && !putAside(path)) return false;
    return writePropertyList(path, index);
}

bool SavedDeals::addQiPuInfo(const ValueMap& entry, const std::string& name, bool isAuto) {
    ValueMap index = getQiPuInfo(isAuto);
    index[name] = entry;
    return seveQiPuInfo(isAuto, index);
}

bool SavedDeals::delQiPuInfo(const std::string& name, bool isAuto) {
    ValueMap index = getQiPuInfo(isAuto);
    return index.erase(name) == 0 || seveQiPuInfo(isAuto, index);
}
