#pragma once

#include "net/IAccount.h"

/// Stands where the login driver does, for as long as it lives, and counts what it is asked to do.
struct TestAccount : IAccount {
    TestAccount() { set(this); }
    ~TestAccount() override { set(nullptr); }

    LoginType getLoginType() const override { return loginType; }
    std::string getChannelId() const override { return "2002"; }
    int Logout() override { return ++logouts; }
    void processWakeupAfterLoginResponse() override { ++wakeupReplays; }

    LoginType loginType = LOGIN_TYPE_PIM;
    int logouts = 0;
    int wakeupReplays = 0;
};
