#pragma once

#include <QLocalServer>
#include <QObject>
#include <QPointer>

#include <cstdint>

class QLocalSocket;

namespace corvane {

// The lobby end of the local socket the client finds the lobby by: 4-byte little-endian codes
// both ways.
class LobbyServer : public QObject {
    Q_OBJECT
public:
    explicit LobbyServer(QObject* parent = nullptr);
    bool listen(const QString& title);
    QString errorString() const { return m_error; }
    // Sends a code to every connected client.
    void send(std::uint32_t code);

signals:
    void codeReceived(std::uint32_t code);

private:
    void accept();
    void read(QLocalSocket* socket);

    QLocalServer m_server;
    QString m_error;
};

} // namespace corvane
