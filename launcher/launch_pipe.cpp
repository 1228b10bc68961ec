#include "launch_pipe.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace corvane {
namespace {

// The whole line goes into the pipe before the client starts; a pipe that cannot take it at
// once (far beyond any real line) fails instead of blocking the lobby.
bool WriteAll(int fd, const QByteArray& bytes) {
    if (::fcntl(fd, F_SETFL, O_NONBLOCK) != 0)
        return false;
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote =
            ::write(fd, bytes.constData() + done, static_cast<std::size_t>(bytes.size() - done));
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return false;
        done += wrote;
    }
    return true;
}

} // namespace

bool StartWithLaunchLine(QProcess& client, const QString& program, const QString& line,
                         QString& error) {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    const int readEnd = ends[0];
    const bool written = WriteAll(ends[1], line.toUtf8() + '\n');
    ::close(ends[1]);
    if (!written) {
        ::close(readEnd);
        error = "启动参数无法交给客户端";
        return false;
    }
    // Only the child keeps the read end open past exec.
    client.setChildProcessModifier([readEnd] { ::fcntl(readEnd, F_SETFD, 0); });
    client.start(program, {QString("--launch-fd=%1").arg(readEnd)});
    const bool started = client.waitForStarted();
    client.setChildProcessModifier({});
    ::close(readEnd);
    if (!started)
        error = client.errorString();
    return started;
}

} // namespace corvane
