/*
 * Reads per-position records: the local seat, and whether a hand's used slots hold a given
 * picture.
 */
#include "rules/position_record.h"

namespace quillon {

SeatFlag OwnSeat(const PositionRecords& records) {
    return records[kLocalPosition].seat;
}

bool HandHoldsPicture(const PositionRecord& record, int pictureIndex) {
    for (int slot = 0; slot < record.count; ++slot) {
        if (record.slots[slot].picture == pictureIndex) {
            return true;
        }
    }
    return false;
}

} // namespace quillon
