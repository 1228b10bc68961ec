/*
 * Tests the launch line handed over through an inherited descriptor rather than the argument list.
 * A valid line must still reach the game server as a login, while the child's visible arguments
 * show only the descriptor option. Descriptor values that carry no line must end in the
 * not-started-from-the-lobby error.
 */
#include "e2e/client_program.h"
#include "launch_pipe.h"

#include <QFile>

namespace quillon::e2e {
namespace {

// The client started as the lobby starts it: the line, passwords and all, goes through an
// inherited descriptor, and the process list shows only the descriptor's number.
TEST_F(ClientProgram, TakesTheLaunchLineFromTheLobbysDescriptor) {
    // Sets the same environment `start()` would, because StartWithLaunchLine is given the process
    // and program path directly.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_RUNTIME_DIR", runtime.path());
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("QUILLON_DIALOGS_STDERR", "1");
    client.setProcessEnvironment(environment);
    const QString line =
        QString("user1$s3cret-pw$127.0.0.1$%1$Room 3$0$$0$$$0$$$1$0$").arg(server.serverPort());
    QString error;
    ASSERT_TRUE(corvane::StartWithLaunchLine(client, QString(QUILLON_BUILD_DIR) + "/bin/quillon",
                                             line, error))
        << error.toStdString();

    QTcpSocket* game = nullptr;
    ASSERT_TRUE(WaitFor([&] {
        if (!game && server.hasPendingConnections())
            game = server.nextPendingConnection();
        return game && game->bytesAvailable() >= 272;
    })) << client.readAllStandardError().toStdString();
    const QByteArray login = game->read(272);
    // The name and the password both arrive intact through the descriptor.
    EXPECT_EQ(login.mid(16, 5), "user1");
    EXPECT_EQ(login.mid(32, 9), "s3cret-pw");

    // `/proc/PID/cmdline` holds the child's arguments. Neither the password nor any `$` separator
    // may appear there.
    QFile commandLine(QString("/proc/%1/cmdline").arg(client.processId()));
    ASSERT_TRUE(commandLine.open(QIODevice::ReadOnly));
    const QByteArray arguments = commandLine.readAll();
    EXPECT_TRUE(arguments.contains("--launch-fd=")) << arguments.toStdString();
    EXPECT_FALSE(arguments.contains("s3cret-pw"));
    EXPECT_FALSE(arguments.contains("$"));
}

TEST_F(ClientProgram, ADescriptorWithoutALineIsNoLaunch) {
    // An unopened number, a non-number and a negative number each count as no launch.
    for (const char* argument : {"--launch-fd=987", "--launch-fd=x", "--launch-fd=-1"}) {
        QProcess process;
        start(process, {argument});
        ASSERT_TRUE(process.waitForFinished(kTimeoutMs));
        const QString errors = QString::fromUtf8(process.readAllStandardError());
        EXPECT_TRUE(errors.contains("本游戏需从游戏大厅中启动！"))
            << argument << ": " << errors.toStdString();
    }
    // None of the three attempts may connect to the game server.
    EXPECT_FALSE(server.hasPendingConnections());
}

} // namespace
} // namespace quillon::e2e
