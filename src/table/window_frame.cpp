#include "table/window_frame.h"

#include "app/client.h"
#include "table/picture_catalog.h"

namespace quillon {
namespace {

// The frame is measured in twips, the unit of the main window's own coordinates.
constexpr int kTwipsPerPixel = 15;
constexpr int kSideWidth = 120;
constexpr int kTitleHeight = 300;
constexpr int kBottomHeight = 120;
constexpr int kButtonTop = 25;
constexpr int kCloseRightMargin = 70;
constexpr int kButtonGap = 30;
constexpr int kDragStripLeft = 290;
constexpr int kDragStripExtra = 50;
constexpr int kCaptionLeft = 300;
constexpr int kCaptionTop = 25;
constexpr int kCaptionWidth = 3000;
constexpr int kCaptionHeight = 240;
constexpr std::uint32_t kCaptionColour = 0xFFFFFF;
// The title button artwork is 19 x 19 pixels.
constexpr int kTitleButtonSize = 19 * kTwipsPerPixel;
constexpr std::size_t kNormalPicture = 1;

struct Piece {
    int left, top, width, height;
};

// Controls of the main form are placed from `Pic1`'s corner; the frame lies around it. Both
// edges are converted, so pieces that meet in twips meet in pixels.
void PlaceInWindow(const MainForm& form, Control& control, int left, int top, int width,
                   int height) {
    const int pixelLeft = left / kTwipsPerPixel;
    const int pixelTop = top / kTwipsPerPixel;
    control.setGeometry(pixelLeft - form.Pic1.left(), pixelTop - form.Pic1.top(),
                        (left + width) / kTwipsPerPixel - pixelLeft,
                        (top + height) / kTwipsPerPixel - pixelTop);
}

int WindowLeft(const MainForm& form, const Control& control) {
    return (control.left() + form.Pic1.left()) * kTwipsPerPixel;
}

void PaintBorder(MainForm& form, int width, int height) {
    const int innerWidth = width - 2 * kSideWidth;
    const int innerHeight = height - kTitleHeight - kBottomHeight;
    const int right = width - kSideWidth;
    const int bottom = height - kBottomHeight;
    // Corners, then edges, clockwise from the top-left; the tag names the cell of the skin's
    // 3 x 3 grid, row by row, that the piece shows.
    const Piece pieces[MainForm::kFramePieces] = {{0, 0, kSideWidth, kTitleHeight},
                                                  {kSideWidth, 0, innerWidth, kTitleHeight},
                                                  {right, 0, kSideWidth, kTitleHeight},
                                                  {0, kTitleHeight, kSideWidth, innerHeight},
                                                  {right, kTitleHeight, kSideWidth, innerHeight},
                                                  {0, bottom, kSideWidth, kBottomHeight},
                                                  {kSideWidth, bottom, innerWidth, kBottomHeight},
                                                  {right, bottom, kSideWidth, kBottomHeight}};
    constexpr int kCells[MainForm::kFramePieces] = {0, 1, 2, 3, 5, 6, 7, 8};
    form.Skin.setPicture(kFrameSkin);
    for (std::size_t i = 0; i < MainForm::kFramePieces; ++i) {
        Control& piece = form.FramePiece[i];
        PlaceInWindow(form, piece, pieces[i].left, pieces[i].top, pieces[i].width,
                      pieces[i].height);
        piece.setPicture(form.Skin.picture());
        piece.setTag(kCells[i]);
        piece.setStretch(true);
        piece.setVisible(true);
    }
}

// The stores of the normal, mouse-over and pressed pictures, from the first of the three.
void LoadTitleButtonPictures(ControlArray<MainForm::kTitleButtonStates>& button, int normal) {
    for (std::size_t state = 1; state < MainForm::kTitleButtonStates; ++state)
        button[state].setPicture(normal + static_cast<int>(state) - 1);
}

void PlaceTitleButton(MainForm& form, ControlArray<MainForm::kTitleButtonStates>& button,
                      int left) {
    PlaceInWindow(form, button[0], left, kButtonTop, kTitleButtonSize, kTitleButtonSize);
    button[0].setPicture(button[kNormalPicture].picture());
    button[0].setVisible(true);
    button[0].bringToFront();
}

} // namespace

void PaintFrame(Client& client) {
    MainForm& form = client.scene.mainForm;
    const int width = form.width() * kTwipsPerPixel;
    const int height = form.height() * kTwipsPerPixel;
    PaintBorder(form, width, height);
    LoadTitleButtonPictures(form.ImgClose, kTitleCloseNormal);
    LoadTitleButtonPictures(form.ImgMin, kTitleMinimiseNormal);

    PlaceTitleButton(form, form.ImgClose, width - kTitleButtonSize - kCloseRightMargin);
    PlaceTitleButton(form, form.ImgMin,
                     WindowLeft(form, form.ImgClose[0]) - kTitleButtonSize - kButtonGap);

    const int minLeft = WindowLeft(form, form.ImgMin[0]);
    PlaceInWindow(form, form.LbMove, kDragStripLeft, 0, minLeft - kDragStripLeft,
                  form.ImgClose[0].height() * kTwipsPerPixel + kDragStripExtra);
    form.LbMove.setVisible(true);

    PlaceInWindow(form, form.lcaption, kCaptionLeft, kCaptionTop, kCaptionWidth, kCaptionHeight);
    form.lcaption.setForeColor(kCaptionColour);
    form.lcaption.setVisible(true);
    // The frame pieces were just laid; the caption and the drag strip stay above them.
    form.lcaption.bringToFront();
    form.LbMove.bringToFront();
    client.table.TitleButtonsNormal = true;
}

} // namespace quillon
