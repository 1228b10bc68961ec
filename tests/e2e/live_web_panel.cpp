#include "e2e/live_table.h"

#include "qt/form_window.h"
#include "qt/picture_store.h"
#include "qt/qt_web_panel.h"
#include "qt/scene_view.h"

#include <QFile>
#include <QImage>

#include <memory>

namespace quillon::e2e {
namespace {

// The page's colour, which nothing else on the table uses.
const QColor kPageColour(0xC0, 0x20, 0x90);
constexpr const char* kCornerPage =
    "<html><body bgcolor=\"#c02090\"><p style=\"color:white\">本周活动</p></body></html>";

// The real server serving a folder of pages, and the client with real web panels in the real
// table window, offscreen.
class LiveWebPanel : public LiveTable {
protected:
    void SetUp() override {
        ASSERT_TRUE(pages.isValid());
        QFile page(pages.filePath("corner.html"));
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        page.write(kCornerPage);
        page.close();
        cornerPanel = &corner;
        seatChangePanel = &seatChange;
    }
    Client& loginWithCornerPage(const QString& page) {
        startServer({"--pages", pages.path(), "--corner-page", page});
        Client& c = startClient();
        view = std::make_unique<SceneView>(c.scene, pictures);
        view->setWebPanel(c.scene.mainForm.WebBrowser1.name(), corner);
        view->setWebPanel(c.scene.mainForm.WebBrowser2.name(), seatChange);
        EXPECT_TRUE(runUntil([&] { return c.net.TableLive; })) << serverLog.toStdString();
        return c;
    }
    // Pixels of the page's colour inside the corner panel's place in a grab of the table.
    int pageColouredPixels(const Client& c) {
        view->sync();
        QCoreApplication::processEvents();
        FormWindow* window = view->window(c.scene.mainForm.name());
        const QImage table = window->grab().toImage();
        const QRect place = window->controlRect(c.scene.mainForm.WebBrowser1);
        int coloured = 0;
        for (int y = place.top(); y <= place.bottom(); ++y)
            for (int x = place.left(); x <= place.right(); ++x)
                coloured += QColor(table.pixel(x, y)) == kPageColour ? 1 : 0;
        return coloured;
    }

    QTemporaryDir pages;
    QtWebPanel corner;
    QtWebPanel seatChange;
    PictureStore pictures{QUILLON_BUILD_DIR "/bin/pictures"};
    std::unique_ptr<SceneView> view;
};

TEST_F(LiveWebPanel, TheCornerShowsThePageTheServerNames) {
    Client& c = loginWithCornerPage("corner.html");
    ASSERT_TRUE(runUntil([&] { return c.scene.mainForm.WebBrowser1.visible(); }, 10000))
        << serverLog.toStdString();
    const Control& panel = c.scene.mainForm.WebBrowser1;
    EXPECT_EQ(panel.left(), c.scene.mainForm.Bird.left() + 2);
    EXPECT_EQ(panel.top(), c.scene.mainForm.Bird.top() + 2);
    // Most of the panel is the page's background; its line of text covers the rest.
    EXPECT_GT(pageColouredPixels(c), panel.width() * panel.height() / 2);
}

TEST_F(LiveWebPanel, AMissingPageKeepsTheCornerHidden) {
    Client& c = loginWithCornerPage("missing.html");
    ASSERT_TRUE(runUntil([&] { return c.web.cornerError; }, 10000)) << serverLog.toStdString();
    EXPECT_FALSE(c.scene.mainForm.WebBrowser1.visible());
    EXPECT_EQ(pageColouredPixels(c), 0);
}

} // namespace
} // namespace quillon::e2e
