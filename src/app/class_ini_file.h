#pragma once

#include <string>
#include <utility>
#include <vector>

namespace quillon {

// Reads and writes single values of one profile file; values are UTF-8 in the core and
// stored in the system code page.
class classIniFile {
public:
    std::string INIFileName;

    void WriteIniKey(const std::string& section, const std::string& key, const std::string& value);
    // Several keys of one section in one rewrite of the file.
    void WriteIniKeys(const std::string& section,
                      const std::vector<std::pair<std::string, std::string>>& values);
    // Empty when the file, section or key is missing; spaces around the value are dropped.
    std::string GetIniKey(const std::string& section, const std::string& key) const;
    void DelIniKey(const std::string& section, const std::string& key);
    void DelIniSec(const std::string& section);
};

} // namespace quillon
