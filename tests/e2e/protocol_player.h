/*
 * A test player on a real TCP socket. `connectTo` makes a new socket, resets the moves and the
 * buffer, and sends the login. `read` cuts the incoming bytes into fixed-size packets and hands
 * each one to `test::LegalPlayer`, writing back every packet it answers with. `drop` aborts the
 * socket, so a later `connectTo` can log the same player in again.
 */
#pragma once

#include "support/legal_player.h"
#include "wire/packet.h"

#include <QTcpSocket>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace quillon::e2e {

// A player that speaks the protocol on a real socket and answers every turn at once with a
// legal move (see `test::LegalPlayer`).
class ProtocolPlayer {
public:
    using Login = test::LegalPlayer::Login;

    ProtocolPlayer(std::string name, std::string password)
        : m_moves(std::move(name)), m_password(std::move(password)) {}

    void connectTo(quint16 port) {
        m_socket = std::make_unique<QTcpSocket>();
        m_moves.restart();
        m_buffer.clear();
        QObject::connect(m_socket.get(), &QTcpSocket::readyRead, [this] { read(); });
        m_socket->connectToHost(QHostAddress::LocalHost, port);
        m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        // The login is written while the socket is still connecting, and the socket holds it until
        // the connection is up.
        write(m_moves.loginPacket(m_password));
    }
    void drop() {
        if (m_socket) {
            m_socket->abort();
            // The unique_ptr gives up the socket, which the event loop then deletes instead of it
            // being deleted at once.
            m_socket.release()->deleteLater();
        }
    }
    bool connected() const {
        return m_socket && m_socket->state() == QAbstractSocket::ConnectedState;
    }

    Login login() const { return m_moves.login(); }
    // The hands this player saw settled, each with its own win and score.
    int handsSettled() const { return m_moves.handsSettled(); }
    const std::string& name() const { return m_moves.name(); }
    long long packetsReceived() const { return m_moves.packetsReceived(); }

private:
    void write(const Packet& packet) {
        m_socket->write(reinterpret_cast<const char*>(packet.data()), kPacketSize);
    }

    void read() {
        m_buffer.append(m_socket->readAll());
        Packet packet{};
        // Bytes short of a whole packet stay in m_buffer until the next readyRead; one and a half
        // packets' worth means one packet is handled and half of one is kept.
        while (m_buffer.size() >= static_cast<qsizetype>(kPacketSize)) {
            std::memcpy(packet.data(), m_buffer.constData(), kPacketSize);
            m_buffer.remove(0, static_cast<qsizetype>(kPacketSize));
            for (const Packet& answer : m_moves.handle(packet)) {
                write(answer);
            }
            // A turn with no legal card fails the test, but reading carries on.
            if (m_moves.takeNoLegalCard()) {
                ADD_FAILURE() << name() << " holds no legal card";
            }
        }
    }

    test::LegalPlayer m_moves;
    std::string m_password;
    std::unique_ptr<QTcpSocket> m_socket;
    QByteArray m_buffer;
};

} // namespace quillon::e2e
