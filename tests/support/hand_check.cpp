/*
 * Sorts a copy of the client's position records and compares the local slots code by code with the
 * originals, so the client itself is left untouched and an empty hand counts as sorted.
 */
#include "support/hand_check.h"

#include "app/client.h"
#include "rules/sort_hand.h"

namespace quillon::test {

bool LocalHandSorted(const Client& client) {
    PositionRecords copy = client.custom;
    const int count = copy[kLocalPosition].count;
    SortHand(copy, client.rules, kLocalPosition, count);
    for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i)
        if (copy[kLocalPosition].slots[i].code != client.custom[kLocalPosition].slots[i].code)
            return false;
    return true;
}

} // namespace quillon::test
