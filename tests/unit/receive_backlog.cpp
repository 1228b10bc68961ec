#include "support/recording_prop_component.h"
#include "support/test_client.h"
#include "wire/chat_coin_messages.h"
#include "wire/message_type.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace quillon::test {
namespace {

// A logged-in client whose server is scripted by the test: chat lines from one player at a
// steady rate, and the table's own messages in between, which the recording plug-in counts
// in the order they are dispatched.
class ReceiveBacklog : public testing::Test {
protected:
    void SetUp() override {
        t.start();
        t.tick(4);
        t.receive(ServerPacket(message::LoginReply, 1, 1));
        t.tick(2);
        t.client->net.duties.Disconnect_Flag.disable();
        t.client->props.component = plugin;
        t.client->props.Prop_GameDllState = PropState::Running;
    }
    static Packet chat(int n) {
        return wire::ChatLine{.speaker = 2, .text = "刷屏" + std::to_string(n)}.encode();
    }
    // A message of the table the client hands to the plug-in; its stamp numbers it.
    static Packet tableMessage(std::uint16_t n) { return ServerPacket(50, 1, 0, n); }
    std::vector<std::uint16_t> dispatchedTableMessages() const {
        std::vector<std::uint16_t> numbers;
        for (const Packet& p : plugin->received)
            if (p[packet_offset::kType] == 50)
                numbers.push_back(static_cast<std::uint16_t>(p[260] | p[261] << 8));
        return numbers;
    }

    TestClient t;
    std::shared_ptr<RecordingPropComponent> plugin = std::make_shared<RecordingPropComponent>();
};

TEST_F(ReceiveBacklog, SteadyArrivalsDoNotPutOffABacklog) {
    std::vector<std::uint8_t> burst;
    for (std::uint16_t n = 1; n <= 10; ++n) {
        const Packet p = tableMessage(n);
        burst.insert(burst.end(), p.begin(), p.end());
    }
    t.socket.deliver(burst);
    // One more packet every tick: before, each arrival put the next dispatch off again.
    for (std::uint16_t n = 11; n <= 40; ++n) {
        t.socket.deliver(tableMessage(n));
        t.tick();
    }
    EXPECT_GE(dispatchedTableMessages().size(), 28U);
    t.tick(20);
    std::vector<std::uint16_t> all(40);
    std::iota(all.begin(), all.end(), std::uint16_t{1});
    EXPECT_EQ(dispatchedTableMessages(), all);
}

TEST_F(ReceiveBacklog, ChatFloodOfFiftyLinesASecondForThirtySeconds) {
    constexpr int kFloodMs = 30000;
    constexpr int kLineEveryMs = 20;
    constexpr int kTableMessageEveryMs = 500;
    constexpr int kLongestDelayMs = 1000;
    std::vector<std::pair<std::uint16_t, std::int64_t>> sent; // number, time
    std::uint16_t next = 1;
    for (int at = 0; at < kFloodMs && !t.terminated(); at += kLineEveryMs) {
        t.socket.deliver(chat(at));
        if (at % kTableMessageEveryMs == 0) {
            t.socket.deliver(tableMessage(next));
            sent.emplace_back(next++, t.loop.monotonicMs());
        }
        t.loop.advance(kLineEveryMs);
        // Every table message is dispatched within a second of its arrival.
        for (const auto& [number, time] : sent)
            if (t.loop.monotonicMs() - time > kLongestDelayMs)
                ASSERT_GE(dispatchedTableMessages().size(), number) << "at " << at << " ms";
    }
    EXPECT_FALSE(t.terminated());
    t.tick(40);
    const std::vector<std::uint16_t> dispatched = dispatchedTableMessages();
    EXPECT_EQ(dispatched.size(), sent.size());
    EXPECT_TRUE(std::is_sorted(dispatched.begin(), dispatched.end()));
}

TEST_F(ReceiveBacklog, ChatThatWouldOverflowTheRingIsDroppedAndPluginChatKept) {
    Packet pluginChat = wire::ChatLine{.speaker = 2, .lengthMark = kPluginChatMarkFull}.encode();
    std::vector<std::uint8_t> bytes;
    const auto add = [&bytes](const Packet& p) { bytes.insert(bytes.end(), p.begin(), p.end()); };
    add(tableMessage(1));
    add(pluginChat);
    // Twice what the ring holds, in one arrival.
    for (int n = 0; n < 256; ++n)
        add(chat(n));
    add(tableMessage(2));
    t.socket.deliver(bytes);
    EXPECT_FALSE(t.terminated());
    t.tick(60);
    EXPECT_EQ(dispatchedTableMessages(), (std::vector<std::uint16_t>{1, 2}));
    EXPECT_EQ(std::count(plugin->received.begin(), plugin->received.end(), pluginChat), 1);
}

} // namespace
} // namespace quillon::test
