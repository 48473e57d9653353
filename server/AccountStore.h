#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace practice {

/// A player as the server keeps them.
struct Account {
    std::string openId;
    uint32_t uin = 0;
    std::string name;
    int64_t points = 0;
    int wins = 0;
    int losses = 0;
    int draws = 0;
    int escapes = 0;
    int logins = 0;
};

/// Holds a lock on a data folder while it lives, so that two servers never write into one folder.
class FolderLock {
public:
    /// Throws std::runtime_error when another holds it.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int m_file = -1;
};

/// The accounts, in one small file of the data folder that is replaced whole at every change, so that a
/// server stopped at any moment leaves either the old file or the new one.
class AccountStore {
public:
    /// The first user id given out. Those below belong to the computer players.
    static constexpr uint32_t kFirstUin = 10001;

    /// Reads the file of the folder, if there is one. Throws std::runtime_error for a file that cannot be
    /// read, which is then left as it is, and for a folder that another server uses.
    explicit AccountStore(const std::filesystem::path& folder);

    const Account* find(const std::string& openId) const;
    const Account* find(uint32_t uin) const;
    const std::vector<Account>& all() const { return m_accounts; }
    /// The account of the open id, made and saved at its first login; its count of logins goes up.
    const Account& logIn(const std::string& openId, const std::string& name);
    /// Counts a win, a loss, a draw or an escape, adds the points, and saves. Points never fall below zero.
    /// A user id that no account has changes nothing.
    void addResult(uint32_t uin, int wins, int losses, int draws, int escapes, int64_t points);

private:
    Account* findMutable(const std::string& openId);
    void save() const;

    FolderLock m_lock;
    std::filesystem::path m_file;
    std::vector<Account> m_accounts;
    uint32_t m_nextUin = kFirstUin;
};

}  // namespace practice
