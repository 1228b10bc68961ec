/*
 * Tests the table's action buttons on a client set up without a server. It covers the ready packet
 * and picture of the start button, hover pictures that follow the pointer, where the rules page
 * comes from, the chat blink and minimising. The local fixture seats the player at 2 and enables
 * the start button; results are read from written packets and button pictures.
 */
#include "actions/action_buttons.h"
#include "actions/start_action.h"
#include "app/class_ini_file.h"
#include "support/table_fixture.h"
#include "table/picture_tables.h"
#include "wire/message_type.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace quillon::test {
namespace {

// Not the fixture's default of 1, so the seat byte checked in a sent packet can only come from
// this setting.
constexpr SeatFlag kOwnSeat = 2;

struct Table : TableFixture {
    Table() : TableFixture(kOwnSeat) {
        client().scene.mainForm.AnNiu[kStartButton].setEnabled(true);
    }
    void pointer(const std::string& control, PointerAction action) {
        client().input.pointer(client(), "MainForm", control, PointerEvent{.action = action});
    }
    int readyPackets() {
        // Lets the pump write queued packets; the fixture cleared earlier writes, so only this
        // test's packets are counted, with byte 3 read as the message type.
        t.tick(3);
        int count = 0;
        for (const Packet& packet : t.socket.writtenPackets())
            if (packet[3] == message::ReadyOrLeave)
                ++count;
        return count;
    }
    int picture(int button) {
        return client().scene.mainForm.AnNiu[static_cast<std::size_t>(button)].picture();
    }
};

TEST(StartAction, PressedTwiceSendsOnePacket) {
    Table table;
    // The second click must not add another packet.
    table.pointer("AnNiu(2)", PointerAction::Click);
    table.pointer("AnNiu(2)", PointerAction::Click);
    EXPECT_EQ(table.readyPackets(), 1);
    const Packet sent = table.t.socket.writtenPackets().back();
    // Byte 6 carries the local seat, and byte 15 is 1.
    EXPECT_EQ(sent[6], kOwnSeat);
    EXPECT_EQ(sent[15], 1);
    Client& client = table.client();
    EXPECT_TRUE(client.scene.mainForm.OK[0].visible());
    EXPECT_TRUE(client.table.TableResetDone);
    EXPECT_FALSE(client.scene.mainForm.AnNiu[kStartButton].enabled());
    EXPECT_EQ(table.picture(kStartButton), 156);
}

TEST(StartAction, HandInProgressQueuesAnEmptyPacket) {
    Table table;
    // With a hand in progress, the start action must end by writing a default-constructed packet.
    table.client().net.HandInProgress = true;
    StartAction(table.client());
    table.t.tick(3);
    ASSERT_FALSE(table.t.socket.writtenPackets().empty());
    EXPECT_EQ(table.t.socket.writtenPackets().back(), Packet{});
}

TEST(ActionButtons, HoverPictures) {
    struct Case {
        int button;
        bool firstHand;
        int over, normal;
    };
    // Button 2 has two picture pairs, chosen by whether any hand has been played yet; the other
    // buttons are checked on the first hand only.
    for (const Case c :
         {Case{0, true, 151, 150}, Case{1, true, 153, 152}, Case{2, true, 155, 154},
          Case{2, false, 157, 156}, Case{3, true, 159, 158}, Case{8, true, 169, 168}}) {
        Table table;
        // Hover is checked with the table entered; moving onto Pic1 leaves the button and must
        // bring back its normal picture.
        table.client().table.TableEntered = true;
        table.client().settlement.HandsPlayed = c.firstHand ? 0 : 1;
        const std::string name = "AnNiu(" + std::to_string(c.button) + ")";
        table.pointer(name, PointerAction::Move);
        EXPECT_EQ(table.picture(c.button), c.over) << c.button;
        table.pointer("Pic1", PointerAction::Move);
        EXPECT_EQ(table.picture(c.button), c.normal) << c.button;
    }
}

TEST(ActionButtons, OnlyThePlayButtonUnderThePointerShowsItsHoverPicture) {
    Table table;
    Client& client = table.client();
    for (const int member : {0, 1})
        client.scene.mainForm.Operation[static_cast<std::size_t>(member)].setVisible(true);
    const int playNormal = client.scene.mainForm.Operation[0].picture();
    table.pointer("Operation(0)", PointerAction::Move);
    EXPECT_NE(client.scene.mainForm.Operation[0].picture(), playNormal);
    // Over a played card on the way, straight onto 提示.
    table.pointer("Operation(1)", PointerAction::Move);
    // Moving straight from one button onto another, with no move off in between, must still
    // restore the first button's picture and clear its hover flag.
    EXPECT_EQ(client.scene.mainForm.Operation[0].picture(), playNormal);
    EXPECT_FALSE(client.play.operationHover[0]);
    EXPECT_TRUE(client.play.operationHover[1]);
}

TEST(ActionButtons, RulesPageWithoutAConnection) {
    Table table;
    // With the socket closed, the rules button opens the local copy under the program folder.
    table.t.socket.state = FakeSocket::State::Closed;
    table.pointer("AnNiu(7)", PointerAction::Click);
    ASSERT_EQ(table.t.shell.opened.size(), 1U);
    EXPECT_EQ(table.t.shell.opened[0],
              "file://" + table.t.process.folder + "/gameinfo/quillon/index.html");
}

TEST(ActionButtons, RulesPageAddressFromTheSettingsFile) {
    Table table;
    // The settings file lives in the temporary directory and is removed right after the click, so
    // it is gone even if an assertion below fails.
    table.t.process.folder = testing::TempDir();
    classIniFile settings{table.t.process.folder + "/quillon.ini"};
    settings.WriteIniKey("Rules", "Address", "https://rules.quillon.example/");
    table.pointer("AnNiu(7)", PointerAction::Click);
    std::remove(settings.INIFileName.c_str());
    ASSERT_EQ(table.t.shell.opened.size(), 1U);
    EXPECT_EQ(table.t.shell.opened[0], "https://rules.quillon.example/");
}

TEST(ActionButtons, ChatBlinkEndsOnTheNormalPicture) {
    Table table;
    StartChatBlink(table.client());
    // 96 ticks, 4.8 s of virtual time, let the blink run out; it must stop on picture 152 with its
    // duty disabled.
    table.t.tick(8 * 12);
    EXPECT_EQ(table.picture(kChatButton), 152);
    EXPECT_FALSE(table.client().net.duties.Blink.enabled);
}

TEST(ActionButtons, HideButtonMinimises) {
    Table table;
    table.client().scene.score.setVisible(true);
    // The hide button minimises the window and also hides the score window.
    table.pointer("AnNiu(4)", PointerAction::Click);
    EXPECT_EQ(table.client().scene.mainForm.windowState(), WindowState::Minimised);
    EXPECT_FALSE(table.client().scene.score.visible());
}

} // namespace
} // namespace quillon::test
