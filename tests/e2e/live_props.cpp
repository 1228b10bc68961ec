// The real prop plug-in, loaded by the client from where it looks for it, at a table of the
// real server playing its prop game.
#include "e2e/live_table.h"
#include "qt/qt_plugin_host.h"

#include <algorithm>

namespace quillon::e2e {
namespace {

constexpr int kHandTimeoutMs = 120000;
constexpr int kMostHands = 4;

class LiveProps : public LiveTable {
protected:
    // `props` is the launch line's plug-in switch; the server plays props when asked.
    Client& seated(bool props, QStringList serverOptions) {
        startServer(serverOptions << "--turn-time"
                                  << "10");
        process.folder = std::string(QUILLON_BUILD_DIR) + "/bin";
        process.line = "tester$secret$127.0.0.1$" + std::to_string(port) + "$Room 1$0$$0$$$0$$$" +
                       (props ? "1" : "0") + "$0$";
        client = std::make_unique<Client>(Services{loop, socket, lobby, dialogs, process,
                                                   realPlugins, screen, shell, *audioDevice});
        client->MainFormLoad();
        Client& c = *client;
        EXPECT_TRUE(runUntil([&] { return c.net.TableLive && c.ownSeat() != 0; }))
            << serverLog.toStdString();
        // All four seated, so the plug-in knows where everyone sits.
        EXPECT_TRUE(runUntil([&] {
            return std::all_of(c.custom.begin(), c.custom.end(),
                               [](const PositionRecord& r) { return !r.name.empty(); });
        }));
        return c;
    }
    // The player passes every bid, plays the hinted card and continues after each panel; the
    // watcher sees every tick of the loop.
    bool playHands(Client& c, int hands, const std::function<void()>& watch) {
        c.input.pointer(c, "MainForm", "AnNiu(2)", {.action = PointerAction::Click});
        return playUntil(
            [&] {
                if (c.scene.frmSpeakScore.visible())
                    c.input.pointer(c, "frmSpeakScore", "img_GiveUp", {});
                if (c.scene.score.visible() && c.settlement.HandsPlayed < hands &&
                    c.scene.mainForm.AnNiu[2].enabled())
                    c.input.pointer(c, "MainForm", "AnNiu(2)", {});
                watch();
                return c.settlement.HandsPlayed >= hands;
            },
            kHandTimeoutMs * hands);
    }
    static bool PropLineOnPanel(const Client& c) {
        for (std::size_t column = 0; column < kPositionCount; ++column)
            for (const std::string& line : c.scene.score.State[column].items())
                if (line.starts_with("道具："))
                    return true;
        return false;
    }

    QtPluginHost realPlugins;
};

TEST_F(LiveProps, ChestsOpenAndThePanelShowsThePropLines) {
    Client& c = seated(true, {"--props"});
    ASSERT_EQ(c.props.Prop_GameDllState, PropState::RunningWithChests);
    // The stock arrives and F2 spends a double card; the table hears of it.
    ASSERT_TRUE(runUntil([&] { return c.scene.mainForm.LbProp.caption().starts_with("仓库："); }))
        << serverLog.toStdString();
    c.input.key(c, "MainForm", 113, 0);
    ASSERT_TRUE(runUntil([&] { return c.scene.mainForm.LbProp.caption() == "你使用了双倍卡"; }))
        << serverLog.toStdString();

    bool chestsShown = false;
    int hands = 0;
    while (!chestsShown && hands < kMostHands) {
        ++hands;
        ASSERT_TRUE(playHands(c, hands, [&] {
            chestsShown = chestsShown || c.scene.mainForm.ImgProp[0].visible();
        })) << serverLog.toStdString();
    }
    ASSERT_TRUE(chestsShown) << "no chest in " << hands << " hands";
    EXPECT_TRUE(PropLineOnPanel(c));
    EXPECT_FALSE(c.props.sequence.awaitingPanel);
}

TEST_F(LiveProps, WithoutThePluginTheHandPlaysAsBefore) {
    struct Case {
        const char* name;
        bool propsSwitch;
        QStringList serverOptions;
    };
    const Case cases[] = {{"switched off in the lobby", false, {"--props"}},
                          {"a table without props", true, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Client& client = seated(c.propsSwitch, c.serverOptions);
        EXPECT_FALSE(client.props.loaded());
        ASSERT_TRUE(playHands(client, 1, [] {})) << serverLog.toStdString();
        EXPECT_TRUE(client.scene.score.loaded());
        EXPECT_FALSE(PropLineOnPanel(client));
        TearDown();
        serverLog.clear();
        port = 0;
    }
}

} // namespace
} // namespace quillon::e2e
