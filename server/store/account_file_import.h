#pragma once

#include "engine/accounts.h"

#include <optional>
#include <string>

namespace quillon::server {

// Brings the accounts of the old text file (one per line: name, password hash, coins, wins,
// losses) into an empty store; a store that already holds accounts is left as it is. The number
// of accounts brought in, nullopt when they could not be stored.
std::optional<int> ImportAccountFile(AccountStore& store, const std::string& path);

} // namespace quillon::server
