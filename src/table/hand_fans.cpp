/*
 * Shows the card-back fans of the three side positions. `SetFan` picks the fan picture for a card
 * count, capped at the last fan entry, from the side position's hand-fan table. At the small scale
 * it stretches the fan to its scaled design size; otherwise it sizes the fan to the picture's
 * natural catalog size. `ShowHandFan` hides a fan at zero cards but never makes one visible.
 * `ShowDealtFans` makes all three fans visible.
 */
#include "table/hand_fans.h"

#include "app/client.h"
#include "table/layout_scale.h"
#include "table/picture_catalog.h"
#include "table/picture_loader.h"

#include <algorithm>

namespace quillon {
namespace {

constexpr int kDealtCards = 12;

Control& Fan(Client& client, Position position) {
    // Positions 1..3 map to `shanImage` entries 0..2, so callers pass only side positions.
    return client.scene.mainForm.shanImage[static_cast<std::size_t>(position - 1)];
}

void SetFan(Client& client, Position position, int count) {
    Control& fan = Fan(client, position);
    // The entry is one less than the count, capped at the table's last entry: 12 cards give entry
    // 11, and 25 cards give entry 19. Callers keep the count at 1 or more.
    const std::size_t entry = static_cast<std::size_t>(std::min<int>(count, kHandFanEntries) - 1);
    // Entries without a picture leave the fan as it was.
    LoadPictureResource(
        client.table.pictures.handFans[static_cast<std::size_t>(position - 1)][entry], kGifResource,
        fan);
    if (client.table.LayoutScaleX < 1.0F) {
        const FanSize size = client.table.HandFanSize[entry];
        fan.setStretch(true);
        fan.setSize(ScaleX(client, size.width), ScaleY(client, size.height));
    } else {
        // The picture's own size.
        fan.setStretch(false);
        if (const auto natural = CatalogPictureSize(fan.picture()))
            fan.setSize(natural->width, natural->height);
    }
}

} // namespace

void ShowHandFan(Client& client, Position position, int count) {
    if (position < 1 || position >= kPositionCount)
        return;
    if (count <= 0) {
        Fan(client, position).setVisible(false);
        return;
    }
    SetFan(client, position, count);
}

void ShowDealtFans(Client& client) {
    for (Position position = 1; position < kPositionCount; ++position) {
        // Each side fan shows fan entry 11 before it is made visible.
        SetFan(client, position, kDealtCards);
        Fan(client, position).setVisible(true);
    }
    MainForm& form = client.scene.mainForm;
    // The location strip and its labels go above the fans just shown, so they stay on top where
    // they overlap.
    for (Control* control : {&form.imgLocation, &form.Location, &form.imgword1, &form.imgword2})
        control->bringToFront();
}

} // namespace quillon
