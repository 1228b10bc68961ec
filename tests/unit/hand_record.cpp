/*
 * Tests the per-hand record that SaveHandRecord writes to info.cv in the client's folder and that
 * LoadHandRecord reads back into the score board. It also tests the seat panels and the details
 * window shown when the pointer moves over a seat. Each HandRecord test gets its own folder named
 * after the test, which becomes the process folder before start() and is removed afterwards.
 * stored() reads one key straight from the file HandRecordPath names, so a test can check the raw
 * keys without going through LoadHandRecord. The SeatPanels tests build their own TestClient
 * without such a folder.
 */
#include "table/hand_record.h"
#include "app/class_ini_file.h"
#include "support/test_client.h"
#include "table/seat_panels.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace quillon::test {
namespace {

class HandRecord : public ::testing::Test {
protected:
    // The folder is assigned before start() is called. Running remove_all before
    // create_directories means a folder left by an earlier run of the same test starts empty.
    HandRecord() {
        folder = std::filesystem::path(::testing::TempDir()) /
                 ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        t.process.folder = folder.string();
        t.start();
    }
    ~HandRecord() override { std::filesystem::remove_all(folder); }

    // Opens a separate classIniFile on the record's path, so the value is read from the file
    // rather than from the board.
    std::string stored(const std::string& section, const std::string& key) {
        classIniFile file;
        file.INIFileName = HandRecordPath(*t.client);
        return file.GetIniKey(section, key);
    }

