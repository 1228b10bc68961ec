#pragma once

#include <string>

namespace quillon {

class Client;
class InputRouter;

// One line per this many milliseconds from Enter in the chat line.
inline constexpr int kChatIntervalMs = 800;
inline constexpr const char* kChatTooFastNotice = "（发送消息太快！）";

// Enter in the chat line: rate-limited, and never in spectator mode.
void SendChatLine(Client& client);
// The send button: neither rate-limited nor barred to spectators.
void SendButtonClick(Client& client);
// A double-click on a phrase of the phrase window says it to the table, rate-limited as Enter.
void SendPhrase(Client& client, int list, int number);
// A click on the avatar of position 1..3 starts a private line to that player.
void StartPrivateLine(Client& client, int position);
// A key pressed in the chat line; `cursor` is where its cursor stood, in characters.
void ChatKeyDown(Client& client, int keyCode, int shift, int cursor);
// The user changed the chat line's text.
void ChatTextChanged(Client& client, const std::string& text);
void ChatFocusChanged(Client& client, bool hasFocus);
void TimerChatTick(Client& client);

void RegisterChatInput(InputRouter& input);

} // namespace quillon
