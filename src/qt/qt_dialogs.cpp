#include "qt/qt_dialogs.h"

#include <QMessageBox>

#include <iostream>

namespace quillon {

void QtDialogs::messageBox(const std::string& text, const std::string& title) {
    // Offscreen runs have nobody to press OK, so the box goes to stderr there.
    if (qEnvironmentVariable("QUILLON_DIALOGS_STDERR") == QLatin1String("1")) {
        std::cerr << title << ": " << text << '\n';
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title),
                    QString::fromStdString(text), QMessageBox::Ok);
    box.exec();
}

} // namespace quillon
