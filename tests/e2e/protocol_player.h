#pragma once

#include "rules/trick_winner.h"
#include "wire/client_actions.h"
#include "wire/deal_messages.h"
#include "wire/login_messages.h"
#include "wire/message_type.h"
#include "wire/packet.h"

#include <QTcpSocket>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace quillon::e2e {

// A player that speaks the protocol on a real socket and answers every turn at once with a
// legal move: the first to bid opens at the lowest bid, the rest pass; the banker buries its
// first six cards under spades; a card is the first legal one. It readies for every hand.
class ProtocolPlayer {
public:
    enum class Login { Waiting, Accepted, Refused };

    ProtocolPlayer(std::string name, std::string password)
        : m_name(std::move(name)), m_password(std::move(password)) {}

    void connectTo(quint16 port) {
        m_socket = std::make_unique<QTcpSocket>();
        m_login = Login::Waiting;
        m_flag = 0;
        m_buffer.clear();
        QObject::connect(m_socket.get(), &QTcpSocket::readyRead, [this] { read(); });
        m_socket->connectToHost(QHostAddress::LocalHost, port);
        m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        write(wire::Login{.account = m_name, .password = m_password}.encode());
    }
    void drop() {
        if (m_socket) {
            m_socket->abort();
            m_socket.release()->deleteLater();
        }
    }
    bool connected() const {
        return m_socket && m_socket->state() == QAbstractSocket::ConnectedState;
    }

    Login login() const { return m_login; }
    // The hands this player saw settled, each with its own win and score.
    int handsSettled() const { return m_handsSettled; }
    const std::string& name() const { return m_name; }
    long long packetsReceived() const { return m_packetsReceived; }

private:
    void write(const Packet& packet) {
        m_socket->write(reinterpret_cast<const char*>(packet.data()), kPacketSize);
    }

    void read() {
        m_buffer.append(m_socket->readAll());
        Packet packet{};
        while (m_buffer.size() >= static_cast<qsizetype>(kPacketSize)) {
            std::memcpy(packet.data(), m_buffer.constData(), kPacketSize);
            m_buffer.remove(0, static_cast<qsizetype>(kPacketSize));
            handle(packet);
        }
    }

    void handle(const Packet& packet) {
        ++m_packetsReceived;
        const PacketReader in(packet);
        switch (in.type()) {
        case message::LoginReply:
            m_login = in.u8(15) == 1 ? Login::Accepted : Login::Refused;
            if (m_login == Login::Accepted) {
                ready();
            }
            break;
        case message::UserInfo:
            if (m_flag == 0) {
                m_flag = in.seatFlag();
            }
            break;
        case message::TableStatus:
            ready();
            break;
        case message::Deal:
            m_hand.clear();
            for (std::size_t i = 0; i < 12; ++i) {
                m_hand.push_back(in.i32le(16 + 4 * i));
            }
            m_trick.clear();
            m_highest = 0;
            m_passesBeforeBid = 0;
            break;
        case message::BidStep:
            onBid(in);
            break;
        case message::BankerAndTrump:
            onBanker(in);
            break;
        case message::PlayNotice:
            onPlay(in);
            break;
        case message::HandResult:
            if ((in.u8(6) & 0x0F) == m_flag) {
                ++m_handsSettled;
            }
            break;
        default:
            break;
        }
    }

    void ready() {
        write(wire::ReadyOrLeave{.seat = m_flag, .choice = wire::ReadyOrLeave::kReady}.encode());
    }

    void onBid(const PacketReader& in) {
        if (in.u8(12) == 2) {
            if (in.u8(11) == 2) {
                m_highest = in.u8(15);
            } else if (m_highest == 0) {
                ++m_passesBeforeBid;
            }
            return;
        }
        if (in.seatFlag() != m_flag) {
            return;
        }
        wire::BidStep answer{.seat = m_flag,
                             .answer = wire::BidStep::kPassed,
                             .step = wire::BidStep::kAnswered,
                             .bid = 0};
        if (m_highest == 0) {
            answer.answer = wire::BidStep::kBidMade;
            answer.bid = static_cast<std::uint8_t>(55 + 5 * m_passesBeforeBid);
        }
        write(answer.encode());
    }

    void onBanker(const PacketReader& in) {
        if (in.u8(15) == 2) {
            m_trump = in.u8(11);
            return;
        }
        m_bankerFlag = in.seatFlag();
        if (m_bankerFlag != m_flag) {
            return;
        }
        for (std::size_t i = 0; i < 6; ++i) {
            m_hand.push_back(in.i32le(16 + 4 * i));
        }
        wire::BuryAction bury{.seat = m_flag, .trump = kSpades, .cardIds = {}};
        for (std::size_t i = 0; i < 6; ++i) {
            bury.cardIds.push_back(CardIdOf(m_hand[i]));
        }
        m_hand.erase(m_hand.begin(), m_hand.begin() + 6);
        write(bury.encode());
    }

    void onPlay(const PacketReader& in) {
        const std::uint8_t state = in.u8(15);
        if (in.u8(17) == 1) {
            const CardCode card = in.i32le(20);
            if (m_trick.empty()) {
                m_leaderFlag = in.seatFlag();
            }
            m_trick.push_back(card);
            std::erase_if(m_hand, [card](CardCode held) { return held == card; });
        }
        if (state == 1 || state == 10) {
            m_trick.clear();
        }
        if (in.u8(11) == m_flag && state != 10) {
            playOne();
        }
    }

    void playOne() {
        HandRules rules;
        rules.TrumpSuit = m_trump;
        rules.HundredBid = m_highest == 100;
        rules.HundredBidder = rules.HundredBid ? (m_bankerFlag == m_flag ? 0 : 1) : -1;
        const CardCode led = m_trick.empty() ? 0 : m_trick.front();
        rules.HundredFiveLed =
            rules.HundredBid && m_leaderFlag == m_bankerFlag && IsFiveOfDiamonds(led);
        for (const CardCode card : m_hand) {
            HandRules copy = rules;
            if (IsLegalFollow(m_hand, card, led, copy, m_trick.empty())) {
                write(wire::PlayAction{.seat = m_flag, .cardIds = {CardIdOf(card)}}.encode());
                return;
            }
        }
        ADD_FAILURE() << m_name << " holds no legal card";
    }

    std::string m_name;
    std::string m_password;
    std::unique_ptr<QTcpSocket> m_socket;
    QByteArray m_buffer;
    Login m_login = Login::Waiting;
    std::uint8_t m_flag = 0;
    std::vector<CardCode> m_hand;
    std::vector<CardCode> m_trick;
    std::uint8_t m_leaderFlag = 0;
    std::uint8_t m_bankerFlag = 0;
    std::uint16_t m_trump = 0;
    int m_highest = 0;
    int m_passesBeforeBid = 0;
    int m_handsSettled = 0;
    long long m_packetsReceived = 0;
};

} // namespace quillon::e2e
