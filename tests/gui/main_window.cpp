/*
 * Tests how SceneView turns a Scene of forms and controls into FormWindow widgets, with pictures
 * taken from the build folder. setUpTable builds a main form whose Pic1 area sits at (10, 20); the
 * other controls' positions are relative to that area, which is why the pixel checks add those
 * offsets. The scene is only data: windows change on view.sync(). Tests grab rendered images and
 * check pixels, the embedded edit and list widgets, the pointer and window-state signals, the
 * close handler and the repainted regions.
 */
#include "qt/form_window.h"
#include "qt/picture_store.h"
#include "qt/scene_view.h"
#include "scene/scene.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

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
        // Every card slot is hidden first, so card 0 is the only card drawn.
        for (std::size_t i = 0; i < MainForm::kCardSlots; ++i)
            form.cardImage0[i].setVisible(false);
        Control& card = form.cardImage0[0];
        card.setGeometry(100, 500, 71, 96);
        card.setPicture(101);
        card.setStretch(true);
        card.setVisible(true);
        Control& label = form.Nid[0];
        label.setGeometry(300, 100, 300, 40);
        label.setCaption("开始 Start");
        label.setFontSize(18);
        label.setForeColor(0xFFFF00);
        label.setVisible(true);
        Control& list = form.Sysmsg[0];
        list.setGeometry(600, 560, 300, 120);
        list.addItem("first line");
        list.addItem("second line");
        list.setVisible(true);
        form.Chat.setGeometry(600, 690, 300, 24);
        form.Chat.setCaption("hello");
        form.Chat.setVisible(true);
    }

    // When no window has the name, grab records a failure and returns a null image rather than
    // dereferencing null.
    QImage grab(const std::string& formName) {
        FormWindow* window = view.window(formName);
        EXPECT_NE(window, nullptr);
        return window ? window->grab().toImage() : QImage();
    }

    Scene scene;
    PictureStore pictures{QUILLON_BUILD_DIR "/bin/pictures"};
    // Declared after scene and pictures, so by member initialisation order both exist before the
    // view is built from them.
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
    const QString artifact = QString(QUILLON_BUILD_DIR) + QStringLiteral("/gui_main_window.png");
    EXPECT_TRUE(image.save(artifact));

    // (500, 300) lies inside Pic1 and clear of the card, label, list and edit, so it samples the
    // bare table colour.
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
    // Without a sync the window keeps its old size; the next sync applies the new one.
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
    // With the card hidden, its middle shows the table colour sampled at (500, 300).
    EXPECT_EQ(image.pixel(10 + 100 + 35, 20 + 500 + 70), image.pixel(500, 300));
}

TEST_F(MainWindowTest, UnloadedFormsHaveNoWindowShown) {
    setUpTable();
    view.sync();
    // A form that was never loaded still has a window, but it is hidden.
    EXPECT_FALSE(view.window("frmExit")->isVisible());
    scene.mainForm.setLoaded(false);
    view.sync();
    EXPECT_FALSE(view.window("MainForm")->isVisible());
}

TEST_F(MainWindowTest, TheChatLineIsARealEditKeptInStep) {
    setUpTable();
    view.sync();
    auto* edit = view.window("MainForm")->findChild<QLineEdit*>("Chat");
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->isVisible());
    EXPECT_EQ(edit->text(), QStringLiteral("hello"));
    // The edit's geometry is the control's (600, 690) shifted by Pic1's (10, 20).
    EXPECT_EQ(edit->geometry(), QRect(10 + 600, 20 + 690, 300, 24));
    edit->setText(QStringLiteral("typed"));
    scene.mainForm.Chat.move(600, 700);
    view.sync();
    EXPECT_EQ(edit->text(), QStringLiteral("typed")) << "typing survives unrelated changes";
    scene.mainForm.Chat.setCaption("");
    view.sync();
    EXPECT_EQ(edit->text(), QString());
}

