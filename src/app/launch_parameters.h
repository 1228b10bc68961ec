#pragma once

#include "wire/packet.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quillon {

// The fifteen "$"-terminated fields of the lobby's command line.
struct LaunchParameters {
    std::string AccountName;
    std::string AccountPassword;
    std::string ServerHost;
    // Ports take the whole TCP range, not only what fits a signed 16-bit field.
    std::uint16_t ServerPort = 0;
    std::string LocationText;
    std::int16_t ProxyType = 0;
    std::string ProxyHost;
    std::uint16_t ProxyPort = 0;
    std::string ProxyUser;
    std::string ProxyPassword;
    std::uint8_t ProxyUserLength = 0;
    std::uint8_t ProxyPasswordLength = 0;
    bool CustomLobby = false;
    std::string LobbyTitle;
    std::string WindowCaption;
    std::int16_t Prop_swicth = 0;
    std::int16_t Reserved = 0;
};

constexpr int kProxyDirect = 0;
constexpr int kProxySocks5 = 5;
constexpr std::string_view kDefaultLobbyTitle = "Corvane";

// What parsing the command line found. The lobby title is known as soon as field 12 is read,
// so a failure after that point can still hand control back to the lobby.
struct ParsedCommandLine {
    LaunchParameters parameters;
    bool OldFormatLine = false;
    // The seat word of the older form (user record 0), when the line is of that form.
    std::optional<std::int32_t> SeatWord;
    bool empty = false;
    bool failed = false;
    bool lobbyTitleKnown = false;
};

ParsedCommandLine ParseCommandLine(std::string_view commandLine);

// Why the login request cannot be built from the launch parameters.
enum class LoginRefusal {
    None,
    // A cut account would log in as somebody else, so it is refused rather than cut.
    AccountTooLong,
    NoCodeForCharacter,
};

struct LoginBuild {
    std::optional<Packet> packet;
    LoginRefusal refusal = LoginRefusal::None;
};

// The login request: account and password in the code page, a character taking one or two
// bytes; a password longer than its field is cut to whole characters.
LoginBuild BuildLoginBuffer(const LaunchParameters& parameters);

} // namespace quillon
