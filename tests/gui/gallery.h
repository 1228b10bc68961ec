/*
 * A parameterised fixture that seats a client at a table, builds a Qt view of its scene at one of
 * two screen sizes, and checks the windows as drawn after each step of a hand. SetUp sizes the
 * fake screen before the table is seated, then gives each test and screen a fresh folder for its
 * pictures and hand records. look() syncs the view, grabs and saves every loaded, visible form,
 * and runs the checks on it: size, sampled picture pixels against the art the window reports
 * drawing, text widths against control rectangles, controls against the window's edge and, on the
 * main form only, a set of controls against each other. pointAt, key and playNotice drive the
 * client between looks.
 */
#pragma once

// The core comes before Qt, whose `slots` keyword would clash with the position records.
#include "support/seated_table.h"
#include "wire/play_notice.h"

#include "qt/form_window.h"
#include "qt/picture_store.h"
#include "qt/scene_view.h"

#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QRegion>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace quillon::test {

// A window drawn the way a person sees it: every shown window of the client is grabbed after
// each step of a hand, checked, and kept as a PNG under the build folder.

struct GalleryScreen {
    // The screen size handed to the fake screen, the name used for folders and test names, and the
    // size the main form must come out at on that screen.
    int width, height;
    const char* name;
    int tableWidth, tableHeight;
};

// On a 1280x1024 screen the table is expected at 1040x796; on an 800x600 screen it fills the whole
// screen.
inline const GalleryScreen kScreens[] = {{1280, 1024, "large", 1040, 796},
                                         {800, 600, "small", 800, 600}};

// Controls the layout keeps apart, when they show.
inline std::vector<std::string> ApartOnTheTable() {
    // The location strip's buttons stay above the cards on purpose, so they are left out.
    std::vector<std::string> names = {"Ljfen1",   "Ljfen2",     "Ldfen1",    "Ldfen2",
                                      "Chat",     "Lbchat",     "Sysmsg(0)", "Sysmsg(1)",
                                      "Time_Img", "Img_KouPai", "Ima_ZHS1"};
    for (int i = 0; i < 9; ++i)
        names.push_back("AnNiu(" + std::to_string(i) + ")");
    // Operation(2) is not listed, so it is never checked against the others.
    for (int i : {0, 1, 3, 4})
        names.push_back("Operation(" + std::to_string(i) + ")");
    // One of each panel for every position, so the panels of all seats must keep clear of one
    // another.
    for (const char* panel : {"Tou", "Nid", "Cash", "Level"})
        for (int p = 0; p < kPositionCount; ++p)
            names.push_back(std::string(panel) + "(" + std::to_string(p) + ")");
    return names;
}

// The text checks measure in this font: the control's size in points, at least 1, so a zero or
// negative size still gives a font to measure with.
inline QFont ViewFont(const Control& control) {
    QFont font;
    font.setPointSize(std::max(1, control.fontSize()));
    return font;
}

// Controls in the order the view paints them.
inline std::vector<const Control*> PaintOrder(const Form& form) {
    std::vector<const Control*> ordered;
    for (const Control& control : form.controls())
        ordered.push_back(&control);
    // A stable sort keeps the form's own order among equal zOrder values, so a later entry always
    // counts as painted above an earlier one.
    std::ranges::stable_sort(ordered, {}, &Control::zOrder);
    return ordered;
}

inline bool SameColour(QRgb a, QRgb b) {
    // Red, green and blue may each differ by up to 12, and alpha is ignored: (100,100,100) matches
    // (112,88,100) but not (113,100,100).
    constexpr int kTolerance = 12;
    return std::abs(qRed(a) - qRed(b)) <= kTolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= kTolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= kTolerance;
}

