#pragma once

#include <algorithm>
#include <vector>

#include "net/proto/PlayProto.h"

/// The table model's lists, of player records or of join notices, searched by uin.
namespace playerList {

/// Far more than a table holds. It keeps a server that only ever announces arrivals from filling the memory.
inline constexpr std::size_t kMaxEntries = 256;

inline uint32_t uinOf(const TarenCommProto::TPlayerInfo& player) {
    return player.tUserID.uUin;
}

inline uint32_t uinOf(const TarenPlayProto::TNotifyPlayerAdd& notice) {
    return uinOf(notice.stPlayerInfo);
}

auto position(auto& list, uint32_t uin) {
    return std::find_if(list.begin(), list.end(), [&](const auto& entry) { return uinOf(entry) == uin; });
}

/// The first entry with the uin, or null.
auto* find(auto& list, uint32_t uin) {
    const auto found = position(list, uin);
    return found == list.end() ? nullptr : &*found;
}

/// Removes the first entry with the uin.
void remove(auto& list, uint32_t uin) {
    if (const auto found = position(list, uin); found != list.end()) list.erase(found);
}

/// Replaces the entry with the same uin, or else appends. A full list loses its oldest entry.
template <class Entry>
void put(std::vector<Entry>& list, const Entry& entry) {
    if (Entry* known = find(list, uinOf(entry))) {
        *known = entry;
        return;
    }
    if (list.size() >= kMaxEntries) list.erase(list.begin());
    list.push_back(entry);
}

}  // namespace playerList
