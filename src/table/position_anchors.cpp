/*
 * Scales the four positions' design anchors and the local hand's base top into the client state,
 * using the stored scale, which must already be set.
 */
#include "table/position_anchors.h"

#include "app/client.h"
#include "table/layout_scale.h"

namespace quillon {

void PlaceAnchors(Client& client) {
    for (std::size_t p = 0; p < kPositionCount; ++p) {
        PositionRecord& record = client.custom[p];
        record.PlaySpotX = ScaleX(client, kPositionAnchors[p].PlaySpotX);
        record.PlaySpotY = ScaleY(client, kPositionAnchors[p].PlaySpotY);
        record.HandSpotX = ScaleX(client, kPositionAnchors[p].HandSpotX);
        record.HandSpotY = ScaleY(client, kPositionAnchors[p].HandSpotY);
    }
    client.table.HandBaseTop = ScaleY(client, kHandBaseTop);
}

} // namespace quillon
