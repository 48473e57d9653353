#pragma once

#include <cstdint>
#include <string>

#include "engine/io/PropertyList.h"
#include "rules/DealRecord.h"

/// What the list of saved deals shows of a board, besides its players.
struct BoardSummary {
    int64_t time = 0;  ///< seconds since 1970
    bool isSingle = false;
    uint32_t uin = 0;
    int platform = 0;
    CallByte contract = kNoCall;
    int northSouthTricks = 0;
    int eastWestTricks = 0;
    Compass declarer = COMPASS_NORTH;
    int outcome = 0;
};

/// The account that a saved deal belongs to.
struct DealOwner {
    uint32_t uin = 0;
    int platform = 0;

    static DealOwner loggedIn();
    /// Of an index entry.
    static DealOwner of(const engine::Value& entry);
    bool operator==(const DealOwner&) const = default;
};

/// The deals on this device: those saved automatically (`isAuto`), and those that the player keeps. Each kind
/// has a folder of record files for every account, and one index of all accounts' deals, by file name.
/// A deal counts as saved once it is in the index.
class SavedDeals {
public:
    static constexpr const char* kAutoFolder = "autofupan";
    static constexpr const char* kKeptFolder = "savefupan";
    /// For each account. Beyond it the oldest deal goes.
    static constexpr std::size_t kMostAutoSaved = 21;

    /// Saves under the first free second from the summary's time on. False, with no deal added or lost, when
    /// the record is not sound or something cannot be written.
    static bool saveBridgeVecToFile(bool isAuto, BoardSummary summary, const tagBRIDGERECORDER& record);
    /// Deletes a deal of the logged-in player. False when it is still in the index.
    static bool delQiPuFileAndInfo(const std::string& name, bool isAuto);

    // Folders and names.

    /// It is created, and its path ends with a slash.
    static std::string getRecordFolder(bool isAuto, DealOwner owner = DealOwner::loggedIn());
    /// Of a deal of the logged-in player; "" for a name that would lead out of the folder.
    static std::string getRecordPath(const std::string& name, bool isAuto);
    /// "2026-12-20_09-05-07_sirelEX.che", in local time.
    static std::string getQiPuSaveFileName(int64_t time);
    /// The first second from `time` on whose name is neither in the index nor in the owner's folder.
    static int64_t getFreeSecond(bool isAuto, DealOwner owner, int64_t time);

    // The index. What writes it gives false when it could not.

    static engine::ValueMap getBridgeSaveValue(const BoardSummary& summary, const tagBRIDGERECORDER& record);
    /// Empty when the index is missing or damaged.
    static engine::ValueMap getQiPuInfo(bool isAuto);
    /// Empty when there is no such entry.
    static engine::ValueMap getOneQiPuInfoWithTime(const std::string& name, bool isAuto);
    /// A damaged index is not written over: it is first put aside, under a name that ends in ".damaged-N".
    static bool seveQiPuInfo(bool isAuto, const engine::ValueMap& index);
    static bool addQiPuInfo(const engine::ValueMap& entry, const std::string& name, bool isAuto);
    static bool delQiPuInfo(const std::string& name, bool isAuto);
};
