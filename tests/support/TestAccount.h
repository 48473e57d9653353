#pragma once

#include <vector>

#include "net/IAccount.h"

/// Stands where the login driver does, for as long as it lives, and counts what it is asked to do.
struct TestAccount : IAccount {
    TestAccount() { set(this); }
    ~TestAccount() override { set(nullptr); }

    LoginType getLoginType() const override { return loginType; }
    std::string getChannelId() const override { return "2002"; }
    bool autoPELMLogin() override { return isAvailable; }
    bool clickPimAuth() override { return isAvailable; }
    int Logout() override { return ++logouts; }
    void processWakeupAfterLoginResponse() override { ++wakeupReplays; }
    std::string getStoredOpenId() const override { return storedOpenId; }
    bool isCanOpenPim() const override { return isAvailable && loginType == LOGIN_TYPE_PIM; }
    bool isCanOpenNq() const override { return isAvailable && loginType == LOGIN_TYPE_NQ; }
    void shareOrukPimSceneSession(const std::string& invitation, const std::string&,
                                  const std::string&) override {
        invitations.push_back(invitation);
    }

    LoginType loginType = LOGIN_TYPE_PIM;
    bool isAvailable = true;  ///< the platform's app is installed, and a login can start
    std::string storedOpenId;
    std::vector<std::string> invitations;
    int logouts = 0;
    int wakeupReplays = 0;
};
