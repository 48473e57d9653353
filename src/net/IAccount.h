#pragma once

#include <string>

#include "platform/SdkConstants.h"

/// The player's platform account, as the session and the tables see it. The login driver, which stands in a
/// higher layer than the session, is the one that answers.
class IAccount {
public:
    virtual ~IAccount() = default;

    /// Until `set` is called, and after it is called with null, an account of no platform and no channel.
    static IAccount& get();
    static void set(IAccount* account);

    virtual LoginType getLoginType() const = 0;
    /// The channel through which the app was installed.
    virtual std::string getChannelId() const = 0;
    /// Starts a silent login from the stored record, or one that asks the player; false when none started.
    virtual bool autoPELMLogin() = 0;
    virtual bool clickPimAuth() = 0;
    /// Logs out of the platform; 0 when that could not be done.
    virtual int Logout() = 0;
    /// Acts on an invitation that came before the game server accepted the login.
    virtual void processWakeupAfterLoginResponse() = 0;
    /// The open id of the login that the platform keeps from an earlier run; empty when it keeps none.
    virtual std::string getStoredOpenId() const { return {}; }

    // Whether the messenger, or the chat app, is installed.
    virtual bool isCanOpenPim() const = 0;
    virtual bool isCanOpenNq() const = 0;
    /// Sends an invitation to a friend. An empty title or description stands for the usual one.
    virtual void shareOrukPimSceneSession(const std::string& invitation, const std::string& title,
                                          const std::string& description) = 0;
};
