#include "qt/qt_process.h"

#include "qt/lobby_socket_path.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include <fcntl.h>
#include <sys/file.h>

namespace quillon {

std::string QtProcess::programFolder() const {
    return QCoreApplication::applicationDirPath().toStdString();
}

std::string QtProcess::commandLine() const {
    return QCoreApplication::arguments().mid(1).join(QLatin1Char(' ')).toStdString();
}

bool QtProcess::anotherInstanceRunning() {
    if (m_lockFd >= 0)
        return false;
    // flock is tied to the open file, so a crashed instance never leaves a stale lock behind.
    const QByteArray path = (RuntimeFolder() + QStringLiteral("/quillon.lock")).toLocal8Bit();
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return true;
    }
    m_lockFd = fd;
    return false;
}

void QtProcess::terminate() {
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    std::_Exit(0);
}

} // namespace quillon
