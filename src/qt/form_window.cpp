/*
 * A frameless Qt window that mirrors one scene form. syncWithForm copies the form's geometry,
 * flags, shape, window state and focus onto the window, creates real widgets for text lines, list
 * boxes and web panels the first time they show, and repaints only the regions whose drawn
 * rectangles changed. Images, labels and option buttons are painted by paintEvent in z-order.
 * Mouse, key, focus, edit, drag and window-state events become signals that carry the form's name
 * and the control's name, and a close request goes to a handler instead of closing the window.
 * With an origin control, every other control is shifted by the origin's position.
 */
#include "qt/form_window.h"

#include "qt/input_codes.h"

#include "qt/list_box_widget.h"
#include "qt/picture_store.h"
#include "qt/qt_web_panel.h"
#include "qt/web_panel_view.h"
#include "scene/form.h"
#include "table/picture_catalog.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace quillon {

namespace {

const QColor kTableGreen(0x0B, 0x4D, 0x2A);
const QColor kDisabledText(0x9A, 0x90, 0x80);

// The high byte is dropped, and fromRgb makes the colour opaque; for example 0x80FF0000 gives
// opaque 0xFF0000.
QColor Rgb(std::uint32_t rgb) {
    return QColor::fromRgb(static_cast<QRgb>(rgb & 0xFFFFFF));
}

// One cell of the frame skin's 3 x 3 grid: fixed borders, a stretched middle.
QRect SkinCell(int cell, QSize skin) {
    // A cell is numbered row times 3 plus column, so cell 4 is the stretched middle, from
    // kFrameSkinSide to the width minus kFrameSkinSide. Clamping maps negative or large numbers to
    // an edge cell. The -1 adjustment is needed because a QRect built from two points includes
    // both corners.
    const int columns[] = {0, kFrameSkinSide, skin.width() - kFrameSkinSide, skin.width()};
    const int rows[] = {0, kFrameSkinTitle, skin.height() - kFrameSkinBottom, skin.height()};
    const int column = std::clamp(cell % 3, 0, 2);
    const int row = std::clamp(cell / 3, 0, 2);
    return QRect(QPoint(columns[column], rows[row]), QPoint(columns[column + 1], rows[row + 1]))
        .adjusted(0, 0, -1, -1);
}

QFont ControlFont(const Control& control) {
    QFont font;
    // The size is kept at one point or more, because QFont rejects sizes of zero or less.
    font.setPointSize(std::max(1, control.fontSize()));
    return font;
}

} // namespace

FormWindow::FormWindow(const Form& form, const Control* origin, PictureStore& pictures)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), m_form(form), m_origin(origin),
      m_pictures(pictures) {
    setObjectName(QString::fromStdString(form.name()));
    // The table area and the frame cover the whole table window, so nothing is filled under them.
    if (origin)
        setAttribute(Qt::WA_OpaquePaintEvent);
    // Hover pictures need the pointer's moves while no button is held.
    setMouseTracking(true);
}

void FormWindow::addTextLine(const Control& control) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::fromStdString(control.name()));
    edit->hide();
    edit->installEventFilter(this);
    // The lambda keeps a reference to control, so each control must outlive this window's line
    // edit.
    connect(edit, &QLineEdit::textEdited, this, [this, &control](const QString& text) {
        // The core keeps what was typed; only a text of its own goes back into the line, so
        // the cursor stays where the user put it.
        m_textLines[&control].caption = text.toStdString();
        emit textEdited(QString::fromStdString(m_form.name()),
                        QString::fromStdString(control.name()), text);
    });
    // The caption starts empty, so the first sync writes the control's caption into the line
    // unless it is empty too.
    m_textLines.insert(&control, TextLine{edit, {}});
}

void FormWindow::addListBox(const Control& control) {
    auto* list = new ListBoxWidget(control, this);
    list->hide();
    // A row click carries the clicked row and the list's top row; a double click is reported as
    // its own action.
    connect(list, &ListBoxWidget::rowClicked, this,
            [this, &control](int row, int topRow, bool doubleClick) {
                emit pointer(
                    QString::fromStdString(m_form.name()), QString::fromStdString(control.name()),
                    {.action = doubleClick ? PointerAction::DoubleClick : PointerAction::Click,
                     .button = MouseButton::Left,
                     .row = row,
                     .topRow = topRow});
            });
    m_lists.insert(&control, list);
}

