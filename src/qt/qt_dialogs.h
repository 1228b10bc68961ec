/*
 * Qt message boxes for the platform's dialogs interface.
 */
#pragma once

#include "platform/dialogs.h"

namespace quillon {

class QtDialogs : public Dialogs {
public:
    void messageBox(const std::string& text, const std::string& title) override;
};

} // namespace quillon
