/*
 * Checks and rewrites chat lines coming from seats, and now and then makes a bot say a stock
 * phrase. relay() rejects empty text, unknown phrases and a bad addressee. Only after that does it
 * spend one line from the connection's allowance through takeLine. It then overwrites the speaker
 * and voice fields, cuts the text and lists the receiving seats. Allowances are kept per
 * connection until forget(). botSmallTalk draws from the same seeded generator.
 */
#include "engine/chat_relay.h"

#include "chat/phrases.h"
#include "engine/seats.h"
#include "platform/codepage.h"
#include "wire/chat_coin_messages.h"

#include <algorithm>

namespace quillon::server {
namespace {

constexpr std::size_t kLineCharacters = 100;
// One hand in this many ends with a bot saying something.
constexpr int kSmallTalkChance = 2;

// Inverse of FlagOfSeat. A flag that matches no seat gives nullopt.
std::optional<int> SeatOfFlag(std::uint8_t flag) {
    for (int seat = 0; seat < kSeats; ++seat)
        if (FlagOfSeat(seat) == flag)
            return seat;
    return std::nullopt;
}

} // namespace

// Refills at one line per kRefillMs, capped at kBurst. A new connection starts full with 3 lines.
// From 0 lines, 400 ms later gives 0.5 and is refused, and 800 ms later gives 1 and is allowed. A
// refusal still moves `at` forward, but the fractional refill is kept in `lines`.
bool ChatRelay::takeLine(ConnId conn, Millis now) {
    const bool known = m_allowance.contains(conn);
    Allowance& allowance = m_allowance[conn];
    if (known)
        allowance.lines = std::min<double>(
            kBurst, allowance.lines + static_cast<double>(now - allowance.at) / kRefillMs);
    allowance.at = now;
    if (allowance.lines < 1)
        return false;
    allowance.lines -= 1;
    return true;
}

std::optional<ChatRelay::Delivery> ChatRelay::relay(int seat, ConnId conn, const Packet& packet,
                                                    Millis now, const std::array<bool, 4>& seated) {
    wire::ChatLine line = wire::ChatLine::decode(packet);
    if (line.text.empty())
        return std::nullopt;
    // Lists 1 and 2 are phrase lists. Any other value is taken as free text, and its phrase fields
    // are zeroed below.
    const bool phrase = line.phraseList == 1 || line.phraseList == 2;
    if (phrase && PhraseText(line.phraseList, line.phrase).empty())
        return std::nullopt;
    std::optional<int> addressee;
    if (line.target != 0) {
        addressee = SeatOfFlag(line.target);
        // The addressee must be another seat that is occupied, not the speaker.
        if (!addressee || *addressee == seat || !seated[static_cast<std::size_t>(*addressee)])
            return std::nullopt;
    }
    // Spent only after the content checks, so a rejected line costs no allowance.
    if (!takeLine(conn, now))
        return std::nullopt;
    line.speaker = FlagOfSeat(seat);
    if (!phrase) {
        line.phraseList = 0;
        line.phrase = 0;
    }
    // Voices are named by the server, never by a speaker.
    line.voiceLetter = 0;
    line.voiceNumber = 0;
    line.lengthMark = 0;
    // Cut to kLineCharacters characters of the code page, not bytes.
    line.text = codepage::FirstCharacters(line.text, kLineCharacters);
    Delivery delivery{.seats = {}, .packet = line.encode()};
    if (addressee)
        delivery.seats = {seat, *addressee};
    else
        for (int other = 0; other < kSeats; ++other)
            if (seated[static_cast<std::size_t>(other)])
                delivery.seats.push_back(other);
    return delivery;
}

std::optional<ChatRelay::Delivery> ChatRelay::botSmallTalk(const std::array<std::string, 4>& names,
                                                           const std::array<bool, 4>& bots) {
    std::vector<int> candidates;
    for (int seat = 0; seat < kSeats; ++seat)
        if (bots[static_cast<std::size_t>(seat)])
            candidates.push_back(seat);
    // One chance in kSmallTalkChance, and never when no seat is a bot.
    if (candidates.empty() || std::uniform_int_distribution<int>(1, kSmallTalkChance)(m_rng) != 1)
        return std::nullopt;
    const int seat =
        candidates[std::uniform_int_distribution<std::size_t>(0, candidates.size() - 1)(m_rng)];
    const int list = std::uniform_int_distribution<int>(1, 2)(m_rng);
    const int number =
        std::uniform_int_distribution<int>(1, static_cast<int>(kPhrasesPerList))(m_rng);
    const wire::ChatLine line{.speaker = FlagOfSeat(seat),
                              .phraseList = static_cast<std::uint8_t>(list),
                              .phrase = static_cast<std::uint8_t>(number),
                              .text = names[static_cast<std::size_t>(seat)] + "说道： " +
                                      PhraseText(list, number)};
    // Sent to all four seats whether or not they are occupied.
    Delivery delivery{.seats = {0, 1, 2, 3}, .packet = line.encode()};
    return delivery;
}

} // namespace quillon::server
