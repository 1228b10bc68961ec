#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillon::profile {

// A sectioned profile file ("[section]" lines followed by "key=value" lines) read and written
// the way the Windows profile functions do: section and key names match without regard to
// case, spaces around names and values do not count, a value in matching quotes loses them,
// and a write creates the file, section or key it needs. Text is passed through as bytes.

// The value, or `fallback` when the file, section or key is missing.
std::string GetString(const std::string& path, std::string_view section, std::string_view key,
                      std::string_view fallback = {});

// Writes the value; no value removes the key. False when the file cannot be written, in which
// case it is left as it was.
bool WriteString(const std::string& path, std::string_view section, std::string_view key,
                 std::optional<std::string_view> value);

// Writes several values of one section with a single rewrite of the file, as if each went
// through WriteString in turn.
bool WriteStrings(const std::string& path, std::string_view section,
                  const std::vector<std::pair<std::string, std::string>>& values);

// Removes the section with all its keys.
bool DeleteSection(const std::string& path, std::string_view section);

} // namespace quillon::profile
