#pragma once

#include <string>

namespace quillon {

class Shell {
public:
    virtual ~Shell() = default;
    // Opens a web address in the system's browser.
    virtual void openUrl(const std::string& url) = 0;
};

} // namespace quillon
