/*
 * Tests the client's network pump against a scripted socket and loop. Incoming bytes collect in a
 * ring and are dispatched one packet per tick, once the Receive counter has run down. Outgoing
 * packets are queued, stamped and written on later ticks, and chat, held prop commands and
 * forwarding to the plug-in are filtered along the way. The Pump fixture starts a client, lets its
 * login go out and switches off the Disconnect_Flag duty. The PumpQuiet tests check that
 * PumpIsQuiet notices each kind of pending work, and that SkipQuietTicks leaves the duty counters
 * where running those ticks would.
 */
#include "net/pump.h"
#include "net/send_queue.h"
#include "support/recording_prop_component.h"
#include "support/test_client.h"
#include "wire/chat_coin_messages.h"
#include "wire/message_type.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace quillon::test {
namespace {

// A started client whose login has gone out, with a recording plug-in that can be switched on.
class Pump : public testing::Test {
protected:
    void SetUp() override {
        // Four ticks let the login be written; clearing written afterwards means each test sees
        // only its own output.
        t.start();
        t.tick(4);
        t.socket.written.clear();
        t.client->net.duties.Disconnect_Flag.disable();
    }
    void activatePlugin() {
        // Both the component and the Running state are needed:
        // ForwardingToThePluginFollowsItsState shows nothing reaches the recorder before this
        // call.
        t.client->props.component = plugin;
        t.client->props.Prop_GameDllState = PropState::Running;
    }
    // Counts dispatched packets through the stamp each one carries.
    std::uint16_t stamp() const {
        // The stamp is read as two little-endian bytes, so {0x02, 0x01} gives 0x0102.
        const auto& s = t.client->net.ServerStamp;
        return static_cast<std::uint16_t>(s[0] | s[1] << 8);
    }

