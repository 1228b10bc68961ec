/*
 * Keeps, for each kind of input, a list of handlers registered by form and control name, and
 * passes each event from the view to the matching ones. Registration only appends, so a route
 * registered twice runs twice, and dispatch calls every match in registration order. No event is
 * dispatched once the client has terminated; that check is made once, before the routes are
 * scanned. Only pointer events split an array member's name into base name and index; the other
 * kinds compare the control name whole.
 */
#include "app/input_router.h"

#include "app/client.h"

#include <charconv>

namespace quillon {

// Example: "AnNiu(2)" has its '(' at 5, so the digits are the one character at 6 and the result is
// "AnNiu" with 2. An empty, negative, out-of-range or non-digit index, as in "AnNiu()" or
// "AnNiu(2x)", gives back the whole name with -1. The npos test comes first, so an empty name
// never reaches back().
std::pair<std::string_view, int> SplitControlName(std::string_view name) {
    const auto open = name.find('(');
    if (open == std::string_view::npos || name.back() != ')')
        return {name, -1};
    int index = -1;
    const std::string_view digits = name.substr(open + 1, name.size() - open - 2);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    if (error != std::errc{} || end != digits.data() + digits.size() || index < 0)
        return {name, -1};
    return {name.substr(0, open), index};
}

void InputRouter::onPointer(std::string form, std::string control, PointerHandler handler) {
    m_pointer.push_back({std::move(form), std::move(control), handler});
}

void InputRouter::onKey(std::string form, KeyHandler handler) {
    // Key routes carry an empty control name; key events match on the form alone.
    m_key.push_back({std::move(form), {}, handler});
}

void InputRouter::onText(std::string form, std::string control, TextHandler handler) {
    m_text.push_back({std::move(form), std::move(control), handler});
}

void InputRouter::onDrag(std::string form, std::string control, DragHandler handler) {
    m_drag.push_back({std::move(form), std::move(control), handler});
}

void InputRouter::onControlKey(std::string form, std::string control, ControlKeyHandler handler) {
    m_controlKey.push_back({std::move(form), std::move(control), handler});
}

void InputRouter::onFocus(std::string form, std::string control, FocusHandler handler) {
    m_focus.push_back({std::move(form), std::move(control), handler});
}

void InputRouter::pointer(Client& client, std::string_view form, std::string_view controlName,
                          const PointerEvent& event) const {
    if (client.terminated())
        return;
    const auto [control, index] = SplitControlName(controlName);
    for (const auto& route : m_pointer)
        if (route.form == form && route.control == control)
            route.handler(client, index, event);
}

void InputRouter::key(Client& client, std::string_view form, int keyCode, int shift) const {
    if (client.terminated())
        return;
    for (const auto& route : m_key)
        if (route.form == form)
            route.handler(client, keyCode, shift);
}

void InputRouter::text(Client& client, std::string_view form, std::string_view control,
                       const std::string& text) const {
    if (client.terminated())
        return;
    for (const auto& route : m_text)
        if (route.form == form && route.control == control)
            route.handler(client, text);
}

void InputRouter::drag(Client& client, std::string_view form, std::string_view control, int dx,
                       int dy) const {
    if (client.terminated())
        return;
    for (const auto& route : m_drag)
        if (route.form == form && route.control == control)
            route.handler(client, dx, dy);
}

void InputRouter::controlKey(Client& client, std::string_view form, std::string_view control,
                             int keyCode, int shift, int cursor) const {
    if (client.terminated())
        return;
    for (const auto& route : m_controlKey)
        if (route.form == form && route.control == control)
            route.handler(client, keyCode, shift, cursor);
}

void InputRouter::focus(Client& client, std::string_view form, std::string_view control,
                        bool hasFocus) const {
    if (client.terminated())
        return;
    for (const auto& route : m_focus)
        if (route.form == form && route.control == control)
            route.handler(client, hasFocus);
}

} // namespace quillon
