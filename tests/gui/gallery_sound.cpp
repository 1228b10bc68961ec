// The sound settings window over the table, as the settings button opens it.
#include "gui/gallery.h"

namespace quillon::test {
namespace {

class SoundGallery : public Gallery {};

TEST_P(SoundGallery, SoundSettingsWindow) {
    seatEveryone();
    click("MainForm", "AnNiu(3)");
    ASSERT_TRUE(client().scene.VosSet.visible());
    look("01-settings-open");

    click("VosSet", "Command2(0)");
    click("VosSet", "Command2(1)");
    click("VosSet", "Command2(3)");
    look("02-music-and-effects-off-second-background");

    click("VosSet", "Command1(1)");
    EXPECT_FALSE(client().scene.VosSet.visible());
    look("03-cancelled");
}

INSTANTIATE_TEST_SUITE_P(BothScales, SoundGallery, testing::ValuesIn(kScreens), GalleryScreenName);

} // namespace
} // namespace quillon::test
