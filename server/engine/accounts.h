#pragma once

#include "engine/password_hash.h"

#include <cstdint>
#include <map>
#include <string>

namespace quillon::server {

struct Account {
    std::string passwordHash;
    std::int64_t coins = 0;
    std::int32_t wins = 0;
    std::int32_t losses = 0;
};

// Accounts in a text file, one per line: name, password hash, coins, wins, losses. An empty
// path keeps them in memory only.
class AccountStore {
public:
    static constexpr std::int64_t kStartingCoins = 10000;

    // Fewer iterations only for tests that create many accounts.
    explicit AccountStore(std::string path, int iterations = kDefaultIterations);

    // Creates the account on first use; nullptr when the password does not match.
    Account* login(const std::string& name, const std::string& password);
    Account* find(const std::string& name);
    void save() const;

private:
    void load();

    std::string m_path;
    int m_iterations;
    std::map<std::string, Account> m_accounts;
};

} // namespace quillon::server
