#include "table/card_row.h"

#include "app/client.h"
#include "table/card_picture.h"

#include <cmath>

namespace quillon {
namespace {

// The row constant is the local card's design width, also for the narrower cards.
constexpr double kRowCardWidth = 90.0;
constexpr double kRowBase = 0.39;
constexpr double kRowPerCard = 0.11;
constexpr double kShownStrip = 0.22;
// kRowCardWidth * (kRowBase + kRowPerCard * 12): where a centred row of 12 starts.
constexpr double kTwelveCardStart = 153.9;
// The extra start of a row that leaves room for six more cards.
constexpr double kSixMoreCards = 0.66;

int Round(double value) {
    return static_cast<int>(std::nearbyint(value));
}

double Scale(const Client& client) {
    return client.table.LayoutScaleX;
}

// Local hand layouts that start at `start` and step by the scale on top of the scaled width.
void LayOutLocalFrom(Client& client, double start, bool withPictures) {
    const PositionRecord& hand = client.custom[kLocalPosition];
    const double s = Scale(client);
    for (int j = 0; j < hand.count; ++j) {
        const CardSlot& slot = hand.slots[static_cast<std::size_t>(j)];
        Control& image = client.scene.mainForm.cardImage0[static_cast<std::size_t>(slot.picture)];
        image.move(Round(start + s * kShownStrip * image.width() * j), client.table.HandBaseTop);
        if (!withPictures)
            continue;
        image.setStretch(true);
        SetCardPicture(client, kLocalPosition, slot.picture, PictureIndexOf(slot.code));
        image.bringToFront();
        image.setVisible(true);
    }
}

} // namespace

int PlaceRow(const Client& client, int centre, int count, int index, double width) {
    const double s = Scale(client);
    return Round(centre - s * kRowCardWidth * (kRowBase + kRowPerCard * count) +
                 index * kShownStrip * width);
}

int PlacePlayedRow(const Client& client, int centre, int count, int index, double width) {
    return PlaceRow(client, centre, count, index, Scale(client) * width);
}

void LayOutDealtHand(Client& client) {
    const double s = Scale(client);
    const double width = client.scene.mainForm.cardImage0[0].width();
    LayOutLocalFrom(client,
                    client.custom[kLocalPosition].HandSpotX - s * kTwelveCardStart -
                        s * kSixMoreCards * width,
                    true);
}

void LayOutBuriedHand(Client& client) {
    LayOutLocalFrom(
        client, client.custom[kLocalPosition].HandSpotX - Scale(client) * kTwelveCardStart, false);
}

void LayOutHandAfterPlay(Client& client) {
    const PositionRecord& hand = client.custom[kLocalPosition];
    for (int j = 0; j < hand.count; ++j) {
        Control& image = client.scene.mainForm.cardImage0[static_cast<std::size_t>(
            hand.slots[static_cast<std::size_t>(j)].picture)];
        image.setLeft(PlaceRow(client, hand.PlaySpotX, hand.count, j, image.width()));
        image.setVisible(true);
    }
}

} // namespace quillon
