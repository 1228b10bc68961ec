/*
 * Draws a form's list control row by row with the style's item-view painting and a child scroll
 * bar whose value is the index of the top row, not a pixel offset. m_rowTops holds the cumulative
 * row tops, one more entry than there are lines, and rowsTo, rowAt, paintEvent and layOutScrollBar
 * all index into it. syncWithControl copies the control's geometry, font, colour, items, selection
 * and top row. It keeps the last values it applied, so the user's clicks and scrolling stand until
 * the control itself changes. Left clicks select a row and emit rowClicked with the row, the top
 * row and whether it was a double click.
 */
#include "qt/list_box_widget.h"

#include "scene/control.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionViewItem>

#include <algorithm>

namespace quillon {

// The scroll bar stays hidden until layOutScrollBar finds rows to scroll; each scroll repaints.
ListBoxWidget::ListBoxWidget(const Control& control, QWidget* parent)
    : QWidget(parent), m_control(control), m_scrollBar(new QScrollBar(Qt::Vertical, this)) {
    setObjectName(QString::fromStdString(control.name()));
    setFocusPolicy(Qt::NoFocus);
    setBackgroundRole(QPalette::Base);
    m_scrollBar->hide();
    connect(m_scrollBar, &QScrollBar::valueChanged, this, [this] { update(); });
}

// As an item view sets up each item for its style, without focus.
QStyleOptionViewItem ListBoxWidget::itemOption(int row) const {
    QStyleOptionViewItem option;
    option.initFrom(this);
    // Hover, activity and focus are cleared, so the only state that differs between rows is
    // whether the row is m_current.
    option.state &= ~(QStyle::State_MouseOver | QStyle::State_Active | QStyle::State_HasFocus);
    option.state.setFlag(QStyle::State_Selected, row == m_current);
    option.palette.setCurrentColorGroup(isEnabled() ? QPalette::Normal : QPalette::Disabled);
    option.font = font();
    option.fontMetrics = fontMetrics();
    const int icon = style()->pixelMetric(QStyle::PM_ListViewIconSize, nullptr, this);
    option.decorationSize = QSize(icon, icon);
    option.decorationPosition = QStyleOptionViewItem::Left;
    option.decorationAlignment = Qt::AlignCenter;
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    option.textElideMode = Qt::ElideRight;
    option.showDecorationSelected =
        style()->styleHint(QStyle::SH_ItemView_ShowDecorationSelected, nullptr, this);
    option.locale = locale();
    option.widget = this;
    option.features = QStyleOptionViewItem::HasDisplay;
    if (row >= 0 && row < static_cast<int>(m_lines.size()))
        option.text = m_lines[static_cast<std::size_t>(row)];
    return option;
}

// Three rows 18 pixels high give tops 0, 18, 36, 54: row i spans m_rowTops[i] to m_rowTops[i + 1].
void ListBoxWidget::measureRows() {
    m_rowTops.assign(1, 0);
    for (int row = 0; row < static_cast<int>(m_lines.size()); ++row) {
        const QStyleOptionViewItem option = itemOption(row);
        const QSize size = style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, {}, this);
        m_rowTops.push_back(m_rowTops.back() + size.height());
    }
}

// The height of the rows from `first` to `last`, both included.
int ListBoxWidget::rowsTo(int first, int last) const {
    // With tops 0, 18, 36, 54, rowsTo(1, 2) is 54 - 18 = 36.
    return m_rowTops[static_cast<std::size_t>(last) + 1] -
           m_rowTops[static_cast<std::size_t>(first)];
}

int ListBoxWidget::rowWidth() const {
    // While the bar shows, rows end at its left edge.
    return m_scrollBar->isVisible() ? m_scrollBar->x() : width();
}

// The scrolled-off height is added to y, and upper_bound finds the first top below it. With top
// row 1, a point at y 20 gives 38; the top after it is 54 at index 3, so row 2. Past the last row
// the index is the line count, giving -1, as does a point over the bar.
int ListBoxWidget::rowAt(const QPoint& point) const {
    if (point.x() >= rowWidth())
        return -1;
    const int y = m_rowTops[static_cast<std::size_t>(topRow())] + point.y();
    const auto after = std::upper_bound(m_rowTops.begin(), m_rowTops.end(), y);
    const int row = static_cast<int>(after - m_rowTops.begin()) - 1;
    return row < static_cast<int>(m_lines.size()) ? row : -1;
}

int ListBoxWidget::topRow() const {
    return m_scrollBar->value();
}

void ListBoxWidget::changeEvent(QEvent* event) {
    // Row heights depend on font and style, so the tops and the bar's range are worked out again.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        measureRows();
        layOutScrollBar();
    }
    QWidget::changeEvent(event);
}

void ListBoxWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().brush(backgroundRole()));
    // The top row's pixel offset is subtracted, so it draws at y 0; drawing stops at the first row
    // starting below the bottom.
    const int top = m_rowTops[static_cast<std::size_t>(topRow())];
    for (int row = topRow(); row < static_cast<int>(m_lines.size()); ++row) {
        QStyleOptionViewItem option = itemOption(row);
        option.rect =
            QRect(0, m_rowTops[static_cast<std::size_t>(row)] - top, rowWidth(), rowsTo(row, row));
        if (option.rect.top() >= height())
            break;
        if (option.rect.intersects(event->rect()))
            style()->drawControl(QStyle::CE_ItemViewItem, &option, &painter, this);
    }
}

