/*
 * Parses one account per line from a text file and stores them all through a single import call,
 * counting what was stored.
 */
#include "store/account_file_import.h"

#include <fstream>
#include <sstream>

namespace quillon::server {

std::optional<int> ImportAccountFile(AccountStore& store, const std::string& path) {
    std::ifstream file(path);
    // An unreadable file or a store that already holds accounts gives 0, not nullopt, so only a
    // failed import reports failure.
    if (!file || store.count() > 0) {
        return 0;
    }
    std::vector<std::pair<std::string, Account>> accounts;
    std::string line;
    while (std::getline(file, line)) {
        std::istringstream fields(line);
        std::string name;
        Account account;
        // A line whose five fields do not all read is skipped without notice.
        if (fields >> name >> account.passwordHash >> account.coins >> account.wins >>
            account.losses) {
            accounts.emplace_back(name, account);
        }
    }
    if (!store.import(accounts)) {
        return std::nullopt;
    }
    return static_cast<int>(accounts.size());
}

} // namespace quillon::server
