/*
 * Runs the chat window, the phrase window and the two-line ticker, and wraps lines to a column
 * width. WrapColumns walks a line one UTF-8 character at a time and gives each character its
 * code-page display width. It serves both the chat window and the ticker, whose width scales with
 * the layout. The window toggles place their forms by shares of the main window or of the table,
 * with separate shares for the small layout. The handlers registered here close the windows and
 * send a double-clicked phrase through SendPhrase.
 */
#include "chat/chat_window.h"

#include "app/client.h"
#include "chat/chat_line.h"
#include "platform/codepage.h"
#include "protocol/sysmsg.h"

#include <cmath>

namespace quillon {
namespace {

// The full-size ticker is as wide as 45 single-byte characters; a double-byte character takes
// two, so a line of Chinese fits it as well, and the smaller table's ticker holds fewer.
constexpr double kTickerColumns = 45;
constexpr double kSmallScale = 0.78125;
// Where the chat and phrase windows open, as shares of the table.
constexpr double kTop = 0.66;
constexpr double kLeft = 0.3;
constexpr double kSmallTop = 0.6;
constexpr double kSmallLeft = 0.22;

int Round(double value) {
    return static_cast<int>(std::nearbyint(value));
}

std::size_t Utf8Length(unsigned char lead) {
    // The lead byte gives the byte length. A continuation or invalid byte counts as one byte, so
    // the walk always moves forward.
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    return 1;
}

bool SmallScale(const Client& client) {
    // The small layout is chosen only on an exact match of the scale.
    return client.table.LayoutScaleX == static_cast<float>(kSmallScale);
}

void ScrollToEnd(Control& list) {
    if (!list.items().empty())
        list.setTopIndex(static_cast<int>(list.items().size()) - 1);
}

void CloseTalk(Client& client, int, const PointerEvent& event) {
    if (event.action == PointerAction::Click)
        client.scene.Talk.setVisible(false);
}

void ClosePhrases(Client& client, int, const PointerEvent& event) {
    if (event.action == PointerAction::Click)
        client.scene.huifu.setVisible(false);
}

// Alt then C in the chat window's list closes it; any other key between them breaks the pair.
void TalkKey(Client& client, int keyCode, int) {
    constexpr int kAltKeyCode = 18;
    constexpr int kCKey = 67;
    bool& alt = client.chat.talkAltLatched;
    if (keyCode == kCKey && alt)
        client.scene.Talk.setVisible(false);
    alt = keyCode == kAltKeyCode;
}

template <int List> void PhraseInput(Client& client, int, const PointerEvent& event) {
    // Rows count from 0 and phrase numbers from 1, so the third row sends number 3.
    if (event.action == PointerAction::DoubleClick && event.row >= 0)
        SendPhrase(client, List, event.row + 1);
}

} // namespace

std::vector<std::string> WrapColumns(std::string_view line, std::size_t columns) {
    std::vector<std::string> pieces;
    std::string piece;
    std::size_t width = 0;
    for (std::size_t at = 0; at < line.size();) {
        const std::size_t length =
            std::min(Utf8Length(static_cast<unsigned char>(line[at])), line.size() - at);
        const std::string_view character = line.substr(at, length);
        const std::size_t characterWidth =
            std::max<std::size_t>(1, codepage::DisplayWidth(character));
        // A character that would pass the limit starts a new piece unless the piece is empty, so a
        // character wider than the limit stands alone. At 4 columns, with two-column Chinese
        // characters, "ab中文" gives "ab中" and "文".
        if (width + characterWidth > columns && !piece.empty()) {
            pieces.push_back(std::move(piece));
            piece.clear();
            width = 0;
        }
        piece.append(character);
        width += characterWidth;
        at += length;
    }
    // An empty line still yields one empty piece, so callers can always take front().
    if (!piece.empty() || pieces.empty())
        pieces.push_back(std::move(piece));
    return pieces;
}

void AddTalkLine(Client& client, std::string_view line) {
    Control& list = client.scene.Talk.Text1;
    for (std::string& piece : WrapColumns(line, kTalkColumns))
        list.addItem(std::move(piece));
    ScrollToEnd(list);
}

void AddTalkNotice(Client& client, std::string line) {
    Control& list = client.scene.Talk.Text1;
    list.addItem(std::move(line));
    ScrollToEnd(list);
}

void ClearTalk(Client& client) {
    client.scene.Talk.Text1.clearItems();
}

void PutInTicker(Client& client, std::string_view line) {
    const auto columns =
        static_cast<std::size_t>(std::floor(kTickerColumns * client.table.LayoutScaleX));
    // Only the first wrapped piece is shown, and the rest of the line is dropped.
    std::string shown = WrapColumns(line, columns).front();
    auto& ticker = client.scene.mainForm.Sysmsg;
    // While the second list is empty, the line goes to the first free list. Once both lists are
    // used, the second list's line moves up and the new line takes its place.
    if (ticker[1].items().empty()) {
        const int list = ticker[0].items().empty() ? 0 : 1;
        ClearSysmsg(client, list);
        AddSysmsg(client, list, std::move(shown));
        return;
    }
    std::string previous = ticker[1].items().front();
    ClearSysmsg(client, 0);
    AddSysmsg(client, 0, std::move(previous));
    ClearSysmsg(client, 1);
    AddSysmsg(client, 1, std::move(shown));
}

void ToggleTalk(Client& client) {
    Form& talk = client.scene.Talk;
    if (talk.visible()) {
        talk.setVisible(false);
        return;
    }
    const MainForm& main = client.scene.mainForm;
    talk.setTopmost(true);
    // The explicit position set below decides where the window ends up after centring.
    talk.centreOver(main);
    const bool small = SmallScale(client);
    // The table may sit anywhere on the screen, so the small table's place is taken from its
    // corner too.
    talk.setGeometry(main.left() + Round(main.width() * (small ? kSmallLeft : kLeft)),
                     main.top() + Round(main.height() * (small ? kSmallTop : kTop)), talk.width(),
                     talk.height());
    talk.setVisible(true);
    talk.raise();
}

void TogglePhraseWindow(Client& client, int list) {
    HuifuForm& phrases = client.scene.huifu;
    // A phrase button always hides the chat window.
    client.scene.Talk.setVisible(false);
    // Any list other than 1 means List2.
    Control& wanted = list == 1 ? phrases.List1 : phrases.List2;
    Control& other = list == 1 ? phrases.List2 : phrases.List1;
    if (phrases.visible()) {
        // The button of the list on show hides the window, and the other button switches lists in
        // place.
        if (wanted.visible()) {
            phrases.setVisible(false);
            return;
        }
        wanted.setVisible(true);
        other.setVisible(false);
        return;
    }
    const MainForm& main = client.scene.mainForm;
    const Control& table = main.Pic1;
    const bool small = SmallScale(client);
    phrases.setTopmost(true);
    phrases.centreOver(main);
    phrases.setGeometry(
        main.left() + table.left() + Round(table.width() * (small ? kSmallLeft : kLeft)),
        main.top() + table.top() + Round(table.height() * (small ? kSmallTop : kTop)),
        phrases.width(), phrases.height());
    wanted.setVisible(true);
    other.setVisible(false);
    phrases.setVisible(true);
    phrases.raise();
}

void RegisterChatWindowInput(InputRouter& input) {
    input.onPointer("Talk", "Label1", CloseTalk);
    input.onKey("Talk", TalkKey);
    input.onPointer("huifu", "Label1", ClosePhrases);
    input.onPointer("huifu", "List1", PhraseInput<1>);
    input.onPointer("huifu", "List2", PhraseInput<2>);
}

} // namespace quillon
