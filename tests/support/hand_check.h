#pragma once

namespace quillon {
class Client;
}

namespace quillon::test {

// Whether the local hand is in the order the sort gives it. Out of line so that tests which
// also include Qt, whose `slots` keyword clashes with the record's member, need not name it.
bool LocalHandSorted(const Client& client);

} // namespace quillon::test
