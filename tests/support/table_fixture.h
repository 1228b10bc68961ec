#pragma once

#include "support/test_client.h"

namespace quillon::test {

// A started client at scale 1.0 with the local player in `ownSeat`, the table live and
// freshly reset and nothing written yet: tests set the rest of the state they need directly,
// without a server conversation (that is `SeatedTable`).
struct TableFixture {
    explicit TableFixture(SeatFlag ownSeat = 1);
    Client& client() { return *t.client; }

    TestClient t;
};

} // namespace quillon::test
