#include "net/models/InviteModel.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/base/Numbers.h"

namespace {

constexpr char kSeparator = '-';
constexpr std::string_view kMessengerTextKey = "platformdata";

constexpr std::size_t kFieldCount = 6;

/// The parts of an invitation's text, split at every dash, taken from the front. A negative number, such as a
/// guest's platform -1, is written with its sign, which shows as an empty part before its digits: so an empty
/// part in a number's place is read as a sign while the text holds more parts than it has fields, and as a
/// missing number otherwise.
class Parts {
public:
    explicit Parts(std::string_view text) {
        for (std::size_t end = text.find(kSeparator); end != text.npos; end = text.find(kSeparator)) {
            m_parts.push_back(text.substr(0, end));
            text.remove_prefix(end + 1);
        }
        m_parts.push_back(text);
        m_signs = m_parts.size() > kFieldCount ? m_parts.size() - kFieldCount : 0;
    }

    /// A missing number leaves the field as it is.
    template <class Number>
    void takeNumber(Number& number) {
        if (m_next == m_parts.size()) return;
        const std::string_view part = m_parts[m_next++];
        if (part.empty() && m_signs > 0 && m_next < m_parts.size() && startsWithDigit(m_parts[m_next])) {
            --m_signs;
            number = engine::leadingNumber<Number>("-" + std::string(m_parts[m_next++]));
        } else if (!part.empty()) {
            number = engine::leadingNumber<Number>(part);
        }
    }
    void takeText(std::string& text) {
        if (m_next < m_parts.size()) text = m_parts[m_next++];
    }

private:
    static bool startsWithDigit(std::string_view part) {
        return !part.empty() && part[0] >= '0' && part[0] <= '9';
    }

    std::vector<std::string_view> m_parts;
    std::size_t m_next = 0;
    std::size_t m_signs = 0;  ///< parts beyond the fields, each the sign of a negative number
};

std::string takeInvitationText(WakeupRet& wakeup) {
    if (wakeup.platform == PLATFORM_NQ) return std::exchange(wakeup.messageExt, {});
    if (wakeup.platform != PLATFORM_PIM) return {};
    for (KVPair& pair : wakeup.extInfo) {
        if (pair.key == kMessengerTextKey) return std::exchange(pair.value, {});
    }
    return {};
}

}  // namespace

void InviteModel::parseInviteInfo(WakeupRet& wakeup) {
    m_wakeupOpenId = wakeup.open_id;
    m_wakeupPlatform = wakeup.platform;
    if (const std::string text = takeInvitationText(wakeup); !text.empty()) fromString(text);
}

void InviteModel::fromString(std::string_view text) {
    // Every number that the text lacks is missing; the password stays.
    m_invitation = {.password = std::move(m_invitation.password)};
    Parts parts(text);
    parts.takeNumber(m_invitation.uin);
    parts.takeNumber(m_invitation.platform);
    parts.takeNumber(m_invitation.zone);
    parts.takeNumber(m_invitation.room);
    parts.takeText(m_invitation.password);
    parts.takeNumber(m_invitation.table);
}

std::string InviteModel::genInviteInfo(uint32_t uin, int platform, int zone, int room,
                                       const std::string& password, int table) {
    using std::to_string;
    return to_string(uin) + kSeparator + to_string(platform) + kSeparator + to_string(zone) + kSeparator +
           to_string(room) + kSeparator + password + kSeparator + to_string(table);
}

bool InviteModel::hasInviteInfo() const {
    const Invitation& it = m_invitation;
    return it.uin != 0 || it.platform >= 0 || it.zone >= 0 || it.room >= 0 || it.table >= 0;
}

bool InviteModel::hasInviteToGame() const {
    const Invitation& it = m_invitation;
    return it.uin != 0 && it.zone > 0 && it.room >= 0 && it.table >= 0;
}
