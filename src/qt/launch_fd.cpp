/*
 * Reads the launch line from an inherited descriptor named by the sole argument "--launch-fd=N",
 * then closes the descriptor.
 */
#include "qt/launch_fd.h"

#include <unistd.h>

namespace quillon {
namespace {
constexpr auto kOption = "--launch-fd=";
// Fifteen fields fit many times over; a lobby that writes more is not heard further.
constexpr std::size_t kLongestLine = 64 * 1024;
} // namespace

std::optional<std::string> LaunchLineFromDescriptor(const QStringList& arguments) {
    if (arguments.size() != 1 || !arguments[0].startsWith(QLatin1String(kOption)))
        return std::nullopt;
    bool numeric = false;
    const int fd = arguments[0]
                       .mid(static_cast<qsizetype>(std::char_traits<char>::length(kOption)))
                       .toInt(&numeric);
    // An argument of this form with a bad number still gives a present, empty line.
    if (!numeric || fd < 0)
        return std::string();
    std::string line;
    char chunk[4096];
    // Reading stops at the first newline, at end of file or error, or once the cap is reached; a
    // last chunk may overshoot the cap by up to 4095 bytes.
    while (line.size() < kLongestLine && line.find('\n') == std::string::npos) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got <= 0)
            break;
        line.append(chunk, static_cast<std::size_t>(got));
    }
    ::close(fd);
    // Without a newline, find gives npos and the cap wins: 70000 bytes without a newline keep
    // 65536.
    line = line.substr(0, std::min(line.find('\n'), kLongestLine));
    // Drops the carriage return of a CRLF ending.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

} // namespace quillon
