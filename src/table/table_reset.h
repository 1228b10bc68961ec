#pragma once

namespace quillon {

class Client;

// Returns the table to its empty state before a hand and after a reconnection.
void ResetTable(Client& client);

} // namespace quillon