class Gallery : public SeatedTable, public testing::WithParamInterface<GalleryScreen> {
protected:
    void SetUp() override {
        // The screen size is set before the base SetUp, so the client is seated on that screen
        // from the start.
        t.screen.screenWidth = GetParam().width;
        t.screen.screenHeight = GetParam().height;
        SeatedTable::SetUp();
        view = std::make_unique<SceneView>(t.client->scene, pictures);
        // Each test keeps its pictures in a folder of its own, named after it.
        const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
        // A test name here looks like Name/large, so cutting at the first slash leaves Name, and
        // the pictures go to gallery/large/Name under the build folder.
        folder = QString(QUILLON_BUILD_DIR) + "/gallery/" + GetParam().name + "/" +
                 QString::fromStdString(test.substr(0, test.find('/')));
        // Pictures of an earlier run are cleared, so the folder holds only this run's.
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        // The hand records are written beside the pictures.
        t.process.folder = folder.toStdString();
    }

    Client& client() { return *t.client; }

    // Draws every shown window as it is now and checks each; `state` names the pictures.
    void look(const std::string& state) {
        // The view is synced first so the grabbed windows match the scene as it is now.
        view->sync();
        int shown = 0;
        for (const Form* form : client().scene.forms()) {
            if (!form->loaded() || !form->visible())
                continue;
            ++shown;
            SCOPED_TRACE(state + " " + form->name());
            FormWindow* window = view->window(form->name());
            ASSERT_NE(window, nullptr);
            const QImage image = window->grab().toImage();
            // Files are named after the state and the form, so look("start") saves
            // start-MainForm.png for the main form.
            image.save(folder + "/" + QString::fromStdString(state + "-" + form->name()) + ".png");
            checkSize(*form, image);
            checkPictures(*form, *window, image);
            checkCaptions(*form, *window);
            checkInside(*form, *window);
            if (form == &client().scene.mainForm)
                checkApart(*window);
        }
        EXPECT_GT(shown, 0) << state;
    }

    void checkSize(const Form& form, const QImage& image) {
        EXPECT_GT(form.width(), 0);
        EXPECT_GT(form.height(), 0);
        // The grab must be the form's own size; the main form must also be the table size its
        // screen entry expects.
        EXPECT_EQ(image.size(), QSize(form.width(), form.height()));
        if (&form == &client().scene.mainForm)
            EXPECT_EQ(image.size(), QSize(GetParam().tableWidth, GetParam().tableHeight));
    }

    // Each visible picture is drawn in its own rectangle, where nothing covers it.
    void checkPictures(const Form& form, const FormWindow& window, const QImage& image) {
        const std::vector<const Control*> order = PaintOrder(form);
        // Walking in paint order lets the inner loop treat every later control as painted on top
        // of this one.
        for (auto it = order.begin(); it != order.end(); ++it) {
            const Control& control = **it;
            if (!control.visible() || control.kind() != ControlKind::Image ||
                control.picture() == Control::kNoPicture)
                continue;
            SCOPED_TRACE(control.name());
            const QRect rect = window.controlRect(control);
            ASSERT_TRUE(pictures.hasArt(control.picture())) << "picture " << control.picture();
            ASSERT_FALSE(rect.isEmpty()) << "a picture with no room";
            EXPECT_TRUE(QRect(QPoint(), image.size()).contains(rect)) << "outside its window";
            const FormWindow::DrawnPicture drawn = window.drawnPicture(control);
            // A stretched picture is left out of the fit check; every other one must fit its
            // control in both directions.
            if (!control.stretch()) {
                EXPECT_LE(drawn.target.width(), rect.width())
                    << "the picture overflows its control";
                EXPECT_LE(drawn.target.height(), rect.height())
                    << "the picture overflows its control";
            }
            // The control's rectangle minus every visible control painted after it: only pixels
            // there can still show this picture.
            QRegion uncovered(rect);
            for (auto above = std::next(it); above != order.end(); ++above)
                if ((*above)->visible())
                    uncovered -= window.controlRect(**above);
            checkDrawn(image, drawn, uncovered);
        }
    }

