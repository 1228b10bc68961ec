/*
 * Fills a position record's first slots from a code list, giving each slot its own index as its
 * image.
 */
#include "support/deal.h"

namespace quillon::test {

void DealHand(PositionRecord& record, const std::vector<CardCode>& codes) {
    record.count = 0;
    for (const CardCode code : codes) {
        record.slots[static_cast<std::size_t>(record.count)] = {code, record.count};
        ++record.count;
    }
}

} // namespace quillon::test
