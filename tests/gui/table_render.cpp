// The core comes before Qt, whose `slots` keyword would clash with the position records.
#include "support/deal.h"
#include "support/rules_cards.h"
#include "support/test_client.h"
#include "table/card_row.h"
#include "table/layout_scale.h"
#include "table/show_hand.h"
#include "table/table_reset.h"

#include "qt/form_window.h"
#include "qt/picture_store.h"
#include "qt/scene_view.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

namespace quillon::test {
namespace {

constexpr std::size_t kDealtCards = 12;

struct RenderCase {
    int screenWidth, screenHeight;
    float scale;
    const char* artifact;
};

class TableRender : public ::testing::TestWithParam<RenderCase> {};

// Deals a fixed hand of twelve cards to the local player the way the deal does; the images
// of slot j is `cardImage0`(j) because sorting moves only the codes.
void DealScriptedHand(Client& client) {
    DealHand(client.custom[kLocalPosition], Cards("AS KH 10C 5D 7S 4H Big 2C 9D JS 6H 3C"));
    LayOutDealtHand(client);
    ShowHand(client, kLocalPosition, static_cast<int>(kDealtCards));
}

TEST_P(TableRender, DealtHandIsDrawnWhereTheSceneSaysCardsAre) {
    const RenderCase c = GetParam();
    TestClient t;
    t.screen.screenWidth = c.screenWidth;
    t.screen.screenHeight = c.screenHeight;
    t.start();
    Client& client = *t.client;
    ASSERT_FLOAT_EQ(client.table.LayoutScaleX, c.scale);
    ResetTable(client);
    DealScriptedHand(client);

    PictureStore pictures{QUILLON_BUILD_DIR "/bin/pictures"};
    SceneView view(client.scene, pictures);
    view.sync();
    FormWindow* window = view.window(client.scene.mainForm.name());
    ASSERT_NE(window, nullptr);
    const QImage image = window->grab().toImage();
    const QString artifact = QString(QUILLON_BUILD_DIR) + "/" + QString::fromUtf8(c.artifact);
    EXPECT_TRUE(image.save(artifact));

    const MainForm& form = client.scene.mainForm;
    const int originX = form.Pic1.left();
    const int originY = form.Pic1.top();
    // The felt is green with a fine grain, so it is recognised by its hue, not one colour.
    const auto isFelt = [&](QPoint at) {
        const QRgb pixel = image.pixel(at);
        return qGreen(pixel) > qRed(pixel) + 20 && qGreen(pixel) > qBlue(pixel);
    };
    ASSERT_TRUE(isFelt({originX + ScaleX(client, 600), originY + ScaleY(client, 330)}));
    for (std::size_t j = 0; j < kDealtCards; ++j) {
        const Control& card = form.cardImage0[j];
        ASSERT_TRUE(card.visible());
        // The strip of each card that the next one leaves uncovered.
        const QPoint strip(originX + card.left() + 3, originY + card.top() + card.height() / 2);
        EXPECT_FALSE(isFelt(strip)) << "card " << j;
    }
    const Control& last = form.cardImage0[kDealtCards - 1];
    EXPECT_TRUE(isFelt(
        {originX + last.left() + last.width() + 4, originY + last.top() + last.height() / 2}))
        << "right of the hand is the table";
}

INSTANTIATE_TEST_SUITE_P(Scales, TableRender,
                         ::testing::Values(RenderCase{1280, 1024, 1.0F, "gui_table_render_1.png"},
                                           RenderCase{800, 600, kSmallScale,
                                                      "gui_table_render_small.png"}),
                         [](const auto& info) {
                             return std::to_string(info.param.screenWidth) + "x" +
                                    std::to_string(info.param.screenHeight);
                         });

} // namespace
} // namespace quillon::test

// The application must outlive every window and go before the leak check runs.
