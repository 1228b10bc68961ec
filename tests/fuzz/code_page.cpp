/*
 * Runs any bytes through each code-page routine, both as code-page text and, after conversion, as
 * UTF-8, asking for the first half of the input's length in characters.
 */
#include "platform/codepage.h"

#include <cstddef>
#include <cstdint>

// Any bytes as code-page text and as UTF-8.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quillon::codepage;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string utf8 = ToUtf8(bytes);
    (void)FromUtf8(utf8);
    (void)FromUtf8(bytes);
    (void)DisplayWidth(bytes);
    (void)FirstCharacters(bytes, size / 2);
    (void)SingleByteCodes(bytes);
    return 0;
}