    std::filesystem::path folder;
    TestClient t;
};

TEST_F(HandRecord, WritesTheKeysWithOneBlankInsideEachBracket) {
    Client& client = *t.client;
    client.table.seats[2] = {"Ann", "7"};
    ScoreForm& board = client.scene.score;
    for (int line = 0; line < 4; ++line)
        board.State[5].addItem("line " + std::to_string(line));
    board.State[1].setForeColor(0x0000FF);
    SaveHandRecord(client, 3);

    // The record file is always info.cv directly inside the process folder.
    EXPECT_EQ(HandRecordPath(client), folder.string() + "/info.cv");
    struct Case {
        const char* key;
        const char* value;
    };
    for (const Case c : {Case{"name( 2 )", "Ann"}, Case{"PicIndex( 2 )", "7"},
                         Case{"count( 5 )", "4"}, Case{"count( 5 )( 3 )", "line 3"},
                         Case{"count( 3 )", "0"}, Case{"count( 1 ) ForeColor", "255"}})
        EXPECT_EQ(stored("juNum:3", c.key), c.value) << c.key;
}

// The empty line is stored, and on load it comes back as a single blank without stopping the
// reading. Column 3 is saved empty and only filled with "stale" afterwards, so the load clearing
// it shows that a load replaces each column rather than appending.
TEST_F(HandRecord, AnEmptyColumnReadsBackEmptyAndReadingGoesOn) {
    Client& client = *t.client;
    ScoreForm& board = client.scene.score;
    board.State[4].addItem("kept");
    board.State[4].addItem("");
    SaveHandRecord(client, 1);
    board.State[3].addItem("stale");
    board.State[4].clearItems();
    LoadHandRecord(client, 1);
    EXPECT_TRUE(board.State[3].items().empty());
    EXPECT_EQ(board.State[4].items(), (std::vector<std::string>{"kept", " "}));
}

// Hand 9 was never saved, so its section is missing: the name captions are blanked while the
// column lines and the column colour keep their values.
TEST_F(HandRecord, AMissingSectionChangesOnlyTheNames) {
    Client& client = *t.client;
    ScoreForm& board = client.scene.score;
    board.ID[0].setCaption("Bob");
    board.State[0].addItem("stays");
    board.State[0].setForeColor(0x00FF00);
    LoadHandRecord(client, 9);
    EXPECT_EQ(board.ID[0].caption(), "");
    EXPECT_EQ(board.State[0].items(), std::vector<std::string>{"stays"});
    EXPECT_EQ(board.State[0].foreColor(), 0x00FF00U);
}

// Hand 0 is not looked up at all, so the caption survives, whereas a missing section for any other
// hand blanks it.
TEST_F(HandRecord, HandZeroDoesNothing) {
    Client& client = *t.client;
    client.scene.score.ID[1].setCaption("Cid");
    LoadHandRecord(client, 0);
    EXPECT_EQ(client.scene.score.ID[1].caption(), "Cid");
}

// Round trip for seat 1: PicIndex "4" comes back as picture 244 on the board, and the name is
// restored.
TEST_F(HandRecord, AvatarComesBackIntoTheBoard) {
    Client& client = *t.client;
    client.table.seats[1] = {"Dee", "4"};
    SaveHandRecord(client, 2);
    LoadHandRecord(client, 2);
    EXPECT_EQ(client.scene.score.Tou[1].picture(), 244);
    EXPECT_EQ(client.scene.score.ID[1].caption(), "Dee");
}

// With 3 hands played and only the mark for seat 2 at hand 3 set, loading hand 3 colours seat 2's
// name 0x00FF00 and the other three 0xFF0000.
TEST_F(HandRecord, WinnersNamesGreenTheOthersRed) {
    Client& client = *t.client;
    client.settlement.HandsPlayed = 3;
    client.settlement.wonHands[2][3] = true;
    SaveHandRecord(client, 3);
    LoadHandRecord(client, 3);
    const ScoreForm& board = client.scene.score;
    EXPECT_EQ(board.ID[2].foreColor(), 0x00FF00U);
    for (std::size_t player : {0U, 1U, 3U})
        EXPECT_EQ(board.ID[player].foreColor(), 0xFF0000U) << player;

    // From the two hundredth hand on no marks are kept: the colours stay as they are.
    client.settlement.HandsPlayed = 200;
    // 0x123456 is a colour no load writes, so still seeing it after the reload proves nothing was
    // applied.
    client.scene.score.ID[2].setForeColor(0x123456);
    LoadHandRecord(client, 3);
    EXPECT_EQ(board.ID[2].foreColor(), 0x123456U);
}

// FillSeatPanel fills seat 3 as follows: the tag goes in square brackets before the user name, and
// the coins get the 金币 suffix. Avatar 5 becomes both picture 245 and the picture's tag, and is
// also stored in the seat record as the text "5".
TEST(SeatPanels, FillTheLabelsAndTheSeatRecord) {
    TestClient t;
    t.start();
    PlayerDetails player;
    player.Tag = "VIP";
    player.UserName = "Eve";
    player.Coins = 1200;
    player.LevelTitle = "第三级";
    player.avatar = 5;
    FillSeatPanel(*t.client, 3, player);
    const MainForm& form = t.client->scene.mainForm;
    EXPECT_EQ(form.Nid[3].caption(), "[VIP] Eve");
    EXPECT_EQ(form.Cash[3].caption(), "1200金币");
    EXPECT_EQ(form.Level[3].caption(), "第三级");
    EXPECT_EQ(form.Tou[3].picture(), 245);
    EXPECT_EQ(form.Tou[3].tag(), 5);
    EXPECT_EQ(t.client->table.seats[3].PicIndex, "5");
}

// Runs once for each UserByte value: 1 shows 男 and 0 shows 女 in Inf[1]. Pointing at a seat opens
// the Information window only once client.custom[2] has a name; filling users[2] alone leaves the
// window hidden.
TEST(SeatPanels, DetailsOnlyForANamedPosition) {
    struct Case {
        std::uint8_t sex;
        const char* shown;
    };
    for (const Case c : {Case{1, "男"}, Case{0, "女"}}) {
        TestClient t;
        t.start();
        Client& client = *t.client;
        client.users[2].UserName = "Fay";
        client.users[2].UserByte = c.sex;
        client.users[2].UserNumber1 = 1250;
        // Sends a bare pointer move; the "(2)" suffix of the control name is what selects the
        // seat.
        const auto pointAt = [&](const char* control) {
            client.input.pointer(client, "MainForm", control,
                                 {PointerAction::Move, MouseButton::None});
        };
        pointAt("Nid(2)");
        EXPECT_FALSE(client.scene.Information.visible()) << "position 2 has no name";
        client.custom[2].name = "Fay";
        pointAt("Level(2)");
        const InformationForm& window = client.scene.Information;
        EXPECT_TRUE(window.visible());
        EXPECT_EQ(window.Inf[1].caption(), c.shown);
        EXPECT_EQ(window.Inf[3].caption(), "1250");
        const MainForm& main = client.scene.mainForm;
        // The window's left edge is the main form's left plus Pic1's left plus a third of the main
        // form's width.
        EXPECT_EQ(window.left(), main.left() + main.Pic1.left() + main.width() / 3);
    }
}

} // namespace
} // namespace quillon::test
