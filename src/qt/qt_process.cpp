#include "qt/qt_process.h"

#include "qt/launch_fd.h"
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
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (!m_launchLine)
        m_launchLine = LaunchLineFromDescriptor(arguments).value_or(
            arguments.join(QLatin1Char(' ')).toStdString());
    return *m_launchLine;
}

bool QtProcess::anotherInstanceRunning() {
    if (m_lockFd >= 0 || !RuntimeFolderUsable())
        return false;
    // flock is tied to the open file, so a crashed instance never leaves a stale lock behind.
    // A link in place of the lock is not followed: it could point at any file of the user.
    const QByteArray path = (RuntimeFolder() + QStringLiteral("/quillon.lock")).toLocal8Bit();
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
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
