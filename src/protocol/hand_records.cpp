#include "protocol/hand_records.h"

#include "app/client.h"

namespace quillon {
namespace {

// Only the first six slots are linked to pictures again before the next deal fills them.
constexpr std::size_t kClearedSlots = 6;
constexpr std::int16_t kNoPicture = -1;

} // namespace

void ClearHandRecords(Client& client) {
    for (PositionRecord& record : client.custom) {
        record.count = 0;
        for (std::size_t i = 0; i < kClearedSlots; ++i)
            record.slots[i].picture = kNoPicture;
    }
    client.table.CurrentTrickPictures = {};
    client.table.PreviousTrickPictures = {};
    client.table.PlaysReceived = 0;
    client.net.HandInProgress = false;
    client.seating.UserInfoCount = 0;
}

} // namespace quillon
