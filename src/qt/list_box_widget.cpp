#include "qt/list_box_widget.h"

#include "scene/control.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace quillon {

ListBoxWidget::ListBoxWidget(const Control& control, QWidget* parent)
    : QListWidget(parent), m_control(control) {
    setObjectName(QString::fromStdString(control.name()));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setFocusPolicy(Qt::NoFocus);
    // A child that fills its own background is cut out of its window's paints, and a window
    // clipped to anything but a rectangle draws every picture the slow way. The list fills
    // its background itself instead, to the same pixels.
    viewport()->setAutoFillBackground(false);
    connect(this, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { emit rowClicked(row(item), topRow(), false); });
    connect(this, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { emit rowClicked(row(item), topRow(), true); });
}

void ListBoxWidget::paintEvent(QPaintEvent* event) {
    QPainter(viewport()).fillRect(event->rect(), palette().brush(viewport()->backgroundRole()));
    QListWidget::paintEvent(event);
}

int ListBoxWidget::topRow() const {
    const QListWidgetItem* top = itemAt(QPoint(1, 1));
    return top ? row(top) : 0;
}

void ListBoxWidget::syncItems() {
    if (m_control.items() == m_items)
        return;
    m_items = m_control.items();
    clear();
    for (const std::string& item : m_items)
        addItem(QString::fromStdString(item));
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
    const bool oneLine = rect.height() < 2 * fontMetrics().height();
    setVerticalScrollBarPolicy(oneLine ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    if (m_control.foreColor() != m_colour) {
        m_colour = m_control.foreColor();
        QPalette colours = palette();
        colours.setColor(QPalette::Text, QColor::fromRgb(static_cast<QRgb>(m_colour & 0xFFFFFF)));
        setPalette(colours);
    }
    syncItems();
    if (m_control.selectedIndex() != m_selected) {
        m_selected = m_control.selectedIndex();
        setCurrentRow(m_selected);
        if (m_selected < 0)
            clearSelection();
    }
    if (m_control.topIndex() != m_top) {
        m_top = m_control.topIndex();
        if (QListWidgetItem* top = item(std::clamp(m_top, 0, std::max(0, count() - 1))))
            scrollToItem(top, QAbstractItemView::PositionAtTop);
    }
}

} // namespace quillon
