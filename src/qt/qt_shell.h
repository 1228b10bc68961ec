/*
 * Declares the shell that hands addresses to the desktop to open.
 */
#pragma once

#include "platform/shell.h"

namespace quillon {

class QtShell : public Shell {
public:
    void openUrl(const std::string& url) override;
};

} // namespace quillon
