#pragma once

#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include <vector>

namespace quillon::e2e {

// A TCP relay between the client and the game server that a test can cut, so the client sees
// the server drop its connection in the middle of a hand.
class CuttingRelay : public QObject {
public:
    explicit CuttingRelay(quint16 serverPort) : m_serverPort(serverPort) {
        m_listener.listen(QHostAddress::LocalHost);
        connect(&m_listener, &QTcpServer::newConnection, this, [this] { accept(); });
    }

    quint16 port() const { return m_listener.serverPort(); }
    int connections() const { return m_connections; }

    // Closes every relayed connection at once; later connections are relayed again.
    void cut() {
        for (auto& pair : m_pairs) {
            if (pair.client)
                pair.client->abort();
            if (pair.server)
                pair.server->abort();
        }
        m_pairs.clear();
    }

private:
    struct Pair {
        QPointer<QTcpSocket> client;
        QPointer<QTcpSocket> server;
    };

    void accept() {
        while (QTcpSocket* client = m_listener.nextPendingConnection()) {
            ++m_connections;
            auto* server = new QTcpSocket(this);
            server->connectToHost(QHostAddress::LocalHost, m_serverPort);
            connect(client, &QTcpSocket::readyRead, server,
                    [client, server] { server->write(client->readAll()); });
            connect(server, &QTcpSocket::readyRead, client,
                    [client, server] { client->write(server->readAll()); });
            connect(client, &QTcpSocket::disconnected, server, &QTcpSocket::disconnectFromHost);
            connect(server, &QTcpSocket::disconnected, client, &QTcpSocket::disconnectFromHost);
            m_pairs.push_back({client, server});
        }
    }

    QTcpServer m_listener;
    quint16 m_serverPort;
    int m_connections = 0;
    std::vector<Pair> m_pairs;
};

} // namespace quillon::e2e
