#pragma once

#include <QImage>
#include <QString>

class QPainter;

namespace quillon::art {

// Each painter draws one kind of picture over the whole of a transparent image of its size.

// Cards (card_art.cpp). Rank 3..13 as printed, 14 the ace, 15 the two.
void PaintCardFace(QImage& image, int suit, int rank);
void PaintJoker(QImage& image, bool big);
void PaintCardBack(QPainter& painter, const QRectF& box);
void PaintBackFan(QImage& image, int cards);
void PaintPointCard(QImage& image, int suit, int rank);

enum class ButtonState { Normal, Hover, Disabled };
struct ButtonLook {
    QColor base;
    ButtonState state = ButtonState::Normal;
};
// Buttons and marks (button_art.cpp).
void PaintButton(QImage& image, const QString& text, ButtonLook look);
void PaintSuitButton(QImage& image, int suit, bool hover);
void PaintReadyMark(QImage& image, int bracket);
void PaintTrumpIndicator(QImage& image, int suit);

// Table marks (table_marks_art.cpp): the turn clock, whose digits the table writes at its right,
// and the plates naming the bid and taken-points numbers.
void PaintTurnClock(QImage& image);
void PaintCounterIcon(QImage& image, const QString& text);
// The plate the seat-change label is written on, its text at the left.
void PaintShufflePlate(QImage& image);

// Speech bubbles (bubble_art.cpp); position 1 sits left, 2 across, 3 right.
void PaintBubble(QImage& image, const QString& text, int position);

// Avatars (avatar_art.cpp), 0..9 men, 10..19 women.
void PaintAvatar(QImage& image, int index);

// Notices and dialog backgrounds (notice_art.cpp).
void PaintNotice(QImage& image, const QString& text);
void PaintScoreDialog(QImage& image);
void PaintDialogPanel(QImage& image);

// Table backgrounds and the window frame (table_art.cpp).
void PaintTableBackground(QImage& image, int variant);
void PaintFrameSkin(QImage& image);
enum class TitleGlyph { Close, Minimise };
// `state` 0 normal, 1 mouse-over, 2 pressed.
void PaintTitleButton(QImage& image, TitleGlyph glyph, int state);

// The picture of a catalogued number, drawn at its catalogued size (picture_dispatch.cpp).
QImage PaintPicture(int number);

} // namespace quillon::art
