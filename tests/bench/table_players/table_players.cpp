// Protocol players, one per table, that answer every turn at once with a legal move, and the
// time from each card they play to the next packet the server sends them.
//
//     bench_table_players PORT PLAYERS SECONDS [THINK_MS [sleep]]
//
// Each player answers between half and one and a half THINK_MS after the packets that ask for it
// arrive, so that the tables do not move in step (at once by default, so that the server is as
// busy as it can be). Players that answer at once poll for packets rather than sleep between
// them, unless told to sleep: on loopback, waking a sleeping reader is work done inside the
// server's own write, which on a network the reader's machine does. The players are named table0,
// table1, ... with the password "pw". One thread and one epoll set carry them all; a packet's
// arrival is stamped when epoll reports it, before any of the players' own work, so the figures are
// the server's and the network's. It prints "measuring" when the warm-up ends and the figures when
// the run does.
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
#include <random>
#include <string>
#include <vector>

namespace {

using quillon::kPacketSize;
using quillon::Packet;
using quillon::test::LegalPlayer;
using Clock = std::chrono::steady_clock;

constexpr auto kWarmUp = std::chrono::seconds(2);
constexpr auto kLongestSeating = std::chrono::seconds(120);

struct Player {
    explicit Player(int index) : moves("table" + std::to_string(index)) {}
    LegalPlayer moves;
    int fd = -1;
    std::vector<std::uint8_t> buffer;
    std::optional<Clock::time_point> playedAt;
    std::vector<Packet> answers; // sent once the player has thought
    Clock::time_point answerAt;
    int turns = 0; // times the player answered, each a move the server then had to answer
    bool dealt = false;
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

// Reads what arrived and works out the answers; false when the server closed the connection.
bool Receive(Player& player, Clock::time_point arrived, Clock::duration think, bool measuring,
             std::vector<double>& delays, std::mt19937& random) {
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
        player.dealt |= packet[quillon::packet_offset::kType] == quillon::message::Deal;
        const std::vector<Packet> answers = player.moves.handle(packet);
        if (player.answers.empty() && !answers.empty()) {
            std::uniform_int_distribution<Clock::rep> spread(think.count() / 2,
                                                             think.count() * 3 / 2);
            player.answerAt = arrived + Clock::duration(spread(random));
        }
        player.answers.insert(player.answers.end(), answers.begin(), answers.end());
    }
    player.buffer.erase(player.buffer.begin(),
                        player.buffer.begin() + static_cast<std::ptrdiff_t>(at));
    return true;
}

// Sends the answers the player has finished thinking about; false when the connection broke.
bool Answer(Player& player, Clock::time_point now) {
    if (player.answers.empty() || player.answerAt > now) {
        return true;
    }
    for (const Packet& answer : player.answers) {
        if (!SendAll(player.fd, answer)) {
            return false;
        }
        if (answer[quillon::packet_offset::kType] == quillon::message::PlayAction) {
            player.playedAt = Clock::now();
        }
    }
    player.answers.clear();
    ++player.turns;
    return true;
}

int MillisecondsToNextAnswer(const std::vector<Player>& players, Clock::time_point now) {
    auto next = now + std::chrono::milliseconds(100);
    for (const Player& player : players) {
        if (!player.answers.empty()) {
            next = std::min(next, player.answerAt);
        }
    }
    return static_cast<int>(
        std::chrono::ceil<std::chrono::milliseconds>(std::max(next - now, Clock::duration{}))
            .count());
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 4 || argc > 6) {
        std::fprintf(stderr, "usage: %s PORT PLAYERS SECONDS [THINK_MS [sleep]]\n", argv[0]);
        return 2;
    }
    const int port = std::atoi(argv[1]);
    const int count = std::atoi(argv[2]);
    const auto length = std::chrono::seconds(std::atoi(argv[3]));
    const Clock::duration think = std::chrono::milliseconds(argc >= 5 ? std::atoi(argv[4]) : 0);
    const bool poll =
        think == Clock::duration::zero() && !(argc == 6 && argv[5] == std::string("sleep"));
    const int epoll = ::epoll_create1(0);
    std::vector<Player> players;
    players.reserve(static_cast<std::size_t>(count));
    std::vector<epoll_event> events(static_cast<std::size_t>(count));
    std::vector<double> delays;
    std::mt19937 random(1);
    int closed = 0;
    const auto close = [&](Player& player) {
        ::epoll_ctl(epoll, EPOLL_CTL_DEL, player.fd, nullptr);
        player.answers.clear();
        ++closed;
    };
    const auto answerReady = [&](bool measuring) {
        const int wait = poll ? 0 : MillisecondsToNextAnswer(players, Clock::now());
        const int ready = ::epoll_wait(epoll, events.data(), count, wait);
        const auto arrived = Clock::now();
        for (int i = 0; i < ready; ++i) {
            Player& player = players[events[static_cast<std::size_t>(i)].data.u32];
            if (!Receive(player, arrived, think, measuring, delays, random)) {
                close(player);
            }
        }
        for (Player& player : players) {
            if (!Answer(player, Clock::now())) {
                close(player);
            }
        }
    };
    // The server seats a newcomer at the first table that has not started, so each player logs
    // in only once the one before it has been dealt a hand with three bots.
    const auto seatingEnds = Clock::now() + kLongestSeating;
    for (int i = 0; i < count; ++i) {
        Player& player = players.emplace_back(i);
        player.fd = Connect(port);
        epoll_event event{};
        event.events = EPOLLIN;
        event.data.u32 = static_cast<std::uint32_t>(i);
        ::epoll_ctl(epoll, EPOLL_CTL_ADD, player.fd, &event);
        SendAll(player.fd, player.moves.loginPacket("pw"));
        while (!player.dealt && closed == 0 && Clock::now() < seatingEnds) {
            answerReady(false);
        }
    }
    int handsAtStart = 0;
    int turnsAtStart = 0;
    const auto start = Clock::now();
    bool measuring = false;
    while (Clock::now() - start < kWarmUp + length && closed < count) {
        if (!measuring && Clock::now() - start >= kWarmUp) {
            measuring = true;
            for (const Player& player : players) {
                handsAtStart += player.moves.handsSettled();
                turnsAtStart += player.turns;
            }
            // Tells whoever watches the server's CPU that the measured stretch begins.
            std::printf("measuring\n");
            std::fflush(stdout);
        }
        answerReady(measuring);
    }
    int hands = -handsAtStart;
    int turns = -turnsAtStart;
    int seated = 0;
    int stuck = 0;
    for (Player& player : players) {
        hands += player.moves.handsSettled();
        turns += player.turns;
        seated += player.moves.login() == LegalPlayer::Login::Accepted ? 1 : 0;
        stuck += player.moves.takeNoLegalCard() ? 1 : 0;
        ::close(player.fd);
    }
    const auto samples = delays.size();
    const double p50 = Percentile(delays, 0.5);
    const double p99 = Percentile(delays, 0.99);
    std::printf("seated %d closed %d stuck %d hands %d turns %d samples %zu p50 %.3f p99 %.3f\n",
                seated, closed, stuck, hands, turns, samples, p50, p99);
    return seated == count && closed == 0 && stuck == 0 ? 0 : 1;
}
