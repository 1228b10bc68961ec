#pragma once

#include "app/input_router.h"

#include <Qt>

namespace quillon {

// The system's key code for a Qt key (letters upper case, F1 = 112, Esc = 27 …); 0 for keys
// the table has no use for.
int SystemKeyCode(int qtKey);
int SystemShiftState(Qt::KeyboardModifiers modifiers);
MouseButton SystemButton(Qt::MouseButtons buttons);

} // namespace quillon
