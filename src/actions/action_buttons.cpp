/*
 * Routes pointer events on the main form's action buttons, phrase words, bank picture and
 * background strips to hover pictures and click actions. Hover flags in client.buttons record
 * which control currently shows its hover picture, so repeated moves over one control reload
 * nothing and the restore functions reload only what was lit. Moving over the table background or
 * a strip is what turns hover pictures back, and most moves also hide the waiting popup. Clicks go
 * through ActionButtonClick, while the chat button's blink runs on BlinkTick under the Blink duty
 * that StartChatBlink enables. RegisterActionButtonInput ties the handlers to their controls.
 */
#include "actions/action_buttons.h"

#include "actions/boss_key.h"
#include "actions/burying.h"
#include "actions/exit_button.h"
#include "actions/operation_buttons.h"
#include "actions/start_action.h"
#include "app/class_ini_file.h"
#include "app/client.h"
#include "audio/sound_settings.h"
#include "chat/chat_line.h"
#include "chat/chat_window.h"
#include "platform/process.h"
#include "platform/shell.h"
#include "props/prop_component.h"
#include "records/record_windows.h"
#include "table/picture_loader.h"
#include "table/picture_tables.h"

namespace quillon {
namespace {

constexpr std::int32_t kBankClosed = 2;
// With eight ticks, BlinkTick alternates the chat button between its lit and normal pictures, and
// a ninth tick settles it and stops the duty.
constexpr std::int16_t kBlinkCount = 8;
constexpr int kChatNormalEntry = 2;
constexpr int kChatLitEntry = 3;
// Added to every button's normal entry, not only Start's, to reach its hover picture.
constexpr int kStartHoverOffset = 1;
// Index 0 belongs to imgword1 and index 1 to imgword2, in this array and in the hover array below.
constexpr std::array<int, 2> kWordPictures = {516, 517};
constexpr std::array<int, 2> kWordHoverPictures = {518, 519};
constexpr int kBankPicture = 600;
constexpr int kBankHoverPicture = 601;
// The rules page ships with the program, so the button works without a connection. A site of
// its own can be named in the program's settings file instead.
constexpr const char* kRulesPage = "/gameinfo/quillon/index.html";
constexpr const char* kSettingsFile = "/quillon.ini";
constexpr const char* kRulesSection = "Rules";
constexpr const char* kRulesAddressKey = "Address";

Control& Button(Client& client, int button) {
    return client.scene.mainForm.AnNiu[static_cast<std::size_t>(button)];
}

// The bank is left alone while the props component is not loaded, so these buttons still work
// before it is.
void CloseBank(Client& client) {
    if (client.props.loaded())
        client.props.component->setbankstate(kBankClosed);
}

void HideWaitingPopup(Client& client) {
    if (client.scene.frmddai.visible())
        client.scene.frmddai.setVisible(false);
}

void OpenRulesPage(Client& client) {
    const std::string folder = client.services.process.programFolder();
    const classIniFile settings{folder + kSettingsFile};
    const std::string address = settings.GetIniKey(kRulesSection, kRulesAddressKey);
    client.services.shell.openUrl(address.empty() ? "file://" + folder + kRulesPage : address);
}

// The hover flag keeps a stream of moves over one button from reloading its picture each time; the
// waiting popup is hidden on every move either way.
void ButtonHover(Client& client, int button) {
    auto& hover = client.buttons.hover;
    if (!hover[static_cast<std::size_t>(button)]) {
        hover[static_cast<std::size_t>(button)] = true;
        SetActionButtonPicture(client, button, HoverPictureEntry(client, button));
    }
    HideWaitingPopup(client);
}

void WordHover(Client& client, std::size_t word) {
    if (!client.buttons.wordHover[word]) {
        client.buttons.wordHover[word] = true;
        Control& control =
            word == 0 ? client.scene.mainForm.imgword1 : client.scene.mainForm.imgword2;
        LoadPictureResource(kWordHoverPictures[word], kGifResource, control);
    }
    HideWaitingPopup(client);
}

void RestoreWords(Client& client) {
    MainForm& form = client.scene.mainForm;
    for (std::size_t word = 0; word < kWordPictures.size(); ++word) {
        if (!client.buttons.wordHover[word])
            continue;
        client.buttons.wordHover[word] = false;
        LoadPictureResource(kWordPictures[word], kGifResource,
                            word == 0 ? form.imgword1 : form.imgword2);
    }
}

// Unlike RestoreWords, this reloads the picture whether or not the bank was lit.
void RestoreBank(Client& client) {
    client.buttons.bankHover = false;
    LoadPictureResource(kBankPicture, kGifResource, client.scene.mainForm.Bank);
}

// Indices outside the button array are dropped before anything indexes it.
void AnNiuInput(Client& client, int index, const PointerEvent& event) {
    if (index < 0 || index >= kActionButtonCount)
        return;
    if (event.action == PointerAction::Click)
        ActionButtonClick(client, index);
    else if (event.action == PointerAction::Move)
        ButtonHover(client, index);
}

// The template argument picks the word, and the phrase window is told 1 or 2 to match.
template <std::size_t Word> void WordInput(Client& client, int, const PointerEvent& event) {
    if (event.action == PointerAction::Move)
        WordHover(client, Word);
    else if (event.action == PointerAction::Click)
        TogglePhraseWindow(client, static_cast<int>(Word) + 1);
}

// Clicks on the bank do nothing here; only the first move after a restore swaps in the hover
// picture.
void BankInput(Client& client, int, const PointerEvent& event) {
    if (event.action != PointerAction::Move || client.buttons.bankHover)
        return;
    client.buttons.bankHover = true;
    LoadPictureResource(kBankHoverPicture, kGifResource, client.scene.mainForm.Bank);
}

// The table background undoes every hover at once: action and operation buttons, the bury button,
// the bank when lit, and the information panel.
void TableBackgroundMove(Client& client, int, const PointerEvent& event) {
    if (event.action != PointerAction::Move)
        return;
    RestoreActionButtons(client);
    RestoreBuryButton(client);
    if (client.buttons.bankHover)
        RestoreBank(client);
    client.scene.Information.setVisible(false);
    HideWaitingPopup(client);
}

void LocationStripMove(Client& client, int, const PointerEvent& event) {
    if (event.action != PointerAction::Move)
        return;
    RestoreBank(client);
    RestoreWords(client);
    HideWaitingPopup(client);
}

// The bank and word pictures are left as they are here.
void BottomStripMove(Client& client, int, const PointerEvent& event) {
    if (event.action != PointerAction::Move)
        return;
    RestoreActionButtons(client);
    client.scene.Information.setVisible(false);
    HideWaitingPopup(client);
}

void TopStripMove(Client& client, int, const PointerEvent& event) {
    if (event.action == PointerAction::Move)
        client.scene.Information.setVisible(false);
}

} // namespace

void SetActionButtonPicture(Client& client, int button, int entry) {
    Button(client, button).setPicture(ActionButtonPicture(client.table, entry));
}

// Each button owns a pair of entries, normal then hover one above: a button b before Start uses 2b
// and 2b+1, and one after Start is shifted to 2b+2 and 2b+3. Start shows its ready picture only
// before the first hand and once the table is entered.
int NormalPictureEntry(const Client& client, int button) {
    if (button < kStartButton)
        return 2 * button;
    if (button == kStartButton)
        return client.settlement.HandsPlayed == 0 && client.table.TableEntered
                   ? kStartButtonReadyPicture
                   : kStartButtonWaitingPicture;
    return 2 * button + 2;
}

int HoverPictureEntry(const Client& client, int button) {
    return NormalPictureEntry(client, button) + kStartHoverOffset;
}

// Only buttons whose hover flag is set are reloaded, and the operation buttons are restored after
// them.
void RestoreActionButtons(Client& client) {
    for (int button = 0; button < kActionButtonCount; ++button) {
        auto& hover = client.buttons.hover[static_cast<std::size_t>(button)];
        if (!hover)
            continue;
        hover = false;
        SetActionButtonPicture(client, button, NormalPictureEntry(client, button));
    }
    RestoreOperationButtons(client);
}

// Indices with no case do nothing. A click on Exit while the exit dialog is visible only hides it.
void ActionButtonClick(Client& client, int button) {
    Scene& scene = client.scene;
    switch (button) {
    case kStartButton:
        StartAction(client);
        break;
    case kSettingsButton:
        CloseBank(client);
        ToggleSoundSettings(client);
        break;
    case kHideButton:
        // The main window's own key handler takes the boss key, so the away state leaves
        // dialogs free to open: the player hid the table on purpose and comes back to it.
        PressBossKey(client, BossKeySource::Other);
        break;
    case kScoreButton:
        ToggleScoreBoard(client);
        CloseBank(client);
        break;
    case kHeroButton:
        ToggleHeroList(client);
        CloseBank(client);
        break;
    case kRulesButton:
        OpenRulesPage(client);
        break;
    case kExitButton:
        CloseBank(client);
        if (scene.frmExit.visible())
            scene.frmExit.setVisible(false);
        else
            ExitButtonClick(client);
        break;
    case kSendButton:
        SendButtonClick(client);
        break;
    case kChatButton:
        ToggleTalk(client);
        break;
    default:
        break;
    }
}

// Restarting sets the count back to eight even during a blink already running.
void StartChatBlink(Client& client) {
    client.buttons.blinkCounter = kBlinkCount;
    client.net.duties.Blink.enable();
}

// Starting from 8: an even counter shows the lit picture and an odd one the normal, so ticks go
// lit, normal and so on down to 1 (normal), and at 0 the normal picture is set and the duty
// disabled.
void BlinkTick(Client& client) {
    std::int16_t& counter = client.buttons.blinkCounter;
    if (counter < 1) {
        SetActionButtonPicture(client, kChatButton, kChatNormalEntry);
        client.net.duties.Blink.disable();
        return;
    }
    SetActionButtonPicture(client, kChatButton,
                           counter % 2 == 1 ? kChatNormalEntry : kChatLitEntry);
    --counter;
}

// Handlers are keyed by form and control name; the strip and background handlers answer moves
// only.
void RegisterActionButtonInput(InputRouter& input) {
    input.onPointer("MainForm", "AnNiu", AnNiuInput);
    input.onPointer("MainForm", "imgword1", WordInput<0>);
    input.onPointer("MainForm", "imgword2", WordInput<1>);
    input.onPointer("MainForm", "Bank", BankInput);
    input.onPointer("MainForm", "Pic1", TableBackgroundMove);
    input.onPointer("MainForm", "imgLocation", LocationStripMove);
    input.onPointer("MainForm", "imgDilan", BottomStripMove);
    input.onPointer("MainForm", "imgDinglan", TopStripMove);
}

} // namespace quillon
