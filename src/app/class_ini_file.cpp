/*
 * Wraps profile-file access so callers work in UTF-8. Section, key and value are converted to the
 * system code page on the way in, and read values are cut, stripped of NUL characters, trimmed and
 * converted back.
 */
#include "app/class_ini_file.h"

#include "platform/codepage.h"
#include "platform/profile.h"

namespace quillon {
namespace {

// Reads come through a 1024-character buffer, so longer values are cut.
constexpr std::size_t kMaxValueLength = 1023;

std::string Trimmed(std::string text) {
    // Only spaces are trimmed: "  ab " becomes "ab", and a value made only of spaces becomes
    // empty.
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

} // namespace

void classIniFile::WriteIniKey(const std::string& section, const std::string& key,
                               const std::string& value) {
    profile::WriteString(INIFileName, codepage::FromUtf8(section), codepage::FromUtf8(key),
                         codepage::FromUtf8(value));
}

void classIniFile::WriteIniKeys(const std::string& section,
                                const std::vector<std::pair<std::string, std::string>>& values) {
    std::vector<std::pair<std::string, std::string>> encoded;
    encoded.reserve(values.size());
    for (const auto& [key, value] : values)
        encoded.emplace_back(codepage::FromUtf8(key), codepage::FromUtf8(value));
    profile::WriteStrings(INIFileName, codepage::FromUtf8(section), encoded);
}

std::string classIniFile::GetIniKey(const std::string& section, const std::string& key) const {
    std::string value =
        profile::GetString(INIFileName, codepage::FromUtf8(section), codepage::FromUtf8(key));
    // The cut happens before conversion, so the limit counts code-page characters.
    if (value.size() > kMaxValueLength)
        value.resize(kMaxValueLength);
    std::erase(value, '\0');
    return codepage::ToUtf8(Trimmed(std::move(value)));
}

void classIniFile::DelIniKey(const std::string& section, const std::string& key) {
    // Writing no value removes the key.
    profile::WriteString(INIFileName, codepage::FromUtf8(section), codepage::FromUtf8(key),
                         std::nullopt);
}

void classIniFile::DelIniSec(const std::string& section) {
    profile::DeleteSection(INIFileName, codepage::FromUtf8(section));
}

} // namespace quillon
