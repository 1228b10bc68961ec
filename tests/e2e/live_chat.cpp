// Three people at one table of the real server talk: public lines, private lines, phrases,
// a fast talker and a long line. Each client's bytes from the server are tapped, so what a
// private line reaches is checked on the wire.
#include "e2e/tapped_player.h"

#include "actions/action_buttons.h"
#include "chat/chat_line.h"
#include "chat/chat_window.h"
#include "platform/codepage.h"
#include "wire/chat_coin_messages.h"
#include "wire/message_type.h"

#include "qt/picture_store.h"
#include "qt/scene_view.h"

#include <array>

namespace quillon::e2e {
namespace {

struct Player : TappedPlayer {
    std::unique_ptr<SceneView> view;

    bool heard(const std::string& text) const {
        for (const wire::ChatLine& line : chatLines())
            if (line.text == text)
                return true;
        return false;
    }
    bool talkShows(const std::string& line) const {
        const auto& items = client->scene.Talk.Text1.items();
        std::string all;
        for (const std::string& item : items)
            all += item;
        return all.find(line) != std::string::npos;
    }
};

class LiveChat : public LiveTable {
protected:
    static constexpr std::array<const char*, 3> kAccounts = {"ann", "bob", "cid"};

    void SetUp() override {
        startServer({"--bots", "0"});
        for (std::size_t i = 0; i < players.size(); ++i) {
            Player& p = players[i];
            Client* c = &p.create(loop, kAccounts[i], port);
            p.view = std::make_unique<SceneView>(c->scene, pictures);
            c->MainFormLoad();
        }
        ASSERT_TRUE(runAll([&] {
            for (Player& p : players)
                if (p.client->seating.SeatedCount < 3 || !p.client->net.TableLive)
                    return false;
            return true;
        })) << serverLog.toStdString();
    }

    void TearDown() override {
        for (Player& p : players) {
            p.view.reset();
            p.client.reset();
        }
        LiveTable::TearDown();
    }

    // Runs the loop with every client's windows kept drawn.
    bool runAll(const std::function<bool()>& done, int timeoutMs = 20000) {
        return runUntil(
            [&] {
                for (Player& p : players)
                    p.view->sync();
                return done();
            },
            timeoutMs);
    }

    Client& client(std::size_t i) { return *players[i].client; }
    // Where player `speaker` sits as seen by player `viewer`.
    Position positionOf(std::size_t speaker, std::size_t viewer) {
        return PositionOf(client(speaker).ownSeat(), client(viewer).ownSeat());
    }
    void type(std::size_t i, const std::string& text) {
        client(i).input.text(client(i), "MainForm", "Chat", text);
    }
    void enter(std::size_t i) {
        client(i).input.controlKey(client(i), "MainForm", "Chat", 13, 0, 0);
    }

