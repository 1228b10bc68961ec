#include "table/hand_record.h"

#include "app/class_ini_file.h"
#include "app/client.h"
#include "platform/process.h"
#include "table/picture_loader.h"

#include <charconv>
#include <optional>

namespace quillon {
namespace {

constexpr const char* kFileName = "/info.cv";
constexpr const char* kSectionPrefix = "juNum:";
constexpr std::size_t kColouredColumns = 3;
constexpr const char* kBlankLine = " ";
constexpr std::uint32_t kWinnerGreen = 0x00FF00;
constexpr std::uint32_t kLoserRed = 0xFF0000;

// Keys carry exactly one blank inside each pair of brackets.
std::string Bracketed(std::size_t number) {
    return "( " + std::to_string(number) + " )";
}
std::string NameKey(std::size_t player) {
    return "name" + Bracketed(player);
}
std::string PicIndexKey(std::size_t player) {
    return "PicIndex" + Bracketed(player);
}
std::string CountKey(std::size_t column) {
    return "count" + Bracketed(column);
}
std::string LineKey(std::size_t column, std::size_t line) {
    return CountKey(column) + Bracketed(line);
}
std::string ForeColorKey(std::size_t column) {
    return CountKey(column) + " ForeColor";
}

std::optional<long long> Number(const std::string& text) {
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

classIniFile RecordFile(const Client& client) {
    classIniFile file;
    file.INIFileName = HandRecordPath(client);
    return file;
}

// The column takes exactly the stored lines; an empty stored line shows as a single blank.
void FillColumn(const classIniFile& file, const std::string& section, std::size_t column,
                std::size_t count, Control& list) {
    list.clearItems();
    for (std::size_t line = 0; line < count; ++line) {
        const std::string value = file.GetIniKey(section, LineKey(column, line));
        list.addItem(value.empty() ? kBlankLine : value);
    }
}

// The names of the hand's winners in green, the others in red; the marks are kept only for
// the first hands of a stay, so later hands keep the colours they have.
void ColourWinners(Client& client, int hand) {
    const SettlementState& state = client.settlement;
    if (state.HandsPlayed >= kMarkedHands || hand < 0 || hand > kMarkedHands)
        return;
    ScoreForm& board = client.scene.score;
    for (std::size_t player = 0; player < ScoreForm::kPlayers; ++player)
        board.ID[player].setForeColor(
            state.wonHands[player][static_cast<std::size_t>(hand)] ? kWinnerGreen : kLoserRed);
}

} // namespace

std::string HandRecordPath(const Client& client) {
    return client.services.process.programFolder() + kFileName;
}

// The whole section goes out in one rewrite of the file: key by key, a long stay's file was
// read and rewritten a hundred times per hand.
void SaveHandRecord(Client& client, int hand) {
    std::vector<std::pair<std::string, std::string>> values;
    for (std::size_t player = 0; player < client.table.seats.size(); ++player) {
        values.emplace_back(NameKey(player), client.table.seats[player].name);
        values.emplace_back(PicIndexKey(player), client.table.seats[player].PicIndex);
    }
    const ScoreForm& board = client.scene.score;
    for (std::size_t column = 0; column < ScoreForm::kColumns; ++column) {
        const auto& lines = board.State[column].items();
        values.emplace_back(CountKey(column), std::to_string(lines.size()));
        for (std::size_t line = 0; line < lines.size(); ++line)
            values.emplace_back(LineKey(column, line), lines[line]);
    }
    for (std::size_t column = 0; column < kColouredColumns; ++column)
        values.emplace_back(ForeColorKey(column), std::to_string(board.State[column].foreColor()));
    RecordFile(client).WriteIniKeys(kSectionPrefix + std::to_string(hand), values);
}

void LoadHandRecord(Client& client, int hand) {
    if (hand == 0)
        return;
    const classIniFile file = RecordFile(client);
    const std::string section = kSectionPrefix + std::to_string(hand);
    ScoreForm& board = client.scene.score;
    for (std::size_t player = 0; player < ScoreForm::kPlayers; ++player) {
        board.ID[player].setCaption(file.GetIniKey(section, NameKey(player)));
        const auto avatar = Number(file.GetIniKey(section, PicIndexKey(player)));
        if (avatar && *avatar >= 0 &&
            *avatar < static_cast<long long>(client.table.pictures.avatars.size()))
            LoadPictureResource(client.table.pictures.avatars[static_cast<std::size_t>(*avatar)],
                                kGifResource, board.Tou[player]);
    }
    for (std::size_t column = 0; column < ScoreForm::kColumns; ++column) {
        const std::string count = file.GetIniKey(section, CountKey(column));
        // The first missing column ends the reading; the rest of the board stays as it was.
        if (count.empty())
            return;
        const auto lines = Number(count);
        if (!lines || *lines < 0)
            return;
        FillColumn(file, section, column, static_cast<std::size_t>(*lines), board.State[column]);
    }
    ColourWinners(client, hand);
    for (std::size_t column = 0; column < kColouredColumns; ++column) {
        const auto colour = Number(file.GetIniKey(section, ForeColorKey(column)));
        board.State[column].setForeColor(static_cast<std::uint32_t>(colour.value_or(0)));
    }
}

} // namespace quillon
