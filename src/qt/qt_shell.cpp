/*
 * Opens an address with the desktop's default handler through QDesktopServices.
 */
#include "qt/qt_shell.h"

#include <QDesktopServices>
#include <QUrl>

namespace quillon {

void QtShell::openUrl(const std::string& url) {
    QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

} // namespace quillon
