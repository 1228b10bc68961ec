/*
 * Serves the files of one folder over HTTP/1.0, one request per connection. onNewConnection wires
 * each socket to answer and to a ten-second abort. answer checks the first request line and
 * replies once through Reply, which also closes the connection. The socket property answered marks
 * a socket already replied to, so any later bytes are only discarded. CornerPageAddress reuses
 * addressOf to turn a page of the folder into a full address.
 */
#include "net/page_server.h"

#include <QFile>
#include <QFileInfo>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

namespace quillon::server {

namespace {

// A request line and its headers fit in this; anything longer is not a page request.
constexpr qsizetype kMostRequestBytes = 8192;
// Files larger than 4 MiB are answered 404 rather than read into memory.
constexpr qint64 kMostPageBytes = 4 << 20;
// What the login reply holds of an address.
constexpr qsizetype kMostAddressBytes = 100;
// A client that connects and says nothing is let go.
constexpr int kRequestTimeoutMs = 10000;

QByteArray ContentType(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == "html" || suffix == "htm")
        return "text/html; charset=utf-8";
    if (suffix == "css")
        return "text/css";
    if (suffix == "png")
        return "image/png";
    if (suffix == "gif")
        return "image/gif";
    if (suffix == "jpg" || suffix == "jpeg")
        return "image/jpeg";
    if (suffix == "txt")
        return "text/plain; charset=utf-8";
    return "application/octet-stream";
}

void Reply(QTcpSocket* socket, const QByteArray& status, const QByteArray& type,
           const QByteArray& body) {
    socket->write("HTTP/1.0 " + status + "\r\nContent-Type: " + type + "\r\nContent-Length: " +
                  QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    socket->disconnectFromHost();
}

} // namespace

PageServer::PageServer(QDir folder, QObject* parent)
    : QObject(parent), m_folder(std::move(folder)) {
    connect(&m_server, &QTcpServer::newConnection, this, &PageServer::onNewConnection);
}

bool PageServer::listen(const QHostAddress& address, quint16 port) {
    return m_server.listen(address, port);
}

QString PageServer::addressOf(const QString& page) const {
    QHostAddress host = m_server.serverAddress();
    if (host == QHostAddress::Any || host == QHostAddress::AnyIPv4 || host == QHostAddress::AnyIPv6)
        host = QHostAddress::LocalHost;
    QUrl url;
    url.setScheme("http");
    url.setHost(host.toString());
    url.setPort(port());
    url.setPath("/" + page);
    return url.toString();
}

void PageServer::onNewConnection() {
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
        // The socket is the timer's context, so the abort is cancelled if the socket is deleted
        // first. It also cuts a client still sending after ten seconds, not only a silent one.
        QTimer::singleShot(kRequestTimeoutMs, socket, [socket] { socket->abort(); });
    }
}

void PageServer::answer(QTcpSocket* socket) {
    if (socket->property("answered").toBool()) {
        socket->readAll();
        return;
    }
    // This is checked before canReadLine, so a client that sends more than 8 KiB without a newline
    // gets 400 instead of being buffered until the timeout.
    if (socket->bytesAvailable() > kMostRequestBytes) {
        socket->setProperty("answered", true);
        Reply(socket, "400 Bad Request", "text/plain", "bad request\n");
        return;
    }
    if (!socket->canReadLine())
        return;
    socket->setProperty("answered", true);
    const QList<QByteArray> request = socket->readLine().trimmed().split(' ');
    if (request.size() != 3 || !request[2].startsWith("HTTP/")) {
        Reply(socket, "400 Bad Request", "text/plain", "bad request\n");
        return;
    }
    if (request[0] != "GET") {
        Reply(socket, "405 Method Not Allowed", "text/plain", "only GET\n");
        return;
    }
    // Only plain names below the folder: no "..", no query, no links leading out of it.
    const QString path = QUrl::fromPercentEncoding(request[1].split('?').first());
    const QString relative = path.mid(1);
    const QFileInfo file(m_folder.filePath(relative));
    const QString root = m_folder.canonicalPath();
    // The .. test refuses traversal written in the request, and the canonical prefix refuses
    // symbolic links that lead out of the folder. Adding a slash to root keeps a sibling folder
    // such as pages2 from matching pages, and it also refuses "/" itself. An empty root means the
    // folder does not exist.
    const bool inside = path.startsWith('/') && !relative.split('/').contains("..") &&
                        !root.isEmpty() && file.canonicalFilePath().startsWith(root + "/");
    QFile page(file.canonicalFilePath());
    if (!inside || !file.isFile() || file.size() > kMostPageBytes ||
        !page.open(QIODevice::ReadOnly)) {
        Reply(socket, "404 Not Found", "text/plain", "not found\n");
        return;
    }
    // The content type follows the suffix of the requested name, not of the file a link resolves
    // to.
    Reply(socket, "200 OK", ContentType(relative), page.readAll());
}

std::optional<std::string> CornerPageAddress(const QString& page, const PageServer* pages) {
    const QUrl url(page, QUrl::StrictMode);
    QString address;
    // A valid http or https URL with a host is kept as given. Anything else is taken as a page of
    // the folder, which needs a page server.
    if (url.isValid() && (url.scheme() == "http" || url.scheme() == "https") &&
        !url.host().isEmpty())
        address = url.toString(QUrl::FullyEncoded);
    else if (pages != nullptr && !page.isEmpty())
        address = pages->addressOf(page);
    const QByteArray bytes = address.toLatin1();
    // The limit counts the bytes of the final address, and an address that is too long is refused
    // rather than shortened.
    if (address.isEmpty() || bytes.size() > kMostAddressBytes)
        return std::nullopt;
    return bytes.toStdString();
}

} // namespace quillon::server
