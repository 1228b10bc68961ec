#pragma once

#include <QWidget>

#include <cstdint>
#include <string>
#include <vector>

class QScrollBar;
class QStyleOptionViewItem;

namespace quillon {

class Control;

// A list box of the scene as a real list: it scrolls, selects and takes double-clicks as
// lists do. The scene drives its lines, selection and top row; what the user does comes back
// as signals. It is a plain widget with a scroll bar, drawn by the style as an item view draws
// its items, and not a Qt item view: the first scroll area of a program makes Qt pass every
// later event, each tick of every timer included, through a touch gesture filter.
class ListBoxWidget : public QWidget {
    Q_OBJECT

public:
    ListBoxWidget(const Control& control, QWidget* parent);

    // Brings the widget in line with its control; a value the user has changed since is kept
    // until the scene changes it again.
    void syncWithControl(const QRect& rect);

signals:
    void rowClicked(int row, int topRow, bool doubleClick);

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QStyleOptionViewItem itemOption(int row) const;
    void measureRows();
    int rowsTo(int first, int last) const;
    int rowWidth() const;
    int rowAt(const QPoint& point) const;
    int topRow() const;
    void layOutScrollBar();
    void showRow(int row);
    void syncItems();

    const Control& m_control;
    QScrollBar* m_scrollBar;
    std::vector<std::string> m_items;
    std::vector<QString> m_lines;
    // Where each row starts, and after them where the last ends: a row is as tall as its text.
    std::vector<int> m_rowTops{0};
    bool m_scrollBarAllowed = true;
    // The highlighted row, and the scene's selection last applied.
    int m_current = -1;
    int m_selected = -1;
    int m_top = 0;
    int m_pressedRow = -1;
    // The release that ends a double-click is no click of its own.
    bool m_releaseEndsDoubleClick = false;
    // No colour yet, so the first sync sets one.
    std::uint32_t m_colour = 0xFFFFFFFF;
};

} // namespace quillon
