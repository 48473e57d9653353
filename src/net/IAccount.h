#pragma once

#include <string>

#include "platform/SdkConstants.h"

/// The player's platform account, as the session and its models see it. The login driver, which stands in a
/// higher layer, is the one that answers.
class IAccount {
public:
    virtual ~IAccount() = default;

    /// Until `set` is called, and after it is called with null, an account of no platform and no channel.
    static IAccount& get();
    static void set(IAccount* account);

    virtual LoginType getLoginType() const = 0;
    /// The channel through which the app was installed.
    virtual std::string getChannelId() const = 0;
    /// Logs out of the platform; 0 when that could not be done.
    virtual int Logout() = 0;
    /// Acts on an invitation that came before the game server accepted the login.
    virtual void processWakeupAfterLoginResponse() = 0;
};