TEST_F(MainWindowTest, ClickingAControlNamesTheTopmostOneUnderTheMouse) {
    setUpTable();
    // Card 1 spans x 120 to 191 and card 0 spans 100 to 171. A press at 140 hits both, and the one
    // brought to front wins; a press at 105 hits only card 0. Left and right buttons appear as 1
    // and 2 in the recorded string.
    scene.mainForm.cardImage0[1].setGeometry(120, 500, 71, 96);
    scene.mainForm.cardImage0[1].setPicture(102);
    scene.mainForm.cardImage0[1].setVisible(true);
    scene.mainForm.cardImage0[1].bringToFront();
    view.sync();
    QStringList clicks;
    QObject::connect(&view, &SceneView::pointer,
                     [&](const QString& form, const QString& control, const PointerEvent& event) {
                         if (event.action == PointerAction::Down)
                             clicks << form + QLatin1Char(' ') + control + QLatin1Char(' ') +
                                           QString::number(static_cast<int>(event.button));
                     });
    FormWindow* window = view.window("MainForm");
    // Events are sent straight to the window, so no real pointer or window manager is involved.
    const auto press = [window](QPoint at, Qt::MouseButton button) {
        QMouseEvent event(QEvent::MouseButtonPress, at, window->mapToGlobal(at), button, button,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(window, &event);
    };
    press({10 + 140, 20 + 550}, Qt::LeftButton);
    press({10 + 105, 20 + 550}, Qt::RightButton);
    EXPECT_EQ(clicks, QStringList({QStringLiteral("MainForm cardImage0(1) 1"),
                                   QStringLiteral("MainForm cardImage0(0) 2")}));
}

TEST_F(MainWindowTest, AListScrollsAndReportsTheRowClickedWithItsTopRow) {
    setUpTable();
    Control& list = scene.mainForm.Sysmsg[0];
    list.clearItems();
    for (int line = 0; line < 30; ++line)
        list.addItem("line " + std::to_string(line));
    list.setTopIndex(10);
    view.sync();
    QWidget* widget =
        view.window("MainForm")->findChild<QWidget*>(QString::fromStdString(list.name()));
    ASSERT_NE(widget, nullptr);
    auto* bar = widget->findChild<QScrollBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisibleTo(widget)) << "30 lines do not fit in 120 pixels";
    std::vector<std::tuple<PointerAction, int, int>> clicks;
    QObject::connect(&view, &SceneView::pointer,
                     [&](const QString&, const QString&, const PointerEvent& event) {
                         clicks.emplace_back(event.action, event.row, event.topRow);
                     });
    const auto mouse = [widget](QEvent::Type type) {
        // y = 3 is inside the first visible row, so the reported row equals the top row.
        const QPointF at(20, 3);
        QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &event);
    };
    mouse(QEvent::MouseButtonPress);
    mouse(QEvent::MouseButtonRelease);
    mouse(QEvent::MouseButtonDblClick);
    mouse(QEvent::MouseButtonRelease);
    // A notch of the wheel scrolls three rows.
    const QPointF at(20, 3);
    QWheelEvent wheel(at, widget->mapToGlobal(at), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(widget, &wheel);
    mouse(QEvent::MouseButtonPress);
    mouse(QEvent::MouseButtonRelease);
    using Click = std::tuple<PointerAction, int, int>;
    // Press and release give a Click, double-click and release give a DoubleClick, and the wheel
    // event itself reports nothing. One notch of -120 moves the top from 10 to 13, so the last
    // click reports 13 for both row and top row.
    EXPECT_EQ(clicks, (std::vector<Click>{{PointerAction::Click, 10, 10},
                                          {PointerAction::DoubleClick, 10, 10},
                                          {PointerAction::Click, 13, 13}}));
    // A top index of 100 past the 30 lines is shown as the scroll bar's maximum, which stays below
    // 30 because some rows fit on screen.
    list.setTopIndex(100);
    view.sync();
    EXPECT_EQ(bar->value(), bar->maximum()) << "a top row past the end shows the last rows";
    EXPECT_LT(bar->maximum(), 30);
}