void ListBoxWidget::resizeEvent(QResizeEvent* /*event*/) {
    layOutScrollBar();
}

// One step of the bar is one row, and its end shows the last rows whole, as in an item view.
void ListBoxWidget::layOutScrollBar() {
    const int count = static_cast<int>(m_lines.size());
    int lastPage = 0;
    // lastPage counts how many rows from the end fit whole. With ten 18-pixel rows and height 60,
    // three fit (54) and four don't (72), so the range is 0–7 with page step 3. A row taller than
    // the widget still counts as a page of one.
    while (lastPage < count && rowsTo(count - lastPage - 1, count - 1) <= height())
        ++lastPage;
    m_scrollBar->setRange(0, std::max(0, count - std::max(lastPage, 1)));
    m_scrollBar->setPageStep(std::max(lastPage, 1));
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_scrollBar);
    m_scrollBar->setGeometry(width() - extent, 0, extent, height());
    // Shown only when the control is tall enough and there is something to scroll.
    m_scrollBar->setVisible(m_scrollBarAllowed && m_scrollBar->maximum() > 0);
}

// A row above the view becomes the top row; a fully visible row changes nothing; a row below is
// brought to the bottom with the smallest top that keeps it whole, or made the top row if it alone
// is taller than the widget.
void ListBoxWidget::showRow(int row) {
    if (row < topRow()) {
        m_scrollBar->setValue(row);
        return;
    }
    if (rowsTo(topRow(), row) <= height())
        return;
    int top = row;
    while (top > 0 && rowsTo(top - 1, row) <= height())
        --top;
    m_scrollBar->setValue(top);
}

void ListBoxWidget::mousePressEvent(QMouseEvent* event) {
    // Only a left press on a row selects it; any other press clears the pressed row, so its
    // release emits nothing.
    m_pressedRow = event->button() == Qt::LeftButton ? rowAt(event->position().toPoint()) : -1;
    m_releaseEndsDoubleClick = false;
    if (m_pressedRow < 0)
        return;
    m_current = m_pressedRow;
    showRow(m_current);
    update();
}

void ListBoxWidget::mouseReleaseEvent(QMouseEvent* event) {
    const int row = rowAt(event->position().toPoint());
    // Qt sends press, release, double click, release. The first release emits the single click,
    // and the release after the double click is skipped, since mouseDoubleClickEvent already
    // emitted it.
    if (event->button() == Qt::LeftButton && row >= 0 && row == m_pressedRow &&
        !m_releaseEndsDoubleClick)
        emit rowClicked(row, topRow(), false);
    m_pressedRow = -1;
}

void ListBoxWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    // The double click selects its row as a press would.
    mousePressEvent(event);
    if (m_pressedRow < 0)
        return;
    m_releaseEndsDoubleClick = true;
    emit rowClicked(m_pressedRow, topRow(), true);
}

void ListBoxWidget::wheelEvent(QWheelEvent* event) {
    // The wheel scrolls the bar, so one step is one row.
    QApplication::sendEvent(m_scrollBar, event);
}

void ListBoxWidget::syncItems() {
    // Unchanged items keep the user's current row and scroll position.
    if (m_control.items() == m_items)
        return;
    m_items = m_control.items();
    m_lines.clear();
    for (const std::string& item : m_items)
        m_lines.push_back(QString::fromStdString(item));
    m_current = -1;
    measureRows();
    layOutScrollBar();
    update();
    // New lines come with the scene's selection and top row, whatever the user had.
    m_selected = -2;
    m_top = -1;
}

void ListBoxWidget::syncWithControl(const QRect& rect) {
    setGeometry(rect);
    setVisible(m_control.visible());
    QFont listFont = font();
    listFont.setPointSize(std::max(1, m_control.fontSize()));
    setFont(listFont);
    // A list of one line has no room for a scroll bar.
    m_scrollBarAllowed = rect.height() >= 2 * fontMetrics().height();
    if (m_control.foreColor() != m_colour) {
        m_colour = m_control.foreColor();
        QPalette colours = palette();
        // Only the low 24 bits are used as RGB; 0x01FF0000 gives red.
        colours.setColor(QPalette::Text, QColor::fromRgb(static_cast<QRgb>(m_colour & 0xFFFFFF)));
        setPalette(colours);
    }
    syncItems();
    // Laid out again even when the items are unchanged, since the size and whether the bar is
    // allowed may have changed.
    layOutScrollBar();
    if (m_control.selectedIndex() != m_selected) {
        m_selected = m_control.selectedIndex();
        const bool valid = m_selected >= 0 && m_selected < static_cast<int>(m_lines.size());
        m_current = valid ? m_selected : -1;
        if (valid && isVisible())
            showRow(m_current);
        update();
    }
    if (m_control.topIndex() != m_top) {
        m_top = m_control.topIndex();
        // The top row is clamped to the lines, and the bar then clamps it to its own range: with
        // ten rows and a range of 0–7, a top of 9 becomes 7.
        m_scrollBar->setValue(
            std::clamp(m_top, 0, std::max(0, static_cast<int>(m_lines.size()) - 1)));
    }
}

} // namespace quillon
