#include "net/log_writer.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <thread>

namespace quillon::server {
namespace {

std::string ReadAll(int descriptor) {
    std::string text;
    char buffer[65536];
    ssize_t got = 0;
    while ((got = ::read(descriptor, buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<std::size_t>(got));
    return text;
}

// Nobody reads the log while the server logs far more than a pipe holds: the event loop's side
// never waits, the lines past the limit are counted, and what is written is whole lines.
TEST(ServerLogWriter, AnUnreadLogNeverHoldsUpTheServer) {
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    std::FILE* stream = ::fdopen(pipeEnds[1], "w");
    ASSERT_NE(stream, nullptr);
    constexpr int kLines = 20000;
    const std::string line(99, 'x');
    std::string text;
    std::thread reader;
    {
        LogWriter log(stream, 256 * 1024);
        for (int i = 0; i < kLines; ++i)
            log.add(line);
        log.flush();
        // Only now does anyone read; the writer drains what it kept as it closes.
        reader = std::thread([&] { text = ReadAll(pipeEnds[0]); });
    }
    std::fclose(stream);
    reader.join();
    ::close(pipeEnds[0]);

    // Every line arrives whole, and every line is either written or counted.
    std::istringstream lines(text);
    int kept = 0;
    int dropped = 0;
    for (std::string written; std::getline(lines, written);) {
        int count = 0;
        if (written == line)
            ++kept;
        else if (std::sscanf(written.c_str(), "%d log lines dropped: the log was not read",
                             &count) == 1)
            dropped += count;
        else
            ADD_FAILURE() << "a broken line: " << written.substr(0, 40);
    }
    EXPECT_GT(kept, 0);
    EXPECT_GT(dropped, 0);
    EXPECT_EQ(kept + dropped, kLines);
    EXPECT_EQ(text.back(), '\n');
}

} // namespace
} // namespace quillon::server