TEST_F(MainWindowTest, ClosingTheMainWindowAsksItsOwner) {
    setUpTable();
    view.sync();
    int requests = 0;
    view.setMainCloseHandler([&] { ++requests; });
    // Closing only calls the handler once, and the window stays up.
    view.window("MainForm")->close();
    EXPECT_EQ(requests, 1);
    EXPECT_TRUE(view.window("MainForm")->isVisible()) << "the scene decides";
}

TEST_F(MainWindowTest, TheWindowManagersMinimiseAndRestoreReachTheSceneAndStay) {
    setUpTable();
    QStringList reported;
    // The handler writes the reported state back into the scene, so the next sync agrees with what
    // the player did.
    QObject::connect(
        &view, &SceneView::windowStateChanged, [&](const QString& form, bool minimised) {
            reported << form + (minimised ? " minimised" : " restored");
            scene.mainForm.setWindowState(minimised ? WindowState::Minimised : WindowState::Normal);
        });
    view.sync();
    FormWindow* window = view.window("MainForm");
    ASSERT_NE(window, nullptr);

    // The client minimises the table itself: nothing is reported back.
    scene.mainForm.setWindowState(WindowState::Minimised);
    // A change that comes from the scene through sync is applied without a windowStateChanged
    // report.
    view.sync();
    EXPECT_TRUE(window->isMinimized());
    EXPECT_TRUE(reported.isEmpty());

    // The player restores it from the taskbar: the scene hears of it and the next change of the
    // scene leaves the window up.
    window->setWindowState(Qt::WindowNoState);
    EXPECT_EQ(reported, QStringList{"MainForm restored"});
    scene.mainForm.Nid[0].setCaption("changed");
    view.sync();
    EXPECT_FALSE(window->isMinimized());

    window->setWindowState(Qt::WindowMinimized);
    EXPECT_EQ(reported.last(), "MainForm minimised");
    EXPECT_EQ(scene.mainForm.windowState(), WindowState::Minimised);
}

// Records the region of every paint event of a window.
class PaintRecorder : public QObject {
public:
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        // Returning false lets every paint go ahead; the filter only collects regions.
        return false;
    }
};

TEST_F(MainWindowTest, AChangeRepaintsOnlyWhereItWasAndIs) {
    setUpTable();
    view.sync();
    FormWindow* window = view.window("MainForm");
    // The window is shown and events are processed before the recorder is installed, so the first
    // full paint is not counted and screen holds what was on screen.
    window->show();
    QCoreApplication::processEvents();
    QImage screen = grab("MainForm");
    PaintRecorder recorder;
    window->installEventFilter(&recorder);

    Control& card = scene.mainForm.cardImage0[0];
    const QRect before = window->controlRect(card);
    // Moving the card up 24 pixels should repaint only the union of its old and new rectangles.
    card.setTop(card.top() - 24);
    view.sync();
    QCoreApplication::processEvents();
    const QRect after = window->controlRect(card);
    window->removeEventFilter(&recorder);

    EXPECT_FALSE(recorder.painted.isEmpty());
    EXPECT_TRUE((recorder.painted - (QRegion(before) + after)).isEmpty())
        << "painted beyond the card's two places";
    // What the screen showed, with only the repainted part drawn anew, is the whole new table.
    QPainter onScreen(&screen);
    // Drawing just the repainted region over the old picture must give the same image as a fresh
    // grab, so nothing outside that region was stale.
    window->render(&onScreen, recorder.painted.boundingRect().topLeft(), recorder.painted);
    onScreen.end();
    EXPECT_EQ(screen, grab("MainForm"));
}

} // namespace
} // namespace quillon

// The application must outlive every window and go before the leak check runs.
