/*
 * Implements the prop plug-in callbacks for the table client. It keeps each position's name and
 * seat flag, the item stock and the latest scores, and answers the client's queries from them.
 * Incoming messages replace the stock, announce an item use or store the scores. Key presses and
 * stock displays queue Commands in m_commands, which the client drains one at a time through
 * CheckSendBuff and GetSendBuff. Table geometry shrinks by kReducedScale when Initdll reports the
 * reduced layout. Positions count from this player's own seat, which is position 0.
 */
#include "demo_component.h"

#include "chest_picture.h"
#include "wire/message_type.h"

#include <bit>
#include <cmath>
#include <cstdio>

namespace propdemo {
namespace {

using quillon::wire::PropScores;
using quillon::wire::PropStock;
using quillon::wire::PropUsed;

// GetSendBuff reports these values as `kind`, and reports -1 when the queue is empty.
enum Kind : std::int32_t { Message = 0, Effect = 1, Send = 2, ClickAvatar = 3, Key = 4, Point = 5 };

// Initdll refuses any other code.
constexpr const char* kAgreedCode = "QLPRP";
constexpr int kReducedLayout = 2;
// With the reduced layout, 312 × 0.78125 = 243.75, which scaled rounds to 244.
constexpr double kReducedScale = 0.78125;
// The client's state kinds.
constexpr std::int16_t kSoundState = 1;
constexpr std::int16_t kDealState = 2;
constexpr std::int16_t kConnectionState = 3;
constexpr std::int32_t kBankOpened = 0;
constexpr std::int32_t kF2 = 113, kF3 = 114, kF4 = 115, kF5 = 116, kF6 = 117;
constexpr int kAltKey = 18, kCKey = 67;
// GetScoreInfo returns this when it has filled in scores, and 0 when there were none.
constexpr int kScoresReady = 1;

// Geometry at full size, in table pixels: the prompt at the top of the felt, the groups in
// rows under it, each position's opening place near its played cards and its final place
// beside its avatar.
constexpr int kChestGap = 80;
constexpr int kFirstChestX = 312;
constexpr std::array<int, 3> kGroupRows = {330, 395, 460};
constexpr int kOpenWidth = 80;
constexpr int kOpenHeight = 68;
// Pairs of x and y values, read in order; one loop indexes both arrays, so they must stay the same
// length.
constexpr std::array<int, 8> kOpeningPlaces = {472, 470, 235, 300, 472, 190, 720, 300};
constexpr std::array<int, 8> kFinalPlaces = {106, 690, 82, 12, 425, 12, 768, 12};
constexpr std::array<int, 2> kLabelPlace = {512, 265};
constexpr std::int32_t kOpeningIntervalMs = 100;
constexpr std::int32_t kOpeningTicks = 15;
// Banners: where, how long (ms per tick, ticks), font size, colour, centred.
constexpr std::array<int, 4> kBannerBox = {360, 36, 332, 300};
constexpr std::int32_t kBannerTickMs = 100;
constexpr std::int32_t kBannerTicks = 25;
constexpr std::int32_t kBannerFont = 12;
constexpr std::int32_t kBannerColour = 0xFFE060;
constexpr std::int32_t kCentred = 2;
// Colours as 0xRRGGBB; PanelLine prints them in decimal.
constexpr std::uint32_t kGainColour = 0xFFD700;
constexpr std::uint32_t kLossColour = 0xFF4040;
constexpr std::uint32_t kItemColour = 0x40E0FF;

std::string ItemName(std::uint16_t itemCode) {
    switch (itemCode) {
    case quillon::wire::kDoubleCard:
        return "双倍卡";
    case quillon::wire::kAmulet:
        return "护身符";
    default:
        return "道具";
    }
}

// A panel line: its text, then its colour as eight decimal digits.
std::string PanelLine(const std::string& text, std::uint32_t colour) {
    char digits[16];
    // Zero-padded to eight digits: 0xFFD700 prints as 16766720 and 0x40E0FF as 04251903.
    std::snprintf(digits, sizeof digits, "%08u", colour);
    return text + digits;
}

std::string Signed(std::int32_t amount) {
    // Only positive amounts get a "+": 30 gives "+30", while 0 gives "0" and -5 gives "-5".
    return (amount > 0 ? "+" : "") + std::to_string(amount);
}

} // namespace

int DemoPropComponent::scaled(int value) const {
    // Rounds to nearest: for row 330, 330 × 0.78125 = 257.8125, which becomes 258.
    return m_reduced ? static_cast<int>(std::nearbyint(value * kReducedScale)) : value;
}

bool DemoPropComponent::Initdll(std::string& account, std::string&, const std::string&,
                                std::uintptr_t, const std::string& code, int& scaleFlag, int&) {
    // A wrong code or an empty account leaves m_started false and rejects the plug-in.
    if (code != kAgreedCode || account.empty())
        return false;
    m_started = true;
    // Any scale flag other than kReducedLayout means full-size geometry.
    m_reduced = scaleFlag == kReducedLayout;
    return true;
}

bool DemoPropComponent::GetBaoInfo(std::string& closedPicture, std::string& openPicture,
                                   std::vector<std::int32_t>& chestPlaces,
                                   std::vector<std::int32_t>& chestSizes,
                                   std::vector<std::int32_t>& openingPlaces,
                                   std::vector<std::int32_t>& finalPlaces,
                                   std::vector<std::int32_t>& labelPlace,
                                   std::int32_t& openingInterval, std::int32_t& openingTicks) {
    closedPicture = ClosedChestGif();
    openPicture = OpenChestGif();
    // Both pictures are drawn first, so a failed encode returns false before any output vector
    // changes.
    if (closedPicture.empty() || openPicture.empty())
        return false;
    chestPlaces.clear();
    // Three rows of five chests give fifteen x, y pairs, with x running from 312 to 632 in steps
    // of 80.
    for (int row : kGroupRows)
        for (int i = 0; i < 5; ++i) {
            chestPlaces.push_back(scaled(kFirstChestX + kChestGap * i));
            chestPlaces.push_back(scaled(row));
        }
    // Closed chest size first, then opened chest size.
    chestSizes = {scaled(kChestWidth), scaled(kChestHeight), scaled(kOpenWidth),
                  scaled(kOpenHeight)};
    openingPlaces.clear();
    finalPlaces.clear();
    for (std::size_t i = 0; i < kOpeningPlaces.size(); ++i) {
        openingPlaces.push_back(scaled(kOpeningPlaces[i]));
        finalPlaces.push_back(scaled(kFinalPlaces[i]));
    }
    labelPlace = {scaled(kLabelPlace[0]), scaled(kLabelPlace[1])};
    openingInterval = kOpeningIntervalMs;
    openingTicks = kOpeningTicks;
    return true;
}

void DemoPropComponent::SetUserinfo(std::string& userName, std::string&, std::int32_t& seatFlag,
                                    std::int32_t& position, bool, std::int32_t&, std::int32_t&,
                                    std::int32_t&) {
    // Positions out of range are ignored without touching any state.
    if (position < 0 || position >= static_cast<std::int32_t>(kPositions))
        return;
    const auto p = static_cast<std::size_t>(position);
    m_names[p] = userName;
    // Only the low four bits of the seat flag are kept, and the flag stored for position 0 becomes
    // the player's own seat.
    m_seats[p] = static_cast<std::uint8_t>(seatFlag & 0x0F);
    if (p == 0)
        m_ownSeat = m_seats[0];
}

void DemoPropComponent::ClearUser(std::int16_t position) {
    if (position < 0 || position >= static_cast<std::int16_t>(kPositions))
        return;
    m_names[static_cast<std::size_t>(position)].clear();
    m_seats[static_cast<std::size_t>(position)] = 0;
}

std::optional<std::size_t> DemoPropComponent::positionOf(std::uint8_t seatFlag) const {
    // Both flags must have exactly one bit set, or no position is known. The result counts seats
    // onward from the own seat: seat bit 3 with own bit 1 gives position 2.
    if (!std::has_single_bit(seatFlag) || !std::has_single_bit(m_ownSeat))
        return std::nullopt;
    const int seat = std::countr_zero(seatFlag);
    const int own = std::countr_zero(m_ownSeat);
    return static_cast<std::size_t>((seat - own + static_cast<int>(kPositions)) %
                                    static_cast<int>(kPositions));
}

void DemoPropComponent::Rec_MSG(PropMessage& message) {
    // Dispatches on the message's type byte; any other type is ignored.
    switch (message[quillon::packet_offset::kType]) {
    case quillon::message::PropMessage:
        m_stock = PropStock::decode(message);
        showStock();
        break;
    case quillon::message::PropItem:
        tookUsed(PropUsed::decode(message));
        break;
    case quillon::message::PropScores:
        // The scores are kept until GetScoreInfo reads them and clears them.
        m_scores = PropScores::decode(message);
        break;
    default:
        break;
    }
}

void DemoPropComponent::rec_state(std::int16_t kind, bool flag, std::int32_t) {
    // A deal-state report closes the bank only when its flag is true; other kinds are ignored.
    if (kind == kSoundState)
        m_soundOn = flag;
    else if (kind == kConnectionState)
        m_connected = flag;
    else if (kind == kDealState && flag)
        m_bankOpen = false;
}

int DemoPropComponent::CheckSendBuff() {
    return static_cast<int>(m_commands.size());
}

void DemoPropComponent::GetSendBuff(std::string&, std::string& text, PropMessage& message,
                                    std::int32_t& kind, std::vector<std::int32_t>& first,
                                    std::vector<std::int32_t>& second) {
    if (m_commands.empty()) {
        kind = -1;
        return;
    }
    // The text and the coordinate vectors are moved out and the message is copied, and the spent
    // command is then popped.
    Command& command = m_commands.front();
    kind = command.kind;
    text = std::move(command.text);
    message = command.message;
    first = std::move(command.first);
    second = std::move(command.second);
    m_commands.pop_front();
}

int DemoPropComponent::GetScoreInfo(std::vector<std::string>& lines, std::vector<double>& amounts,
                                    std::vector<std::string>& scoreTypes) {
    if (!m_scores)
        return 0;
    // One line and one amount per position, and two score-type slots per position; positions
    // without a result keep their empty defaults.
    lines.assign(kPositions, {});
    amounts.assign(kPositions, 0);
    scoreTypes.assign(2 * kPositions, {});
    for (std::size_t seat = 0; seat < PropScores::kSeats; ++seat) {
        // A seat that does not map to a position, for example while the own seat is unknown, is
        // skipped.
        const auto position = positionOf(static_cast<std::uint8_t>(1U << seat));
        if (!position)
            continue;
        const PropScores::Seat& result = m_scores->seats[seat];
        const std::size_t p = *position;
        amounts[p] = result.amount;
        std::string panel;
        if (result.amount != 0)
            panel = PanelLine("道具：" + Signed(result.amount) + "金币",
                              result.amount > 0 ? kGainColour : kLossColour);
        if (!result.extra.empty())
            panel += (panel.empty() ? "" : "|") + PanelLine(result.extra, kItemColour);
        lines[p] = panel;
        // Only a seat that got a chest fills its two score-type slots, with the label first and
        // then the extra text.
        if (result.chest) {
            scoreTypes[2 * p] = result.label;
            scoreTypes[2 * p + 1] = result.extra;
        }
    }
    // The scores are consumed here, so later calls return 0 until a new scores message arrives.
    m_scores.reset();
    return kScoresReady;
}

void DemoPropComponent::InitShowNext(bool) {}

void DemoPropComponent::InitShowEnd() {
    // The bank counts as closed after a showing ends, so the next opening shows the stock again.
    m_bankOpen = false;
}

void DemoPropComponent::ShowGif(std::int32_t, bool) {}

void DemoPropComponent::UpdataMyProp(bool) {}

void DemoPropComponent::setbankstate(std::int32_t state) {
    const bool opening = state == kBankOpened;
    // The stock is shown only when the bank goes from closed to open, not on repeated open
    // reports.
    if (opening && !m_bankOpen)
        showStock();
    m_bankOpen = opening;
}

void DemoPropComponent::SetKeyDown(std::int32_t keyCode) {
    switch (keyCode) {
    case kF2:
        useItem(quillon::wire::kDoubleCard);
        break;
    case kF3:
        useItem(quillon::wire::kAmulet);
        break;
    case kF4:
        showStock();
        break;
    case kF5:
        // A private word to the next player: their avatar is clicked, then Alt+C opens the chat.
        m_commands.push_back({.kind = ClickAvatar, .text = "1"});
        m_commands.push_back({.kind = Key, .text = std::to_string(kAltKey)});
        m_commands.push_back({.kind = Key, .text = std::to_string(kCKey)});
        break;
    case kF6:
        m_commands.push_back({.kind = Point, .text = "2"});
        break;
    default:
        break;
    }
}

void DemoPropComponent::ShowCvVideo(bool) {}

void DemoPropComponent::FixBuffPos() {}

void DemoPropComponent::InitExit(std::int16_t& value) {
    // Pending commands and unread scores are dropped, while the stock, names and seats are kept.
    value = 0;
    m_started = false;
    m_commands.clear();
    m_scores.reset();
}

void DemoPropComponent::say(const std::string& text) {
    m_commands.push_back({.kind = Message, .text = text});
}

void DemoPropComponent::banner(const std::string& text) {
    // Only the banner box is scaled; the timing, font and colour values go out unchanged.
    m_commands.push_back(
        {.kind = Effect,
         .text = text,
         .first = {scaled(kBannerBox[0]), scaled(kBannerBox[1]), scaled(kBannerBox[2]),
                   scaled(kBannerBox[3])},
         .second = {kBannerTickMs, kBannerTicks, kBannerFont, kBannerColour, kCentred}});
}

void DemoPropComponent::useItem(std::uint16_t itemCode) {
    // Any item code other than the double card is counted against the amulets.
    std::uint8_t& count =
        itemCode == quillon::wire::kDoubleCard ? m_stock.doubleCards : m_stock.amulets;
    // With none left, or with the own seat still unknown, a message is shown instead and the count
    // stays as it was.
    if (count == 0 || m_ownSeat == 0) {
        say("你没有" + ItemName(itemCode) + "了");
        return;
    }
    // The count drops locally before the server answers; the next stock message replaces it.
    --count;
    Command command{.kind = Send};
    command.message = quillon::wire::PropUsed{.seat = m_ownSeat, .itemCode = itemCode}.encode();
    // The encoded PropUsed is retyped as PropCommand, so it is sent as a request instead of a
    // report.
    command.message[quillon::packet_offset::kType] = quillon::message::PropCommand;
    m_commands.push_back(std::move(command));
}

void DemoPropComponent::showStock() {
    const std::string stock = "仓库：双倍卡×" + std::to_string(m_stock.doubleCards) + "，护身符×" +
                              std::to_string(m_stock.amulets);
    say(stock);
    banner(stock);
}

void DemoPropComponent::tookUsed(const PropUsed& used) {
    const auto position = positionOf(used.seat);
    if (!position)
        return;
    // Position 0 gets the second-person word; any other position gets its stored name, which is
    // empty after ClearUser.
    const std::string who = *position == 0 ? "你" : m_names[*position];
    const std::string line = who + "使用了" + ItemName(used.itemCode);
    say(line);
    banner(line);
}

} // namespace propdemo