    // Rebuilds the expected art by cutting the source rectangle from the picture and scaling it to
    // the target size, then samples every second pixel in each direction; only fully opaque
    // expected pixels inside both the uncovered region and the image count, and at least 90% of
    // those must match, e.g. 200 counted need 180 matching, since 180 * 10 = 200 * 9; with none
    // counted there is no check.
    static void checkDrawn(const QImage& image, const FormWindow::DrawnPicture& picture,
                           const QRegion& uncovered) {
        const QRect& drawn = picture.target;
        const QImage expected = picture.picture.copy(picture.source)
                                    .toImage()
                                    .scaled(drawn.size())
                                    .convertToFormat(QImage::Format_ARGB32);
        int opaque = 0;
        int matching = 0;
        for (int y = 0; y < drawn.height(); y += 2)
            for (int x = 0; x < drawn.width(); x += 2) {
                const QPoint at = drawn.topLeft() + QPoint(x, y);
                const QRgb want = expected.pixel(x, y);
                if (qAlpha(want) < 255 || !uncovered.contains(at) || !image.rect().contains(at))
                    continue;
                ++opaque;
                matching += SameColour(image.pixel(at), want) ? 1 : 0;
            }
        if (opaque > 0)
            EXPECT_GE(matching * 10, opaque * 9) << matching << " of " << opaque << " pixels";
    }

    // Every caption, list line and option fits the control that shows it.
    void checkCaptions(const Form& form, const FormWindow& window) {
        const QRect windowRect(0, 0, form.width(), form.height());
        for (const Control& control : form.controls()) {
            if (!control.visible())
                continue;
            SCOPED_TRACE(control.name());
            const QRect rect = window.controlRect(control);
            const QFontMetrics metrics(ViewFont(control));
            const QString caption = QString::fromStdString(control.caption());
            switch (control.kind()) {
            case ControlKind::Label: {
                if (caption.isEmpty())
                    break;
                // A label with an empty rectangle is sized by its text, so its one-line text box,
                // placed at the rectangle's top-left, must stay inside the window.
                if (rect.isEmpty()) {
                    const QRect text(rect.topLeft(),
                                     QSize(metrics.horizontalAdvance(caption), metrics.height()));
                    EXPECT_TRUE(windowRect.contains(text)) << control.caption();
                    break;
                }
                // Otherwise the caption is word-wrapped to the label's width in a box 10000 pixels
                // tall, and the wrapped text must fit the label's own height.
                const QRect needed =
                    metrics.boundingRect(QRect(0, 0, rect.width(), 10000),
                                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, caption);
                EXPECT_LE(needed.width(), rect.width()) << control.caption();
                EXPECT_LE(needed.height(), rect.height()) << control.caption();
                break;
            }
            case ControlKind::ListBox:
                // Each list line plus 4 pixels must fit the list's width.
                for (const std::string& item : control.items())
                    EXPECT_LE(metrics.horizontalAdvance(QString::fromStdString(item)) + 4,
                              rect.width())
                        << item;
                break;
            case ControlKind::OptionButton:
                // The option's caption plus 16 pixels must fit its width.
                EXPECT_LE(16 + metrics.horizontalAdvance(caption), rect.width())
                    << control.caption();
                break;
            default:
                break;
            }
        }
    }

    // Nothing a player should see is cut off at the window's edge. The table background and
    // the decoration strips are the window's own surface and may reach past it.
    void checkInside(const Form& form, const FormWindow& window) {
        const QRect windowRect(0, 0, form.width(), form.height());
        for (const Control& control : form.controls()) {
            if (!control.visible())
                continue;
            const std::string& name = control.name();
            // The prefix tests skip every indexed piece of those strips at once.
            if (name == "Pic1" || name == "Pic2" || name.starts_with("imgDilan") ||
                name.starts_with("imgDinglan") || name.starts_with("FramePiece"))
                continue;
            const QRect shown = ShownRect(window, control);
            if (!shown.isEmpty())
                EXPECT_TRUE(windowRect.contains(shown))
                    << name << " at " << shown.x() << "," << shown.y() << " " << shown.width()
                    << "x" << shown.height() << " leaves the window";
        }
    }

