/*
 * Builds how people and bots appear at a table. A person gets a fixed avatar, a tag and a level
 * from their wins; a bot takes its name, avatar and level from a fixed list of eight faces.
 */
#include "engine/player_looks.h"

#include <algorithm>
#include <array>

namespace quillon::server {
namespace {

constexpr int kMaxLevel = 40;
constexpr int kWinsPerLevel = 3;
constexpr const char* kPersonTag = "玩家";
constexpr const char* kBotTag = "电脑";
constexpr const char* kPersonFigure = "m1";

struct BotFace {
    const char* name;
    const char* figure;
    int level;
};

constexpr std::array<BotFace, 8> kBotFaces{{
    {"小明", "m2", 3},
    {"小芳", "w2", 7},
    {"老王", "m3", 12},
    {"阿梅", "w3", 5},
    {"大刘", "m4", 18},
    {"小丽", "w4", 9},
    {"阿强", "m5", 24},
    {"老李", "m6", 15},
}};

} // namespace

std::string LevelTitle(int level) {
    static constexpr std::array<const char*, 10> kDigits{"",   "一", "二", "三", "四",
                                                         "五", "六", "七", "八", "九"};
    // The level is clamped to 1..40, so 0 reads as level one. A tens digit of 1 is not written
    // before the tens sign, so 15 reads as ten-five and 10 has nothing after the sign.
    level = std::clamp(level, 1, kMaxLevel);
    const int tens = level / 10;
    const int ones = level % 10;
    std::string number = tens == 0 ? "" : std::string(tens == 1 ? "" : kDigits[tens]) + "十";
    number += kDigits[ones];
    return "第" + number + "级";
}

Looks PersonLooks(const std::string& name, std::int32_t wins) {
    return {.name = name,
            .figure = kPersonFigure,
            .levelTitle = LevelTitle(1 + std::max(wins, 0) / kWinsPerLevel),
            .tag = kPersonTag,
            .male = true};
}

Looks BotLooks(int made, const std::vector<std::string>& taken) {
    // k starts at made - 1 and steps past any taken name. After the eighth face the names repeat
    // with a number added, so made = 9 gives the first face's name followed by 2.
    for (int k = std::max(made, 1) - 1;; ++k) {
        const BotFace& face = kBotFaces[static_cast<std::size_t>(k) % kBotFaces.size()];
        const auto round = static_cast<std::size_t>(k) / kBotFaces.size();
        const std::string name = face.name + (round == 0 ? "" : std::to_string(round + 1));
        if (std::find(taken.begin(), taken.end(), name) != taken.end())
            continue;
        return {.name = name,
                .figure = face.figure,
                .levelTitle = LevelTitle(face.level),
                .tag = kBotTag,
                .male = face.figure[0] == 'm'};
    }
}

} // namespace quillon::server
