/*
 * Starts the client program with a settings line that routes it through a local SOCKS5 proxy to a
 * listening test server, then checks what arrives at that server. With the right password exactly
 * one 272-byte login gets through. With a wrong one the client reports the failure on standard
 * error without printing the password, and no connection reaches the server.
 */
#include "e2e/client_program.h"
#include "e2e/microsocks.h"

namespace quillon::e2e {
namespace {

// A real SOCKS5 proxy with user name and password between the client and the game server.
class ThroughProxy : public ClientProgram {
protected:
    void SetUp() override {
        ClientProgram::SetUp();
        const std::string problem = proxy.start();
        ASSERT_TRUE(problem.empty()) << problem;
    }
    void TearDown() override {
        proxy.stop();
        ClientProgram::TearDown();
    }
    QString proxyLine(const QString& password) const {
        // Fields are separated by $. The server port, proxy port, proxy user and password are
        // filled in; every other field is fixed.
        return QString("user1$pw$127.0.0.1$%1$Room 3$5$127.0.0.1$%2$%3$%4$0$$$1$0$")
            .arg(server.serverPort())
            .arg(proxy.port())
            .arg(Microsocks::kUser)
            .arg(password);
    }

    Microsocks proxy;
};

TEST_F(ThroughProxy, LoginReachesTheServerThroughTheProxy) {
    start(client, {proxyLine(Microsocks::kPassword)});
    QTcpSocket* game = nullptr;
    ASSERT_TRUE(WaitFor([&] {
        if (!game && server.hasPendingConnections())
            game = server.nextPendingConnection();
        return game && game->bytesAvailable() >= 272;
    })) << client.readAllStandardError().toStdString();
    // Byte 3 carries the packet type, and the account name starts at byte 16, ended by a NUL.
    const QByteArray login = game->read(272);
    EXPECT_EQ(login[3], 18);
    EXPECT_EQ(login.mid(16, 6), QByteArray("user1\0", 6));
    EXPECT_EQ(game->bytesAvailable(), 0) << "nothing but the login";
}

TEST_F(ThroughProxy, WrongPasswordIsReportedAndNeverShown) {
    start(client, {proxyLine("wrong")});
    QString errors;
    ASSERT_TRUE(WaitFor([&] {
        errors += QString::fromUtf8(client.readAllStandardError());
        return errors.contains("代理服务器用户验证失败！");
    })) << errors.toStdString();
    EXPECT_FALSE(errors.contains("wrong"));
    EXPECT_FALSE(server.hasPendingConnections());
}

} // namespace
} // namespace quillon::e2e
