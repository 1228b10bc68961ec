/*
 * Drives the table chat end to end through a four-seat ChatTable fixture. Typed lines and avatar
 * clicks become ChatSend packets, and received ChatLine packets land in the Talk history, the
 * ticker and the speech bubbles. Coin deltas update balances and captions. Input goes through
 * client().input as the forms would deliver it, and packets are read back from the fake socket
 * after ticking the test loop. FiltChat and WrapColumns are also checked alone as plain functions,
 * and each test builds a fresh table so rate-limit and prefix state never carry over.
 */
#include "actions/action_buttons.h"
#include "chat/chat_line.h"
#include "chat/chat_window.h"
#include "chat/filt_chat.h"
#include "chat/speech_bubble.h"
#include "platform/codepage.h"
#include "support/table_fixture.h"
#include "table/window_state.h"
#include "wire/chat_coin_messages.h"
#include "wire/message_type.h"

#include <gtest/gtest.h>

namespace quillon::test {
namespace {

// Flag of the local seat; it equals kSeatOf[0], so position 0 is the player and every own line
// carries speaker 1.
constexpr SeatFlag kOwnSeat = 1;
// Seat flags of positions 0..3 when the local player sits in seat 1.
constexpr std::array<SeatFlag, 4> kSeatOf = {1, 2, 4, 8};
// Display names by position; sent lines start with position 0's name, and each account key is
// "key" plus the name, which the CoinsDelta cases look up.
constexpr std::array<const char*, 4> kNames = {"甲", "乙", "丙", "丁"};

// Seats four named players around the local one; the helpers drive the chat box, the avatars and
// the socket the way the real forms would.
struct ChatTable : TableFixture {
    ChatTable() : TableFixture(kOwnSeat) {
        // Every position gets its seat flag, name and account key before any test input, since
        // sent lines, private prefixes and coin lookups all read them.
        for (std::size_t p = 0; p < 4; ++p) {
            client().custom[p].seat = kSeatOf[p];
            client().users[p].UserName = kNames[p];
            client().users[p].AccountKey = std::string("key") + kNames[p];
        }
    }
    Control& chatLine() { return client().scene.mainForm.Chat; }
    void type(const std::string& text) { client().input.text(client(), "MainForm", "Chat", text); }
    void key(int code, int cursor = 0) {
        client().input.controlKey(client(), "MainForm", "Chat", code, 0, cursor);
    }
    // Enter is sent with the cursor at the end of the caption, counted in characters rather than
    // bytes, as a user pressing Enter after typing would have it.
    void enter() { key(13, static_cast<int>(codepage::CharacterCount(chatLine().caption()))); }
    // Avatars are the indexed control Tou(n), where n is the table position, not the seat flag.
    void clickAvatar(int position) {
        client().input.pointer(client(), "MainForm", "Tou(" + std::to_string(position) + ")",
                               PointerEvent{.action = PointerAction::Click});
    }
    // The chat packets written since the last call.
    std::vector<wire::ChatLine> sent() {
        // Ticks first so queued sends reach the socket; only packets whose byte 3 is the ChatSend
        // type are decoded, and the buffer is cleared so the next call sees only newer lines.
        t.tick(5);
        std::vector<wire::ChatLine> lines;
        for (const Packet& packet : t.socket.writtenPackets())
            if (packet[3] == message::ChatSend)
                lines.push_back(wire::ChatLine::decode(packet));
        t.socket.written.clear();
        return lines;
    }
    void receive(const wire::ChatLine& line) {
        // A received line needs a few ticks before the client has read and shown it.
        t.receive(line.encode());
        t.tick(3);
    }
    // The Talk window's history list, where shown lines and notices are appended.
    const std::vector<std::string>& talk() { return client().scene.Talk.Text1.items(); }
};

// shitshit loses both copies of its word in one pass, but 黄黄色色 keeps the word that the removal
// itself brings together, because a word is not scanned again; a word later in the list still sees
// the result, as 色他妈的情 shows.
TEST(FiltChat, RemovesEachWordOnceInListOrder) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"婊子养的东西", "东西"}, // the longer word goes first
        {"你这婊子", "你这"},
        {"Shit and FUCK", "Shit and FUCK"}, // case matters
        {"shitshit", ""},
        {"黄黄色色", "黄色"}, // one pass per word
        {"色他妈的情", ""},   // a removal brings out a later word
        {"甲他妈的说道： 好", "甲说道： 好"},
        {"一句平常的话", "一句平常的话"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FiltChat(c.in), c.out) << c.in;
}

