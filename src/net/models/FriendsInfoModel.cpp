/*
 * Gathers the pages into one capped list and finds a friend by scanning it.
 */
#include "net/models/FriendsInfoModel.h"

using namespace TarenZoneProto;

void FriendsInfoModel::setFriendsInfo(const TResponseFriends& page) {
    // Refers to the member's own vector, so it still holds after m_friends is assigned whole.
    std::vector<TGameFriendInfo>& friends = m_friends.vecFriends;
    if (friends.empty()) {
        m_friends = page;
    } else {
        friends.insert(friends.end(), page.vecFriends.begin(), page.vecFriends.end());
    }
    if (friends.size() > kMaxFriends) friends.resize(kMaxFriends);
}

const TGameFriendInfo* FriendsInfoModel::GetFriendInfoByUin(uint32_t uin) const {
    for (const TGameFriendInfo& info : m_friends.vecFriends) {
        if (info.uUin == uin) return &info;
    }
    return nullptr;
}
