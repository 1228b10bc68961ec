#include "support/test_client.h"

#include <cstddef>
#include <cstdint>

// Any bytes from a SOCKS5 proxy at any stage of the handshake.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    quillon::test::TestClient t("u$p$127.0.0.1$5000$room$5$127.0.0.1$1080$user$secret$0$$$0$0$");
    t.start();
    std::size_t at = 0;
    while (at < size && !t.terminated()) {
        const std::size_t chunk = std::min<std::size_t>(size - at, 1 + data[at] % 16);
        t.socket.deliver(std::span(data + at, chunk));
        at += chunk;
        t.tick();
    }
    return 0;
}