TEST(ChatWindow, WrapsAtFortyFourColumns) {
    std::string chinese;
    for (int i = 0; i < 30; ++i)
        chinese += "好";
    // Each Chinese character takes two columns, so 30 of them need 60: the first piece holds 22
    // (44 columns) and the second the other 8.
    const auto pieces = WrapColumns(chinese, kTalkColumns);
    ASSERT_EQ(pieces.size(), 2U);
    EXPECT_EQ(codepage::CharacterCount(pieces[0]), 22U);
    EXPECT_EQ(codepage::CharacterCount(pieces[1]), 8U);
    // 43 single-column letters leave one column, too few for a two-column character, so that
    // character starts the second piece together with what follows.
    const auto mixed = WrapColumns(std::string(43, 'a') + "好b", kTalkColumns);
    ASSERT_EQ(mixed.size(), 2U);
    EXPECT_EQ(mixed[0], std::string(43, 'a'));
    EXPECT_EQ(mixed[1], "好b");
}

TEST(ChatSend, LinesCarryTheNameAndThePrivateWording) {
    ChatTable table;
    table.type("你好");
    table.enter();
    auto lines = table.sent();
    ASSERT_EQ(lines.size(), 1U);
    // The sent text is the speaker's name plus the public wording; target 0 marks a public line
    // and the speaker is the local seat flag.
    EXPECT_EQ(lines[0].text, "甲说道： 你好");
    EXPECT_EQ(lines[0].target, 0);
    EXPECT_EQ(lines[0].speaker, kOwnSeat);
    // Sending empties the chat box.
    EXPECT_EQ(table.chatLine().caption(), "");

    table.t.tick(20); // the pause is over
    // Position 2's avatar fills the box with the private prefix naming that player and sets the
    // target to its flag, 4.
    table.clickAvatar(2);
    EXPECT_EQ(table.chatLine().caption(), "你对丙说 ：");
    // type reports a text-change event, so the string passed is the whole box contents, prefix
    // included.
    table.type("你对丙说 ：走");
    table.enter();
    lines = table.sent();
    ASSERT_EQ(lines.size(), 1U);
    // On the wire the prefix's first character is replaced by the sender's name.
    EXPECT_EQ(lines[0].text, "甲对丙说 ：走");
    EXPECT_EQ(lines[0].target, 4);
    // Prefix and target both reset after a send, so the next line is public unless an avatar is
    // clicked again.
    EXPECT_TRUE(table.client().chat.ChatPrefix.empty());
    EXPECT_EQ(table.client().chat.ChatTarget, 0);
}

TEST(ChatSend, PrefixCases) {
    ChatTable table;
    // Another avatar replaces the prefix and keeps the typed text.
    table.clickAvatar(1);
    table.type("你对乙说 ：走吧");
    // Another avatar swaps only the prefix; the target follows to flag 8 for position 3.
    table.clickAvatar(3);
    EXPECT_EQ(table.chatLine().caption(), "你对丁说 ：走吧");
    EXPECT_EQ(table.client().chat.ChatTarget, 8);

    // Backspace right after the prefix takes the whole prefix away.
    table.key(8, 6);
    // The prefix is six characters long, so cursor 6 sits right after it; the following text event
    // is the box with that one character gone.
    table.type("你对丁说 走吧");
    EXPECT_EQ(table.chatLine().caption(), "走吧");
    EXPECT_TRUE(table.client().chat.ChatPrefix.empty());
    EXPECT_EQ(table.client().chat.ChatTarget, 0);

    // Backspace after the prefix edits the text as usual.
    table.clickAvatar(1);
    table.type("你对乙说 ：走吧");
    // Cursor 8 is two characters into the typed text, so this backspace is an ordinary edit and
    // the target stays 2.
    table.key(8, 8);
    table.type("你对乙说 ：走");
    EXPECT_EQ(table.chatLine().caption(), "你对乙说 ：走");
    EXPECT_EQ(table.client().chat.ChatTarget, 2);

    // A line that is only the prefix sends nothing.
    table.type("你对乙说 ：");
    table.enter();
    EXPECT_TRUE(table.sent().empty());
}

