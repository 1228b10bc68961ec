#pragma once

#include <cstdint>

namespace quillon {

class Client;

constexpr int kDesignWidth = 1024;
constexpr int kDesignHeight = 768;
constexpr float kSmallScale = 0.78125F;

// A design value placed at a scale, rounded half to even.
std::int16_t ScaleX(const Client& client, double designValue);
std::int16_t ScaleY(const Client& client, double designValue);

// A place in the 1024 x 768 design space.
struct Place {
    int left, top;
};
class Control;
// Moves a control to a design place, or places and sizes it, at the table's scale.
void Put(Client& client, Control& control, Place place);
void PutSized(Client& client, Control& control, Place place, int width, int height);

// Sizes the main window to the screen and fixes the layout scale for the process.
void SizeWindowAndScale(Client& client);

} // namespace quillon
