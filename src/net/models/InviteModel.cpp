#include "net/models/InviteModel.h"

#include <algorithm>
#include <utility>

#include "engine/base/Numbers.h"

namespace {

constexpr char kSeparator = '-';
constexpr std::string_view kMessengerTextKey = "platformdata";

/// Takes the next field off the text. The search for its end begins at `from`.
std::string_view takeField(std::string_view& text, std::size_t from = 0) {
    const std::string_view field = text.substr(0, text.find(kSeparator, from));
    text.remove_prefix(std::min(field.size() + 1, text.size()));
    return field;
}

template <class Number>
void takeNumber(std::string_view& text, Number& number) {
    // A dash at the start of a number is its sign: a guest's platform is -1.
    number = text.empty() ? static_cast<Number>(Invitation::kMissing)
                          : engine::leadingNumber<Number>(takeField(text, 1));
}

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
    takeNumber(text, m_invitation.uin);
    takeNumber(text, m_invitation.platform);
    takeNumber(text, m_invitation.zone);
    takeNumber(text, m_invitation.room);
    if (!text.empty()) m_invitation.password = takeField(text);
    takeNumber(text, m_invitation.table);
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
