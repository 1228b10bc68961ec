#pragma once

#include "app/client.h"
#include "support/fakes.h"
#include "support/recording_audio.h"
#include "support/virtual_event_loop.h"

#include <memory>

namespace quillon::test {

// A client core wired to fakes and virtual time, as the tests drive it.
struct TestClient {
    static constexpr const char* kCommandLine = "user1$pw$127.0.0.1$5000$Room 3$0$$0$$$0$$$1$0$";

    VirtualEventLoop loop;
    FakeSocket socket;
    FakeLobbyLink lobby;
    RecordingDialogs dialogs;
    FakeProcess process;
    FakePluginHost plugins;
    FakeScreen screen;
    RecordingShell shell;
    RecordingAudio audio;
    std::unique_ptr<Client> client;

    explicit TestClient(std::string commandLine = kCommandLine);

    // Runs the load handler; the client is then connected and its pump running.
    void start();
    // The server sends bytes; `ticks` pump ticks (50 ms each) run afterwards.
    void receive(const Packet& packet);
    void tick(int ticks = 1) { loop.advance(50LL * ticks); }
    bool terminated() const { return process.terminations > 0; }
};

// A packet as the server would send it: type, subject seat, sub-code and stamp.
Packet ServerPacket(std::uint8_t type, std::uint8_t seat = 1, std::uint8_t subCode = 0,
                    std::uint16_t stamp = 0);
// Puts the server stamp into a packet.
void Stamp(Packet& packet, std::uint16_t stamp);

} // namespace quillon::test