void FormWindow::setCloseRequestHandler(std::function<void()> handler) {
    m_closeRequest = std::move(handler);
}

// The order matters: flags are set while the window is still hidden, a hidden window gets its
// shape and state before showing, and the changed region is taken before widgets and state are
// synced. A changed size repaints everything, because the painted regions were measured against
// the old size.
void FormWindow::syncWithForm() {
    const bool shown = m_form.loaded() && m_form.visible();
    if (!shown) {
        hide();
        return;
    }
    syncWindowFlags();
    setWindowTitle(QString::fromStdString(m_form.caption()));
    // Form opacity runs from 0 to 255; for example 128 gives about 0.5.
    setWindowOpacity(m_form.opacity() / 255.0);
    const QSize sizeBefore = size();
    setGeometry(m_form.left(), m_form.top(), m_form.width(), m_form.height());
    // A window about to appear is mapped first: the server maps it while its controls are
    // measured, and it paints whole anyway.
    if (isHidden()) {
        syncShape();
        syncWindowState();
    }
    const QPoint origin = m_origin ? QPoint(m_origin->left(), m_origin->top()) : QPoint();
    const QRegion changed = m_painted.takeChanges(
        m_form, origin, [this](const Control& control) { return paintedRect(control); });
    for (const Control& control : m_form.controls())
        syncWidget(control);
    syncWindowState();
    syncShape();
    syncFocus();
    if (size() != sizeBefore)
        update();
    else if (!changed.isEmpty())
        update(changed);
}

// A text line or list gets its widget when it first shows: most never do in a stay, and item
// views are costly to build and lay out.
void FormWindow::syncWidget(const Control& control) {
    if (control.kind() == ControlKind::TextLine) {
        if (!m_textLines.contains(&control) && control.visible())
            addTextLine(control);
        // A widget that already exists is synced even after its control is hidden, so the widget
        // hides too.
        if (m_textLines.contains(&control))
            syncTextLine(control);
    } else if (control.kind() == ControlKind::ListBox) {
        if (!m_lists.contains(&control) && control.visible())
            addListBox(control);
        if (ListBoxWidget* list = m_lists.value(&control))
            list->syncWithControl(controlRect(control));
    } else if (control.kind() == ControlKind::WebPanel) {
        syncWebPanel(control);
    }
}

void FormWindow::setWebPanel(const std::string& controlName, QtWebPanel& panel) {
    m_webPanels.insert(QString::fromStdString(controlName), &panel);
}

// A view is made only once the control is visible and a panel was registered under the control's
// name by setWebPanel; until then nothing happens.
void FormWindow::syncWebPanel(const Control& control) {
    WebPanelView* view = m_webViews.value(&control);
    if (!view) {
        QtWebPanel* panel = m_webPanels.value(QString::fromStdString(control.name()));
        if (!panel || !control.visible())
            return;
        view = new WebPanelView(panel->document(), this);
        view->setObjectName(QString::fromStdString(control.name()));
        m_webViews.insert(&control, view);
    }
    view->setGeometry(controlRect(control));
    view->setVisible(control.visible());
    // A real widget stands above everything the window paints; of two panels the one last
    // brought to front wins.
    if (control.visible())
        view->raise();
}

void FormWindow::syncWindowState() {
    const bool minimised = m_form.windowState() == WindowState::Minimised;
    // A hidden window always goes through here, which is how a form first shows. Afterwards the
    // window is shown again only when the form's minimised state differs from the one last
    // applied.
    if (minimised != m_minimisedApplied || isHidden()) {
        m_minimisedApplied = minimised;
        if (minimised)
            showMinimized();
        else
            showNormal();
    }
    // raiseCount is a counter, so each new request raises and activates the window once, even when
    // two come between syncs.
    if (m_form.raiseCount() != m_raisesApplied) {
        m_raisesApplied = m_form.raiseCount();
        raise();
        activateWindow();
    }
}

