// The prop plug-in's displays, drawn with the demo plug-in's own component: its banner, the
// treasure chests of a hand and the prop lines on the settlement panel.
#include "gui/gallery.h"

#include "demo_component.h"
#include "support/prop_table.h"
#include "wire/prop_messages.h"

namespace quillon::test {
namespace {

class PropGallery : public Gallery {
protected:
    void seatWithDemoPlugin() {
        InstallPropComponent(t, std::make_shared<propdemo::DemoPropComponent>());
        seatEveryone();
        ASSERT_EQ(client().props.Prop_GameDllState, PropState::RunningWithChests);
        deal();
    }
    // The server's prop results for seat i (flag 1 << i, position i here), then the hand.
    void settleWithProps(const wire::PropScores& scores) {
        deliver(scores.encode());
        settle(kLocalPosition, true, 30);
        for (Position p = 1; p < kPositionCount; ++p)
            settle(p, p == 2, 10);
    }
    // The chests' opening phase runs out: 15 ticks of 100 ms.
    void openingRuns() { t.tick(40); }
};

TEST_P(PropGallery, ChestsAndPropLines) {
    seatWithDemoPlugin();
    deliver(wire::PropStock{.seat = kOwnSeat, .doubleCards = 2, .amulets = 1}.encode());
    look("01-stock-banner");

    wire::PropScores scores;
    scores.seats[0] = {.chest = true, .amount = 160, .label = "宝箱奖励", .extra = "获得双倍卡"};
    scores.seats[2] = {.chest = true, .amount = 90, .label = "宝箱奖励", .extra = ""};
    scores.seats[3] = {.chest = false, .amount = 5, .label = "", .extra = ""};
    settleWithProps(scores);
    ASSERT_TRUE(form().ImgProp[0].visible());
    look("02-chests-to-choose");

    click("MainForm", "ImgProp(2)");
    t.loop.advance(500);
    look("03-chest-opening");
    openingRuns();
    ASSERT_TRUE(client().scene.score.visible());
    look("04-results-and-panel");
    click("score", "Image1");

    deal();
    wire::PropScores others;
    others.seats[1] = {.chest = true, .amount = 200, .label = "宝箱奖励", .extra = "获得护身符"};
    others.seats[3] = {.chest = true, .amount = 50, .label = "宝箱奖励", .extra = ""};
    settleWithProps(others);
    look("05-others-chests");
    seconds(3);
    look("06-others-open");
    openingRuns();
    look("07-others-results");
}

INSTANTIATE_TEST_SUITE_P(BothScales, PropGallery, testing::ValuesIn(kScreens), GalleryScreenName);

} // namespace
} // namespace quillon::test