    TestClient t;
    // Created for every test but attached only by activatePlugin.
    std::shared_ptr<RecordingPropComponent> plugin = std::make_shared<RecordingPropComponent>();
};

TEST_F(Pump, PacketInThreeChunksIsDispatchedOnceAfterTheLast) {
    // The three chunks below cover bytes 0-99, 100-199 and 200-271, which is the whole 272-byte
    // packet.
    const Packet packet = ServerPacket(50, 1, 0, 7);
    activatePlugin();
    t.socket.deliver(std::span(packet).subspan(0, 100));
    t.tick(2);
    t.socket.deliver(std::span(packet).subspan(100, 100));
    t.tick(2);
    t.socket.deliver(std::span(packet).subspan(200, 72));
    // The last chunk has just reset the Receive counter, so this first tick dispatches nothing and
    // the second one does.
    t.tick();
    EXPECT_TRUE(plugin->received.empty()) << "every arrival sets the Receive counter back";
    t.tick();
    ASSERT_EQ(plugin->received.size(), 1U);
    EXPECT_EQ(plugin->received[0], packet);
}

TEST_F(Pump, BackToBackPacketsGoOnConsecutiveTicks) {
    std::vector<std::uint8_t> both;
    for (std::uint16_t s : {1, 2}) {
        const Packet p = ServerPacket(50, 1, 0, s);
        both.insert(both.end(), p.begin(), p.end());
    }
    // Both packets arrive in one delivery, and the arrival resets Receive, so the first tick
    // dispatches nothing and each later tick takes exactly one packet.
    t.socket.deliver(both);
    t.tick();
    EXPECT_EQ(stamp(), 0);
    t.tick();
    EXPECT_EQ(stamp(), 1);
    t.tick();
    EXPECT_EQ(stamp(), 2);
}

TEST_F(Pump, ReceiveRingOverflowsAtItsFullSize) {
    // kCapacity - 1 bytes still fit; the single byte after them makes kCapacity, which counts as
    // an overflow and terminates the client.
    const std::vector<std::uint8_t> justFits(PacketRing::kCapacity - 1, 0);
    t.socket.deliver(justFits);
    EXPECT_FALSE(t.terminated());
    const std::uint8_t one = 0;
    t.socket.deliver(std::span(&one, 1));
    EXPECT_TRUE(t.terminated());
    EXPECT_EQ(t.lobby.posted.back(), 61728U) << "the lobby is restored first";
}

TEST_F(Pump, HeldPlayerLeftBlocksEverythingBehindIt) {
    // With the hold set, the packet of type 21 at the head stays put, and the type-50 packet
    // behind it waits too, for all ten ticks; once the hold is cleared they go one per tick, in
    // order.
    t.client->net.HoldPlayerLeft = true;
    std::vector<std::uint8_t> bytes;
    for (const Packet& p : {ServerPacket(21, 2, 0, 1), ServerPacket(50, 1, 0, 2)})
        bytes.insert(bytes.end(), p.begin(), p.end());
    t.socket.deliver(bytes);
    t.tick(10);
    EXPECT_EQ(stamp(), 0);
    t.client->net.HoldPlayerLeft = false;
    t.tick();
    EXPECT_EQ(stamp(), 1);
    t.tick();
    EXPECT_EQ(stamp(), 2);
}

TEST_F(Pump, QueuedPacketGoesOutOnTheNextTickAndWaitsWhileDisconnected) {
    // While the socket is Closed, queued packets stay in the queue and the Send duty stays off, so
    // five ticks write nothing.
    t.socket.state = FakeSocket::State::Closed;
    QueuePacket(*t.client, MakePacket(message::KeepAlive, 1));
    QueuePacket(*t.client, MakePacket(message::PlayAction, 1));
    t.tick(5);
    EXPECT_TRUE(t.socket.written.empty());
    EXPECT_FALSE(t.client->net.duties.Send.enabled);
    t.socket.state = FakeSocket::State::Connected;
    // After the socket reconnects, the two waiting packets and the new one all go out within three
    // ticks, in queue order; byte 3 holds each packet's type.
    QueuePacket(*t.client, MakePacket(message::BidAction, 1));
    t.tick(3);
    const auto sent = t.socket.writtenPackets();
    ASSERT_EQ(sent.size(), 3U);
    EXPECT_EQ(sent[0][3], message::KeepAlive);
    EXPECT_EQ(sent[1][3], message::PlayAction);
    EXPECT_EQ(sent[2][3], message::BidAction);
}

TEST_F(Pump, QueueStampsEveryPacket) {
    // The queue copies ServerStamp into bytes 260 and 261 of each outgoing packet, in the same
    // order.
    t.client->net.ServerStamp = {0x12, 0x34};
    QueuePacket(*t.client, MakePacket(message::KeepAlive, 1));
    t.tick();
    ASSERT_EQ(t.socket.writtenPackets().size(), 1U);
    EXPECT_EQ(t.socket.writtenPackets()[0][260], 0x12);
    EXPECT_EQ(t.socket.writtenPackets()[0][261], 0x34);
}

TEST_F(Pump, ChatPacketsTakeThePendingTextUnlessMarkedForThePlugin) {
    wire::ChatLine pluginLine;
    pluginLine.speaker = 1;
    pluginLine.text = "xyz";
    pluginLine.lengthMark = kPluginChatMarkShort;
    // A line marked with kPluginChatMarkShort belongs to the plug-in and goes out unchanged,
    // ignoring PendingChatText.
    const Packet marked = pluginLine.encode();
    QueuePacket(*t.client, marked);

    QueuePacket(*t.client, MakePacket(message::ChatSend, 1)); // nothing pending: dropped

    // The pending text is 99 'a' followed by 你好; with 你 taking two bytes, 100 characters come to
    // 101 bytes, so 好 is cut.
    t.client->PendingChatText = std::string(99, 'a') + "你好";
    Packet chat = MakePacket(message::ChatSend, 1);
    // Filling with 0xEE shows that every byte from the cut up to byte 259 is rewritten to zero,
    // not just left alone.
    chat.fill(0xEE);
    chat[3] = message::ChatSend;
    QueuePacket(*t.client, chat);
    t.tick(4);

    const auto sent = t.socket.writtenPackets();
    ASSERT_EQ(sent.size(), 2U);
    Packet expectedMarked = marked;
    EXPECT_EQ(sent[0], expectedMarked);
    EXPECT_EQ(sent[1][16], 'a');
    EXPECT_EQ(sent[1][16 + 99], 0xC4) << "the 100th character is the lead byte of 你";
    EXPECT_EQ(sent[1][16 + 100], 0xE3);
    EXPECT_EQ(sent[1][16 + 101], 0) << "cut to 100 characters, the rest zero";
    EXPECT_EQ(sent[1][259], 0);
    // The pending text is used up by one ChatSend.
    EXPECT_TRUE(t.client->PendingChatText.empty());
}

TEST_F(Pump, HeldPropSlotsCaptureTheirItemRanges) {
    // A HandResult sets HoldPlayerLeft once it is dispatched, two ticks later.
    t.receive(ServerPacket(message::HandResult));
    t.tick(2);
    ASSERT_TRUE(t.client->net.HoldPlayerLeft);
    const auto prop = [](int item) {
        Packet p = MakePacket(message::PropCommand, 1);
        // The item number goes big-endian into bytes 8 and 9.
        p[8] = static_cast<std::uint8_t>(item >> 8);
        p[9] = static_cast<std::uint8_t>(item & 0xFF);
        return p;
    };
    // Of the five prop commands, one 1035 and one 3090 are held back, so three are written: the
    // first 1035, the first 3090 and then 2000.
    for (int item : {1035, 1035, 3090, 3090, 2000})
        QueuePacket(*t.client, prop(item));
    t.tick(6);
    const auto sent = t.socket.writtenPackets();
    ASSERT_EQ(sent.size(), 3U) << "one of each slot's range is held";
    EXPECT_EQ(sent[0][9], 1035 & 0xFF);
    EXPECT_EQ(sent[1][9], 3090 & 0xFF);

    t.socket.written.clear();
    // The deal clears the hold, and both held commands are written in the order they were queued.
    t.receive(ServerPacket(message::Deal));
    t.tick(2);
    EXPECT_FALSE(t.client->net.HoldPlayerLeft);
    t.tick(3);
    const auto released = t.socket.writtenPackets();
    ASSERT_EQ(released.size(), 2U) << "the first deal releases both";
    EXPECT_EQ(released[0][9], 1035 & 0xFF);
    EXPECT_EQ(released[1][9], 3090 & 0xFF);
}

TEST_F(Pump, DispatcherTakesTheStampExceptFromReconnectReplies) {
    // Type 60 gets no handling of its own, but its stamp 0x0102 is still taken.
    t.receive(ServerPacket(60, 1, 0, 0x0102));
    t.tick(2);
    EXPECT_EQ(stamp(), 0x0102) << "an ignored type still carries the stamp";
    // A ReconnectReply carries 0x0A0B, yet the stamp stays 0x0102 and only Reconnected is set.
    t.receive(ServerPacket(message::ReconnectReply, 1, 1, 0x0A0B));
    t.tick(2);
    EXPECT_EQ(stamp(), 0x0102);
    EXPECT_TRUE(t.client->net.Reconnected);
}

TEST_F(Pump, ForwardingToThePluginFollowsItsState) {
    wire::ChatLine pluginLine;
    pluginLine.speaker = 1;
    pluginLine.lengthMark = kPluginChatMarkFull;
    const Packet pluginChat = pluginLine.encode();
    const std::vector<Packet> packets{
        ServerPacket(message::PropItem),   ServerPacket(50),
        ServerPacket(message::PropScores), pluginChat,
        ServerPacket(message::ChatLine),   ServerPacket(message::Deal)};
    // First pass: no plug-in is attached, so none of the six packets reaches the recorder.
    for (const Packet& p : packets) {
        t.receive(p);
        t.tick(2);
    }
    EXPECT_TRUE(plugin->received.empty());

    activatePlugin();
    for (const Packet& p : packets) {
        t.receive(p);
        t.tick(2);
    }
    // Of the six packets, PropItem, type 50, PropScores and the plug-in chat line are forwarded;
    // the plain ChatLine and the Deal are not.
    ASSERT_EQ(plugin->received.size(), 4U) << "handled types and plain chat stay with the client";
    EXPECT_EQ(plugin->received[0][3], message::PropItem);
    EXPECT_EQ(plugin->received[1][3], 50);
    EXPECT_EQ(plugin->received[2][3], message::PropScores);
    EXPECT_EQ(plugin->received[3], pluginChat);
    EXPECT_TRUE(t.client->props.scoresAnnounced);
}

TEST_F(Pump, PluginCommandsAreFetchedEveryTick) {
    activatePlugin();
    // A command of kind 2 carries a packet to send; the commands of kind 0 carry text for the
    // system-message lists.
    RecordingPropComponent::Command send{2, "", MakePacket(message::PropCommand, 1)};
    send.message[9] = 9;
    plugin->commands = {{0, "第一条", {}}, send, {0, "second", {}}, {0, "third", {}}};
    // After three ticks one packet with byte 9 set to 9 has been written, "second" is in Sysmsg[0]
    // and "third" is in Sysmsg[1], and 第一条 is in neither list.
    t.tick(3);
    ASSERT_EQ(t.socket.writtenPackets().size(), 1U);
    EXPECT_EQ(t.socket.writtenPackets()[0][9], 9);
    const MainForm& form = t.client->scene.mainForm;
    EXPECT_EQ(form.Sysmsg[0].items(), std::vector<std::string>{"second"});
    EXPECT_EQ(form.Sysmsg[1].items(), std::vector<std::string>{"third"});
}

TEST_F(Pump, LoginReplyAcceptedMakesTheTableLive) {
    // A LoginReply with code 1 is accepted; it clears LoginPending, makes the table live, allows
    // reconnection and starts the keep-alive timer.
    t.receive(ServerPacket(message::LoginReply, 1, 1));
    t.tick(2);
    EXPECT_TRUE(t.client->net.TableLive);
    EXPECT_TRUE(t.client->net.g_bCanRecon);
    EXPECT_FALSE(t.client->net.LoginPending);
    EXPECT_TRUE(t.client->TimerKeepAlive->enabled());
    // Within 110 ticks, the first packet the timer produces is a KeepAlive.
    t.tick(110);
    const auto sent = t.socket.writtenPackets();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent[0][3], message::KeepAlive);
}

