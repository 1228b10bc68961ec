#pragma once

#include <string>

namespace quillon {

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A modal message box with an OK button; returns when it is closed.
    virtual void messageBox(const std::string& text, const std::string& title) = 0;
};

} // namespace quillon
