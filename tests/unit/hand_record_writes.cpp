/*
 * Checks how SaveHandRecord rewrites info.cv once the file has grown over a long stay. One
 * settlement must replace the file exactly once by moving a new file into place, and no
 * info.cv.tmp may remain. The result must match byte for byte a file built with one WriteIniKey
 * per key, and a rewritten hand keeps keys beyond its new count. The fixture fills every seat and
 * gives every score column 12 lines. ReplacementCounter watches the folder through Linux inotify
 * and counts the files moved in under a given name.
 */
#include "app/class_ini_file.h"
#include "support/test_client.h"
#include "table/hand_record.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/inotify.h>
#include <unistd.h>

namespace quillon::test {
namespace {

namespace fs = std::filesystem;

// Counts the files that replace info.cv in a folder: every rewrite of the file ends with one.
class ReplacementCounter {
public:
    // The descriptor is nonblocking so that count() returns as soon as no events are pending. Only
    // files moved into the folder and files closed after writing are watched.
    explicit ReplacementCounter(const fs::path& folder)
        : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        inotify_add_watch(m_fd, folder.c_str(), IN_MOVED_TO | IN_CLOSE_WRITE);
    }
    ~ReplacementCounter() { ::close(m_fd); }
    // Drains all pending events and adds one for each file moved in under name; closes after
    // writing are read but never counted. The total carries over between calls.
    int count(const std::string& name) {
        // Events have variable length, so the buffer is aligned for the event header; one read may
        // return many events.
        alignas(inotify_event) char buffer[64 * 1024];
        // On an empty queue a nonblocking read returns -1, which ends the loop.
        for (ssize_t got; (got = ::read(m_fd, buffer, sizeof buffer)) > 0;) {
            for (char* at = buffer; at < buffer + got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                // An event with len 0 concerns the watched folder itself and carries no name, so
                // it is skipped.
                if (event->len > 0 && (event->mask & IN_MOVED_TO) && name == event->name)
                    ++m_count;
                // Each record is the fixed header followed by len bytes of name, padding included.
                at += sizeof(inotify_event) + event->len;
            }
        }
        return m_count;
    }

private:
    int m_fd;
    int m_count = 0;
};

// Reads in binary mode so that the bytes, line endings included, are compared exactly as stored.
std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A stay of 200 settled hands, each with a full board, as a long evening leaves the file.
class HandRecordWrites : public testing::Test {
protected:
    // Seat p gets the name 玩家p and PicIndex p+3. Each column gets 12 lines, so every hand section
    // holds 13 count keys per column besides the seat keys.
    HandRecordWrites() {
        // One folder per test: CTest runs the tests of this file side by side.
        folder = fs::path(testing::TempDir()) /
                 testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(folder);
        fs::create_directories(folder);
        t.process.folder = folder.string();
        t.start();
        Client& client = *t.client;
        for (std::size_t p = 0; p < client.table.seats.size(); ++p)
            client.table.seats[p] = {"玩家" + std::to_string(p), std::to_string(p + 3)};
        ScoreForm& board = client.scene.score;
        for (std::size_t column = 0; column < ScoreForm::kColumns; ++column)
            for (int line = 0; line < 12; ++line)
                board.State[column].addItem("第" + std::to_string(line) + "墩 +10");
    }
    ~HandRecordWrites() override { fs::remove_all(folder); }

    fs::path folder;
    TestClient t;
};

// Two hundred hands fill the file first. The counter is created only afterwards, so it sees just
// the save of hand 201, which must arrive as exactly one file moved in as info.cv.
TEST_F(HandRecordWrites, OneSettlementOfALongStayIsOneRewrite) {
    for (int hand = 1; hand <= 200; ++hand)
        SaveHandRecord(*t.client, hand);
    ReplacementCounter counter(folder);
    SaveHandRecord(*t.client, 201);
    EXPECT_EQ(counter.count("info.cv"), 1);
    // The temporary file must be gone once the save returns.
    EXPECT_FALSE(fs::exists(folder / "info.cv.tmp"));
}

// The same sections written key by key, as the file has always been written, read the same
// byte for byte.
TEST_F(HandRecordWrites, TheFileIsTheOneKeyByKeyWritesMake) {
    // The reference file is written in the record's key order: for each seat its name then
    // PicIndex; for each column its count then each line; then the ForeColor of columns 0 to 2.
    const fs::path keyByKey = folder / "key_by_key.cv";
    classIniFile file;
    file.INIFileName = keyByKey.string();
    const Client& client = *t.client;
    for (int hand : {1, 2}) {
        const std::string section = "juNum:" + std::to_string(hand);
        for (std::size_t p = 0; p < client.table.seats.size(); ++p) {
            file.WriteIniKey(section, "name( " + std::to_string(p) + " )",
                             client.table.seats[p].name);
            file.WriteIniKey(section, "PicIndex( " + std::to_string(p) + " )",
                             client.table.seats[p].PicIndex);
        }
        const ScoreForm& board = client.scene.score;
        for (std::size_t column = 0; column < ScoreForm::kColumns; ++column) {
            const std::string count = "count( " + std::to_string(column) + " )";
            const auto& lines = board.State[column].items();
            file.WriteIniKey(section, count, std::to_string(lines.size()));
            for (std::size_t line = 0; line < lines.size(); ++line)
                file.WriteIniKey(section, count + "( " + std::to_string(line) + " )", lines[line]);
        }
        for (std::size_t column = 0; column < 3; ++column)
            file.WriteIniKey(section, "count( " + std::to_string(column) + " ) ForeColor",
                             std::to_string(board.State[column].foreColor()));
        // Saving each hand right after its reference section keeps sections 1 and 2 in the same
        // order in both files.
        SaveHandRecord(*t.client, hand);
    }
    EXPECT_EQ(Contents(folder / "info.cv"), Contents(keyByKey));
}

TEST_F(HandRecordWrites, ARewrittenHandKeepsItsLaterLinesAsBefore) {
    SaveHandRecord(*t.client, 1);
    t.client->scene.score.State[6].clearItems();
    t.client->scene.score.State[6].addItem("only");
    SaveHandRecord(*t.client, 1);
    classIniFile file;
    file.INIFileName = (folder / "info.cv").string();
    EXPECT_EQ(file.GetIniKey("juNum:1", "count( 6 )"), "1");
    EXPECT_EQ(file.GetIniKey("juNum:1", "count( 6 )( 0 )"), "only");
    EXPECT_EQ(file.GetIniKey("juNum:1", "count( 6 )( 11 )"), "第11墩 +10")
        << "keys beyond the new count stay in the file";
}

} // namespace
} // namespace quillon::test