// m_shapeApplied caches the picture index, so the mask is built only when the index changes; a
// negative index removes the mask.
void FormWindow::syncShape() {
    const int picture = m_form.shapePicture();
    if (picture == m_shapeApplied)
        return;
    m_shapeApplied = picture;
    if (picture < 0) {
        clearMask();
        return;
    }
    // The window keeps the pixels that differ from the picture's top-left one.
    const QImage image = m_pictures.picture(picture, size()).toImage();
    if (image.isNull())
        return;
    QRegion region;
    for (int y = 0; y < image.height(); ++y) {
        int runStart = -1;
        // x runs one past the last column so that a run touching the right edge is closed. For
        // example, the row A B B A with A at the top left gives one rectangle at x 1, 2 pixels
        // wide.
        for (int x = 0; x <= image.width(); ++x) {
            const bool inside = x < image.width() && image.pixel(x, y) != image.pixel(0, 0);
            if (inside && runStart < 0)
                runStart = x;
            else if (!inside && runStart >= 0) {
                region += QRect(runStart, y, x - runStart, 1);
                runStart = -1;
            }
        }
    }
    setMask(region);
}

void FormWindow::syncFocus() {
    // focusRequests is a counter; focus is given only when it differs from the count last applied,
    // and the cursor then moves to the end of the text.
    if (m_form.focusRequests() == m_focusApplied)
        return;
    m_focusApplied = m_form.focusRequests();
    for (auto it = m_textLines.begin(); it != m_textLines.end(); ++it)
        if (it.key()->name() == m_form.focusControl()) {
            it.value().edit->setFocus();
            it.value().edit->end(false);
        }
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
    auto* edit = qobject_cast<QLineEdit*>(watched);
    const auto entry = std::find_if(m_textLines.begin(), m_textLines.end(),
                                    [edit](const TextLine& line) { return line.edit == edit; });
    // Events for objects other than this window's line edits go to QWidget's handling.
    if (!edit || entry == m_textLines.end())
        return QWidget::eventFilter(watched, event);
    const QString form = QString::fromStdString(m_form.name());
    const QString control = QString::fromStdString(entry.key()->name());
    switch (event->type()) {
    case QEvent::KeyPress:
        return textLineKey(edit, *entry.key(), static_cast<QKeyEvent*>(event));
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        // Focus changes are reported and still passed on, so the line edit keeps its normal
        // behaviour.
        emit focusChanged(form, control, event->type() == QEvent::FocusIn);
        return false;
    default:
        return false;
    }
}

bool FormWindow::textLineKey(QLineEdit* edit, const Control& control, QKeyEvent* event) {
    // A code of 0 means no system key code exists for the key; the line edit then handles the key
    // alone.
    const int code = SystemKeyCode(event->key());
    if (code == 0)
        return false;
    // The cursor is counted in code points, so a character outside the basic plane counts as one.
    const int cursor = static_cast<int>(edit->text().left(edit->cursorPosition()).toUcs4().size());
    emit controlKey(QString::fromStdString(m_form.name()), QString::fromStdString(control.name()),
                    code, SystemShiftState(event->modifiers()), cursor);
    constexpr int kEnterKey = 13;
    constexpr int kF1Key = 112;
    constexpr int kF6Key = 117;
    // Returning true keeps the line edit from acting on Enter and on F1 to F6; the core still
    // receives them through controlKey.
    return code == kEnterKey || (code >= kF1Key && code <= kF6Key);
}

void FormWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow() &&
        !m_form.focusControl().empty())
        m_focusApplied = m_form.focusRequests() - 1;
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange)
        syncFocus();
    if (event->type() != QEvent::WindowStateChange || isHidden())
        return;
    const bool minimised = isMinimized();
    // syncWindowState records the state it sets, so only changes made outside the code, such as by
    // the user, are reported.
    if (minimised == m_minimisedApplied)
        return;
    m_minimisedApplied = minimised;
    emit windowStateChanged(QString::fromStdString(m_form.name()), minimised);
}

void FormWindow::syncWindowFlags() {
    // A speech bubble shows over the table without taking the keyboard from the chat line.
    if (m_form.shapePicture() >= 0 && !testAttribute(Qt::WA_ShowWithoutActivating)) {
        setAttribute(Qt::WA_ShowWithoutActivating);
        setWindowFlag(Qt::WindowDoesNotAcceptFocus);
        setWindowFlag(Qt::Tool);
    }
    const bool topmost = m_form.topmost();
    // The flag is touched only when it differs, because setting it hides the window.
    if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) == topmost)
        return;
    // Changing a window flag hides the window; the caller shows it again.
    setWindowFlag(Qt::WindowStaysOnTopHint, topmost);
}

