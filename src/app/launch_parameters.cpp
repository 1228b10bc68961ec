/*
 * Parses the lobby's command line, fields each ended by '$', into LaunchParameters, and encodes
 * the login request from them. ParseCommandLine cuts off one field at a time and hands it by
 * number to StoreField, stopping at the first refused value; number fields go through ParseNumber,
 * which accepts only plain decimal text. A line whose last character is not '$' is of the older
 * form, where the text after field 5 must be the seat word alone.
 */
#include "app/launch_parameters.h"

#include "platform/codepage.h"
#include "wire/login_messages.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace quillon {
namespace {

constexpr int kFieldCount = 15;
constexpr std::size_t kMaxProxyCredential = 255;

std::string_view TrimSpaces(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// A whole number written in decimal, with an optional sign and fraction (rounded half to
// even, as the system's integer conversion does); nothing else may follow.
std::optional<double> ParseNumber(std::string_view text) {
    text = TrimSpaces(text);
    if (text.empty())
        return std::nullopt;
    std::string copy(text);
    char* end = nullptr;
    const double value = std::strtod(copy.c_str(), &end);
    // Exponents, hex and words such as "inf" are refused: "1e3" has a letter, and "1-2" stops
    // strtod at the '-', short of the end.
    const bool plainDecimal = copy.find_first_not_of("+-0123456789.") == std::string::npos &&
                              end == copy.c_str() + copy.size();
    if (!plainDecimal || end == copy.c_str())
        return std::nullopt;
    // Rounds in the current rounding mode, half to even by default: "2.5" gives 2, "3.5" gives 4.
    return std::nearbyint(value);
}

template <typename Int> std::optional<Int> ParseInteger(std::string_view text) {
    const auto value = ParseNumber(text);
    // The range test is made on the double, before the cast: "65536" fails for a port, while
    // "-0.4" rounds to -0 and passes as 0.
    if (!value || *value < std::numeric_limits<Int>::min() ||
        *value > std::numeric_limits<Int>::max())
        return std::nullopt;
    return static_cast<Int>(*value);
}

// The leading numeric part of a text, 0 when there is none.
double LeadingNumber(std::string_view text) {
    std::string copy(TrimSpaces(text));
    return std::strtod(copy.c_str(), nullptr);
}

bool StoreField(int field, std::string_view value, LaunchParameters& p) {
    switch (field) {
    case 1:
        p.AccountName = value;
        return true;
    case 2:
        p.AccountPassword = value;
        return true;
    case 3:
        p.ServerHost = value;
        return true;
    case 5:
        p.LocationText = value;
        return true;
    case 7:
        p.ProxyHost = value;
        return true;
    case 11:
        // Only a leading value of exactly 1 turns it on: "1", "01", "1.0" and "1x" do, while text
        // with no number reads as 0.
        p.CustomLobby = LeadingNumber(value) == 1;
        return true;
    case 12:
        p.LobbyTitle = value;
        return true;
    case 13:
        p.WindowCaption = value;
        return true;
    case 9:
    case 10: {
        const std::size_t length = codepage::CharacterCount(value);
        // At most 255 characters, so the count always fits the one-byte length field.
        if (length > kMaxProxyCredential)
            return false;
        (field == 9 ? p.ProxyUser : p.ProxyPassword) = value;
        (field == 9 ? p.ProxyUserLength : p.ProxyPasswordLength) =
            static_cast<std::uint8_t>(length);
        return true;
    }
    case 4:
    case 8: {
        const auto port = ParseInteger<std::uint16_t>(value);
        if (port)
            (field == 4 ? p.ServerPort : p.ProxyPort) = *port;
        return port.has_value();
    }
    // Fields 6, 14 and 15 land here, as signed 16-bit numbers.
    default: {
        const auto number = ParseInteger<std::int16_t>(value);
        if (number)
            (field == 6 ? p.ProxyType : field == 14 ? p.Prop_swicth : p.Reserved) = *number;
        return number.has_value();
    }
    }
}

} // namespace

ParsedCommandLine ParseCommandLine(std::string_view commandLine) {
    ParsedCommandLine result;
    std::string_view rest = TrimSpaces(commandLine);
    if (rest.empty()) {
        result.empty = true;
        return result;
    }
    result.OldFormatLine = rest.back() != '$';
    for (int field = 1; field <= kFieldCount; ++field) {
        const auto dollar = rest.find('$');
        // A line with fewer fields is not an error; the fields not reached keep their defaults.
        if (dollar == std::string_view::npos)
            break;
        const std::string_view value = rest.substr(0, dollar);
        rest.remove_prefix(dollar + 1);
        if (!StoreField(field, value, result.parameters)) {
            result.failed = true;
            return result;
        }
        if (field == 12)
            result.lobbyTitleKnown = true;
        if (field == 5 && result.OldFormatLine) {
            // The whole remaining text must be one number, so an older line with further '$'
            // fields fails here.
            const auto seatWord = ParseInteger<std::int32_t>(rest);
            if (!seatWord) {
                result.failed = true;
                return result;
            }
            result.SeatWord = *seatWord;
        }
    }
    return result;
}

LoginBuild BuildLoginBuffer(const LaunchParameters& parameters) {
    const auto account = codepage::FitField(parameters.AccountName, wire::Login::kAccountBytes);
    const auto password =
        codepage::FitField(parameters.AccountPassword, wire::Login::kPasswordBytes);
    if (!account || !password)
        return {.packet = std::nullopt, .refusal = LoginRefusal::NoCodeForCharacter};
    if (account->cut)
        return {.packet = std::nullopt, .refusal = LoginRefusal::AccountTooLong};
    return {.packet = wire::Login{.account = account->bytes, .password = password->bytes}.encode(),
            .refusal = LoginRefusal::None};
}

} // namespace quillon
