// The floor under the server's figures: a server that does nothing but answer each packet with
// one write, against one client thread that answers at once, on the same loopback and epoll as
// the game server and bench_table_players. Its CPU per answer is what the machine's network
// alone costs for each move a player makes.
//
//     bench_loopback_echo CONNECTIONS SECONDS
//
// It prints "answers N cpu S": the answers the server wrote and the CPU seconds it used.
#include "wire/packet.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// About what the game server writes for a card played at a table of bots: the card and the
// three answers to it.
constexpr std::size_t kReplyBytes = 4 * quillon::kPacketSize;

void SetNoDelay(int fd) {
    const int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

int Listen(sockaddr_in& address) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::listen(fd, SOMAXCONN) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        std::perror("listen");
        std::exit(1);
    }
    return fd;
}

int Watch(int epoll, int fd) {
    epoll_event event{};
    event.events = EPOLLIN;
    event.data.fd = fd;
    return ::epoll_ctl(epoll, EPOLL_CTL_ADD, fd, &event);
}

// Reads what each ready connection holds and writes `reply` bytes back; the number of answers.
long AnswerReady(int epoll, std::vector<epoll_event>& events, const std::vector<char>& reply) {
    std::array<char, 16 * quillon::kPacketSize> chunk;
    const int ready = ::epoll_wait(epoll, events.data(), static_cast<int>(events.size()), 100);
    long answers = 0;
    for (int i = 0; i < ready; ++i) {
        const int fd = events[static_cast<std::size_t>(i)].data.fd;
        if (::recv(fd, chunk.data(), chunk.size(), 0) > 0 &&
            ::send(fd, reply.data(), reply.size(), MSG_NOSIGNAL) > 0) {
            ++answers;
        }
    }
    return answers;
}

[[noreturn]] void RunClient(const sockaddr_in& address, int connections) {
    const int epoll = ::epoll_create1(0);
    const std::vector<char> packet(quillon::kPacketSize);
    for (int i = 0; i < connections; ++i) {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            std::perror("connect");
            std::_Exit(1);
        }
        SetNoDelay(fd);
        Watch(epoll, fd);
        ::send(fd, packet.data(), packet.size(), MSG_NOSIGNAL);
    }
    std::vector<epoll_event> events(static_cast<std::size_t>(connections));
    for (;;) {
        AnswerReady(epoll, events, packet);
    }
}

double CpuSeconds() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return time.tv_sec + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s CONNECTIONS SECONDS\n", argv[0]);
        return 2;
    }
    const int connections = std::atoi(argv[1]);
    const auto length = std::chrono::seconds(std::atoi(argv[2]));
    sockaddr_in address{};
    const int listening = Listen(address);
    const pid_t client = ::fork();
    if (client == 0) {
        RunClient(address, connections);
    }
    const int epoll = ::epoll_create1(0);
    for (int i = 0; i < connections; ++i) {
        const int fd = ::accept(listening, nullptr, nullptr);
        SetNoDelay(fd);
        Watch(epoll, fd);
    }
    const std::vector<char> reply(kReplyBytes);
    std::vector<epoll_event> events(256);
    long answers = 0;
    const double cpuAtStart = CpuSeconds();
    for (const auto end = Clock::now() + length; Clock::now() < end;) {
        answers += AnswerReady(epoll, events, reply);
    }
    const double cpu = CpuSeconds() - cpuAtStart;
    ::kill(client, SIGKILL);
    ::waitpid(client, nullptr, 0);
    std::printf("answers %ld cpu %.3f\n", answers, cpu);
    return answers > 0 ? 0 : 1;
}
