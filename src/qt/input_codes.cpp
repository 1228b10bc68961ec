/*
 * Translates Qt key codes, modifiers and mouse buttons into the system codes the input router
 * uses.
 */
#include "qt/input_codes.h"

namespace quillon {
namespace {

constexpr int kF1 = 112;
constexpr int kLeftArrow = 37;

} // namespace

int SystemKeyCode(int qtKey) {
    // Qt's codes for '0'–'9' and 'A'–'Z' equal their ASCII values.
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z))
        return qtKey; // the same ASCII codes
    // Qt's F1–F12 are consecutive, so F5 gives 112 + 4 = 116.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return kF1 + (qtKey - Qt::Key_F1);
    // Qt orders Left, Up, Right, Down consecutively, giving 37 to 40; Down gives 37 + 3 = 40.
    if (qtKey >= Qt::Key_Left && qtKey <= Qt::Key_Down)
        return kLeftArrow + (qtKey - Qt::Key_Left);
    switch (qtKey) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
        return 9;
    case Qt::Key_Return:
    // The main Return key and the keypad Enter both give 13.
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
        return 18;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_Delete:
        return 46;
    default:
        return 0;
    }
}

// Each held modifier adds its own bit, so Shift with Control gives kShiftKey | kControlKey.
int SystemShiftState(Qt::KeyboardModifiers modifiers) {
    return (modifiers & Qt::ShiftModifier ? kShiftKey : 0) |
           (modifiers & Qt::ControlModifier ? kControlKey : 0) |
           (modifiers & Qt::AltModifier ? kAltKey : 0);
}

// When several buttons are held, left wins over right, and right over middle.
MouseButton SystemButton(Qt::MouseButtons buttons) {
    if (buttons & Qt::LeftButton)
        return MouseButton::Left;
    if (buttons & Qt::RightButton)
        return MouseButton::Right;
    if (buttons & Qt::MiddleButton)
        return MouseButton::Middle;
    return MouseButton::None;
}

} // namespace quillon
