#include "support/recording_prop_component.h"
#include "support/test_client.h"

#include <cstddef>
#include <cstdint>

// Any bytes from the server, with or without the plug-in, and any lobby codes in between: the
// client dispatches, holds, forwards or terminates, and never reads outside a buffer.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    quillon::test::TestClient t;
    t.start();
    if (size > 0 && data[0] & 1) {
        t.client->props.component = std::make_shared<quillon::test::RecordingPropComponent>();
        t.client->props.Prop_GameDllState = quillon::PropState::Running;
    }
    std::size_t at = 1;
    while (at < size && !t.terminated()) {
        const std::size_t chunk = std::min<std::size_t>(size - at, 1 + data[at] * 3U);
        if (data[at] == 0xFF && at + 4 < size) {
            t.lobby.send(static_cast<std::uint32_t>(data[at + 1] | data[at + 2] << 8));
            at += 3;
            continue;
        }
        t.socket.deliver(std::span(data + at, chunk));
        at += chunk;
        t.tick(2);
    }
    t.tick(40);
    return 0;
}
