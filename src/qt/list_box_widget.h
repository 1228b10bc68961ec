#pragma once

#include <QListWidget>

#include <cstdint>
#include <string>
#include <vector>

namespace quillon {

class Control;

// A list box of the scene as a real list: it scrolls, selects and takes double-clicks as
// lists do. The scene drives its lines, selection and top row; what the user does comes back
// as signals.
class ListBoxWidget : public QListWidget {
    Q_OBJECT

public:
    ListBoxWidget(const Control& control, QWidget* parent);

    // Brings the widget in line with its control; a value the user has changed since is kept
    // until the scene changes it again.
    void syncWithControl(const QRect& rect);

signals:
    void rowClicked(int row, int topRow, bool doubleClick);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int topRow() const;
    void syncItems();

    const Control& m_control;
    std::vector<std::string> m_items;
    int m_selected = -1;
    int m_top = 0;
    // No colour yet, so the first sync sets one.
    std::uint32_t m_colour = 0xFFFFFFFF;
};

} // namespace quillon
