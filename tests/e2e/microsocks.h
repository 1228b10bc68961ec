/*
 * Starts the microsocks SOCKS5 proxy as a child process on a loopback port and waits until it
 * takes connections. `start` gets a port by opening and closing a listener the system assigns,
 * launches the proxy with the fixed user name and password, then polls it by connecting. `stop`,
 * which the destructor also runs, kills the process and waits for it to end. `port` means
 * something only once `start` has got past the probe.
 */
#pragma once

#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <string>

namespace quillon::e2e {

// The real SOCKS5 proxy `microsocks` on a free loopback port, asking for a user name and
// password.
class Microsocks {
public:
    static constexpr const char* kUser = "player";
    static constexpr const char* kPassword = "s3cret";

    Microsocks() = default;
    // Each object owns one child process, so it cannot be copied.
    Microsocks(const Microsocks&) = delete;
    Microsocks& operator=(const Microsocks&) = delete;
    ~Microsocks() { stop(); }

    // Empty when the proxy listens, otherwise what went wrong.
    std::string start() {
        const QString program = QStandardPaths::findExecutable("microsocks");
        if (program.isEmpty())
            return "microsocks is installed by the dependency script";
        QTcpServer probe;
        if (!probe.listen(QHostAddress::LocalHost))
            return "no free port";
        // The listener's port is read before the listener closes, freeing the port for the proxy
        // to bind.
        m_port = probe.serverPort();
        probe.close();
        m_process.start(program, {"-i", "127.0.0.1", "-p", QString::number(m_port), "-u", kUser,
                                  "-P", kPassword});
        if (!m_process.waitForStarted())
            return "microsocks did not start";
        constexpr int kAttempts = 100;
        constexpr int kPauseMs = 50;
        // At most 100 tries, each waiting up to 50 ms to connect and then pausing 50 ms, so about
        // ten seconds before giving up.
        for (int i = 0; i < kAttempts; ++i) {
            QTcpSocket check;
            check.connectToHost(QHostAddress::LocalHost, m_port);
            if (check.waitForConnected(kPauseMs))
                return {};
            QThread::msleep(kPauseMs);
        }
        return "microsocks does not listen";
    }
    void stop() {
        m_process.kill();
        m_process.waitForFinished();
    }
    quint16 port() const { return m_port; }

private:
    QProcess m_process;
    quint16 m_port = 0;
};

} // namespace quillon::e2e
