#include "app/launch_parameters.h"

#include <cstddef>
#include <cstdint>

// Any command line through the parser and into the login it builds.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parsed =
        quillon::ParseCommandLine(std::string_view(reinterpret_cast<const char*>(data), size));
    (void)quillon::BuildLoginBuffer(parsed.parameters);
    return 0;
}
