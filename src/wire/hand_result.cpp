#include "wire/hand_result.h"

#include "platform/codepage.h"
#include "wire/message_type.h"

namespace quillon::wire {
namespace {

constexpr std::size_t kTextAt = 182;
constexpr std::size_t kTextBytes = 20;
constexpr std::uint8_t kYes = 1;

std::string Trim(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Zero bytes of the winners' line stand for blanks.
std::string WinnersLine(const PacketReader& in) {
    std::string bytes;
    for (std::size_t i = 0; i < kTextBytes; ++i) {
        const std::uint8_t byte = in.u8(kTextAt + i);
        bytes.push_back(byte == 0 ? ' ' : static_cast<char>(byte));
    }
    return Trim(codepage::ToUtf8(bytes));
}

} // namespace

// Bytes 8..11 the base stake (most significant first), 15 the currency, 16 the card count,
// 20..151 the cards, 154 the result, 155..162 and 163..170 the hand's and the final score,
// 171 the level, 173 the multiplier, 174 the bottom captured, 182..201 the winners' line.
HandResult HandResult::decode(const Packet& packet) {
    const PacketReader in(packet);
    return {.seat = in.seatFlag(),
            .baseStake = in.i32be(8),
            .currency = in.u8(packet_offset::kSubCode),
            .cardCount = in.u8(packet_offset::kBody),
            .cards = ReadCards<kCardSlots>(in, kCardsAt),
            .result = in.u8(154),
            .handScore = in.u64le(155),
            .finalScore = in.u64le(163),
            .level = in.u8(171),
            .multiplier = in.u8(173),
            .bottomCaptured = in.u8(174) == kYes,
            .text = WinnersLine(in)};
}

Packet HandResult::encode() const {
    PacketWriter out(message::HandResult, seat);
    out.i32be(8, baseStake);
    out.u8(packet_offset::kSubCode, currency);
    out.u8(packet_offset::kBody, cardCount);
    WriteCards(out, kCardsAt, cards);
    out.u8(154, result);
    out.u64le(155, handScore);
    out.u64le(163, finalScore);
    out.u8(171, level);
    out.u8(173, multiplier);
    out.u8(174, bottomCaptured ? kYes : 0);
    out.text(kTextAt, kTextBytes, text);
    return out.packet();
}

} // namespace quillon::wire