    PictureStore pictures{QUILLON_BUILD_DIR "/bin/pictures"};
    std::array<Player, 3> players;
};

TEST_F(LiveChat, PublicLinesReachEveryoneAndPrivateLinesOnlyTheirAddressee) {
    type(0, "大家好");
    enter(0);
    const std::string publicLine = client(0).users[0].UserName + "说道： 大家好";
    const auto shownTo = [&](std::size_t i) { return i == 0 ? "你说道： 大家好" : publicLine; };
    ASSERT_TRUE(runAll([&] {
        for (std::size_t i = 0; i < players.size(); ++i)
            if (!players[i].heard(publicLine) || !players[i].talkShows(shownTo(i)))
                return false;
        return true;
    })) << serverLog.toStdString();
    for (std::size_t i = 0; i < players.size(); ++i) {
        SCOPED_TRACE(kAccounts[i]);
        const auto& ticker = client(i).scene.mainForm.Sysmsg;
        EXPECT_TRUE((!ticker[1].items().empty() && ticker[1].items().back() == shownTo(i)) ||
                    (!ticker[0].items().empty() && ticker[0].items().back() == shownTo(i)));
    }
    EXPECT_TRUE(client(1).net.duties.Blink.enabled);

    // A phrase shows as a bubble at the speaker's seat on every screen.
    client(0).TimerChat->setEnabled(false);
    client(0).chat.ChatMaySend = true;
    client(0).input.pointer(client(0), "huifu", "List1",
                            {.action = PointerAction::DoubleClick, .row = 2});
    const std::string phrase = client(0).scene.huifu.List1.items()[2];
    ASSERT_TRUE(runAll([&] {
        for (std::size_t i = 0; i < players.size(); ++i)
            if (client(i)
                    .scene.speakBox(static_cast<std::size_t>(positionOf(0, i)))
                    .labPhrase.caption() != phrase)
                return false;
        return true;
    })) << serverLog.toStdString();

    // Bob tells Ann something privately; Cid never gets the packet.
    const Position annSeenByBob = positionOf(0, 1);
    StartPrivateLine(client(1), annSeenByBob);
    ASSERT_FALSE(client(1).chat.ChatPrefix.empty());
    type(1, client(1).chat.ChatPrefix + "悄悄话");
    enter(1);
    const std::string privateLine =
        client(1).users[0].UserName + "对" + client(1).users[annSeenByBob].UserName + "说 ：悄悄话";
    ASSERT_TRUE(runAll([&] {
        return players[0].heard(privateLine) && players[1].heard(privateLine);
    })) << serverLog.toStdString();
    // Give a leak time to arrive, with a public line after it as the marker.
    client(2).TimerChat->setEnabled(false);
    client(2).chat.ChatMaySend = true;
    type(2, "我在");
    enter(2);
    ASSERT_TRUE(runAll([&] {
        return players[2].heard(client(2).users[0].UserName + "说道： 我在") &&
               players[0].heard(client(2).users[0].UserName + "说道： 我在");
    }));
    EXPECT_FALSE(players[2].heard(privateLine));
    for (const wire::ChatLine& line : players[2].chatLines())
        EXPECT_EQ(line.target, 0) << line.text;
    EXPECT_TRUE(runAll([&] { return players[0].talkShows("对你说道： "); }));
}

TEST_F(LiveChat, FastTalkersAreSlowedAndLongLinesCut) {
    // Enter twice at once: the second line becomes the notice and is not sent.
    type(0, "一");
    enter(0);
    type(0, "二");
    enter(0);
    EXPECT_EQ(client(0).scene.Talk.Text1.items().back(), kChatTooFastNotice);

    // The send button has no pause of its own; the server lets a burst through, drops the
    // rest and keeps the talker at the table.
    for (int i = 0; i < 10; ++i) {
        type(0, "快" + std::to_string(i));
        ActionButtonClick(client(0), kSendButton);
    }
    const std::string name = client(0).users[0].UserName;
    ASSERT_TRUE(runAll([&] { return players[1].heard(name + "说道： 快1"); }));
    loop.wait(1500);
    int heard = 0;
    for (int i = 0; i < 10; ++i)
        heard += players[1].heard(name + "说道： 快" + std::to_string(i)) ? 1 : 0;
    EXPECT_GE(heard, 2);
    EXPECT_LT(heard, 10);
    EXPECT_TRUE(client(0).net.TableLive);
    EXPECT_TRUE(players[0].socket.isConnected());
    EXPECT_FALSE(client(0).terminated());

    // After a pause a line goes through again, cut at a hundred characters.
    std::string text;
    for (int i = 0; i < 150; ++i)
        text += i % 3 ? "长" : "l";
    client(0).TimerChat->setEnabled(false);
    client(0).chat.ChatMaySend = true;
    type(0, text);
    enter(0);
    const std::string cut = codepage::FirstCharacters(name + "说道： " + text, 100);
    ASSERT_TRUE(runAll([&] { return players[2].heard(cut) && players[2].talkShows(cut); }))
        << serverLog.toStdString();
}

} // namespace
} // namespace quillon::e2e
