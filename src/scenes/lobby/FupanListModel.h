#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rules/DealRecord.h"

/// What the list and the replay say of a record that cannot be read, or holds a board that was never played.
constexpr const char* kDamagedDealText = "牌局记录已损坏，无法打开";

/// One saved deal as the list of saved deals holds it, read from its index entry.
struct TQiJuInfo {
    std::string fileName;  ///< the record file, and the key of its index entry
    int32_t resultState = 2;
    int64_t saveTime = 0;  ///< seconds since 1970
    int32_t isSingle = 0;
    int32_t contract = 0;  ///< a CallByte
    int32_t northSouthTricks = 0;
    int32_t eastWestTricks = 0;
    int32_t declarerCompass = 0;
    std::string nicks[4];     ///< of the record's users 1 to 4
    std::string headUrls[4];  ///< of the record's users 1 to 4
};

/// The logged-in player's saved deals, as the list of saved deals shows them: those saved automatically after
/// each board, and those the player keeps. Each list is read from its folder and its index, newest first.
class FupanListModel {
public:
    using Deals = std::vector<TQiJuInfo>;

    int getAutoSaveCount() const { return static_cast<int>(m_autoSaved.size()); }
    int getSaveCount() const { return static_cast<int>(m_kept.size()); }
    /// Null when `i` is out of range.
    const TQiJuInfo* getAutoSaveInfoAt(int i) const { return at(m_autoSaved, i); }
    const TQiJuInfo* getSaveInfoAt(int i) const { return at(m_kept, i); }
    /// The first deal of that file name, or null.
    const TQiJuInfo* getAutoSaveInfo(const std::string& name) const { return find(m_autoSaved, name); }
    const TQiJuInfo* getSaveInfo(const std::string& name) const { return find(m_kept, name); }

    /// Reads the list again from the player's folder and the index.
    void reLoadAutoSaveData();
    void reLoadSaveData();
    /// Adds to `list` the deals of the logged-in player that are both in the folder and in the index, newest
    /// first. Nothing for a null list.
    static void loadData(const std::string& folder, Deals* list, bool isAuto);

    /// Deletes the deal's file and its index entry, and takes it off the list. False, with nothing changed,
    /// when the list has no such deal or the index cannot be written.
    bool removeAutoSaveInfo(const std::string& name) { return remove(m_autoSaved, name, true); }
    bool removeSaveInfo(const std::string& name) { return remove(m_kept, name, false); }

    /// Saves a new deal under the time given, or the first free second after it. False when nothing could
    /// be saved.
    static bool saveBridgeInfo(bool isAuto, int64_t time, bool isSingle, uint32_t myUin, int platform,
                               int contract, int nsWin, int ewWin, int declarerCompass, int resultState,
                               const tagBRIDGERECORDER& record);

    // What nothing uses.

    static int strToInt(const std::string& text);
    /// The pieces between the separators; an empty last one is dropped.
    static std::vector<std::string> splitDateEx(const std::string& text, const std::string& separator);

private:
    static const TQiJuInfo* at(const Deals& list, int i);
    static const TQiJuInfo* find(const Deals& list, const std::string& name);
    static bool remove(Deals& list, const std::string& name, bool isAuto);

    Deals m_autoSaved;
    Deals m_kept;
};
