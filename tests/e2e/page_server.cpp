/*
 * Tests the server's page folder over a plain loopback socket. `SetUp` builds a temporary root
 * with a `pages` folder holding corner.html, puts secret.txt beside that folder, and adds a
 * symbolic link inside it to a file in a second temporary directory. It then starts a `PageServer`
 * on that folder on a port the system picks. `ask` writes one raw request once connected and
 * collects every byte read until the server closes or five seconds pass. The tests check the
 * status line and body for each request, and how `CornerPageAddress` builds the corner page's
 * address.
 */
#include "net/page_server.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTcpSocket>
#include <QTemporaryDir>

namespace quillon::server {
namespace {

constexpr int kAnswerTimeoutMs = 5000;

// The server's page folder on loopback, asked by a plain socket as a browser would.
class PageServing : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(outside.isValid());
        ASSERT_TRUE(root.isValid());
        ASSERT_TRUE(QDir(root.path()).mkdir("pages"));
        folder = QDir(root.filePath("pages"));
        write(folder.filePath("corner.html"), "<p>corner</p>");
        write(root.filePath("secret.txt"), "secret");
        write(outside.filePath("far.txt"), "far");
        // The link's target lies outside the folder, so any answer holding "far" came from outside
        // it.
        ASSERT_TRUE(QFile::link(outside.filePath("far.txt"), folder.filePath("link.txt")));
        server = std::make_unique<PageServer>(folder);
        ASSERT_TRUE(server->listen(QHostAddress::LocalHost, 0));
    }
    static void write(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // The whole answer to one request.
    QByteArray ask(const QByteArray& request) {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, server->port());
        QByteArray answer;
        QObject::connect(&socket, &QTcpSocket::readyRead, [&] { answer += socket.readAll(); });
        QObject::connect(&socket, &QTcpSocket::connected, [&] { socket.write(request); });
        QDeadlineTimer deadline(kAnswerTimeoutMs);
        // The loop ends when the server closes the connection after answering; otherwise it
        // returns whatever arrived within kAnswerTimeoutMs.
        while (socket.state() != QAbstractSocket::UnconnectedState && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return answer;
    }

    QTemporaryDir root;
    QTemporaryDir outside;
    QDir folder;
    std::unique_ptr<PageServer> server;
};

struct RequestCase {
    const char* request;
    const char* status;
    const char* body;
};

TEST_F(PageServing, AnswersOnlyForTheFilesOfItsFolder) {
    const RequestCase cases[] = {
        {"GET /corner.html HTTP/1.1\r\nHost: x\r\n\r\n", "HTTP/1.0 200 OK", "<p>corner</p>"},
        {"GET /corner.html?week=3 HTTP/1.0\r\n\r\n", "HTTP/1.0 200 OK", "<p>corner</p>"},
        {"GET /missing.html HTTP/1.1\r\n\r\n", "HTTP/1.0 404 Not Found", nullptr},
        {"GET /../secret.txt HTTP/1.1\r\n\r\n", "HTTP/1.0 404 Not Found", nullptr},
        {"GET /%2e%2e/secret.txt HTTP/1.1\r\n\r\n", "HTTP/1.0 404 Not Found", nullptr},
        {"GET /link.txt HTTP/1.1\r\n\r\n", "HTTP/1.0 404 Not Found", nullptr},
        {"GET / HTTP/1.1\r\n\r\n", "HTTP/1.0 404 Not Found", nullptr},
        {"POST /corner.html HTTP/1.1\r\n\r\n", "HTTP/1.0 405 Method Not Allowed", nullptr},
        {"hello\r\n\r\n", "HTTP/1.0 400 Bad Request", nullptr},
    };
    for (const RequestCase& c : cases) {
        SCOPED_TRACE(c.request);
        const QByteArray answer = ask(c.request);
        EXPECT_TRUE(answer.startsWith(c.status)) << answer.toStdString();
        // The body is everything after the first blank line that ends the headers.
        const QByteArray body = answer.mid(answer.indexOf("\r\n\r\n") + 4);
        if (c.body)
            EXPECT_EQ(body.toStdString(), c.body);
        // Every answer, success or error, is checked for the contents of both files outside the
        // folder.
        EXPECT_FALSE(answer.contains("secret")) << "nothing outside the folder";
        EXPECT_FALSE(answer.contains("far"));
    }
}

TEST_F(PageServing, TheCornerPageIsAPageOfTheFolderOrAWebAddress) {
    const std::string served =
        "http://127.0.0.1:" + std::to_string(server->port()) + "/corner.html";
    // A bare page name becomes an http address on the loopback port this PageServer listens on,
    // while a full web address passes through unchanged.
    EXPECT_EQ(CornerPageAddress("corner.html", server.get()), served);
    EXPECT_EQ(CornerPageAddress("https://ads.example/c?a=1", server.get()),
              "https://ads.example/c?a=1");
    // With no server there is no address for a page name, and an address of 20 + 100 = 120
    // characters is refused even without one.
    EXPECT_EQ(CornerPageAddress("corner.html", nullptr), std::nullopt) << "no folder served";
    EXPECT_EQ(CornerPageAddress("http://example.test/" + QString(100, 'a'), nullptr), std::nullopt)
        << "longer than the login reply holds";
}

} // namespace
} // namespace quillon::server
