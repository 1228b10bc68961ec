#include "protocol/user_record.h"

namespace quillon {

UserRecord ReadUserRecord(const Packet& packet) {
    const PacketReader in(packet);
    UserRecord r;
    r.UserName = in.text(16, 32, TextKind::Mixed);
    r.Figure = in.text(48, 16, TextKind::Byte);
    if (r.Figure.empty())
        r.Figure = "m1";
    r.UserByte = in.u8(64);
    r.UserTitle = in.text(72, 8, TextKind::Pair);
    r.UserNumber1 = in.u64le(80);
    r.UserNumber2 = in.u64le(88);
    r.Coins = in.u64le(96);
    r.UserNumber3 = in.u64le(104);
    r.LevelTitle = in.text(112, 16, TextKind::Pair);
    r.UserNumber4 = in.u64le(128);
    r.UserNumber5 = in.u64le(136);
    r.UserNumber6 = in.u64le(144);
    r.UserCount1 = in.i32le(152);
    r.UserCount2 = in.i32le(156);
    r.UserCount3 = in.i32le(160);
    r.UserCount4 = in.i32le(164);
    r.AccountKey = in.text(168, 16, TextKind::Byte);
    r.Tag = in.text(184, 24, TextKind::Pair);
    r.UserText1 = in.text(210, 8, TextKind::Byte);
    r.UserText2 = in.text(218, 8, TextKind::Byte);
    r.SeatWord = in.u64le(226);
    return r;
}

} // namespace quillon
