#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillon {

class Client;
class InputRouter;

// Lines of the chat window wrap at this many columns; a double-byte character takes two.
inline constexpr std::size_t kTalkColumns = 44;
// The chat history is cleared when a key is typed while it holds more lines than this.
inline constexpr std::size_t kTalkLineLimit = 100;

std::vector<std::string> WrapColumns(std::string_view line, std::size_t columns);
// Adds a line to the chat window, wrapped, and scrolls to its last line.
void AddTalkLine(Client& client, std::string_view line);
// Adds a notice line unwrapped and scrolls to it.
void AddTalkNotice(Client& client, std::string line);
void ClearTalk(Client& client);
// The two-line ticker at the table's foot: the newest line below, the one before above it.
void PutInTicker(Client& client, std::string_view line);
// The chat button.
void ToggleTalk(Client& client);
// The phrase buttons: `list` 1 or 2.
void TogglePhraseWindow(Client& client, int list);

void RegisterChatWindowInput(InputRouter& input);

} // namespace quillon
