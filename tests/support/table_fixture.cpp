/*
 * Sets a client's table state directly rather than through a server conversation.
 */
#include "support/table_fixture.h"

#include "table/table_reset.h"

namespace quillon::test {
namespace {

constexpr int kDesignScreenWidth = 1024;
constexpr int kDesignScreenHeight = 768;

} // namespace

TableFixture::TableFixture(SeatFlag ownSeat) {
    // Set before start, which runs the load handler that reads the screen size.
    t.screen.screenWidth = kDesignScreenWidth;
    t.screen.screenHeight = kDesignScreenHeight;
    t.start();
    client().custom[kLocalPosition].seat = ownSeat;
    client().net.TableLive = true;
    ResetTable(client());
    // Drops everything written during start and reset, so a test sees only its own packets.
    t.socket.written.clear();
}

} // namespace quillon::test
