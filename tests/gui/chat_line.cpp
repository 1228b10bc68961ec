// The chat line as a person types into it: real key events on the real text line.
#include "support/table_fixture.h"
#include "wire/chat_coin_messages.h"
#include "wire/message_type.h"

#include "qt/form_window.h"
#include "qt/picture_store.h"
#include "qt/scene_view.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace quillon::test {
namespace {

// The fixture seats a table client, builds a view of its scene and finds the real Chat line edit
// on the MainForm window; every key in these tests goes straight to that widget.
class ChatLineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Client& c = table.client();
        c.custom[1].seat = 2;
        // Users 0 and 1 are named so the expected texts can show them: 甲 as the one who speaks, 乙
        // as the private target.
        c.users[0].UserName = "甲";
        c.users[1].UserName = "乙";
        // The same routes the program wires from its view to its client.
        QObject::connect(&view, &SceneView::textEdited,
                         [&c](const QString& form, const QString& control, const QString& text) {
                             // Text edits, control keys and focus changes reach the client's input
                             // as plain strings and numbers; without these routes a key event
                             // would change only the widget and never the client.
                             c.input.text(c, form.toStdString(), control.toStdString(),
                                          text.toStdString());
                         });
        QObject::connect(
            &view, &SceneView::controlKey,
            [&c](const QString& form, const QString& control, int code, int shift, int cursor) {
                c.input.controlKey(c, form.toStdString(), control.toStdString(), code, shift,
                                   cursor);
            });
        QObject::connect(&view, &SceneView::focusChanged,
                         [&c](const QString& form, const QString& control, bool focus) {
                             c.input.focus(c, form.toStdString(), control.toStdString(), focus);
                         });
        view.sync();
        line = view.window("MainForm")->findChild<QLineEdit*>("Chat");
        ASSERT_NE(line, nullptr);
    }

    // sendEvent delivers the press and the release to the widget directly, so no focus or shown
    // window is needed; the sync afterwards carries the client's reaction back into the widgets.
    void press(Qt::Key key, const QString& text = {}) {
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(line, &down);
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(line, &up);
        view.sync();
    }
    void typeText(const QString& text) {
        // Each character goes as its own key event with Key_unknown, and the event's text is what
        // the line edit inserts.
        for (const QChar character : text)
            press(Qt::Key_unknown, character);
    }
    // Five ticks let the client send what it has queued; written packets whose byte 3 is ChatSend
    // are decoded, and the record is cleared so the next call reports only newer lines.
    std::vector<std::string> sentLines() {
        table.t.tick(5);
        std::vector<std::string> lines;
        for (const Packet& packet : table.t.socket.writtenPackets())
            if (packet[3] == message::ChatSend)
                lines.push_back(wire::ChatLine::decode(packet).text);
        table.t.socket.written.clear();
        return lines;
    }

    TableFixture table;
    PictureStore pictures{QUILLON_BUILD_DIR "/bin/pictures"};
    SceneView view{table.client().scene, pictures};
    QLineEdit* line = nullptr;
};

TEST_F(ChatLineTest, EnterSendsWhatWasTypedAndEmptiesTheLine) {
    typeText(QStringLiteral("你好 all"));
    EXPECT_EQ(table.client().scene.mainForm.Chat.caption(), "你好 all");
    press(Qt::Key_Return);
    EXPECT_EQ(sentLines(), std::vector<std::string>{"甲说道： 你好 all"});
    EXPECT_EQ(line->text(), QString());
}

TEST_F(ChatLineTest, BackspaceAfterThePrivatePrefixTakesItAllAway) {
    table.client().input.pointer(table.client(), "MainForm", "Tou(1)",
                                 {.action = PointerAction::Click});
    view.sync();
    EXPECT_EQ(line->text(), QStringLiteral("你对乙说 ："));
    typeText(QStringLiteral("走"));
    // The prefix 你对乙说 ： is six characters long, so position 6 is right after it; one backspace
    // there takes the whole prefix away and sets ChatTarget back to 0, so the line goes out to
    // everyone.
    line->setCursorPosition(6);
    press(Qt::Key_Backspace);
    EXPECT_EQ(line->text(), QStringLiteral("走"));
    EXPECT_EQ(table.client().chat.ChatTarget, 0);
    press(Qt::Key_Return);
    EXPECT_EQ(sentLines(), std::vector<std::string>{"甲说道： 走"});
}

TEST_F(ChatLineTest, FocusIsReportedAndF1HidesTheTable) {
    // Activating the window and processing events lets the focus change reach the client before it
    // is checked.
    view.window("MainForm")->activateWindow();
    line->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(table.client().chat.ChatHasFocus);
    typeText(QStringLiteral("ab"));
    press(Qt::Key_F1);
    EXPECT_EQ(line->text(), QStringLiteral("ab"));
    EXPECT_TRUE(table.client().away.AwayNoPopups) << "the boss key acted on the chat line";
}

} // namespace
} // namespace quillon::test
