#pragma once

#include <string>

namespace quillon {

class Client;

// The file that keeps the score board of every settled hand of the stay at the table.
std::string HandRecordPath(const Client& client);

// Writes the section of hand `hand` from the seat record list and the score board columns.
void SaveHandRecord(Client& client, int hand);
// Fills the score board from the section of hand `hand`; hand 0 does nothing.
void LoadHandRecord(Client& client, int hand);

} // namespace quillon
