#pragma once

#include "net/models/Model.h"
#include "net/proto/FriendsProto.h"

/// The friend list, gathered page by page.
class FriendsInfoModel : public Model<FriendsInfoModel> {
public:
    /// Friends beyond these are dropped, so that endless pages cannot fill the memory.
    static constexpr std::size_t kMaxFriends = 10'000;

    /// Appends the page's friends. The other figures are those of the page that began the list.
    void setFriendsInfo(const TarenZoneProto::TResponseFriends& page);
    const TarenZoneProto::TResponseFriends& getFriendsInfo() const { return m_friends; }
    /// Null for a stranger.
    const TarenZoneProto::TGameFriendInfo* GetFriendInfoByUin(uint32_t uin) const;

    void clearFriendsInfo() { m_friends.resetDefautlt(); }
    void resetFriendsInfo() { clearFriendsInfo(); }

private:
    TarenZoneProto::TResponseFriends m_friends;
};
