/*
 * Tests ParseCommandLine, which splits a "$"-separated launch line into LaunchParameters and
 * flags. It also tests BuildLoginBuffer, which puts the account and password into a login packet
 * as code-page bytes. The parsing cases cover a full line, lines that fail together with whether
 * the lobby title had been read by then, integer ranges and rounding, the older form carrying a
 * seat word, and a line without "$". Each login case compares the packet with a wire::Login
 * encoded from the expected bytes.
 */
#include "app/launch_parameters.h"
#include "wire/login_messages.h"

#include <gtest/gtest.h>

#include <cctype>

namespace quillon {
namespace {

// Blanks before the first field are dropped, and field 2 is empty, so the password is empty. The
// proxy user is checked both as "bob" and by its length 3, and the password only by its length 6.
// Fields past the fifteenth are ignored.
TEST(LaunchParameters, FullLineFillsEveryField) {
    const auto parsed = ParseCommandLine(
        "  user1$$10.0.0.5$5000$Room 3$5$proxy.lan$1080$bob$secret$1$Lobby$Caption$1$7$ignored$ ");
    ASSERT_FALSE(parsed.failed);
    const LaunchParameters& p = parsed.parameters;
    EXPECT_EQ(p.AccountName, "user1");
    EXPECT_EQ(p.AccountPassword, "");
    EXPECT_EQ(p.ServerHost, "10.0.0.5");
    EXPECT_EQ(p.ServerPort, 5000);
    EXPECT_EQ(p.LocationText, "Room 3");
    EXPECT_EQ(p.ProxyType, 5);
    EXPECT_EQ(p.ProxyHost, "proxy.lan");
    EXPECT_EQ(p.ProxyPort, 1080);
    EXPECT_EQ(p.ProxyUser, "bob");
    EXPECT_EQ(p.ProxyUserLength, 3);
    EXPECT_EQ(p.ProxyPasswordLength, 6);
    EXPECT_TRUE(p.CustomLobby);
    EXPECT_EQ(p.LobbyTitle, "Lobby");
    EXPECT_EQ(p.WindowCaption, "Caption");
    EXPECT_EQ(p.Prop_swicth, 1);
    EXPECT_EQ(p.Reserved, 7);
    EXPECT_FALSE(parsed.OldFormatLine);
}

// A line that must fail, and whether parsing had already read the lobby title when it failed.
struct FailingLine {
    const char* line;
    bool lobbyTitleKnown;
};

class LaunchParametersFailure : public testing::TestWithParam<FailingLine> {};

TEST_P(LaunchParametersFailure, IsAStartupError) {
    const auto parsed = ParseCommandLine(GetParam().line);
    EXPECT_TRUE(parsed.failed);
    EXPECT_EQ(parsed.lobbyTitleKnown, GetParam().lobbyTitleKnown);
}

// The failing lines are: field 8 empty; a port that is not a number; ports 65536 and -1; proxy
// types 32768 and -32769; a non-numeric field 15 after the title "Lobby" was read; and an
// older-form line with letters in fields 4 and 6.
INSTANTIATE_TEST_SUITE_P(
    Lines, LaunchParametersFailure,
    testing::Values(FailingLine{"user1$$10.0.0.5$5000$Room 3$0$$$$$0$$$1$0$", false}, // field 8
                    FailingLine{"u$p$h$port$", false}, FailingLine{"u$p$h$65536$", false},
                    FailingLine{"u$p$h$-1$", false}, FailingLine{"u$p$h$1$l$32768$", false},
                    FailingLine{"u$p$h$1$l$-32769$", false},
                    FailingLine{"u$p$h$1$l$0$$0$$$0$Lobby$$1$x$", true},
                    FailingLine{"a$b$c$d$e$12x4", false}),
    [](const auto& info) {
        // The line itself, with every character a test name cannot hold as "_".
        std::string name = std::to_string(info.index) + "_";
        // Builds names such as "2_u_p_h_65536_" from the case index and the line.
        for (const char c : std::string_view(info.param.line))
            name += std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
        return name;
    });

// -32768 is the lowest proxy type accepted, and -32769 fails. Blanks around a number are allowed,
// and halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
TEST(LaunchParameters, IntegersAcceptSignsAndRoundHalfToEven) {
    EXPECT_EQ(ParseCommandLine("u$p$h$1$l$-32768$").parameters.ProxyType, -32768);
    EXPECT_EQ(ParseCommandLine("u$p$h$65535$").parameters.ServerPort, 65535)
        << "ports take the whole TCP range";
    EXPECT_EQ(ParseCommandLine("u$p$h$ 2.5 $").parameters.ServerPort, 2);
    EXPECT_EQ(ParseCommandLine("u$p$h$3.5$").parameters.ServerPort, 4);
}

// A proxy user of 256 bytes in field 9 fails while 255 bytes pass, so 255 is the longest accepted.
TEST(LaunchParameters, ProxyCredentialsOverLongAreRefused) {
    const std::string user(256, 'u');
    EXPECT_TRUE(ParseCommandLine("u$p$h$1$l$5$ph$1$" + user + "$").failed);
    EXPECT_FALSE(ParseCommandLine("u$p$h$1$l$5$ph$1$" + user.substr(1) + "$").failed);
}

// Field 4 must still be a number in the older form.
TEST(LaunchParameters, OlderFormCarriesTheSeatWord) {
    // This six-field line is read in the older form. Fields 1 and 5 fill the account and location,
    // field 6 becomes SeatWord, and the proxy type keeps 0.
    const auto parsed = ParseCommandLine("a$b$c$4$e$1234");
    ASSERT_FALSE(parsed.failed);
    EXPECT_TRUE(parsed.OldFormatLine);
    EXPECT_EQ(parsed.parameters.AccountName, "a");
    EXPECT_EQ(parsed.parameters.LocationText, "e");
    EXPECT_EQ(parsed.SeatWord, 1234);
    EXPECT_EQ(parsed.parameters.ProxyType, 0);
}

// Without any "$" nothing is filled, yet parsing succeeds in the older form with SeatWord unset.
TEST(LaunchParameters, LineWithoutDollarSetsNothingAndWatches) {
    const auto parsed = ParseCommandLine("spectator");
    EXPECT_FALSE(parsed.failed);
    EXPECT_TRUE(parsed.OldFormatLine);
    EXPECT_EQ(parsed.parameters.AccountName, "");
    EXPECT_FALSE(parsed.SeatWord);
}

// Field 11 counts only when its leading number is 1: "1abc" sets CustomLobby, while "x" and "2" do
// not.
TEST(LaunchParameters, CustomLobbyReadsTheLeadingNumber) {
    EXPECT_TRUE(ParseCommandLine("u$p$h$1$l$0$$0$$$1abc$").parameters.CustomLobby);
    EXPECT_FALSE(ParseCommandLine("u$p$h$1$l$0$$0$$$x$").parameters.CustomLobby);
    EXPECT_FALSE(ParseCommandLine("u$p$h$1$l$0$$0$$$2$").parameters.CustomLobby);
}

// Concatenates text the given number of times; gives an empty string for zero or fewer.
std::string Repeat(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

// The expected bytes stay empty for refused cases, since no packet is built then.
struct LoginCase {
    const char* name;
    std::string account;
    std::string password;
    std::string accountBytes;  // expected code-page bytes at 16..31
    std::string passwordBytes; // expected at 32..259
    LoginRefusal refusal;
};

class LoginBufferCases : public testing::TestWithParam<LoginCase> {};

TEST_P(LoginBufferCases, LaysOutTheCodePageBytes) {
    const LoginCase& c = GetParam();
    LaunchParameters p;
    p.AccountName = c.account;
    p.AccountPassword = c.password;
    const LoginBuild built = BuildLoginBuffer(p);
    EXPECT_EQ(built.refusal, c.refusal);
    // A packet must exist exactly when there is no refusal.
    ASSERT_EQ(built.packet.has_value(), c.refusal == LoginRefusal::None);
    if (!built.packet)
        return;
    EXPECT_EQ(*built.packet,
              (wire::Login{.account = c.accountBytes, .password = c.passwordBytes}.encode()));
    // Bytes 3 and 14 are also checked against fixed values, so a change made to both
    // BuildLoginBuffer and wire::Login would still show.
    EXPECT_EQ((*built.packet)[3], 18);
    EXPECT_EQ((*built.packet)[14], 1);
}

// The account field holds 16 bytes (16..31) and the password 228 (32..259). Sixteen "a" fit, while
// seventeen are refused, as are nine two-byte characters making 18 bytes. "x" plus 114 汉 would be
// 229 bytes, one too many, so the last character is dropped whole and 227 bytes remain. A
// character with no code-page code refuses the login.
INSTANTIATE_TEST_SUITE_P(
    Accounts, LoginBufferCases,
    testing::Values(
        LoginCase{"Ascii", "user1", "pw", "user1", "pw", LoginRefusal::None},
        LoginCase{"Chinese", "玩家甲", "密码", "\xCD\xE6\xBC\xD2\xBC\xD7", "\xC3\xDC\xC2\xEB",
                  LoginRefusal::None},
        LoginCase{"SixteenBytes", std::string(16, 'a'), std::string(228, 'p'), std::string(16, 'a'),
                  std::string(228, 'p'), LoginRefusal::None},
        // A password cut inside a character would send half of it; the last one goes whole.
        LoginCase{"PasswordCutToWholeCharacters", "u", "x" + Repeat("汉", 114), "u",
                  "x" + Repeat("\xBA\xBA", 113), LoginRefusal::None},
        LoginCase{"SeventeenBytes", std::string(17, 'a'), "", "", "", LoginRefusal::AccountTooLong},
        LoginCase{"NineChineseCharacters", "九个汉字九个汉字九", "", "", "",
                  LoginRefusal::AccountTooLong},
        LoginCase{"NoCode", "a\xF0\x9F\x98\x80", "", "", "", LoginRefusal::NoCodeForCharacter}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quillon