TEST_F(Pump, LoginReplyRefusedEndsTheClient) {
    // Codes 2 and 3 are refusals; each one gets a fresh client, because a refusal terminates it.
    for (std::uint8_t code : {2, 3}) {
        TestClient c;
        c.start();
        c.receive(ServerPacket(message::LoginReply, 1, code));
        c.tick(6);
        EXPECT_TRUE(c.terminated());
        EXPECT_EQ(c.lobby.posted.back(), 61728U);
    }
}

// A seated client between hands: logged in, live, nothing queued or running.
void BringToQuietTable(TestClient& c) {
    // Four ticks send the login, and two more dispatch the accepted reply.
    c.start();
    c.tick(4);
    c.receive(ServerPacket(message::LoginReply, 1, 1));
    c.tick(2);
}

TEST(PumpQuiet, AnythingATickWouldDoWakesTheQuietPump) {
    // Each entry creates one kind of pending work; every entry gets a fresh quiet client, so that
    // one change is the only difference.
    const std::vector<std::pair<const char*, std::function<void(TestClient&)>>> busy = {
        {"a queued packet", [](TestClient& c) { QueuePacket(*c.client, MakePacket(50, 1)); }},
        {"a received packet", [](TestClient& c) { c.socket.deliver(ServerPacket(50)); }},
        {"a hand to watch for silence", [](TestClient& c) { c.client->net.HandInProgress = true; }},
        {"a login", [](TestClient& c) { c.client->net.duties.Login.enable(); }},
        {"a blink", [](TestClient& c) { c.client->net.duties.Blink.enable(); }},
        {"the turn clock", [](TestClient& c) { c.client->net.duties.TurnClock.enable(0); }},
        {"a lost connection", [](TestClient& c) { c.socket.state = FakeSocket::State::Closed; }},
        {"the prop plug-in",
         [](TestClient& c) {
             c.client->props.component = std::make_shared<RecordingPropComponent>();
             c.client->props.Prop_GameDllState = PropState::Running;
         }},
        {"a held settlement", [](TestClient& c) { c.client->settlement.settlementHeld = true; }},
        {"the chest clock", [](TestClient& c) { c.client->props.sequence.clock.enable(); }},
    };
    for (const auto& [what, makeBusy] : busy) {
        TestClient c;
        BringToQuietTable(c);
        ASSERT_TRUE(PumpIsQuiet(*c.client));
        makeBusy(c);
        EXPECT_FALSE(PumpIsQuiet(*c.client)) << what;
    }
}

// Skipped ticks leave every counter where running them would have, so that what wakes the
// pump, a lost connection above all, is seen on the tick it would have been.
TEST(PumpQuiet, SkippedTicksCountAsRunOnes) {
    // Each count runs on its own pair of clients: one runs the ticks and must stay quiet
    // throughout, and the other skips them.
    for (int skipped : {1, 2, 7, 40, 41}) {
        TestClient ran;
        TestClient dozed;
        for (TestClient* c : {&ran, &dozed})
            BringToQuietTable(*c);
        ran.tick(skipped);
        ASSERT_TRUE(PumpIsQuiet(*ran.client));
        SkipQuietTicks(*dozed.client, skipped);
        const auto counters = [](const Client& c) {
            const PumpDuties& d = c.net.duties;
            return std::vector<int>{
                d.Send.counter,  d.Receive.counter,         d.Login.counter,
                d.Blink.counter, d.Disconnect_Flag.counter, c.props.sequence.clock.counter};
        };
        EXPECT_EQ(counters(*ran.client), counters(*dozed.client)) << skipped;
    }
}

} // namespace
} // namespace quillon::test
