// Random packets from random connections, with connects, drops and time passing in between.
#include "engine/engine.h"
#include "wire/message_type.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

using namespace quillon;
using namespace quillon::server;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    AccountStore accounts("", 1);
    EngineOptions options;
    // The parity of the input's length picks the fast option, so both settings get exercised.
    options.fast = (size % 2) == 0;
    options.botDelay = 50;
    options.idleTimeout = 5000;
    Engine engine(options, accounts, {});
    Millis now = 0;
    std::size_t at = 0;
    while (at + 2 <= size) {
        const std::uint8_t op = data[at];
        // Each step takes two bytes, the operation and a connection byte giving ids 1 to 6, few
        // enough that the same connections come back again and again.
        const ConnId conn = 1 + data[at + 1] % 6;
        at += 2;
        switch (op % 8) {
        case 0:
            engine.connect(conn, now);
            break;
        case 1:
            engine.disconnect(conn, now);
            break;
        case 2:
            // The connection byte doubles as the time step: a byte of 200 moves the clock on by
            // 2000 ms.
            now += data[at - 1] * 10;
            engine.advance(now);
            break;
        default: {
            Packet packet{};
            // Near the end of the input the packet is only partly filled, and the rest stays zero.
            const std::size_t count = std::min(kPacketSize, size - at);
            std::memcpy(packet.data(), data + at, count);
            at += count;
            // Steer most packets to the types the server reads so that hands get under way.
            static constexpr std::uint8_t kTypes[] = {
                message::Login,      message::ReadyOrLeave, message::BidAction, message::BuryAction,
                message::PlayAction, message::ChatSend,     message::KeepAlive, message::Reconnect};
            if (op & 0x80) {
                // With the top bit of the operation set, bits 3 to 5 pick the type; op 0x9B, for
                // instance, is a packet step (155 % 8 = 3) and gets (0x9B >> 3) % 8 = 3,
                // BuryAction.
                packet[packet_offset::kType] = kTypes[(op >> 3) % 8];
            }
            engine.receive(conn, packet, now);
            break;
        }
        }
        engine.takeOutgoing();
        engine.takeClosed();
    }
    // A last jump of 100 s lets time-driven work such as the idle timeout run on whatever state
    // the input left.
    engine.advance(now + 100000);
    return 0;
}
