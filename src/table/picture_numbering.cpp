#include "table/picture_numbering.h"

#include <algorithm>
#include <array>

namespace quillon {
namespace {

struct NumberRange {
    int first, last;
};

// Every run of numbers that has a picture, in ascending order.
constexpr std::array<NumberRange, 21> kNumbered = {{
    {3, 17},                            // card faces, diamonds and the jokers
    {18, 18},                           // card back
    {19, 31},                           // clubs
    {35, 47},                           // hearts
    {51, 63},                           // spades
    {130, 149},                         // fans of 1..20 card backs
    {150, 169},                         // action buttons
    {170, 177},                         // dialog buttons
    {178, 190},                         // play, hint, bury, view bottom, previous trick
    {232, 232},                         // pass bubbles for positions 1, 2, 3
    {235, 235}, {238, 238}, {240, 259}, // avatars
    {260, 272},                         // fans of 1..13 card backs
    {280, 300},                         // ready marks, small action buttons
    {301, 354},                         // small card faces and jokers
    {516, 527},                         // phrase buttons, suit buttons
    {600, 601},                         // bank button
    {710, 739},                         // bid bubbles
    {840, 843},                         // bid dialog buttons
    {850, 853},                         // trump indicators
}};

constexpr std::array<int, 12> kPointCardMiniatures = {801, 802, 803, 811, 812, 813,
                                                      821, 822, 823, 831, 832, 833};

} // namespace

bool IsNumberedPicture(int number) {
    if (std::ranges::find(kPointCardMiniatures, number) != kPointCardMiniatures.end())
        return true;
    return std::ranges::any_of(kNumbered, [number](const NumberRange& range) {
        return number >= range.first && number <= range.last;
    });
}

} // namespace quillon