TEST(ChatSend, AvatarClickNeedsALiveTableAndAName) {
    ChatTable table;
    // A position with an empty name ignores its avatar click.
    table.client().users[2].UserName.clear();
    table.clickAvatar(2);
    EXPECT_TRUE(table.client().chat.ChatPrefix.empty());
    // With the table not live, even a named player's avatar is ignored.
    table.client().net.TableLive = false;
    table.clickAvatar(1);
    EXPECT_TRUE(table.client().chat.ChatPrefix.empty());
}

TEST(ChatSend, TooFastIsRefusedWithANotice) {
    ChatTable table;
    table.type("一");
    table.enter();
    table.type("二");
    // The second Enter comes within kChatIntervalMs of the first, so only the first line goes out;
    // the refused line is still cleared and a notice is appended to the history.
    table.enter();
    const auto lines = table.sent();
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(lines[0].text, "甲说道： 一");
    ASSERT_FALSE(table.talk().empty());
    EXPECT_EQ(table.talk().back(), kChatTooFastNotice);
    EXPECT_EQ(table.chatLine().caption(), "");
    // Once the interval has passed on the loop clock, sending works again.
    table.t.loop.advance(kChatIntervalMs);
    table.type("三");
    table.enter();
    EXPECT_EQ(table.sent().size(), 1U);
}

TEST(ChatSend, LongLinesAreCutAtAHundredCharacters) {
    ChatTable table;
    std::string text;
    // 150 characters alternating a letter and a Chinese character; with the name prefix the line
    // runs past 100, and the cut counts characters, so both widths count alike.
    for (int i = 0; i < 150; ++i)
        text += i % 2 ? "字" : "a";
    table.type(text);
    table.enter();
    const auto lines = table.sent();
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(codepage::CharacterCount(lines[0].text), 100U);
    EXPECT_EQ(lines[0].text, codepage::FirstCharacters("甲说道： " + text, 100));
}

TEST(ChatSend, SpectatorsSendOnlyWithTheButton) {
    ChatTable table;
    // OldFormatLine marks the local player as a spectator here; Enter then sends nothing and only
    // the send action button does.
    table.client().OldFormatLine = true;
    table.type("看看");
    table.enter();
    EXPECT_TRUE(table.sent().empty());
    ActionButtonClick(table.client(), kSendButton);
    const auto lines = table.sent();
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(lines[0].text, "甲说道： 看看");
    EXPECT_EQ(table.chatLine().caption(), "");
}

TEST(ChatSend, KeysClearALongHistory) {
    ChatTable table;
    // With 101 lines in the history, a single key press in the chat box empties it.
    for (int i = 0; i < 101; ++i)
        AddTalkNotice(table.client(), "行");
    table.key(65);
    EXPECT_TRUE(table.talk().empty());
}

