/*
 * Declares the client-side prop plug-in, which overrides each quillon::PropComponent hook and
 * keeps its own state: a name and seat flag for each position, the player's stock, optional scores
 * and a queue of outgoing commands. The public accessors report the bank flag, the sound flag and
 * the two stock counts without changing anything.
 */
#pragma once

#include "props/prop_component.h"
#include "wire/prop_messages.h"

#include <array>
#include <deque>
#include <optional>

namespace propdemo {

using quillon::PropMessage;

// The demo prop game on the client's side: the player's double cards and amulets (F2 and F3
// use them, the bank and F4 list them), the notices of items used at the table, and the
// chests and prop amounts of each hand, which the server decides.
class DemoPropComponent : public quillon::PropComponent {
public:
    // Sizes m_names and m_seats, so a position is an index from 0 to 3; positionOf yields such an
    // index or nothing.
    static constexpr std::size_t kPositions = 4;

    bool Initdll(std::string& account, std::string& password, const std::string& kind,
                 std::uintptr_t mainWindow, const std::string& code, int& scaleFlag,
                 int& launchParameter15) override;
    bool GetBaoInfo(std::string& closedPicture, std::string& openPicture,
                    std::vector<std::int32_t>& chestPlaces, std::vector<std::int32_t>& chestSizes,
                    std::vector<std::int32_t>& openingPlaces,
                    std::vector<std::int32_t>& finalPlaces, std::vector<std::int32_t>& labelPlace,
                    std::int32_t& openingInterval, std::int32_t& openingTicks) override;
    void SetUserinfo(std::string& userName, std::string& positionName, std::int32_t& seatFlag,
                     std::int32_t& position, bool flag, std::int32_t& userByte, std::int32_t& tag,
                     std::int32_t& figure) override;
    void ClearUser(std::int16_t position) override;
    void Rec_MSG(PropMessage& message) override;
    void rec_state(std::int16_t kind, bool flag, std::int32_t value) override;
    int CheckSendBuff() override;
    void GetSendBuff(std::string& picture, std::string& text, PropMessage& message,
                     std::int32_t& kind, std::vector<std::int32_t>& first,
                     std::vector<std::int32_t>& second) override;
    int GetScoreInfo(std::vector<std::string>& lines, std::vector<double>& amounts,
                     std::vector<std::string>& scoreTypes) override;
    void InitShowNext(bool show) override;
    void InitShowEnd() override;
    void ShowGif(std::int32_t which, bool show) override;
    void UpdataMyProp(bool update) override;
    void setbankstate(std::int32_t state) override;
    void SetKeyDown(std::int32_t keyCode) override;
    void ShowCvVideo(bool show) override;
    void FixBuffPos() override;
    void InitExit(std::int16_t& value) override;

    // What the plug-in has on its mind, for whoever watches it.
    bool bankOpen() const { return m_bankOpen; }
    bool soundOn() const { return m_soundOn; }
    int doubleCards() const { return m_stock.doubleCards; }
    int amulets() const { return m_stock.amulets; }

private:
    // One queued outgoing item; its fields match the out-parameters of GetSendBuff, apart from the
    // picture.
    struct Command {
        std::int32_t kind = 0;
        std::string text;
        PropMessage message{};
        std::vector<std::int32_t> first{};
        std::vector<std::int32_t> second{};
    };

    int scaled(int value) const;
    // Optional because a seat flag may match no position, so callers must check it before indexing
    // m_names or m_seats.
    std::optional<std::size_t> positionOf(std::uint8_t seatFlag) const;
    void say(const std::string& text);
    void banner(const std::string& text);
    void useItem(std::uint16_t itemCode);
    void showStock();
    void tookUsed(const quillon::wire::PropUsed& used);

    bool m_started = false;
    bool m_reduced = false;
    bool m_bankOpen = false;
    bool m_soundOn = true;
    bool m_connected = false;
    std::uint8_t m_ownSeat = 0;
    // m_names and m_seats run in parallel: the same index gives the name and the seat flag of one
    // position.
    std::array<std::string, kPositions> m_names{};
    std::array<std::uint8_t, kPositions> m_seats{};
    // Holds the counts that doubleCards() and amulets() return.
    quillon::wire::PropStock m_stock{};
    // May hold no scores, so readers must test it before use.
    std::optional<quillon::wire::PropScores> m_scores;
    // A deque lets commands be taken from the front while new ones join at the back.
    std::deque<Command> m_commands;
};

} // namespace propdemo
