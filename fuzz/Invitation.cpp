// The invitation that a link carries when it wakes the app. An input is the platform that woke it, in a byte,
// and the invitation's text.

#include "Fuzz.h"
#include "net/models/InviteModel.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    WakeupRet wakeup{.platform = input.takeByte() % 4 == 0 ? PLATFORM_PIM : PLATFORM_NQ};
    wakeup.messageExt = input.rest();
    wakeup.extInfo = {{.key = "platformdata", .value = std::string(input.rest())}};

    InviteModel& model = *InviteModel::Get();
    model.clearWakeupInviteInfo();
    model.parseInviteInfo(wakeup);
    check(wakeup.messageExt.empty() || wakeup.extInfo.front().value.empty(), "the text is taken out");

    // As the table that the inviter asks to would write it.
    const Invitation read = model.getInviteInfo();
    model.clearWakeupInviteInfo();
    model.fromString(
        InviteModel::genInviteInfo(read.uin, read.platform, read.zone, read.room, read.password, read.table));
    check(model.getInviteInfo() == read, "an invitation reads back as it was written");
    if (model.hasInviteToGame()) check(model.hasInviteInfo(), "an invitation to a table is an invitation");
    return 0;
}
