#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/models/Model.h"
#include "platform/SdkRecords.h"

/// A friend's call to their table. As a text it is these fields, in this order, joined by "-".
struct Invitation {
    static constexpr int kMissing = -1;

    uint32_t uin = 0;         ///< the inviter's
    int platform = kMissing;  ///< the inviter's E_OPEN_PLAT_TYPE
    int16_t zone = kMissing;
    int16_t room = kMissing;
    std::string password;
    int16_t table = kMissing;

    bool operator==(const Invitation&) const = default;
};

/// The link that last woke the app: the account that opened it, and the invitation that it carried.
class InviteModel : public Model<InviteModel> {
public:
    /// Takes the invitation's text out of the wake-up. With no text, the last invitation stays.
    void parseInviteInfo(WakeupRet& wakeup);
    /// The numbers that the text lacks, or leaves empty, are missing. If it lacks the password, the last one
    /// stays.
    void fromString(std::string_view text);
    static std::string genInviteInfo(uint32_t uin, int platform, int zone, int room,
                                     const std::string& password, int table);

    const Invitation& getInviteInfo() const { return m_invitation; }
    bool hasInviteInfo() const;
    /// Whether the invitation names a table to go to.
    bool hasInviteToGame() const;
    void clearWakeupInviteInfo() { m_invitation = {}; }

    const std::string& getWakeupOpenId() const { return m_wakeupOpenId; }
    void setWakeupOpenId(std::string openId) { m_wakeupOpenId = std::move(openId); }
    /// An _ePlatform.
    int getWakeupPlatform() const { return m_wakeupPlatform; }
    void setWakeupPlatform(int platform) { m_wakeupPlatform = platform; }

private:
    Invitation m_invitation;
    std::string m_wakeupOpenId;
    int m_wakeupPlatform = PLATFORM_NONE;
};
