#include "qt/form_window.h"
#include "qt/lobby_socket_path.h"
#include "qt/picture_store.h"
#include "qt/scene_view.h"
#include "scene/scene.h"

#include <QApplication>
#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

namespace quillon {
namespace {

class MainWindowTest : public ::testing::Test {
protected:
    void setUpTable() {
        MainForm& form = scene.mainForm;
        form.setGeometry(0, 0, 1040, 796);
        form.setLoaded(true);
        form.setVisible(true);
        form.Pic1.setGeometry(10, 20, 1000, 740);
        for (std::size_t i = 0; i < MainForm::kCardSlots; ++i)
            form.cardImage0[i].setVisible(false);
        Control& card = form.cardImage0[0];
        card.setGeometry(100, 500, 71, 96);
        card.setPicture(101);
        card.setStretch(true);
        card.setVisible(true);
        Control& label = form.Sysmsg[0];
        label.setGeometry(300, 100, 300, 40);
        label.setCaption("开始 Start");
        label.setFontSize(18);
        label.setForeColor(0xFFFF00);
        label.setVisible(true);
    }

    QImage grab(const std::string& formName) {
        FormWindow* window = view.window(formName);
        EXPECT_NE(window, nullptr);
        return window ? window->grab().toImage() : QImage();
    }

    Scene scene;
    PictureStore pictures;
    SceneView view{scene, pictures};
};

TEST_F(MainWindowTest, DrawsControlsOverTheTableInPic1Coordinates) {
    setUpTable();
    view.sync();
    FormWindow* window = view.window("MainForm");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->size(), QSize(1040, 796));
    EXPECT_EQ(window->windowTitle(), QString::fromStdString(scene.mainForm.caption()));

    const QImage image = grab("MainForm");
    const QString artifact = qEnvironmentVariable("QUILLON_BUILD_DIR", QDir::tempPath()) +
                             QStringLiteral("/gui_main_window.png");
    EXPECT_TRUE(image.save(artifact));

    const QRgb table = image.pixel(500, 300);
    // The card sits at Pic1 (10, 20) + (100, 500); its middle is the placeholder colour.
    EXPECT_NE(image.pixel(10 + 100 + 35, 20 + 500 + 70), table);
    // Just outside the card, offset by Pic1, is the table again.
    EXPECT_EQ(image.pixel(10 + 100 + 80, 20 + 500 + 48), table);
    // Before Pic1's corner the form shows no table.
    EXPECT_NE(image.pixel(5, 5), table);
}

TEST_F(MainWindowTest, WindowsFollowTheSceneOnlyOnSync) {
    setUpTable();
    view.sync();
    FormWindow* window = view.window("MainForm");
    scene.mainForm.setGeometry(0, 0, 800, 600);
    EXPECT_EQ(window->size(), QSize(1040, 796));
    view.sync();
    EXPECT_EQ(window->size(), QSize(800, 600));
}

TEST_F(MainWindowTest, HiddenControlsAreNotDrawn) {
    setUpTable();
    scene.mainForm.cardImage0[0].setVisible(false);
    view.sync();
    const QImage image = grab("MainForm");
    EXPECT_EQ(image.pixel(10 + 100 + 35, 20 + 500 + 70), image.pixel(500, 300));
}

TEST_F(MainWindowTest, UnloadedFormsHaveNoWindowShown) {
    setUpTable();
    view.sync();
    EXPECT_FALSE(view.window("frmExit")->isVisible());
    scene.mainForm.setLoaded(false);
    view.sync();
    EXPECT_FALSE(view.window("MainForm")->isVisible());
}

TEST(LobbySocketPath, PercentEncodesTheTitleBytes) {
    qputenv("XDG_RUNTIME_DIR", "/run/user/1000");
    EXPECT_EQ(LobbySocketPath("Corvane"), QStringLiteral("/run/user/1000/lobby-Corvane.sock"));
    EXPECT_EQ(LobbySocketPath("Room 3/中"),
              QStringLiteral("/run/user/1000/lobby-Room%203%2F%E4%B8%AD.sock"));
    EXPECT_EQ(LobbySocketPath("a-b_c.d"), QStringLiteral("/run/user/1000/lobby-a-b_c.d.sock"));
    qunsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(LobbySocketPath("Corvane"), QStringLiteral("/tmp/lobby-Corvane.sock"));
}

} // namespace
} // namespace quillon

// The application must outlive every window and go before the leak check runs.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