TEST(ChatReceive, LinesAreShownAsTheirSpeakerAndAddresseeSay) {
    // Speaker and target are seat flags; speaker 0 is a line from no seat, shown as sent. Lines
    // from the local seat appear with the own name replaced, private lines get a header naming
    // both sides before the rewritten text, and only lines from other seats turn the blink duty
    // on.
    const struct {
        const char* name;
        SeatFlag speaker;
        SeatFlag target;
        const char* text;
        const char* shown;
        bool blinks;
    } cases[] = {
        {"public from position 2", 4, 0, "丙说道： 好", "丙说道： 好", true},
        {"own public line", 1, 0, "甲说道： 好", "你说道： 好", false},
        {"private to me", 2, 1, "乙对甲说 ：来", "乙对你说道： 乙对你说 ：来", true},
        {"private from me", 1, 8, "甲对丁说 ：来", "你对丁说道： 你对丁说 ：来", false},
        {"server line", 0, 0, "甲的服务器消息", "甲的服务器消息", false},
        {"filtered", 8, 0, "丁说道： shit好", "丁说道： 好", true},
    };
    // Each case gets a fresh table, so the ticker and the blink duty reflect only that one line.
    for (const auto& c : cases) {
        ChatTable table;
        table.receive({.speaker = c.speaker, .target = c.target, .text = c.text});
        ASSERT_FALSE(table.talk().empty()) << c.name;
        EXPECT_EQ(table.talk().back(), c.shown) << c.name;
        // The connection notice holds the ticker's first line, so the chat takes the second.
        EXPECT_EQ(table.client().scene.mainForm.Sysmsg[1].items().back(), c.shown) << c.name;
        EXPECT_EQ(table.client().net.duties.Blink.enabled, c.blinks) << c.name;
    }
}

TEST(ChatReceive, TickerKeepsTheLastTwoLines) {
    ChatTable table;
    // Speaker 2 is position 1.
    for (const char* text : {"一", "二", "三"})
        table.receive({.speaker = 2, .text = text});
    const auto& ticker = table.client().scene.mainForm.Sysmsg;
    // Three lines leave the last two: the older in the first ticker line, the newest in the
    // second.
    EXPECT_EQ(ticker[0].items(), std::vector<std::string>{"二"});
    EXPECT_EQ(ticker[1].items(), std::vector<std::string>{"三"});
}

TEST(ChatReceive, PhrasesShowABubbleThatFadesInHoldsAndGoes) {
    ChatTable table;
    Client& client = table.client();
    // Speaker flag 4 is position 2; phrase numbers are 1-based, so phrase 3 of list 1 is List1
    // item 2.
    table.receive({.speaker = 4, .phraseList = 1, .phrase = 3, .text = "丙说道： 打得漂亮！"});
    SpeakBoxForm& box = client.scene.speakBox(2);
    ASSERT_TRUE(box.visible());
    EXPECT_EQ(box.labPhrase.caption(), client.scene.huifu.List1.items()[2]);
    // Position 2's bubble sits at a fixed offset from the main form and uses its own shape
    // picture.
    EXPECT_EQ(box.left(), client.scene.mainForm.left() + 410);
    EXPECT_EQ(box.top(), client.scene.mainForm.top() + 70);
    EXPECT_EQ(box.shapePicture(), kSpeakBoxFirst + 2);
    // The bubble began fading when the line arrived; count ticks from a fresh one.
    showMe(client, 2, "好", kBubblePeak, kBubbleFadeInStep, kBubbleFadeOutStep, kBubbleHold);
    // The timer is switched off so the count depends only on the FadeTick calls below.
    client.tmrFadeIn[2]->setEnabled(false);
    int ticks = 0;
    int fullAt = 0;
    int fadeStartsAt = 0;
    // Stops once the bubble's peak drops to 1 or below, with a 1000-tick guard so a bubble that
    // never fades fails instead of hanging.
    while (client.chat.bubbles[2].peak > 1 && ticks < 1000) {
        const int before = box.opacity();
        FadeTick(client, 2);
        ++ticks;
        // fullAt records the first tick at full opacity 208, and fadeStartsAt the first tick after
        // that where opacity drops.
        if (box.opacity() == 208 && fullAt == 0)
            fullAt = ticks;
        if (fullAt != 0 && box.opacity() < before && fadeStartsAt == 0)
            fadeStartsAt = ticks;
    }
    // Fade-in takes 26 ticks to reach 208, the hold lasts until tick 277, and fade-out takes 52
    // ticks, twice the fade-in; afterwards the bubble is emptied and moved above the screen.
    EXPECT_EQ(fullAt, 26);
    EXPECT_EQ(fadeStartsAt, 277);
    EXPECT_EQ(ticks, 277 + 52);
    EXPECT_EQ(box.labPhrase.caption(), "");
    EXPECT_LT(box.top(), 0);
}

