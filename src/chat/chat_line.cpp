/*
 * Handles the table's chat line. It turns typed text and stock phrases into chat packets, keeps a
 * private-line prefix in front of the typed text, and rate-limits sending. ChatState holds the
 * prefix and its target seat. It also holds the send gate, which TakeSendTurn closes and
 * TimerChatTick opens again, and the backspace state that ChatKeyDown sets and ChatTextChanged
 * acts on. Every send path ends in ComposeAndQueue, which stores the shown text in PendingChatText
 * and queues the packet.
 */
#include "chat/chat_line.h"

#include "actions/boss_key.h"
#include "app/client.h"
#include "chat/chat_window.h"
#include "chat/phrases.h"
#include "net/send_queue.h"
#include "platform/codepage.h"
#include "props/prop_component.h"
#include "wire/message_type.h"

namespace quillon {
namespace {

constexpr int kEnterKey = 13;
constexpr int kBackspaceKey = 8;
constexpr int kF1Key = 112;
constexpr int kF6Key = 117;
constexpr std::size_t kPhraseListOffset = 9;
constexpr std::size_t kPhraseNumberOffset = 10;
constexpr std::size_t kTargetOffset = 11;

std::string TrimSpaces(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The text after its first `count` characters.
std::string DropCharacters(const std::string& text, std::size_t count) {
    // Cuts by characters of the code page: the byte length of the first `count` characters is
    // where the cut falls.
    return text.substr(codepage::FirstCharacters(text, count).size());
}

Control& ChatControl(Client& client) {
    return client.scene.mainForm.Chat;
}

// Builds the line from the text and queues it; `packet` already has its phrase bytes.
void ComposeAndQueue(Client& client, const std::string& text, Packet packet) {
    ChatState& chat = client.chat;
    // Type and seat are written before the empty check. A line that is empty, or only the prefix
    // once spaces are trimmed, leaves without queuing and without clearing the prefix.
    packet[packet_offset::kType] = message::ChatSend;
    packet[packet_offset::kSeat] = client.ownSeat();
    if (text.empty() || TrimSpaces(text) == chat.ChatPrefix)
        return;
    const std::string& ownName = client.users[kLocalPosition].UserName;
    // This is a private line. The target seat goes into byte 11, and the shown text is the own
    // name, then the prefix without its first character, then the typed text after the prefix's
    // characters.
    if (!chat.ChatPrefix.empty() && text.find(chat.ChatPrefix) != std::string::npos) {
        const std::size_t prefixLength = codepage::CharacterCount(chat.ChatPrefix);
        packet[kTargetOffset] = chat.ChatTarget;
        client.PendingChatText =
            ownName + DropCharacters(chat.ChatPrefix, 1) + DropCharacters(text, prefixLength);
    } else {
        client.PendingChatText = ownName + "说道： " + text;
    }
    // The prefix, the target and the chat line are reset only after a line was composed, so the
    // next line starts public.
    chat.ChatPrefix.clear();
    chat.ChatTarget = 0;
    ChatControl(client).setCaption({});
    QueuePacket(client, packet);
}

// The rate limit of Enter and the phrases: false, with the notice, while it holds.
bool TakeSendTurn(Client& client, bool showNotice) {
    ChatState& chat = client.chat;
    // A refused send shows the notice only when asked to, and the notice also empties the chat
    // line.
    if (!chat.ChatMaySend) {
        if (showNotice) {
            AddTalkNotice(client, kChatTooFastNotice);
            ChatControl(client).setCaption({});
        }
        return false;
    }
    // One send closes the gate until TimerChatTick opens it again, so at most one gated line
    // passes per timer period.
    chat.ChatMaySend = false;
    client.TimerChat->setEnabled(true);
    return true;
}

void PassKeyToPlugin(Client& client, int keyCode) {
    if (client.props.loaded())
        client.props.component->SetKeyDown(keyCode);
}

void AvatarInput(Client& client, int position, const PointerEvent& event) {
    if (event.action == PointerAction::Click && event.button == MouseButton::Left)
        StartPrivateLine(client, position);
}

} // namespace

void SendChatLine(Client& client) {
    if (client.OldFormatLine)
        return;
    // An empty line gets no notice when refused, but it does spend an open turn, because
    // ComposeAndQueue then sends nothing.
    if (!TakeSendTurn(client, !ChatControl(client).caption().empty()))
        return;
    ComposeAndQueue(client, ChatControl(client).caption(), Packet{});
}

void SendButtonClick(Client& client) {
    const std::string text = ChatControl(client).caption();
    // The line is emptied here, and no send turn is taken.
    ChatControl(client).setCaption({});
    ComposeAndQueue(client, text, Packet{});
}

void SendPhrase(Client& client, int list, int number) {
    const std::string phrase = PhraseText(list, number);
    // An unknown phrase leaves before the rate limit, so it spends no turn.
    if (phrase.empty() || client.OldFormatLine || !TakeSendTurn(client, true))
        return;
    Packet packet{};
    packet[kPhraseListOffset] = static_cast<std::uint8_t>(list);
    packet[kPhraseNumberOffset] = static_cast<std::uint8_t>(number);
    // A phrase is said to the whole table, whatever the chat line holds.
    const std::string typed = ChatControl(client).caption();
    // With the prefix cleared the phrase takes the public branch. The typed text and the prefix
    // are put back afterwards, because ComposeAndQueue clears both.
    const std::string prefix = std::exchange(client.chat.ChatPrefix, {});
    ComposeAndQueue(client, phrase, packet);
    client.chat.ChatPrefix = prefix;
    ChatControl(client).setCaption(typed);
}

void StartPrivateLine(Client& client, int position) {
    // Position 0 never starts a private line, and neither does a seat with no name or a table that
    // is not live.
    if (position < 1 || position >= kPositionCount || !client.net.TableLive)
        return;
    const std::size_t p = static_cast<std::size_t>(position);
    const std::string& name = client.users[p].UserName;
    if (name.empty())
        return;
    ChatState& chat = client.chat;
    std::string text = ChatControl(client).caption();
    // An existing prefix is stripped by its character count, so a new target keeps only the typed
    // words: the old prefix followed by "hi" becomes the new prefix followed by "hi".
    if (!text.empty() && !chat.ChatPrefix.empty() &&
        text.find(chat.ChatPrefix) != std::string::npos)
        text = DropCharacters(text, codepage::CharacterCount(chat.ChatPrefix));
    chat.ChatPrefix = "你对" + name + "说 ：";
    chat.ChatTarget = client.custom[p].seat;
    ChatControl(client).setCaption(chat.ChatPrefix + text);
    client.chat.cursor = static_cast<int>(codepage::CharacterCount(ChatControl(client).caption()));
    client.scene.mainForm.setFocusTo("Chat");
}

void ChatKeyDown(Client& client, int keyCode, int, int cursor) {
    ChatState& chat = client.chat;
    chat.cursor = cursor;
    if (client.scene.Talk.Text1.items().size() > kTalkLineLimit)
        ClearTalk(client);
    if (keyCode == kEnterKey) {
        SendChatLine(client);
    } else if (keyCode == kBackspaceKey && !chat.ChatPrefix.empty()) {
        // The text is saved before the backspace edits it. A cursor at or inside the prefix marks
        // the whole prefix for removal on the next text change.
        chat.savedInput = ChatControl(client).caption();
        if (cursor <= static_cast<int>(codepage::CharacterCount(chat.ChatPrefix)))
            chat.prefixDeletion = true;
    } else if (keyCode >= kF1Key && keyCode <= kF6Key) {
        PassKeyToPlugin(client, keyCode);
        if (keyCode == kF1Key)
            PressBossKey(client, BossKeySource::Chat);
    }
}

void ChatTextChanged(Client& client, const std::string& text) {
    ChatState& chat = client.chat;
    ChatControl(client).setCaption(text);
    if (!chat.prefixDeletion)
        return;
    chat.prefixDeletion = false;
    // The saved text without the prefix replaces the edited text, so one backspace removes the
    // whole prefix and keeps the rest. The line then turns public.
    ChatControl(client).setCaption(
        DropCharacters(chat.savedInput, codepage::CharacterCount(chat.ChatPrefix)));
    chat.ChatPrefix.clear();
    chat.ChatTarget = 0;
    chat.cursor = static_cast<int>(codepage::CharacterCount(ChatControl(client).caption()));
}

void ChatFocusChanged(Client& client, bool hasFocus) {
    client.chat.ChatHasFocus = hasFocus;
}

void TimerChatTick(Client& client) {
    client.TimerChat->setEnabled(false);
    client.chat.ChatMaySend = true;
}

void RegisterChatInput(InputRouter& input) {
    input.onControlKey("MainForm", "Chat", ChatKeyDown);
    input.onText("MainForm", "Chat", ChatTextChanged);
    input.onFocus("MainForm", "Chat", ChatFocusChanged);
    input.onPointer("MainForm", "Tou", AvatarInput);
    RegisterChatWindowInput(input);
}

} // namespace quillon
