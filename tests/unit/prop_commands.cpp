/*
 * Checks how the client carries out commands queued by the prop component. The run helper pushes
 * one command and ticks once so the client handles it. Kind 0 writes to the chat and the ticker,
 * kind 1 shows a timed banner in LbProp, kind 2 sends a packet, kind 3 clicks an avatar, kind 4
 * presses a key and kind 5 points at an avatar. The remaining tests cover input the table passes
 * back to the plugin: bank clicks, function keys and restoring the window.
 */
#include "support/prop_table.h"
#include "table/window_state.h"

#include <gtest/gtest.h>

namespace quillon::test {
namespace {

using Command = RecordingPropComponent::Command;

class PropCommands : public PropTable {
protected:
    // One tick is enough for the client to take and carry out a single queued command.
    void run(Command command) {
        component->commands.push_back(std::move(command));
        t.tick(1);
    }
};

TEST_F(PropCommands, APropMessageGoesToTheChatAndTheTicker) {
    seatWithPlugin();
    const std::string longText(60, 'x');
    run({.kind = 0, .text = "道具：双倍卡"});
    // 60 characters wrap in the history as 44 + 16, while the ticker shows one line cut to 45.
    run({.kind = 0, .text = longText});
    run({.kind = 0, .text = "第三条"});
    const auto& history = t.client->scene.Talk.Text1.items();
    ASSERT_GE(history.size(), 4U);
    // Wrapped at 44 columns in the history, cut to what fits in the ticker.
    EXPECT_EQ(history[history.size() - 3], std::string(44, 'x'));
    EXPECT_EQ(history[history.size() - 2], std::string(16, 'x'));
    EXPECT_EQ(history.back(), "第三条");
    EXPECT_EQ(form().Sysmsg[0].items(), std::vector<std::string>{std::string(45, 'x')});
    EXPECT_EQ(form().Sysmsg[1].items(), std::vector<std::string>{"第三条"});
}

TEST_F(PropCommands, ABannerShowsForItsTicks) {
    seatWithPlugin();
    // first holds width, height, left and top. second holds interval, tick count, font size and
    // colour. Here 200 ms × 3 ticks = 600 ms, so the banner is still shown at 590 and gone at 610.
    run({.kind = 1,
         .text = "恭喜获得道具",
         .first = {300, 40, 200, 100},
         .second = {200, 3, 16, 0x00FF00, 2}});
    const Control& banner = form().LbProp;
    EXPECT_TRUE(banner.visible());
    EXPECT_EQ(banner.caption(), "恭喜获得道具");
    EXPECT_EQ(std::make_tuple(banner.left(), banner.top(), banner.width(), banner.height()),
              std::make_tuple(200, 100, 300, 40));
    EXPECT_EQ(banner.fontSize(), 16);
    EXPECT_EQ(banner.foreColor(), 0x00FF00U);
    EXPECT_TRUE(banner.centred());
    t.loop.advance(590);
    EXPECT_TRUE(banner.visible());
    t.loop.advance(20);
    EXPECT_FALSE(banner.visible());
}

TEST_F(PropCommands, ShortArraysNeverReadPastTheirEnd) {
    struct Case {
        const char* name;
        std::vector<std::int32_t> first;
        std::vector<std::int32_t> second;
        std::string text;
        bool shown;
        bool timed;
    };
    // In these cases the banner shows only when first has four entries and the text is non-empty.
    // It is timed only when second has at least two entries and a non-zero tick count; otherwise
    // it stays up with no timer.
    const Case cases[] = {
        {"geometry of three", {300, 40, 200}, {200, 3}, "a", false, false},
        {"no text", {300, 40, 200, 100}, {200, 3}, "", false, false},
        {"no settings", {300, 40, 200, 100}, {}, "b", true, false},
        {"interval only", {300, 40, 200, 100}, {200}, "c", true, false},
        {"no ticks", {300, 40, 200, 100}, {200, 0, 12}, "d", true, false},
        {"timed", {300, 40, 200, 100}, {50, 1}, "e", true, true},
    };
    seatWithPlugin();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The banner is hidden before each case so visibility reflects only that case. Advancing
        // 100 ms afterwards lets a timed banner run on before the next case starts.
        form().LbProp.setVisible(false);
        run({.kind = 1, .text = c.text, .first = c.first, .second = c.second});
        EXPECT_EQ(form().LbProp.visible(), c.shown);
        EXPECT_EQ(t.client->TimerProp->enabled(), c.timed);
        t.loop.advance(100);
    }
}

TEST_F(PropCommands, EachKindActsAsTheUserWould) {
    seatWithPlugin();
    PropMessage prop = MakePacket(message::PropCommand, kOwnSeat);
    prop[9] = 7;
    // A kind-2 command sends its packet, and exactly one PropCommand message goes out.
    run({.kind = 2, .message = prop});
    ASSERT_EQ(sent(message::PropCommand).size(), 1U);

    // Pointing at an avatar shows the player's details.
    run({.kind = 5, .text = "2"});
    EXPECT_TRUE(t.client->scene.Information.visible());
    t.client->scene.Information.setVisible(false);
    // "2" showed the details, but texts that are out of range or not numeric show nothing.
    for (const char* outside : {"4", "-1", "x", ""}) {
        run({.kind = 5, .text = outside});
        EXPECT_FALSE(t.client->scene.Information.visible()) << outside;
    }

    // Esc on the table: the bank closes and the exit dialog opens.
    run({.kind = 4, .text = "27"});
    EXPECT_TRUE(t.client->scene.frmExit.visible());
    EXPECT_EQ(component->bankStates, std::vector<std::int32_t>{2});
    run({.kind = 4, .text = "27x"});
    EXPECT_TRUE(t.client->scene.frmExit.visible());
}

TEST_F(PropCommands, AnAvatarClickReachesWhatTheAvatarDoes) {
    // Static so the capture-less handler can reach it; it is cleared so each run of the test
    // starts empty.
    static std::vector<int> clicked;
    clicked.clear();
    t.client->input.onPointer("MainForm", "Tou", [](Client&, int index, const PointerEvent& event) {
        if (event.action == PointerAction::Click)
            clicked.push_back(index);
    });
    seatWithPlugin();
    // Only "1" and "3" reach the handler; "0", "4" and "one" do not.
    for (const char* avatar : {"1", "3", "0", "4", "one"})
        run({.kind = 3, .text = avatar});
    EXPECT_EQ(clicked, (std::vector<int>{1, 3}));
}

TEST_F(PropCommands, BankAndFunctionKeysReachThePlugin) {
    seatWithPlugin();
    click("MainForm", "Bank");
    EXPECT_EQ(component->bankStates, std::vector<std::int32_t>{0});
    // Only 113, 115 and 117 reach the plugin; 118 and 65 stay with the table.
    for (int key : {113, 115, 117, 118, 65})
        t.client->input.key(*t.client, "MainForm", key, 0);
    EXPECT_EQ(component->keys, (std::vector<std::int32_t>{113, 115, 117}));
    // With the chat line focused it passes the keys on itself; the table adds nothing.
    t.client->chat.ChatHasFocus = true;
    t.client->input.key(*t.client, "MainForm", 114, 0);
    EXPECT_EQ(component->keys.size(), 3U);
}

TEST_F(PropCommands, RestoringTheTableFixesThePluginsDisplays) {
    seatWithPlugin();
    // Minimising asks for no fix; restoring to Normal asks for exactly one.
    MainFormResize(*t.client, WindowState::Minimised);
    EXPECT_EQ(component->fixes, 0);
    MainFormResize(*t.client, WindowState::Normal);
    EXPECT_EQ(component->fixes, 1);
}

} // namespace
} // namespace quillon::test
