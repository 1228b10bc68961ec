#include "platform/codepage.h"

#include <iconv.h>

#include <cerrno>

namespace quillon::codepage {
namespace {

constexpr const char* kCodePage = "GBK";
constexpr char kUnknown = '?';
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// One iconv conversion descriptor, closed when it goes out of scope.
class Converter {
public:
    Converter(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}
    ~Converter() {
        if (valid())
            iconv_close(m_cd);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool valid() const { return m_cd != reinterpret_cast<iconv_t>(-1); }

    // Converts as much as it can; `in` advances past what was consumed.
    bool convert(std::string_view& in, std::string& out) {
        char buffer[64];
        char* inPtr = const_cast<char*>(in.data());
        std::size_t inLeft = in.size();
        char* outPtr = buffer;
        std::size_t outLeft = sizeof buffer;
        const std::size_t result = iconv(m_cd, &inPtr, &inLeft, &outPtr, &outLeft);
        const int error = errno;
        out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
        in.remove_prefix(in.size() - inLeft);
        return result != static_cast<std::size_t>(-1) || error == E2BIG;
    }

private:
    iconv_t m_cd;
};

// Length of the UTF-8 sequence that starts with this byte (1 for stray bytes).
std::size_t Utf8SequenceLength(unsigned char lead) {
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    if (lead >= 0xE0)
        return lead <= 0xEF ? 3 : 1;
    if (lead >= 0xC2)
        return 2;
    return 1;
}

// Splits UTF-8 text into code points; a malformed sequence counts as one byte.
template <typename Visit> void ForEachCharacter(std::string_view utf8, Visit visit) {
    std::size_t at = 0;
    while (at < utf8.size()) {
        std::size_t length = Utf8SequenceLength(static_cast<unsigned char>(utf8[at]));
        if (at + length > utf8.size())
            length = 1;
        visit(utf8.substr(at, length));
        at += length;
    }
}

std::string EncodeUtf8(char32_t character) {
    std::string out;
    if (character < 0x80) {
        out += static_cast<char>(character);
    } else if (character < 0x800) {
        out += static_cast<char>(0xC0 | (character >> 6));
        out += static_cast<char>(0x80 | (character & 0x3F));
    } else if (character < 0x10000) {
        out += static_cast<char>(0xE0 | (character >> 12));
        out += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (character & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (character >> 18));
        out += static_cast<char>(0x80 | ((character >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (character & 0x3F));
    }
    return out;
}

// Opening a converter costs far more than a character's conversion, so each thread keeps one
// per direction. The code page keeps no shift state, so a failed conversion leaves none behind.
Converter& ToCodePage() {
    thread_local Converter converter(kCodePage, "UTF-8");
    return converter;
}

Converter& FromCodePage() {
    thread_local Converter converter("UTF-8", kCodePage);
    return converter;
}

std::optional<std::string> EncodeUtf8Character(std::string_view character) {
    // The code page keeps ASCII as it is; most text is ASCII, and iconv is slow per character.
    if (character.size() == 1 && static_cast<unsigned char>(character[0]) < 0x80)
        return std::string(character);
    Converter& converter = ToCodePage();
    std::string out;
    if (!converter.valid() || !converter.convert(character, out) || !character.empty() ||
        out.empty())
        return std::nullopt;
    return out;
}

} // namespace

bool IsLeadByte(unsigned char byte) {
    return byte >= 0x81 && byte <= 0xFE;
}

std::optional<std::string> EncodeChar(char32_t character) {
    if (character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF))
        return std::nullopt;
    return EncodeUtf8Character(EncodeUtf8(character));
}

std::string FromUtf8(std::string_view utf8) {
    Converter& converter = ToCodePage();
    std::string out;
    // Whole runs at a time, one iconv call for each rather than one per character.
    while (!utf8.empty()) {
        if (!converter.valid() || !converter.convert(utf8, out)) {
            // A character the code page lacks, or a malformed sequence, as one character.
            std::size_t length = Utf8SequenceLength(static_cast<unsigned char>(utf8[0]));
            utf8.remove_prefix(length <= utf8.size() ? length : 1);
            out += kUnknown;
        }
    }
    return out;
}

std::string ToUtf8(std::string_view ansi) {
    Converter& converter = FromCodePage();
    std::string out;
    while (!ansi.empty()) {
        if (!converter.valid() || !converter.convert(ansi, out)) {
            // Skip one undecodable byte, or a lead byte with its trail byte.
            const bool pair = ansi.size() >= 2 && IsLeadByte(static_cast<unsigned char>(ansi[0]));
            ansi.remove_prefix(pair ? 2 : 1);
            out += kReplacement;
        }
    }
    return out;
}

std::string SingleByteCodes(std::string_view utf8) {
    std::string out;
    ForEachCharacter(utf8, [&](std::string_view character) {
        const auto code = EncodeUtf8Character(character);
        out += code && code->size() == 1 ? (*code)[0] : '\0';
    });
    return out;
}

std::optional<FieldBytes> FitField(std::string_view utf8, std::size_t maxBytes) {
    FieldBytes field;
    bool encodable = true;
    ForEachCharacter(utf8, [&](std::string_view character) {
        const auto code = EncodeUtf8Character(character);
        if (!code || code->find('\0') != std::string::npos) {
            encodable = false;
            return;
        }
        if (field.cut || field.bytes.size() + code->size() > maxBytes)
            field.cut = true;
        else
            field.bytes += *code;
    });
    if (!encodable)
        return std::nullopt;
    return field;
}

std::size_t CharacterCount(std::string_view utf8) {
    std::size_t count = 0;
    ForEachCharacter(utf8, [&](std::string_view) { ++count; });
    return count;
}

std::string FirstCharacters(std::string_view utf8, std::size_t count) {
    std::string out;
    ForEachCharacter(utf8, [&](std::string_view character) {
        if (count > 0) {
            out += character;
            --count;
        }
    });
    return out;
}

std::size_t DisplayWidth(std::string_view utf8) {
    std::size_t width = 0;
    ForEachCharacter(utf8, [&](std::string_view character) {
        const auto code = EncodeUtf8Character(character);
        width += code && code->size() == 2 ? 2 : 1;
    });
    return width;
}

} // namespace quillon::codepage