// A first-list phrase is said twice: in the speaker's voice on its channel, and in the regional
// voice the line names on the main voice.
TEST(ChatReceive, PhrasesAreSaidAloud) {
    ChatTable table;
    Client& client = table.client();
    // The regional file name is built from the two texts, digits that follow UserByte, then the
    // voice letter and number.
    client.users[2].UserByte = 1;
    client.users[2].UserText1 = "ab";
    client.users[2].UserText2 = "cd";
    // Drops the sounds of start-up so only the phrase's voices are checked.
    table.t.audio.started.clear();
    table.receive({.speaker = 4,
                   .phraseList = 1,
                   .phrase = 3,
                   .voiceLetter = 'e',
                   .voiceNumber = 7,
                   .text = "丙说道： 打得漂亮！"});
    using Started = RecordingAudio::Started;
    // The phrase voice goes to channel 2, the speaker's position; its name holds position plus
    // one, sex 01, list 01 and phrase 03.
    EXPECT_EQ(table.t.audio.startedBelowCommon(),
              (std::vector<Started>{
                  {2, "common/norvale/v3010103.wav", false},
                  {RecordingAudio::kMainOutlet, "common/morvik/vabcd10e7.wav", false}}));
}

TEST(ChatReceive, PhraseNumbersOutsideTheListShowNoBubble) {
    // Phrase 0 and anything past 10 fall outside list 2: the bubble is never loaded, but the text
    // still reaches the history.
    for (std::uint8_t phrase : {0, 11, 200}) {
        ChatTable table;
        table.receive({.speaker = 4, .phraseList = 2, .phrase = phrase, .text = "丙说道： ？"});
        EXPECT_FALSE(table.client().scene.speakBox(2).loaded()) << int(phrase);
        EXPECT_EQ(table.talk().back(), "丙说道： ？");
    }
}

TEST(ChatReceive, MinimisingStopsTheBubbles) {
    ChatTable table;
    Client& client = table.client();
    // Speaker flag 2 is position 1, so speakBox(1) holds the bubble; 200 ms of loop time lets the
    // fade-in begin.
    table.receive({.speaker = 2, .phraseList = 2, .phrase = 1, .text = "乙说道： 好牌！"});
    table.t.loop.advance(200);
    ASSERT_GT(client.scene.speakBox(1).opacity(), 0);
    // Minimising hides the bubble at once and stops its fade timer; unloading the main form then
    // unloads the bubble too.
    MainFormResize(client, WindowState::Minimised);
    EXPECT_EQ(client.scene.speakBox(1).opacity(), 0);
    EXPECT_FALSE(client.tmrFadeIn[1]->enabled());
    client.MainFormUnload();
    EXPECT_FALSE(client.scene.speakBox(1).loaded());
}

TEST(CoinsDelta, UpdatesBalancesAndCaptions) {
    const struct {
        const char* name;
        bool own;
        bool subtract;
        double amount;
        std::string key;
        std::size_t position;
        double balance;
        const char* caption;
    } cases[] = {
        {"own loss below zero", true, true, 500, "", 0, 0, "0金币"},
        {"own gain", true, false, 250, "", 0, 550, "550金币"},
        {"neighbour gain", false, false, 40, "key丙", 2, 340, "340金币"},
        {"neighbour loss", false, true, 40, "key丁", 3, 260, "260金币"},
    };
    for (const auto& c : cases) {
        ChatTable table;
        Client& client = table.client();
        // Balances start at 300: an own loss of 500 stops at 0 rather than going negative, and
        // other players are found by account key, so key丙 is position 2.
        for (auto& user : client.users)
            user.Coins = 300;
        // The delta arrives as a raw server packet and gets three ticks to be handled.
        table.t.receive(wire::CoinsDelta{
            .own = c.own, .subtract = c.subtract, .amount = c.amount, .accountKey = c.key}
                            .encode());
        table.t.tick(3);
        EXPECT_EQ(client.users[c.position].Coins, c.balance) << c.name;
        EXPECT_EQ(client.scene.mainForm.Cash[c.position].caption(), c.caption) << c.name;
    }
}

