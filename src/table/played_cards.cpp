#include "table/played_cards.h"

#include "app/client.h"

#include <cmath>

namespace quillon {
namespace {

constexpr double kRowCardWidth = 90.0;
constexpr double kRowBase = 0.39;
constexpr double kRowPerCard = 0.11;
constexpr double kShownStrip = 0.22;

} // namespace

void ShowLocalPlayedCards(Client& client, std::span<const int> imageIndices) {
    MainForm& form = client.scene.mainForm;
    const PositionRecord& local = client.custom[kLocalPosition];
    const Control& tableCard = form.cardImage1[0];
    const double s = client.table.LayoutScaleX;
    const double count = static_cast<double>(imageIndices.size());
    for (std::size_t i = 0; i < imageIndices.size(); ++i) {
        Control& image = form.cardImage0[static_cast<std::size_t>(imageIndices[i])];
        image.setSize(tableCard.width(), tableCard.height());
        // Unlike the plain row rule the step is scaled on top of the scaled width.
        const double left = local.PlaySpotX - s * kRowCardWidth * (kRowBase + kRowPerCard * count) +
                            s * kShownStrip * image.width() * static_cast<double>(i);
        image.move(static_cast<int>(std::nearbyint(left)), local.PlaySpotY);
        image.setVisible(true);
        // Given again so the view redraws it at its new size.
        image.setPicture(image.picture());
        image.bringToFront();
        form.img_tmpLast[kLocalPosition].setPicture(image.picture());
    }
}

} // namespace quillon
