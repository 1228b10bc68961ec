#include "app/launch_parameters.h"
#include "support/test_client.h"

#include <cstddef>
#include <cstdint>

// Any command line: parsing and the whole start-up either run or end the client cleanly.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string line(reinterpret_cast<const char*>(data), size);
    const auto parsed = quillon::ParseCommandLine(line);
    (void)quillon::BuildLoginBuffer(parsed.parameters);
    quillon::test::TestClient client(line);
    client.start();
    client.tick(4);
    return 0;
}
