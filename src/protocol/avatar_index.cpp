#include "protocol/avatar_index.h"

namespace quillon {
namespace {

constexpr double kMiddleBracketCoins = 20000;
constexpr double kTopBracketCoins = 60000;
constexpr int kAvatarsPerSex = 10;
constexpr char kWomanMark = 'w';

int Digit(char c) {
    return c - '0';
}

} // namespace

int CoinBracket(double coins) {
    if (coins < kMiddleBracketCoins)
        return 0;
    return coins < kTopBracketCoins ? 1 : 2;
}

int AvatarIndex(const std::string& figure, int coinBracket) {
    int k = coinBracket;
    if (figure.size() == 2)
        k = Digit(figure[1]) - 1;
    else if (figure.size() == 3)
        k = Digit(figure[1]) * kAvatarsPerSex + Digit(figure[2]) - 1;
    // Codes beyond the ten pictures, and digits that give less than 0, fall back to the first.
    if (k >= kAvatarsPerSex || k < 0)
        k = 0;
    if (!figure.empty() && figure[0] == kWomanMark)
        k += kAvatarsPerSex;
    return k;
}

} // namespace quillon
