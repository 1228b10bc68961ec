#pragma once

// A person at a table of the real server with a client of its own; every byte the server sends
// that client is kept, so a test can check on the wire what reached whom.
#include "e2e/live_table.h"

#include "wire/chat_coin_messages.h"
#include "wire/message_type.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace quillon::e2e {

struct TappedPlayer {
    QtSocket socket;
    test::FakeLobbyLink lobby;
    test::RecordingDialogs dialogs;
    test::FakeProcess process;
    test::FakePluginHost plugins;
    test::FakeScreen screen;
    test::RecordingShell shell;
    test::RecordingAudio audio;
    test::FakeWebPanel webBrowser1;
    test::FakeWebPanel webBrowser2;
    std::unique_ptr<Client> client;
    std::vector<std::uint8_t> received;

    // Makes the client of `account` for the server on `port`; MainFormLoad is the caller's.
    Client& create(EventLoop& loop, const std::string& account, quint16 port) {
        process.line =
            account + "$secret$127.0.0.1$" + std::to_string(port) + "$Room 1$0$$0$$$0$$$0$0$";
        client = std::make_unique<Client>(Services{loop, socket, lobby, dialogs, process, plugins,
                                                   screen, shell, audio, webBrowser1, webBrowser2});
        Client* c = client.get();
        socket.setEvents({
            .dataArrived =
                [this, c](std::span<const std::uint8_t> bytes) {
                    received.insert(received.end(), bytes.begin(), bytes.end());
                    c->OnSocketData(bytes);
                },
            .connected = {},
            .peerClosed = [c] { c->OnSocketPeerClosed(); },
        });
        return *c;
    }

    // The chat lines this client was sent.
    std::vector<wire::ChatLine> chatLines() const {
        std::vector<wire::ChatLine> lines;
        for (std::size_t at = 0; at + kPacketSize <= received.size(); at += kPacketSize) {
            Packet packet{};
            std::copy_n(received.begin() + static_cast<std::ptrdiff_t>(at), kPacketSize,
                        packet.begin());
            if (packet[packet_offset::kType] == message::ChatLine)
                lines.push_back(wire::ChatLine::decode(packet));
        }
        return lines;
    }
};

} // namespace quillon::e2e
