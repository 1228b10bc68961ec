#include "engine/accounts.h"

#include "engine/password_hash.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace quillon::server {

AccountStore::AccountStore(std::string path, int iterations)
    : m_path(std::move(path)), m_iterations(iterations) {
    load();
}

Account* AccountStore::login(const std::string& name, const std::string& password) {
    auto found = m_accounts.find(name);
    if (found == m_accounts.end()) {
        Account account;
        account.passwordHash = HashPassword(password, m_iterations);
        account.coins = kStartingCoins;
        found = m_accounts.emplace(name, account).first;
        save();
        return &found->second;
    }
    return VerifyPassword(password, found->second.passwordHash) ? &found->second : nullptr;
}

Account* AccountStore::find(const std::string& name) {
    const auto found = m_accounts.find(name);
    return found == m_accounts.end() ? nullptr : &found->second;
}

void AccountStore::load() {
    if (m_path.empty()) {
        return;
    }
    std::ifstream file(m_path);
    std::string line;
    while (std::getline(file, line)) {
        std::istringstream fields(line);
        std::string name;
        Account account;
        if (fields >> name >> account.passwordHash >> account.coins >> account.wins >>
            account.losses) {
            m_accounts[name] = account;
        }
    }
}

void AccountStore::save() const {
    if (m_path.empty()) {
        return;
    }
    // Written aside and renamed so that a crash never leaves half a file.
    const std::string temporary = m_path + ".tmp";
    {
        std::ofstream file(temporary, std::ios::trunc);
        for (const auto& [name, account] : m_accounts) {
            file << name << ' ' << account.passwordHash << ' ' << account.coins << ' '
                 << account.wins << ' ' << account.losses << '\n';
        }
    }
    std::rename(temporary.c_str(), m_path.c_str());
}

} // namespace quillon::server