TEST(CoinsDelta, AKeyOfNobodyChangesNothing) {
    ChatTable table;
    Client& client = table.client();
    // Position 0 is given a key too; a delta not marked own leaves it alone even when the key
    // matches, and a key nobody holds changes nothing, so every balance stays at its default 0.
    table.client().users[0].AccountKey = "mine";
    table.t.receive(
        wire::CoinsDelta{.own = false, .subtract = false, .amount = 9, .accountKey = "mine"}
            .encode());
    table.t.receive(wire::CoinsDelta{.own = false, .amount = 9, .accountKey = "nobody"}.encode());
    table.t.tick(6);
    for (const auto& user : client.users)
        EXPECT_EQ(user.Coins, 0);
}

TEST(ChatWindows, ButtonsToggleTheChatAndPhraseWindows) {
    ChatTable table;
    Client& client = table.client();
    // The chat button shows the Talk window on top.
    ActionButtonClick(client, kChatButton);
    EXPECT_TRUE(client.scene.Talk.visible());
    EXPECT_TRUE(client.scene.Talk.topmost());
    EXPECT_GT(client.scene.Talk.width(), 0);
    // imgword1 swaps the Talk window for the phrase window on list 1; imgword2 switches to list 2,
    // and clicking it again while list 2 shows hides the phrase window.
    client.input.pointer(client, "MainForm", "imgword1", {.action = PointerAction::Click});
    EXPECT_FALSE(client.scene.Talk.visible());
    EXPECT_TRUE(client.scene.huifu.visible());
    EXPECT_TRUE(client.scene.huifu.List1.visible());
    client.input.pointer(client, "MainForm", "imgword2", {.action = PointerAction::Click});
    EXPECT_TRUE(client.scene.huifu.List2.visible());
    EXPECT_FALSE(client.scene.huifu.List1.visible());
    client.input.pointer(client, "MainForm", "imgword2", {.action = PointerAction::Click});
    EXPECT_FALSE(client.scene.huifu.visible());
}

TEST(ChatWindows, DoubleClickedPhrasesAreSaid) {
    ChatTable table;
    Client& client = table.client();
    // Rows are 0-based while phrase numbers are 1-based, so row 9 of list 2 goes out as phrase 10,
    // with the row's text after the name prefix.
    client.input.pointer(client, "huifu", "List2",
                         {.action = PointerAction::DoubleClick, .row = 9});
    const auto lines = table.sent();
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(lines[0].phraseList, 2);
    EXPECT_EQ(lines[0].phrase, 10);
    EXPECT_EQ(lines[0].text, std::string("甲说道： ") + client.scene.huifu.List2.items()[9]);
}

} // namespace
} // namespace quillon::test

namespace quillon::test {
namespace {

TEST(ChatWindows, AltThenCInTheListHidesTheChatWindow) {
    const struct {
        std::vector<int> keys;
        bool hides;
    } cases[] = {{{18, 67}, true}, {{18, 88, 67}, false}, {{67, 18}, false}, {{18, 18, 67}, true}};
    for (const auto& c : cases) {
        ChatTable table;
        Client& client = table.client();
        ActionButtonClick(client, kChatButton);
        for (int key : c.keys)
            client.input.key(client, "Talk", key, 0);
        // The case's key count serves only as a label.
        EXPECT_EQ(client.scene.Talk.visible(), !c.hides) << c.keys.size();
    }
}

} // namespace
} // namespace quillon::test
