/*
 * Fills the LbProp label with the chests' results while they open. PrepareChestResults must run
 * first: it sizes and places the label from the widest label, extra line and amount, stores
 * amountWidth and sets each position's per-tick step. ShowCountingResults then shows the climbing
 * values tick by tick. ShowFinalResults shows the exact amounts with the extra lines, which also
 * go to the talk window and, joined into one line, to the ticker.
 */
#include "props/chest_results.h"

#include "app/client.h"
#include "chat/chat_window.h"
#include "platform/codepage.h"
#include "records/score_panel.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace quillon {
namespace {

constexpr int kUnitsPerColumn = 14;
constexpr std::size_t kMarginColumns = 4;
constexpr int kShortHeight = 50;
constexpr int kLineHeight = 30;
constexpr int kShortLines = 3;
constexpr int kResultsFontSize = 14;
constexpr std::uint32_t kYellow = 0xFFFF00;
constexpr std::size_t kHiddenBottomCards = 3;

// Splits on '|' and drops empty parts: "a||b|" gives "a" and "b"; an empty string gives no lines.
std::vector<std::string> ExtraLines(const std::string& joined) {
    std::vector<std::string> lines;
    std::stringstream parts(joined);
    std::string part;
    while (std::getline(parts, part, '|'))
        if (!part.empty())
            lines.push_back(part);
    return lines;
}

const std::string& Label(const ChestSequenceState& sequence, std::size_t p) {
    return sequence.Prop_ScoreType[0][p];
}

// The rounded amount is left-padded with spaces to amountWidth: with a width of 5, a 3-character
// number gets two spaces.
std::string AmountLine(const ChestSequenceState& sequence, std::size_t p, double value) {
    std::string number = Amount(std::nearbyint(value));
    if (number.size() < sequence.amountWidth)
        number.insert(0, sequence.amountWidth - number.size(), ' ');
    return Label(sequence, p) + number + "金币";
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += (text.empty() ? "" : "\n") + line;
    return text;
}

void Show(Client& client, const std::string& text) {
    Control& label = client.scene.mainForm.LbProp;
    label.setCaption(text);
    label.setVisible(true);
    label.bringToFront();
}

} // namespace

void PrepareChestResults(Client& client) {
    ChestSequenceState& sequence = client.props.sequence;
    std::size_t labels = 0;
    std::size_t extras = 0;
    double largest = 0;
    int lines = 0;
    for (std::size_t p = 0; p < kPositionCount; ++p) {
        labels = std::max(labels, codepage::DisplayWidth(Label(sequence, p)));
        for (const std::string& line : ExtraLines(sequence.Prop_ScoreType[1][p])) {
            extras = std::max(extras, codepage::DisplayWidth(line));
            ++lines;
        }
        // Only positive amounts count toward the width, and each takes two lines of height; each
        // extra line takes one.
        if (sequence.amounts[p] > 0) {
            largest = std::max(largest, sequence.amounts[p]);
            lines += 2;
        }
    }
    // A positive number is written with one leading blank, where a sign would go.
    sequence.amountWidth = largest > 0 ? Amount(largest).size() + 1 : 0;
    // Example: widest label 6, amountWidth 5 and widest extra 8 give 14 * (max(11, 8) + 4) = 210.
    const int width =
        kUnitsPerColumn *
        static_cast<int>(std::max(labels + sequence.amountWidth, extras) + kMarginColumns);
    // With fewer than three lines the label stays 50 high; five lines make it 150.
    const int height = lines < kShortLines ? kShortHeight : kLineHeight * lines;
    MainForm& form = client.scene.mainForm;
    Control& label = form.LbProp;
    const std::vector<std::int32_t>& place = client.props.chests.labelPlace;
    const int x = place.size() > 0 ? place[0] : 0;
    const int y = place.size() > 1 ? place[1] : 0;
    label.setCaption("");
    // The label is centred on labelPlace's first value; a short labelPlace puts it at the origin.
    label.setGeometry(x - width / 2, y, width, height);
    label.setFontSize(kResultsFontSize);
    label.setCentred(true);
    label.setForeColor(kYellow);
    label.setVisible(true);
    label.bringToFront();
    for (std::size_t i = 0; i < kHiddenBottomCards; ++i)
        form.img_Kpai[i].setVisible(false);
    // At least one tick, so a zero limit cannot divide by zero: an amount of 900 over 30 ticks
    // climbs by 30 per tick.
    const int ticks = std::max(1, sequence.timerTickLimit);
    for (std::size_t p = 0; p < kPositionCount; ++p) {
        sequence.shownValue[p] = 0;
        sequence.step[p] = sequence.amounts[p] / ticks;
    }
}

// Shows before it advances, so the first tick shows 0; negative amounts are shown too.
void ShowCountingResults(Client& client) {
    ChestSequenceState& sequence = client.props.sequence;
    std::vector<std::string> lines;
    for (std::size_t p = 0; p < kPositionCount; ++p)
        if (sequence.amounts[p] != 0)
            lines.push_back(AmountLine(sequence, p, sequence.shownValue[p]));
    Show(client, Joined(lines));
    for (std::size_t p = 0; p < kPositionCount; ++p)
        sequence.shownValue[p] += sequence.step[p];
}

void ShowFinalResults(Client& client) {
    ChestSequenceState& sequence = client.props.sequence;
    std::vector<std::string> lines;
    for (std::size_t p = 0; p < kPositionCount; ++p) {
        if (sequence.amounts[p] != 0)
            lines.push_back(AmountLine(sequence, p, sequence.amounts[p]));
        for (const std::string& line : ExtraLines(sequence.Prop_ScoreType[1][p]))
            lines.push_back(line);
    }
    std::string oneLine;
    for (const std::string& line : lines) {
        AddTalkLine(client, line);
        oneLine += (oneLine.empty() ? "" : " ") + line;
    }
    PutInTicker(client, oneLine);
    Show(client, Joined(lines));
}

} // namespace quillon
