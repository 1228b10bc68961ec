#pragma once

#include <array>
#include <cstdint>

namespace quillon {

class Client;
class InputRouter;

inline constexpr int kActionButtonCount = 9;

// `AnNiu` members and their entries in the action button picture table.
constexpr int kSendButton = 0;
constexpr int kChatButton = 1;
constexpr int kStartButton = 2;
constexpr int kSettingsButton = 3;
constexpr int kHideButton = 4;
constexpr int kScoreButton = 5;
constexpr int kHeroButton = 6;
constexpr int kRulesButton = 7;
constexpr int kExitButton = 8;
constexpr int kStartButtonReadyPicture = 4;
constexpr int kStartButtonWaitingPicture = 6;

// Hover flags of the panel and the chat button's blink. The start button's disabled flag is
// the enabled state of its control, the only button that honours one.
struct ActionButtonState {
    std::array<bool, kActionButtonCount> hover{};
    std::array<bool, 2> wordHover{};
    bool bankHover = false;
    std::int16_t blinkCounter = 0;
};

void SetActionButtonPicture(Client& client, int button, int entry);
// The normal and mouse-over entries of a button; the start button's depend on the hand count.
int NormalPictureEntry(const Client& client, int button);
int HoverPictureEntry(const Client& client, int button);
// Puts every hovered button of the panel back to its normal picture.
void RestoreActionButtons(Client& client);

void ActionButtonClick(Client& client, int button);
// A chat line from another player starts the chat button blinking.
void StartChatBlink(Client& client);
// The pump's Blink duty.
void BlinkTick(Client& client);

void RegisterActionButtonInput(InputRouter& input);

} // namespace quillon
