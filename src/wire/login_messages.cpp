/*
 * Builds and reads the login packet and the reconnect packet, which share one layout: a mark byte,
 * the account and the password. Reconnect adds the token at bytes 268..271, the same offset the
 * deal uses for it.
 */
#include "wire/login_messages.h"

#include "wire/message_type.h"

namespace quillon::wire {
namespace {

constexpr std::size_t kMarkAt = 14;
constexpr std::uint8_t kMark = 1;
constexpr std::size_t kAccountAt = 16;
constexpr std::size_t kPasswordAt = 32;
constexpr std::size_t kTokenAt = 268;

// The account and password are copied as raw bytes, with no code-page conversion. The writer is
// returned unfinished so that Reconnect can add its token.
PacketWriter Fill(std::uint8_t type, const Login& login) {
    PacketWriter out(type, 0);
    out.u8(kMarkAt, kMark);
    out.bytes(kAccountAt, Login::kAccountBytes, login.account);
    out.bytes(kPasswordAt, Login::kPasswordBytes, login.password);
    return out;
}

} // namespace

// Byte 14 = 1, bytes 16..31 the account, 32..259 the password.
Login Login::decode(const Packet& packet) {
    const PacketReader in(packet);
    return {.account = in.bytes(kAccountAt, kAccountBytes),
            .password = in.bytes(kPasswordAt, kPasswordBytes)};
}

Packet Login::encode() const {
    return Fill(message::Login, *this).packet();
}

// The login's bytes, and 268..271 the token.
Reconnect Reconnect::decode(const Packet& packet) {
    // The login fields sit at the same offsets in both types, so Login::decode reads them here.
    // The type byte is not checked.
    return {.login = Login::decode(packet), .token = PacketReader(packet).i32le(kTokenAt)};
}

Packet Reconnect::encode() const {
    PacketWriter out = Fill(message::Reconnect, login);
    out.i32le(kTokenAt, token);
    return out.packet();
}

} // namespace quillon::wire
