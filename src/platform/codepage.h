#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quillon {

// The system's ANSI code page (GBK). Text inside the core is UTF-8; it is converted to and
// from the code page only where it crosses a packet or a file.
namespace codepage {

// Bytes in the code page for UTF-8 text; characters the code page lacks become '?'.
std::string FromUtf8(std::string_view utf8);
// UTF-8 for code-page bytes; a byte sequence that is not valid becomes U+FFFD.
std::string ToUtf8(std::string_view ansi);
// The code-page code of one character: a single byte, or lead byte then trail byte.
// Empty when the code page has no code for it.
std::optional<std::string> EncodeChar(char32_t character);
bool IsLeadByte(unsigned char byte);
// One byte per character: its single-byte code, or 0 for a character that has none.
std::string SingleByteCodes(std::string_view utf8);
// Code-page bytes of UTF-8 text that fill a field of `maxBytes`: whole characters only, so a
// double-byte character never loses its trail byte. Empty when a character has no code.
struct FieldBytes {
    std::string bytes;
    bool cut = false;
};
std::optional<FieldBytes> FitField(std::string_view utf8, std::size_t maxBytes);
// Number of code points of UTF-8 text.
std::size_t CharacterCount(std::string_view utf8);
// The first `count` code points of UTF-8 text.
std::string FirstCharacters(std::string_view utf8, std::size_t count);
// Display width: a character that takes two bytes in the code page counts two.
std::size_t DisplayWidth(std::string_view utf8);

} // namespace codepage
} // namespace quillon
