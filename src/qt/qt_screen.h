/*
 * Holds the screen size found once at construction; both stay 0 when no size is known.
 */
#pragma once

#include "platform/screen.h"

namespace quillon {

class QtScreen : public Screen {
public:
    QtScreen();

    int width() const override { return m_width; }
    int height() const override { return m_height; }

private:
    int m_width = 0;
    int m_height = 0;
};

} // namespace quillon
