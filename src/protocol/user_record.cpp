/*
 * Builds a UserRecord from a UserInfo message by copying each field under the matching name. The
 * only change it makes is that an empty figure becomes "m1".
 */
#include "protocol/user_record.h"

namespace quillon {

UserRecord ReadUserRecord(const wire::UserInfo& info) {
    // Each std::string field of the record holds its own text, so the record does not depend on
    // the message after this returns.
    UserRecord r;
    r.UserName = info.userName;
    // Only an empty figure is replaced; any other value is passed through unchanged.
    r.Figure = info.figure.empty() ? "m1" : info.figure;
    r.UserByte = info.userByte;
    r.UserTitle = info.userTitle;
    r.UserNumber1 = info.userNumber1;
    r.UserNumber2 = info.userNumber2;
    r.Coins = info.coins;
    r.UserNumber3 = info.userNumber3;
    r.LevelTitle = info.levelTitle;
    r.UserNumber4 = info.userNumber4;
    r.UserNumber5 = info.userNumber5;
    r.UserNumber6 = info.userNumber6;
    r.UserCount1 = info.userCount1;
    r.UserCount2 = info.userCount2;
    r.UserCount3 = info.userCount3;
    r.UserCount4 = info.userCount4;
    r.AccountKey = info.accountKey;
    r.Tag = info.tag;
    r.UserText1 = info.userText1;
    r.UserText2 = info.userText2;
    r.SeatWord = info.seatWord;
    return r;
}

} // namespace quillon
