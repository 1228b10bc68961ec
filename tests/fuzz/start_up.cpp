#include "support/test_client.h"

#include <cstddef>
#include <cstdint>

// Any command line: the whole start-up either runs or ends the client cleanly.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    quillon::test::TestClient client(std::string(reinterpret_cast<const char*>(data), size));
    client.start();
    client.tick(4);
    return 0;
}
