/*
 * Runs the server binary from the build directory as a child process, on a port the server chooses
 * itself, and learns that port from the server's standard error. start must succeed before port is
 * used. log gathers standard error across start, stop and kill, and the destructor stops a server
 * that is still running.
 */
#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QRegularExpression>

#include <functional>

namespace quillon::e2e {

// The real `quillon-server` as a child process on a free loopback port; what it logs is kept.
class ServerProcess {
public:
    ~ServerProcess() { stop(); }

    bool start(const QStringList& options) {
        port = 0;
        process.setProcessChannelMode(QProcess::SeparateChannels);
        process.start(QString(QUILLON_BUILD_DIR) + "/bin/quillon-server",
                      QStringList{"--port", "0"} + options);
        if (!process.waitForStarted()) {
            return false;
        }
        static const QRegularExpression listening("listening on [0-9.]+:([0-9]+)");
        const qsizetype from = log.size();
        return Spin(
                   [&] {
                       collectLog();
                       const auto match = listening.match(log, from);
                       if (match.hasMatch()) {
                           port = match.captured(match.lastCapturedIndex()).toUShort();
                       }
                       // A server that exits before announcing ends the wait at once, and start
                       // returns false because port is still 0.
                       return port != 0 || process.state() == QProcess::NotRunning;
                   },
                   20000) &&
               port != 0;
    }

    // SIGKILL: nothing of the server's own shutdown runs.
    void kill() {
        process.kill();
        process.waitForFinished(5000);
        collectLog();
        log += "\n-- killed --\n";
    }

    void stop() {
        if (process.state() == QProcess::NotRunning) {
            return;
        }
        process.terminate();
        // terminate asks the server to end itself; it is killed only if it has not finished within
        // five seconds.
        if (!process.waitForFinished(5000)) {
            process.kill();
            process.waitForFinished(5000);
        }
        collectLog();
    }

    void collectLog() { log += QString::fromUtf8(process.readAllStandardError()); }

    // Runs the event loop until `done` or the time is up.
    static bool Spin(const std::function<bool()>& done, int timeoutMs) {
        QDeadlineTimer deadline(timeoutMs);
        while (!done() && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        return done();
    }

    QProcess process;
    QString log;
    quint16 port = 0;
};

} // namespace quillon::e2e
