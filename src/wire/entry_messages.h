#pragma once

#include "wire/packet.h"

#include <cstdint>
#include <string>

namespace quillon::wire {

// Type 18, the answer to the login.
struct LoginReply {
    static constexpr std::uint8_t kAccepted = 1;
    static constexpr std::uint8_t kGameStartFailed = 2;
    static constexpr std::uint8_t kRefused = 3;

    std::uint8_t result = 0;
    std::uint8_t turnSeconds = 0;
    std::string webAddress;

    static LoginReply decode(const Packet& packet);
    Packet encode() const;
    bool operator==(const LoginReply&) const = default;
};

// Type 20, one player at the table as the receiver sees it.
struct UserInfo {
    std::uint8_t receiverSeat = 0;
    std::string userName;
    std::string figure;
    std::uint8_t userByte = 0;
    std::string userTitle;
    double userNumber1 = 0;
    double userNumber2 = 0;
    double coins = 0;
    double userNumber3 = 0;
    std::string levelTitle;
    double userNumber4 = 0;
    double userNumber5 = 0;
    double userNumber6 = 0;
    std::int32_t userCount1 = 0;
    std::int32_t userCount2 = 0;
    std::int32_t userCount3 = 0;
    std::int32_t userCount4 = 0;
    std::string accountKey;
    std::string tag;
    bool ready = false;
    std::string userText1;
    std::string userText2;
    // Its low byte is the described player's seat flag.
    double seatWord = 0;
    // Not 0: the room runs without the prop plug-in.
    std::uint8_t pluginBar = 0;

    std::uint8_t describedSeat() const;
    // The name as the leave and ready messages give it: its first 16 bytes.
    std::string seatName() const;
    static UserInfo decode(const Packet& packet);
    Packet encode() const;
    bool operator==(const UserInfo&) const = default;
};

// Type 21, a player left the table.
struct PlayerLeft {
    std::string name;
    // Anti-cheat rooms disguise the name by one step in its first byte.
    bool antiCheatRoom = false;
    bool shortWait = false;

    static PlayerLeft decode(const Packet& packet);
    Packet encode() const;
    bool operator==(const PlayerLeft&) const = default;
};

// Type 23, a player pressed ready.
struct PlayerReady {
    std::string name;
    bool ready = false;

    static PlayerReady decode(const Packet& packet);
    Packet encode() const;
    bool operator==(const PlayerReady&) const = default;
};

} // namespace quillon::wire
