/*
 * Fills and clears the four seat panels of the main form, and opens the player detail window when
 * the pointer moves over a panel. FillSeatPanel and ClearSeatPanel keep client.table.seats in step
 * with the panel captions. ShowPlayerDetails reads client.users instead, and it needs a non-empty
 * name in client.custom for that position. RegisterSeatDetailsInput attaches PanelInput to the
 * avatar and the three labels, and PanelInput calls ShowPlayerDetails only for pointer moves.
 * Filling, clearing and showing each ignore a position outside 0..kPositionCount-1.
 */
#include "table/seat_panels.h"

#include "app/client.h"
#include "table/picture_loader.h"

#include <cmath>
#include <iomanip>
#include <sstream>

namespace quillon {
namespace {

constexpr const char* kCoinsSuffix = "金币";
constexpr const char* kMale = "男";
constexpr const char* kFemale = "女";
// The detail window's top as a share of the main window's height.
constexpr double kSideDetailsDrop = 0.11;
constexpr double kLocalDetailsDrop = 0.42;
constexpr double kSmallLocalDetailsDrop = 0.3;
constexpr int kSidePanels = 3;
constexpr int kShownDigits = 15;

int Round(double value) {
    return static_cast<int>(std::nearbyint(value));
}

// Sets only the detail window's left and top and keeps its size. Positions 1 and up are spread
// along the main window's width in thirds: with a width of 900, position 2 gives an offset of
// Round(900)/3 = 300 and position 3 gives 600, each dropped by kSideDetailsDrop of the height.
// Position 0 stays at the picture's left and drops lower, by kSmallLocalDetailsDrop when
// LayoutScaleY is under 1 and by kLocalDetailsDrop otherwise.
void PlaceDetailWindow(Client& client, Position position) {
    const MainForm& main = client.scene.mainForm;
    Form& window = client.scene.Information;
    const int left = main.left() + main.Pic1.left();
    const int top = main.top() + main.Pic1.top();
    int windowLeft = left;
    double drop = kSideDetailsDrop;
    if (position >= 1) {
        // Under that position's column of the top edge.
        windowLeft = left + Round((position - 1) * static_cast<double>(main.width())) / kSidePanels;
    } else {
        drop = client.table.LayoutScaleY < 1.0F ? kSmallLocalDetailsDrop : kLocalDetailsDrop;
    }
    window.setGeometry(windowLeft, top + Round(drop * main.height()), window.width(),
                       window.height());
}

// Points and credit are reals on the wire; whole values show without decimals.
std::string DecimalText(double value) {
    std::ostringstream text;
    // At 15 significant digits a whole value such as 120.0 prints as 120 and 12.5 prints as 12.5,
    // with no trailing zeros.
    text << std::setprecision(kShownDigits) << value;
    return text.str();
}

} // namespace

void FillSeatPanel(Client& client, Position position, const PlayerDetails& player) {
    if (position < 0 || position >= kPositionCount)
        return;
    const auto p = static_cast<std::size_t>(position);
    MainForm& form = client.scene.mainForm;
    // An avatar number outside the avatar list loads no picture and leaves the previous one in
    // place, but the tag and the seat record still take the number.
    if (player.avatar >= 0 &&
        player.avatar < static_cast<int>(client.table.pictures.avatars.size()))
        LoadPictureResource(client.table.pictures.avatars[static_cast<std::size_t>(player.avatar)],
                            kGifResource, form.Tou[p]);
    form.Tou[p].setTag(player.avatar);
    form.Nid[p].setCaption("[" + player.Tag + "] " + player.UserName);
    form.Cash[p].setCaption(std::to_string(player.Coins) + kCoinsSuffix);
    form.Level[p].setCaption(player.LevelTitle);
    client.table.seats[p] = {player.UserName, std::to_string(player.avatar)};
}

void ClearSeatPanel(Client& client, Position position) {
    if (position < 0 || position >= kPositionCount)
        return;
    const auto p = static_cast<std::size_t>(position);
    MainForm& form = client.scene.mainForm;
    form.Tou[p].setPicture(Control::kNoPicture);
    for (Control* label : {&form.Nid[p], &form.Cash[p], &form.Level[p]})
        label->setCaption("");
    client.table.seats[p] = {};
}

void ShowPlayerDetails(Client& client, Position position) {
    InformationForm& window = client.scene.Information;
    // Returns without moving or refilling the window while it is already shown, so continued
    // pointer moves over a panel do nothing until it is hidden.
    if (position < 0 || position >= kPositionCount || window.visible() ||
        client.custom[static_cast<std::size_t>(position)].name.empty())
        return;
    PlaceDetailWindow(client, position);
    const UserRecord& player = client.users[static_cast<std::size_t>(position)];
    const std::string rows[InformationForm::kRows] = {player.UserName,
                                                      player.UserByte != 0 ? kMale : kFemale,
                                                      player.UserTitle,
                                                      DecimalText(player.UserNumber1),
                                                      DecimalText(player.UserNumber2),
                                                      std::to_string(player.UserCount1),
                                                      std::to_string(player.UserCount2),
                                                      std::to_string(player.UserCount3),
                                                      std::to_string(player.UserCount4)};
    for (std::size_t row = 0; row < InformationForm::kRows; ++row)
        window.Inf[row].setCaption(rows[row]);
    window.setVisible(true);
}

namespace {

void PanelInput(Client& client, int position, const PointerEvent& event) {
    if (event.action == PointerAction::Move)
        ShowPlayerDetails(client, position);
}

} // namespace

void RegisterSeatDetailsInput(InputRouter& input) {
    for (const char* control : {"Tou", "Nid", "Cash", "Level"})
        input.onPointer("MainForm", control, PanelInput);
}

} // namespace quillon
