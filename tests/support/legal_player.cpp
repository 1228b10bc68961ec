/*
 * Plays a scripted seat that keeps to the rules. handle reads each server packet, updates the
 * seat's view of login, hand, bids, trump, banker and current trick, and returns the packets the
 * seat answers with. It readies after login and after each table status, opens the bidding only
 * when no one has bid yet, buries the first six cards when named banker, and plays the first card
 * the follow rules allow. restart forgets the login state and the seat flag.
 */
#include "legal_player.h"

#include "rules/trick_winner.h"
#include "wire/client_actions.h"
#include "wire/deal_messages.h"
#include "wire/login_messages.h"
#include "wire/message_type.h"

namespace quillon::test {

void LegalPlayer::restart() {
    m_login = Login::Waiting;
    m_flag = 0;
}

Packet LegalPlayer::loginPacket(const std::string& password) const {
    return wire::Login{.account = m_name, .password = password}.encode();
}

std::vector<Packet> LegalPlayer::handle(const Packet& packet) {
    ++m_packetsReceived;
    std::vector<Packet> out;
    const PacketReader in(packet);
    switch (in.type()) {
    case message::LoginReply:
        // Byte 15 equal to 1 accepts the login and any other value refuses it; only an accepted
        // login answers with ready.
        m_login = in.u8(15) == 1 ? Login::Accepted : Login::Refused;
        if (m_login == Login::Accepted) {
            out.push_back(ready());
        }
        break;
    case message::UserInfo:
        // The seat flag is taken from the first user info after a restart; later user info packets
        // leave it unchanged.
        if (m_flag == 0) {
            m_flag = in.seatFlag();
        }
        break;
    case message::TableStatus:
        out.push_back(ready());
        break;
    case message::Deal:
        m_hand.clear();
        // A deal carries twelve 32-bit codes from byte 16, 4 bytes apart, and starts the bid and
        // trick tracking afresh.
        for (std::size_t i = 0; i < 12; ++i) {
            m_hand.push_back(in.i32le(16 + 4 * i));
        }
        m_trick.clear();
        m_highest = 0;
        m_passesBeforeBid = 0;
        break;
    case message::BidStep:
        onBid(in, out);
        break;
    case message::BankerAndTrump:
        onBanker(in, out);
        break;
    case message::PlayNotice:
        onPlay(in, out);
        break;
    case message::HandResult:
        // Counts only results whose low nibble of byte 6 matches this seat's flag.
        if ((in.u8(6) & 0x0F) == m_flag) {
            ++m_handsSettled;
        }
        break;
    default:
        break;
    }
    return out;
}

Packet LegalPlayer::ready() const {
    return wire::ReadyOrLeave{.seat = m_flag, .choice = wire::ReadyOrLeave::kReady}.encode();
}

void LegalPlayer::onBid(const PacketReader& in, std::vector<Packet>& out) {
    // Step 2 packets report an answer: a bid (answer 2) sets the highest bid from byte 15, and
    // each pass before any bid adds 5 to this seat's opening bid; e.g. two passes make it open at
    // 55 + 5×2 = 65.
    if (in.u8(12) == 2) {
        if (in.u8(11) == 2) {
            m_highest = in.u8(15);
        } else if (m_highest == 0) {
            ++m_passesBeforeBid;
        }
        return;
    }
    if (in.seatFlag() != m_flag) {
        return;
    }
    wire::BidStep answer{.seat = m_flag,
                         .answer = wire::BidStep::kPassed,
                         .step = wire::BidStep::kAnswered,
                         .bid = 0};
    if (m_highest == 0) {
        answer.answer = wire::BidStep::kBidMade;
        answer.bid = static_cast<std::uint8_t>(55 + 5 * m_passesBeforeBid);
    }
    out.push_back(answer.encode());
}

void LegalPlayer::onBanker(const PacketReader& in, std::vector<Packet>& out) {
    // Byte 15 equal to 2 only announces the trump in byte 11; otherwise the packet names the
    // banker, and only the banker takes six more cards from byte 16.
    if (in.u8(15) == 2) {
        m_trump = in.u8(11);
        return;
    }
    m_bankerFlag = in.seatFlag();
    if (m_bankerFlag != m_flag) {
        return;
    }
    for (std::size_t i = 0; i < 6; ++i) {
        m_hand.push_back(in.i32le(16 + 4 * i));
    }
    // The first six held cards, the earliest dealt, are buried with spades named as trump, then
    // removed from the hand.
    wire::BuryAction bury{.seat = m_flag, .trump = kSpades, .cardIds = {}};
    for (std::size_t i = 0; i < 6; ++i) {
        bury.cardIds.push_back(CardIdOf(m_hand[i]));
    }
    m_hand.erase(m_hand.begin(), m_hand.begin() + 6);
    out.push_back(bury.encode());
}

void LegalPlayer::onPlay(const PacketReader& in, std::vector<Packet>& out) {
    const std::uint8_t state = in.u8(15);
    // Byte 17 equal to 1 marks a played card at byte 20; the first card of a trick fixes the
    // leader, and the card leaves the hand if it is held.
    if (in.u8(17) == 1) {
        const CardCode card = in.i32le(20);
        if (m_trick.empty()) {
            m_leaderFlag = in.seatFlag();
        }
        m_trick.push_back(card);
        std::erase_if(m_hand, [card](CardCode held) { return held == card; });
    }
    // States 1 and 10 end the trick; in state 10 the seat named in byte 11 does not play.
    if (state == 1 || state == 10) {
        m_trick.clear();
    }
    if (in.u8(11) == m_flag && state != 10) {
        playOne(out);
    }
}

void LegalPlayer::playOne(std::vector<Packet>& out) {
    HandRules rules;
    rules.TrumpSuit = m_trump;
    rules.HundredBid = m_highest == 100;
    // 0 when this seat is the hundred bidder, 1 when another seat is, and -1 without a hundred
    // bid.
    rules.HundredBidder = rules.HundredBid ? (m_bankerFlag == m_flag ? 0 : 1) : -1;
    // An empty trick passes code 0 as the led card, and the empty flag tells the follow check that
    // this seat leads.
    const CardCode led = m_trick.empty() ? 0 : m_trick.front();
    rules.HundredFiveLed =
        rules.HundredBid && m_leaderFlag == m_bankerFlag && IsFiveOfDiamonds(led);
    for (const CardCode card : m_hand) {
        HandRules copy = rules;
        if (IsLegalFollow(m_hand, card, led, copy, m_trick.empty())) {
            out.push_back(wire::PlayAction{.seat = m_flag, .cardIds = {CardIdOf(card)}}.encode());
            return;
        }
    }
    // Reached only when no held card passes, an empty hand included; nothing is sent then.
    m_heldNoLegalCard = true;
}

} // namespace quillon::test
