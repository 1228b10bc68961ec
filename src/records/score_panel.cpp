/*
 * Fills the score board's columns for a settled hand from a settlement packet, and moves each
 * player's coins, counters, level and cash captions by the result. AddColumnHeads writes every
 * column's opening lines, uses up the stored prop lines and adjustments, and pads the columns to
 * equal length. AddPlayerColumn then adds one player's figures and scores and carries the result
 * into that player's record and the hero list.
 */
#include "records/score_panel.h"

#include "app/client.h"
#include "records/settlement_message.h"
#include "table/show_hand.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <utility>

namespace quillon {
namespace {

using namespace settlement_message;

constexpr const char* kDivider = "-----------";
constexpr int kBidFloor = 50;
constexpr int kBidStep = 5;
constexpr std::size_t kColourDigits = 8;
constexpr long kHighestColour = 16777215;
constexpr std::size_t kScoreColumns = 4;

constexpr std::array<const char*, 10> kDigits = {"",   "一", "二", "三", "四",
                                                 "五", "六", "七", "八", "九"};

// Writes 23 as tens 2 and ones 3, giving 二十三; 10 gives 十 alone, because a tens digit of 1 and an
// ones digit of 0 are both written as nothing.
std::string ChineseNumeral(int n) {
    const int tens = n / 10;
    const int ones = n % 10;
    std::string numeral;
    if (tens > 1)
        numeral += kDigits[static_cast<std::size_t>(tens)];
    if (tens > 0)
        numeral += "十";
    numeral += kDigits[static_cast<std::size_t>(ones)];
    return numeral;
}

Control& Column(Client& client, Position position) {
    return client.scene.score.State[static_cast<std::size_t>(position)];
}

Control& LastLine(Client& client, Position position) {
    // State holds the four score columns first and the four last lines after them, so position 2's
    // last line is State[6].
    return client.scene.score.State[static_cast<std::size_t>(position) + kScoreColumns];
}

// Adds the position's prop lines ("text" followed by an 8-digit colour) and returns how many.
int AddPropLines(Control& column, const std::string& lines) {
    if (lines.empty())
        return 0;
    int count = 0;
    std::stringstream parts(lines);
    std::string part;
    while (std::getline(parts, part, '|')) {
        // A part longer than eight characters ends in its colour. For example, "Double12345678"
        // gives split 6, colour 12345678 and the item "Double". A part of eight characters or
        // fewer is read entirely as colour and adds an empty item.
        const std::size_t split = part.size() > kColourDigits ? part.size() - kColourDigits : 0;
        long colour = -1;
        const std::string digits = part.substr(split);
        // If the digits do not parse, colour stays -1 and the column keeps its current colour.
        std::from_chars(digits.data(), digits.data() + digits.size(), colour);
        if (colour >= 0 && colour <= kHighestColour)
            column.setForeColor(static_cast<std::uint32_t>(colour));
        column.addItem(part.substr(0, split));
        ++count;
    }
    return count;
}

void RevealRemainingCards(Client& client, Position p, const PacketReader& in) {
    PositionRecord& record = client.custom[static_cast<std::size_t>(p)];
    // The packet's count is capped at the hand's slots; each card's code is read at its stride
    // from kCards, and its picture index is its place in the hand.
    const int count = std::min<int>(in.u8(kCardCount), kHandSlots);
    record.count = static_cast<std::int16_t>(count);
    for (int i = 0; i < count; ++i)
        record.slots[static_cast<std::size_t>(i)] =
            CardSlot{.code = in.i32le(kCards + kCardStride * static_cast<std::size_t>(i)),
                     .picture = static_cast<std::int16_t>(i)};
    ShowHand(client, p, count);
}

void AddHandFigures(Client& client, Control& column, const PacketReader& in) {
    const int bid = client.rules.HighestBid;
    const int points = client.table.DefenderPoints;
    column.addItem("庄家叫分：" + std::to_string(bid));
    column.addItem("");
    // The base counts steps of 5 above a bid of 50: a bid of 80 gives 6, and so does 82, by
    // integer division.
    column.addItem("底：" + std::to_string((bid - kBidFloor) / kBidStep));
    column.addItem("");
    column.addItem(kDivider);
    column.addItem("闲家得分：" + std::to_string(points));
    column.addItem("");
    column.addItem(kDivider);
    if (in.u8(kBottomCaptured) == 1)
        column.addItem("抠底");
    if (points == 0)
        column.addItem("大光");
    if (in.u8(kMultiplier) != 0)
        column.addItem("番数：" + std::to_string(in.u8(kMultiplier)));
    column.addItem(kDivider);
}

void AddHandScore(Client& client, Control& column, const PacketReader& in, Position p) {
    const double score = in.u64le(kHandScore);
    SettlementState& state = client.settlement;
    if (in.u8(kResult) == kWon) {
        column.addItem("总分：" + Amount(score) + "金币");
        // Winners are marked at index HandsPlayed + 1, and only while HandsPlayed is below
        // kMarkedHands.
        if (state.HandsPlayed < kMarkedHands)
            state.wonHands[static_cast<std::size_t>(p)]
                          [static_cast<std::size_t>(state.HandsPlayed + 1)] = true;
    } else if (in.u8(kResult) == kLost) {
        // A loss shows its size after a minus sign, except a zero score, which shows no sign.
        column.addItem((score != 0 ? "总分：- " : "总分： ") + Amount(score) + "金币");
    }
    column.addItem(kDivider);
}

// The hand's score joins the player's column of the hero list, and the running total under it.
void AddHeroScore(Client& client, std::size_t slot, const std::string& score, double change) {
    double& total = client.settlement.runningTotals[slot];
    total += change;
    HeroForm& hero = client.scene.Hero;
    hero.Grade[slot].addItem(score);
    hero.sunScore[slot].setCaption(Amount(total));
}

// Returns the final score as the player's coins move by it (negative for a loss).
double AddFinalScore(Client& client, Position p, const PacketReader& in, const std::string& text,
                     double propAdjustment) {
    Control& column = Column(client, p);
    const auto slot = static_cast<std::size_t>(p);
    const bool won = in.u8(kResult) == kWon;
    const double raw = in.u64le(kFinalScore);
    // The adjustment is added to the signed score: winning 300 with an adjustment of 20 gives 320,
    // and losing 300 with 20 gives -280.
    double f = (won ? raw : -raw) + propAdjustment;
    if (won) {
        column.addItem("");
        column.addItem(text);
        column.addItem("");
        column.addItem("总分：" + Amount(f) + "金币");
        LastLine(client, p).addItem("最终分：" + Amount(f) + "金币");
        AddHeroScore(client, slot, Amount(f), f);
        return f;
    }
    // A loss is turned positive for display: -280 becomes 280 and is written after "总分：- " on both
    // the column and the last line. The returned -280 is what the caller adds to the coins.
    f = -f;
    for (int i = 0; i < 3; ++i)
        column.addItem("");
    const std::string line = (f != 0 ? "总分：- " : "总分： ") + Amount(f) + "金币";
    column.addItem(line);
    LastLine(client, p).addItem(line);
    AddHeroScore(client, slot, f != 0 ? "-" + Amount(f) : Amount(f), -f);
    return -f;
}

void UpdatePlayer(Client& client, Position p, const PacketReader& in, double change) {
    const auto slot = static_cast<std::size_t>(p);
    UserRecord& user = client.users[slot];
    if (in.u8(kResult) == kWon) {
        ++user.UserCount3;
        user.Coins += change;
    } else if (in.u8(kResult) == kLost) {
        ++user.UserCount4;
        user.Coins += change;
    }
    // A loss larger than the balance leaves 0 coins.
    user.Coins = std::max(0.0, user.Coins);
    MainForm& form = client.scene.mainForm;
    const std::string level = LevelName(in.u8(kLevel));
    // A level outside the known range gives an empty name and leaves the caption as it was.
    if (!level.empty()) {
        form.Level[slot].setCaption(level);
        form.Level[slot].bringToFront();
    }
    form.Cash[slot].setCaption(Amount(user.Coins) + (in.u8(kCurrency) == kCoins ? "金币" : "金条"));
}

} // namespace

std::string LevelName(int level) {
    if (level < kLowestLevel || level > kHighestLevel)
        return {};
    return "第" + ChineseNumeral(level) + "级";
}

std::string Amount(double value) {
    // A negated zero is still written "0".
    if (value == 0)
        value = 0;
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", value);
    return text;
}

std::array<double, 4> AddColumnHeads(Client& client, std::int32_t baseStake) {
    SettlementState& state = client.settlement;
    for (Position p = 0; p < kPositionCount; ++p) {
        Control& column = Column(client, p);
        column.addItem("初始：" + state.DealCoinCaptions[static_cast<std::size_t>(p)]);
        column.addItem("");
    }
    std::array<int, kPositionCount> propCounts{};
    std::array<double, 4> adjustments{};
    for (Position p = 0; p < kPositionCount; ++p) {
        const auto slot = static_cast<std::size_t>(p);
        Control& column = Column(client, p);
        column.addItem("房间底金：" + std::to_string(baseStake) + "金币");
        propCounts[slot] = AddPropLines(column, state.propLines[slot]);
        // Each adjustment and prop list is taken only once, so a later settlement starts from 0
        // and no lines unless new ones are stored.
        adjustments[slot] = std::exchange(state.propAdjustment[slot], 0.0);
        state.propLines[slot].clear();
    }
    // Shorter columns are padded with empty items up to the longest prop list, so the lines after
    // them stay level across columns: prop counts of 2, 0, 1 and 2 give 0, 2, 1 and 0 blanks.
    const int longest = *std::max_element(propCounts.begin(), propCounts.end());
    for (Position p = 0; p < kPositionCount; ++p)
        for (int i = propCounts[static_cast<std::size_t>(p)]; i < longest; ++i)
            Column(client, p).addItem("");
    return adjustments;
}

void AddPlayerColumn(Client& client, const Packet& message, const std::string& text,
                     double propAdjustment) {
    const PacketReader in(message);
    const Position p = PositionOf(in.seatFlag(), client.ownSeat());
    // Only positions other than the local one have their remaining cards revealed from the packet.
    if (p != kLocalPosition)
        RevealRemainingCards(client, p, in);
    Control& column = Column(client, p);
    AddHandFigures(client, column, in);
    AddHandScore(client, column, in, p);
    // The final score returns the change that UpdatePlayer then adds to the coins, so these two
    // calls must run in this order.
    const double change = AddFinalScore(client, p, in, text, propAdjustment);
    UpdatePlayer(client, p, in, change);
}

} // namespace quillon
