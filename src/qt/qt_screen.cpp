#include "qt/qt_screen.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>

namespace quillon {

QtScreen::QtScreen() {
    // QUILLON_SCREEN=WxH pretends a screen size, to try the small layout or pin a test's one.
    static const QRegularExpression kSize(QStringLiteral("^(\\d+)x(\\d+)$"));
    const auto match = kSize.match(qEnvironmentVariable("QUILLON_SCREEN"));
    if (match.hasMatch()) {
        m_width = match.captured(1).toInt();
        m_height = match.captured(2).toInt();
        return;
    }
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        m_width = screen->size().width();
        m_height = screen->size().height();
    }
}

} // namespace quillon
