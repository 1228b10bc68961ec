#pragma once

#include "protocol/message_type.h"
#include "support/test_client.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillon::test {

// A started client whose login the server has accepted, seated at seat 1, so position p is
// the seat 1 << p. Packets arrive one at a time and are dispatched before the next.
class SeatedTable : public testing::Test {
protected:
    static constexpr SeatFlag kOwnSeat = 1;

    void SetUp() override;

    void deliver(const Packet& packet);
    // A UserInfo of the player at `position` as the server sends it.
    static Packet UserInfo(Position position, const std::string& name, const std::string& figure,
                           double coins, bool ready = false);
    // All four players, local first, each with 1000 coins.
    void seatEveryone();
    static SeatFlag SeatOf(Position position) { return static_cast<SeatFlag>(1U << position); }

    // Twelve distinct cards with identifiers 1..12, and six more (13..18) for the bottom.
    static std::vector<CardCode> DealtCards();
    static std::vector<CardCode> BottomCards();
    void deal(const std::vector<CardCode>& cards = DealtCards());
    void askToBid(Position position);
    void answer(Position position, int bid);
    void nameBanker(Position position, const std::vector<CardCode>& bottom = BottomCards());
    // One settlement message: the player's result with `score` as hand and final score.
    void settle(Position position, bool won, std::uint64_t score);

    // Packets of `type` the client has written since the last call.
    std::vector<Packet> sent(std::uint8_t type);
    void click(const std::string& form, const std::string& control,
               MouseButton button = MouseButton::Left);
    void press(const std::string& form, const std::string& control,
               MouseButton button = MouseButton::Left);
    // Seconds of wall-clock time on the pump.
    void seconds(int count) { t.tick(count * 20); }

    MainForm& form() { return t.client->scene.mainForm; }

    TestClient t;
    std::size_t m_seen = 0;
};

} // namespace quillon::test
