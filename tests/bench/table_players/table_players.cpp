// Protocol players, one per table, that answer every turn at once with a legal move, and the
// time from each card they play to the next packet the server sends them.
//
//     bench_table_players PORT PLAYERS SECONDS
//
// The players are named table0, table1, ... with the password "pw". One thread and one epoll
// set carry them all; a packet's arrival is stamped when epoll reports it, before any of the
// players' own work, so the figures are the server's and the network's.
#include "support/legal_player.h"
#include "wire/message_type.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

using quillon::kPacketSize;
using quillon::Packet;
using quillon::test::LegalPlayer;
using Clock = std::chrono::steady_clock;

constexpr auto kWarmUp = std::chrono::seconds(2);

struct Player {
    explicit Player(int index) : moves("table" + std::to_string(index)) {}
    LegalPlayer moves;
    int fd = -1;
    std::vector<std::uint8_t> buffer;
    std::optional<Clock::time_point> playedAt;
};

bool SendAll(int fd, const Packet& packet) {
    std::size_t sent = 0;
    while (sent < kPacketSize) {
        const ssize_t n = ::send(fd, packet.data() + sent, kPacketSize - sent, MSG_NOSIGNAL);
        if (n <= 0) {
            return false;
        }
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

int Connect(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        std::perror("connect");
        std::exit(1);
    }
    const int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return fd;
}

double Percentile(std::vector<double>& values, double share) {
    if (values.empty()) {
        return 0;
    }
    const auto at = std::min(values.size() - 1, static_cast<std::size_t>(share * values.size()));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(at),
                     values.end());
    return values[at];
}

// Answers what arrived; false when the server closed the connection.
bool Receive(Player& player, Clock::time_point arrived, bool measuring,
             std::vector<double>& delays) {
    std::uint8_t chunk[16 * kPacketSize];
    const ssize_t n = ::recv(player.fd, chunk, sizeof chunk, 0);
    if (n <= 0) {
        return false;
    }
    if (player.playedAt) {
        if (measuring) {
            delays.push_back(
                std::chrono::duration<double, std::milli>(arrived - *player.playedAt).count());
        }
        player.playedAt.reset();
    }
    player.buffer.insert(player.buffer.end(), chunk, chunk + n);
    std::size_t at = 0;
    Packet packet{};
    for (; player.buffer.size() - at >= kPacketSize; at += kPacketSize) {
        std::memcpy(packet.data(), player.buffer.data() + at, kPacketSize);
        for (const Packet& answer : player.moves.handle(packet)) {
            if (!SendAll(player.fd, answer)) {
                return false;
            }
            if (answer[quillon::packet_offset::kType] == quillon::message::PlayAction) {
                player.playedAt = Clock::now();
            }
        }
    }
    player.buffer.erase(player.buffer.begin(),
                        player.buffer.begin() + static_cast<std::ptrdiff_t>(at));
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s PORT PLAYERS SECONDS\n", argv[0]);
        return 2;
    }
    const int port = std::atoi(argv[1]);
    const int count = std::atoi(argv[2]);
    const auto length = std::chrono::seconds(std::atoi(argv[3]));
    const int epoll = ::epoll_create1(0);
    std::vector<Player> players;
    players.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        Player& player = players.emplace_back(i);
        player.fd = Connect(port);
        epoll_event event{};
        event.events = EPOLLIN;
        event.data.u32 = static_cast<std::uint32_t>(i);
        ::epoll_ctl(epoll, EPOLL_CTL_ADD, player.fd, &event);
        SendAll(player.fd, player.moves.loginPacket("pw"));
    }
    std::vector<double> delays;
    int closed = 0;
    int handsAtStart = 0;
    const auto start = Clock::now();
    std::vector<epoll_event> events(static_cast<std::size_t>(count));
    while (Clock::now() - start < kWarmUp + length && closed < count) {
        const int ready = ::epoll_wait(epoll, events.data(), count, 100);
        const auto arrived = Clock::now();
        const bool measuring = arrived - start >= kWarmUp;
        if (!measuring) {
            handsAtStart = 0;
            for (const Player& player : players) {
                handsAtStart += player.moves.handsSettled();
            }
        }
        for (int i = 0; i < ready; ++i) {
            Player& player = players[events[static_cast<std::size_t>(i)].data.u32];
            if (!Receive(player, arrived, measuring, delays)) {
                ::epoll_ctl(epoll, EPOLL_CTL_DEL, player.fd, nullptr);
                ++closed;
            }
        }
    }
    int hands = -handsAtStart;
    int seated = 0;
    int stuck = 0;
    for (Player& player : players) {
        hands += player.moves.handsSettled();
        seated += player.moves.login() == LegalPlayer::Login::Accepted ? 1 : 0;
        stuck += player.moves.takeNoLegalCard() ? 1 : 0;
        ::close(player.fd);
    }
    const auto samples = delays.size();
    const double p50 = Percentile(delays, 0.5);
    const double p99 = Percentile(delays, 0.99);
    std::printf("seated %d closed %d stuck %d hands %d samples %zu p50 %.3f p99 %.3f\n", seated,
                closed, stuck, hands, samples, p50, p99);
    return seated == count && closed == 0 && stuck == 0 ? 0 : 1;
}
