#pragma once

#include <string>

namespace quillon {

class Client;

// The two one-line system message lists under the table.
void ClearSysmsg(Client& client, int list);
void AddSysmsg(Client& client, int list, std::string line);

} // namespace quillon
