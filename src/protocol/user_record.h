#pragma once

#include "wire/entry_messages.h"

#include <cstdint>
#include <string>

namespace quillon {

// One player's description from a UserInfo message, kept per position.
struct UserRecord {
    std::string UserName;
    std::string Figure;
    std::uint8_t UserByte = 0;
    std::string UserTitle;
    double UserNumber1 = 0;
    double UserNumber2 = 0;
    double Coins = 0;
    double UserNumber3 = 0;
    std::string LevelTitle;
    double UserNumber4 = 0;
    double UserNumber5 = 0;
    double UserNumber6 = 0;
    std::int32_t UserCount1 = 0;
    std::int32_t UserCount2 = 0;
    std::int32_t UserCount3 = 0;
    std::int32_t UserCount4 = 0;
    std::string AccountKey;
    std::string Tag;
    std::string UserText1;
    std::string UserText2;
    double SeatWord = 0;
};

// Keeps every field of a UserInfo message; an empty Figure becomes "m1".
UserRecord ReadUserRecord(const wire::UserInfo& info);

} // namespace quillon