void FormWindow::syncTextLine(const Control& control) {
    TextLine& line = m_textLines[&control];
    line.edit->setGeometry(controlRect(control));
    line.edit->setVisible(control.visible());
    line.edit->setEnabled(control.enabled());
    line.edit->setFont(ControlFont(control));
    // The text is written only when the core's caption differs from the last one known, so typing
    // does not reset the cursor.
    if (control.caption() != line.caption) {
        line.caption = control.caption();
        line.edit->setText(QString::fromStdString(line.caption));
    }
}

QRect FormWindow::controlRect(const Control& control) const {
    QRect rect(control.left(), control.top(), control.width(), control.height());
    // The origin control itself is not shifted; it gives the offset for all the others.
    if (m_origin && &control != m_origin)
        rect.translate(m_origin->left(), m_origin->top());
    return rect;
}

QRect FormWindow::paintedRect(const Control& control) const {
    const QRect rect = controlRect(control);
    // An image drawn at its natural size can extend past its control rectangle, so the union is
    // what must be repainted; a label without a size is measured by its text.
    if (control.kind() == ControlKind::Image && control.picture() != Control::kNoPicture)
        return rect | drawnPicture(control).target;
    if (control.kind() == ControlKind::Label && rect.isEmpty())
        return {
            rect.topLeft(),
            QFontMetrics(ControlFont(control)).size(0, QString::fromStdString(control.caption()))};
    return rect;
}

FormWindow::DrawnPicture FormWindow::drawnPicture(const Control& control) const {
    const QRect rect = controlRect(control);
    QPixmap picture = m_pictures.picture(control.picture(), rect.size());
    const QRect whole = picture.rect();
    // A frame skin draws the grid cell chosen by the control's tag over the whole rectangle; an
    // unstretched picture with art keeps its natural size at the top left; anything else is
    // stretched to fill the rectangle.
    if (control.picture() == kFrameSkin)
        return {std::move(picture), SkinCell(control.tag(), whole.size()), rect};
    if (!control.stretch() && m_pictures.hasArt(control.picture()))
        return {std::move(picture), whole, QRect(rect.topLeft(), whole.size())};
    return {std::move(picture), whole, rect};
}

// Every paint and every pointer event walks the controls front to back. Z-orders are unique, so
// the last order still holds while it is sorted, which is far cheaper to check than to sort.
const std::vector<const Control*>& FormWindow::inZOrder() const {
    // The cache is rebuilt when the number of controls changes or when any z-order has changed so
    // that the list is no longer sorted.
    if (m_zOrdered.size() != m_form.controls().size() ||
        !std::ranges::is_sorted(m_zOrdered, {}, &Control::zOrder)) {
        m_zOrdered.clear();
        for (const Control& control : m_form.controls())
            m_zOrdered.push_back(&control);
        std::ranges::sort(m_zOrdered, {}, &Control::zOrder);
    }
    return m_zOrdered;
}

void FormWindow::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // Only controls whose last drawn rectangle meets the region to repaint are painted.
    for (const Control* control : inZOrder())
        if (control->visible() && event->region().intersects(m_painted.drawnRect(*control)))
            paintControl(painter, *control);
}

