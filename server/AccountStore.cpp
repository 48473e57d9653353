/*
 * Keeps the accounts in memory and mirrors them in one JSON file, in a folder that a lock reserves
 * for one process. The constructor takes the lock, loads the accounts and works out the next free
 * uin. From then on lookups use memory alone, while logIn and addResult change an account and
 * rewrite the whole file through save.
 */
#include "server/AccountStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "server/WholeFile.h"

namespace practice {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

constexpr const char* kFileName = "accounts.json";
constexpr const char* kLockName = "server.lock";

json toJson(const Account& account) {
    return {{"openId", account.openId}, {"uin", account.uin},         {"name", account.name},
            {"points", account.points}, {"wins", account.wins},       {"losses", account.losses},
            {"draws", account.draws},   {"escapes", account.escapes}, {"logins", account.logins}};
}

// The values are given by position, so their order must follow the fields of Account, and the keys
// must match those in toJson. A missing key makes at() throw.
Account fromJson(const json& record) {
    return {record.at("openId").get<std::string>(), record.at("uin").get<uint32_t>(),
            record.at("name").get<std::string>(),   record.at("points").get<int64_t>(),
            record.at("wins").get<int>(),           record.at("losses").get<int>(),
            record.at("draws").get<int>(),          record.at("escapes").get<int>(),
            record.at("logins").get<int>()};
}

}  // namespace

// The lock belongs to the open file, not to the file's existence, so a lock file left by a process
// that ended blocks nobody. LOCK_NB makes a second server fail at once instead of waiting, and
// O_CLOEXEC keeps the descriptor out of programs this one executes.
FolderLock::FolderLock(const fs::path& folder) {
    fs::create_directories(folder);
    m_file = ::open((folder / kLockName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (m_file >= 0 && ::flock(m_file, LOCK_EX | LOCK_NB) == 0) return;
    // A constructor that throws gets no destructor call, so the descriptor is closed here.
    if (m_file >= 0) ::close(m_file);
    throw std::runtime_error(folder.string() + " is in use by another practice server");
}

FolderLock::~FolderLock() {
    ::close(m_file);
}

// The body runs after the members are built, so the file is read with the lock already held.
AccountStore::AccountStore(const fs::path& folder) : m_lock(folder), m_file(folder / kFileName) {
    readJsonFile(m_file, [&](const json& file) {
        for (const json& record : file.at("accounts")) m_accounts.push_back(fromJson(record));
        m_nextUin = file.at("nextUin").get<uint32_t>();
    });
    // The stored number is raised past every account, so no uin is given twice. With 10005 stored
    // and an account at 10007, the next is 10008.
    for (const Account& account : m_accounts) m_nextUin = std::max(m_nextUin, account.uin + 1);
}

const Account* AccountStore::find(const std::string& openId) const {
    for (const Account& account : m_accounts) {
        if (account.openId == openId) return &account;
    }
    return nullptr;
}

const Account* AccountStore::find(uint32_t uin) const {
    for (const Account& account : m_accounts) {
        if (account.uin == uin) return &account;
    }
    return nullptr;
}

Account* AccountStore::findMutable(const std::string& openId) {
    // Shares the const search. Dropping const is allowed because this function is not const and
    // the accounts are its own.
    return const_cast<Account*>(std::as_const(*this).find(openId));
}

const Account& AccountStore::logIn(const std::string& openId, const std::string& name) {
    Account* account = findMutable(openId);
    // The name counts only for a new account; a known one keeps the name it has.
    if (!account)
        account = &m_accounts.emplace_back(Account{.openId = openId, .uin = m_nextUin++, .name = name});
    ++account->logins;
    save();
    return *account;
}

void AccountStore::addResult(uint32_t uin, int wins, int losses, int draws, int escapes, int64_t points) {
    Account* account = const_cast<Account*>(std::as_const(*this).find(uin));
    // An unknown uin changes nothing and causes no write.
    if (!account) return;
    account->wins += wins;
    account->losses += losses;
    account->draws += draws;
    account->escapes += escapes;
    // Points stop at zero, so 300 with a change of -500 gives 0.
    account->points = std::max<int64_t>(0, account->points + points);
    save();
}

// Writes every account each time, with the next uin beside them.
void AccountStore::save() const {
    json records = json::array();
    for (const Account& account : m_accounts) records.push_back(toJson(account));
    const std::string text = json{{"nextUin", m_nextUin}, {"accounts", records}}.dump(1) + "\n";

    // The accounts live on in memory, and the next change tries again.
    if (!writeWholeFile(m_file, text)) std::cerr << "practice-server: cannot write " << m_file << "\n";
}

}  // namespace practice