    // Where a control shows: its rectangle, or for a label sized by its text, the text's.
    static QRect ShownRect(const FormWindow& window, const Control& control) {
        // Any control but a label, or a label with a real rectangle, shows in its rectangle; a
        // label with an empty one shows its single line of text at that rectangle's top-left.
        const QRect rect = window.controlRect(control);
        if (control.kind() != ControlKind::Label || !rect.isEmpty())
            return rect;
        const QFontMetrics metrics(ViewFont(control));
        return {rect.topLeft(),
                QSize(metrics.horizontalAdvance(QString::fromStdString(control.caption())),
                      metrics.height())};
    }

    // Collects the shown rectangles of the listed controls that are visible and not empty, adds
    // the visible hand as one piece, and expects no pair to meet; n pieces give n(n-1)/2 checks,
    // and each failure names both.
    void checkApart(const FormWindow& window) {
        const MainForm& form = client().scene.mainForm;
        struct Shown {
            std::string name;
            QRect rect;
        };
        std::vector<Shown> shown;
        // Controls are matched by name, so a listed name the form does not have is simply left
        // out.
        for (const std::string& name : ApartOnTheTable())
            for (const Control& control : form.controls())
                if (control.name() == name && control.visible() &&
                    !ShownRect(window, control).isEmpty())
                    shown.push_back({name, ShownRect(window, control)});
        // The local hand counts as one piece: its cards overlap by design.
        QRect hand;
        // Uniting rectangles gives their bounding box, so the hand's piece covers every visible
        // card and the gaps between them.
        for (std::size_t i = 0; i < MainForm::kCardSlots; ++i)
            if (form.cardImage0[i].visible())
                hand |= window.controlRect(form.cardImage0[i]);
        if (!hand.isEmpty())
            shown.push_back({"the hand", hand});
        for (std::size_t a = 0; a < shown.size(); ++a)
            for (std::size_t b = a + 1; b < shown.size(); ++b)
                EXPECT_FALSE(shown[a].rect.intersects(shown[b].rect))
                    << shown[a].name << " overlaps " << shown[b].name;
    }

    void pointAt(const std::string& form, const std::string& control) {
        // A pointer move with no button on the named control, as hovering gives.
        client().input.pointer(client(), form, control, {PointerAction::Move, MouseButton::None});
    }
    // Keys always go to MainForm.
    void key(int code) { client().input.key(client(), "MainForm", code, 0); }
    // A play notice: `player` played `card` (0 for none), `next` is to play.
    void playNotice(SeatFlag player, CardCode card, SeatFlag next, std::uint8_t state) {
        wire::PlayNotice notice{.player = player, .next = next, .trickState = state};
        // Only a nonzero card sets a count of 1 and fills the first slot; every notice sets
        // turnSeconds to 15.
        if (card != 0) {
            notice.cardCount = 1;
            notice.cards[0] = card;
        }
        notice.turnSeconds = 15;
        deliver(notice.encode());
    }
    // Returns the first visible hand slot at or after `from`, or -1 when there is none; calling
    // again with the result plus one walks through the visible cards.
    int visibleHandImage(int from) {
        for (int j = from; j < static_cast<int>(MainForm::kCardSlots); ++j)
            if (form().cardImage0[static_cast<std::size_t>(j)].visible())
                return j;
        return -1;
    }
    // The control name of hand slot j, as pointAt takes it, e.g. cardImage0(3).
    std::string cardImage(int j) { return "cardImage0(" + std::to_string(j) + ")"; }

    // Pictures come from the build's bin/pictures folder; the view draws from this store and
    // hasArt is asked of it.
    PictureStore pictures{QUILLON_BUILD_DIR "/bin/pictures"};
    std::unique_ptr<SceneView> view;
    QString folder;
};

// Names each instantiation after its screen, so test names end in /large or /small, which SetUp
// cuts off for the folder.
inline std::string GalleryScreenName(const testing::TestParamInfo<GalleryScreen>& info) {
    return info.param.name;
}

} // namespace quillon::test