void FormWindow::paintControl(QPainter& painter, const Control& control) {
    const QRect rect = controlRect(control);
    // Without a picture the table area is green felt; its picture covers it whole.
    if (&control == m_origin && !m_pictures.hasArt(control.picture()))
        painter.fillRect(rect, kTableGreen);
    switch (control.kind()) {
    case ControlKind::Image: {
        if (control.picture() == Control::kNoPicture)
            return;
        const DrawnPicture drawn = drawnPicture(control);
        // A source and target of the same size are copied directly; any other pair goes through
        // the store's scaled picture.
        if (drawn.source.size() == drawn.target.size())
            painter.drawPixmap(drawn.target.topLeft(), drawn.picture, drawn.source);
        else
            painter.drawPixmap(
                drawn.target.topLeft(),
                m_pictures.scaled(control.picture(), drawn.source, drawn.target.size()));
        return;
    }
    case ControlKind::Label: {
        painter.setFont(ControlFont(control));
        painter.setPen(Rgb(control.foreColor()));
        const QString text = QString::fromStdString(control.caption());
        // A label placed without a size grows to fit its text, as labels of the system do.
        if (rect.width() <= 0 || rect.height() <= 0)
            painter.drawText(rect.topLeft() + QPoint(0, painter.fontMetrics().ascent()), text);
        else
            painter.drawText(rect,
                             (control.centred() ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop |
                                 Qt::TextWordWrap,
                             text);
        return;
    }
    case ControlKind::OptionButton: {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Rgb(control.foreColor()));
        // The mark is at most 12 pixels across and is centred vertically; the caption starts 4
        // pixels to its right.
        const int diameter = std::min(12, rect.height());
        const QRect mark(rect.left(), rect.center().y() - diameter / 2, diameter, diameter);
        // A bid that may not be made is greyed, as a disabled option button is.
        if (!control.enabled())
            painter.setPen(kDisabledText);
        painter.setBrush(control.checked() ? painter.pen().color() : QColor(Qt::white));
        painter.drawEllipse(mark);
        painter.setFont(ControlFont(control));
        painter.drawText(rect.adjusted(diameter + 4, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         QString::fromStdString(control.caption()));
        painter.restore();
        return;
    }
    // Text lines, list boxes and web panels are real widgets.
    case ControlKind::TextLine:
    case ControlKind::ListBox:
    case ControlKind::WebPanel:
        return;
    }
}

const Control* FormWindow::controlAt(QPoint at) const {
    const std::vector<const Control*>& ordered = inZOrder();
    // The search runs from the last control in z-order, so the front-most visible control wins,
    // including those drawn as real widgets.
    const auto hit = std::find_if(ordered.rbegin(), ordered.rend(), [&](const Control* control) {
        return control->visible() && controlRect(*control).contains(at);
    });
    return hit == ordered.rend() ? nullptr : *hit;
}

void FormWindow::emitPointer(const Control& control, PointerAction action, MouseButton button,
                             QPoint at) {
    const QPoint inside = at - controlRect(control).topLeft();
    emit pointer(QString::fromStdString(m_form.name()), QString::fromStdString(control.name()),
                 {.action = action, .button = button, .x = inside.x(), .y = inside.y()});
}

void FormWindow::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // The pressed control is remembered, so later moves and the release go to it even after the
    // pointer leaves it.
    m_pressed = controlAt(at);
    if (!m_pressed)
        return;
    if (event->button() == Qt::LeftButton) {
        m_dragControl = QString::fromStdString(m_pressed->name());
        // Drag tracking uses global positions, so the offsets stay right while the window itself
        // moves.
        m_dragFrom = event->globalPosition().toPoint();
    }
    emitPointer(*m_pressed, PointerAction::Down, SystemButton(event->button()), at);
}

void FormWindow::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (!m_dragControl.isEmpty() && (event->buttons() & Qt::LeftButton)) {
        const QPoint global = event->globalPosition().toPoint();
        // Each move reports the offset from the previous move and not from the press; for example,
        // moves to 105 and then to 108 from a press at 100 report 5 and then 3.
        const QPoint moved = global - m_dragFrom;
        m_dragFrom = global;
        emit controlDragged(QString::fromStdString(m_form.name()), m_dragControl, moved.x(),
                            moved.y());
    }
    // While a button is held, moves go only to the pressed control, and nothing is sent if the
    // press hit no control.
    if (const Control* control = event->buttons() != Qt::NoButton ? m_pressed : controlAt(at))
        emitPointer(*control, PointerAction::Move, SystemButton(event->buttons()), at);
}

void FormWindow::mouseReleaseEvent(QMouseEvent* event) {
    m_dragControl.clear();
    const Control* pressed = std::exchange(m_pressed, nullptr);
    if (!pressed)
        return;
    const QPoint at = event->position().toPoint();
    const MouseButton button = SystemButton(event->button());
    emitPointer(*pressed, PointerAction::Up, button, at);
    // A click is reported only when the release is over the same control that was pressed.
    if (controlAt(at) == pressed)
        emitPointer(*pressed, PointerAction::Click, button, at);
}

void FormWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (const Control* control = controlAt(at))
        emitPointer(*control, PointerAction::DoubleClick, SystemButton(event->button()), at);
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
    const int code = SystemKeyCode(event->key());
    if (code != 0)
        emit key(QString::fromStdString(m_form.name()), code, SystemShiftState(event->modifiers()));
}

// The window never closes itself; what follows is left to the handler, if one was set.
void FormWindow::closeEvent(QCloseEvent* event) {
    // The form stays as the scene says; the owner's answer to the request may unload it.
    event->ignore();
    if (m_closeRequest)
        m_closeRequest();
}

} // namespace quillon
