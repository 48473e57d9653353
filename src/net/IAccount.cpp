/*
 * Gives access to the one current account, and answers with an account that refuses logins while
 * none is set, so that callers need no null check.
 */
#include "net/IAccount.h"

namespace {

class NoAccount : public IAccount {
    LoginType getLoginType() const override { return LOGIN_TYPE_NONE; }
    std::string getChannelId() const override { return {}; }
    bool autoPELMLogin() override { return false; }
    bool clickPimAuth() override { return false; }
    int Logout() override { return 0; }
    void processWakeupAfterLoginResponse() override {}
    bool isCanOpenPim() const override { return false; }
    bool isCanOpenNq() const override { return false; }
    void shareOrukPimSceneSession(const std::string&, const std::string&, const std::string&) override {}
};

// Borrowed and not deleted here: set another account or null before destroying it.
IAccount* current = nullptr;

}  // namespace

IAccount& IAccount::get() {
    static NoAccount none;
    return current ? *current : none;
}

void IAccount::set(IAccount* account) {
    current = account;
}
