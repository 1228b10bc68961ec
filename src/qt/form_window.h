#pragma once

#include "app/input_router.h"
#include "qt/paint_tracker.h"

#include <QHash>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class QLineEdit;

namespace quillon {

class Control;
class Form;
class ListBoxWidget;
class PictureStore;
class QtWebPanel;
class WebPanelView;

// The top-level window of one form: draws the form's controls and hosts the real widgets
// (the text line) that stand for some of them.
class FormWindow : public QWidget {
    Q_OBJECT

public:
    // `origin`, when given, is the control whose corner the other controls are placed from
    // (the main form's table area).
    FormWindow(const Form& form, const Control* origin, PictureStore& pictures);

    // Brings the window and its widgets in line with the form.
    void syncWithForm();
    // Called instead of closing when the user asks to close the window; the form's owner
    // decides whether it goes.
    void setCloseRequestHandler(std::function<void()> handler);
    // The panel whose page the web panel control of this name shows.
    void setWebPanel(const std::string& controlName, QtWebPanel& panel);
    // Where a control of the form is placed, in the window's pixels.
    QRect controlRect(const Control& control) const;
    // Where it draws: a picture in its own size or a label sized by its text may reach out of
    // its place.
    QRect paintedRect(const Control& control) const;
    // What an image control draws: the part `source` of `picture`, filling `target`.
    struct DrawnPicture {
        QPixmap picture;
        QRect source;
        QRect target;
    };
    DrawnPicture drawnPicture(const Control& control) const;

signals:
    // Pointer input on a control: the one under the pointer, or while a button is held the
    // one it was pressed on. x and y are pixels inside that control.
    void pointer(const QString& formName, const QString& controlName, const PointerEvent& event);
    void key(const QString& formName, int keyCode, int shift);
    void textEdited(const QString& formName, const QString& controlName, const QString& text);
    // The left button went down on a control and the pointer moved by (dx, dy) screen pixels.
    void controlDragged(const QString& formName, const QString& controlName, int dx, int dy);
    // A key pressed in a text line, before the line edits itself; `cursor` in characters.
    void controlKey(const QString& formName, const QString& controlName, int keyCode, int shift,
                    int cursor);
    void focusChanged(const QString& formName, const QString& controlName, bool hasFocus);
    // The window manager (or the user through it) minimised or restored the window.
    void windowStateChanged(const QString& formName, bool minimised);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void paintControl(QPainter& painter, const Control& control);
    void syncWidget(const Control& control);
    void syncTextLine(const Control& control);
    void addTextLine(const Control& control);
    void addListBox(const Control& control);
    void syncWebPanel(const Control& control);
    void syncWindowFlags();
    void syncWindowState();
    void syncShape();
    void syncFocus();
    // Text-line keys the line itself must not see: Enter and the function keys.
    bool textLineKey(QLineEdit* edit, const Control& control, QKeyEvent* event);

    const Form& m_form;
    const Control* m_origin;
    PictureStore& m_pictures;
    std::function<void()> m_closeRequest;

    struct TextLine {
        QLineEdit* edit = nullptr;
        // The caption last copied into the widget, so typing is not overwritten until the
        // core changes the text itself.
        std::string caption;
    };
    QHash<const Control*, TextLine> m_textLines;
    QHash<const Control*, ListBoxWidget*> m_lists;
    mutable std::vector<const Control*> m_zOrdered;
    // Pages are laid out only once their panel first shows.
    QHash<QString, QtWebPanel*> m_webPanels;
    QHash<const Control*, WebPanelView*> m_webViews;
    PaintTracker m_painted;

    // The control the left button went down on, and where the pointer was last seen.
    const Control* controlAt(QPoint at) const;
    const std::vector<const Control*>& inZOrder() const;
    void emitPointer(const Control& control, PointerAction action, MouseButton button, QPoint at);

    // What was last asked of the window, so a state the window manager has changed since is
    // not forced back, and each raise is done once.
    bool m_minimisedApplied = false;
    std::uint64_t m_raisesApplied = 0;
    std::uint64_t m_focusApplied = 0;
    int m_shapeApplied = -1;

    const Control* m_pressed = nullptr;
    QString m_dragControl;
    QPoint m_dragFrom;
};

} // namespace quillon
