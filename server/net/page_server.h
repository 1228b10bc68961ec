#pragma once

#include <QDir>
#include <QHostAddress>
#include <QObject>
#include <QTcpServer>

#include <optional>
#include <string>

class QTcpSocket;

namespace quillon::server {

// A small web server for the pages the tables name (the client's corner page): answers GET
// requests with the files of one folder and nothing outside it.
class PageServer : public QObject {
    Q_OBJECT
public:
    explicit PageServer(QDir folder, QObject* parent = nullptr);

    bool listen(const QHostAddress& address, quint16 port);
    quint16 port() const { return m_server.serverPort(); }
    // The address of a page of the folder, as a client on this machine reaches it.
    QString addressOf(const QString& page) const;

private:
    void onNewConnection();
    void answer(QTcpSocket* socket);

    QDir m_folder;
    QTcpServer m_server;
};

// The corner page's address for the login reply: a whole http(s) address as it stands, or a
// page of `pages`. Nothing when it is neither or does not fit the reply.
std::optional<std::string> CornerPageAddress(const QString& page, const PageServer* pages);

} // namespace quillon::server
