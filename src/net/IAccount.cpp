#include "net/IAccount.h"

namespace {

class NoAccount : public IAccount {
    LoginType getLoginType() const override { return LOGIN_TYPE_NONE; }
    std::string getChannelId() const override { return {}; }
    int Logout() override { return 0; }
    void processWakeupAfterLoginResponse() override {}
};

IAccount* current = nullptr;

}  // namespace

IAccount& IAccount::get() {
    static NoAccount none;
    return current ? *current : none;
}

void IAccount::set(IAccount* account) {
    current = account;
}
