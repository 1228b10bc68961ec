#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillon {

class Client;

enum class PointerAction : std::uint8_t { Down, Up, Move, Click, DoubleClick };
// The system's button numbers: left 1, right 2, middle 4.
enum class MouseButton : std::uint8_t { None = 0, Left = 1, Right = 2, Middle = 4 };

struct PointerEvent {
    PointerAction action = PointerAction::Click;
    MouseButton button = MouseButton::Left;
    // Pixels inside the control.
    int x = 0;
    int y = 0;
    // List boxes: the row clicked and the top row the user had scrolled the list to.
    int row = -1;
    int topRow = 0;
};

// Shift state bits of a key event, as the system numbers them.
constexpr int kShiftKey = 1;
constexpr int kControlKey = 2;
constexpr int kAltKey = 4;

// Input from the view goes to the handler of the control (or form) it landed on. Subsystems
// register their handlers by form and control name; a control array shares one handler,
// which gets the member's index.
class InputRouter {
public:
    using PointerHandler = void (*)(Client&, int index, const PointerEvent&);
    using KeyHandler = void (*)(Client&, int keyCode, int shift);
    using TextHandler = void (*)(Client&, const std::string& text);
    // The left button went down on the control and the pointer moved by (dx, dy) screen pixels.
    using DragHandler = void (*)(Client&, int dx, int dy);
    // A key pressed in a text line, with where its cursor stood (in characters).
    using ControlKeyHandler = void (*)(Client&, int keyCode, int shift, int cursor);
    using FocusHandler = void (*)(Client&, bool hasFocus);

    void onPointer(std::string form, std::string control, PointerHandler handler);
    void onKey(std::string form, KeyHandler handler);
    void onText(std::string form, std::string control, TextHandler handler);
    void onDrag(std::string form, std::string control, DragHandler handler);
    void onControlKey(std::string form, std::string control, ControlKeyHandler handler);
    void onFocus(std::string form, std::string control, FocusHandler handler);

    // `controlName` as the scene names it: "Chat", or "AnNiu(2)" for a member of an array.
    void pointer(Client& client, std::string_view form, std::string_view controlName,
                 const PointerEvent& event) const;
    void key(Client& client, std::string_view form, int keyCode, int shift) const;
    // The user changed the text of a text line.
    void text(Client& client, std::string_view form, std::string_view control,
              const std::string& text) const;
    void drag(Client& client, std::string_view form, std::string_view control, int dx,
              int dy) const;
    void controlKey(Client& client, std::string_view form, std::string_view control, int keyCode,
                    int shift, int cursor) const;
    void focus(Client& client, std::string_view form, std::string_view control,
               bool hasFocus) const;

private:
    template <typename Handler> struct Route {
        std::string form;
        std::string control;
        Handler handler;
    };
    std::vector<Route<PointerHandler>> m_pointer;
    std::vector<Route<KeyHandler>> m_key;
    std::vector<Route<TextHandler>> m_text;
    std::vector<Route<DragHandler>> m_drag;
    std::vector<Route<ControlKeyHandler>> m_controlKey;
    std::vector<Route<FocusHandler>> m_focus;
};

// Splits "AnNiu(2)" into "AnNiu" and 2; a plain name has index -1.
std::pair<std::string_view, int> SplitControlName(std::string_view name);

} // namespace quillon
