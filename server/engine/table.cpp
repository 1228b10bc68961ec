/*
 * Runs one table of four seats through the phases waiting, bidding, burying and playing. Players'
 * packets come in through onPacket and timed work through advance, which calls actAutomatically
 * once m_dueAt has passed; the steps that change whose move it is end in reschedule, which works
 * out m_dueAt again from the phase. Each seat is Empty, Human or Bot. A person who drops during a
 * hand keeps the seat, gathers the packets they miss, and comes back through reattach, while the
 * bot logic moves for them once their time runs out. Results are stored through the context before
 * the settlement packets go out.
 */
#include "engine/table.h"

#include "engine/bot.h"
#include "engine/random_seating.h"
#include "engine/reconnect_token.h"
#include "wire/chat_coin_messages.h"
#include "wire/client_actions.h"
#include "wire/deal_messages.h"
#include "wire/message_type.h"
#include "wire/play_notice.h"

#include <algorithm>
#include <utility>

namespace quillon::server {

namespace {

// Every bot gets this balance, whether it fills a free seat or takes over from a leaver.
constexpr std::int64_t kBotCoins = 100000;
// Used for the level shown in the settlement, 1 + wins / 5 capped at kTopLevel: 12 wins show level
// 3.
constexpr int kWinsPerLevel = 5;
constexpr int kTopLevel = 40;
// The client gives itself this long to bid or bury whatever the turn time.
constexpr int kClientActionSeconds = 20;
// Added to the longer of the table's turn time and the client's 20 s. With a 15 s turn, a person
// has 30 s before a bot moves for them.
constexpr int kTurnGraceSeconds = 10;
// A dropped client comes back by itself a few seconds later (its first attempt follows about
// 3 s after it notices); its seat waits that long before a bot acts for it, so that the hand
// has not moved past the player when they return.
constexpr Millis kReturnGrace = 8000;
// How long the players watch the seats change before the deal.
constexpr Millis kSeatChangePause = 1500;
// What a seat may miss while away is one hand's messages; far more means something is wrong.
constexpr std::size_t kMostMissed = 512;

std::string SeatLabel(int seat) {
    return "seat " + std::to_string(seat);
}

// Whether the packet tells the seat of `flag` that it is to act.
bool GivesTurn(const Packet& packet, std::uint8_t flag) {
    // Only the type byte is read before decoding, so no other message type is ever decoded as one
    // of these three.
    switch (packet[packet_offset::kType]) {
    case message::BidStep: {
        const wire::BidStep step = wire::BidStep::decode(packet);
        return step.step == wire::BidStep::kToBid && step.seat == flag;
    }
    case message::BankerAndTrump: {
        const wire::BankerAndTrump banker = wire::BankerAndTrump::decode(packet);
        return banker.kind == wire::BankerAndTrump::kBankerNamed && banker.seat == flag;
    }
    case message::PlayNotice:
        // A play notice gives the turn to whichever seat its next flag names, even when it also
        // reports a card played.
        return wire::PlayNotice::decode(packet).next == flag;
    default:
        return false;
    }
}

} // namespace

// Each table's chat is seeded with the engine seed plus the table id.
Table::Table(int id, TableContext& context)
    : m_id(id), m_context(context),
      m_chat(context.options().seed + static_cast<std::uint64_t>(id)) {}

std::optional<int> Table::freeSeat() const {
    for (int seat = 0; seat < kSeats; ++seat) {
        if (m_seats[Index(seat)].kind == Seat::Kind::Empty) {
            return seat;
        }
    }
    return std::nullopt;
}

std::optional<int> Table::seatOfToken(const std::string& name, std::int32_t token) const {
    for (int seat = 0; seat < kSeats; ++seat) {
        const Seat& entry = m_seats[Index(seat)];
        // A token matches only during a hand and never when it is 0. settle resets every token to
        // 0, so a token from a finished hand cannot win a seat back.
        if (entry.kind == Seat::Kind::Human && entry.name == name && entry.token == token &&
            token != 0 && handInProgress()) {
            return seat;
        }
    }
    return std::nullopt;
}

std::optional<int> Table::seatOfConnection(ConnId conn) const {
    for (int seat = 0; seat < kSeats; ++seat)
        if (m_seats[Index(seat)].kind == Seat::Kind::Human && m_seats[Index(seat)].conn == conn)
            return seat;
    return std::nullopt;
}

// Bots count too, so BotLooks avoids the name of everyone seated, person or bot.
std::vector<std::string> Table::seatedNames() const {
    std::vector<std::string> names;
    for (const Seat& seat : m_seats)
        if (seat.kind != Seat::Kind::Empty)
            names.push_back(seat.name);
    return names;
}

PlayerView Table::viewOf(int seat) const {
    const Seat& entry = m_seats[Index(seat)];
    // A bot keeps the looks chosen when it sat down; a person's looks are built again from name
    // and wins on each call.
    const Looks looks =
        entry.kind == Seat::Kind::Bot ? entry.botLooks : PersonLooks(entry.name, entry.wins);
    return PlayerView{.name = entry.name,
                      .seatFlag = FlagOfSeat(seat),
                      .coins = entry.coins,
                      .wins = entry.wins,
                      .losses = entry.losses,
                      .ready = entry.ready,
                      .figure = looks.figure,
                      .levelTitle = looks.levelTitle,
                      .tag = looks.tag,
                      .male = looks.male,
                      .props = m_props.enabled()};
}

void Table::log(const std::string& line) {
    m_context.log("table " + std::to_string(m_id) + ": " + line);
}

void Table::sendTo(int seat, const Packet& packet) {
    Seat& entry = m_seats[Index(seat)];
    if (entry.kind != Seat::Kind::Human) {
        return;
    }
    // A person with no connection is away. During a hand their packets are kept for reattach, up
    // to kMostMissed; outside a hand, or beyond that cap, they are dropped.
    if (entry.conn != 0) {
        m_context.send(entry.conn, packet);
    } else if (handInProgress() && entry.missed.size() < kMostMissed) {
        entry.missed.push_back(packet);
    }
}

void Table::sendAll(const Packet& packet) {
    for (int seat = 0; seat < kSeats; ++seat) {
        sendTo(seat, packet);
    }
}

void Table::sendAllExcept(int except, const Packet& packet) {
    for (int seat = 0; seat < kSeats; ++seat) {
        if (seat != except) {
            sendTo(seat, packet);
        }
    }
}

// The receiver's own record comes first so that the client learns its seat from it. A bot
// reads none of them, so none is built for it.
void Table::sendUserInfos(int receiver) {
    if (m_seats[Index(receiver)].kind != Seat::Kind::Human) {
        return;
    }
    // Every record carries the receiver's flag; the seat it describes is inside the view.
    const std::uint8_t flag = FlagOfSeat(receiver);
    sendTo(receiver, UserInfoPacket(flag, viewOf(receiver)));
    for (int seat = 0; seat < kSeats; ++seat) {
        if (seat != receiver && m_seats[Index(seat)].kind != Seat::Kind::Empty) {
            sendTo(receiver, UserInfoPacket(flag, viewOf(seat)));
        }
    }
}

bool Table::hasHuman() const {
    return std::any_of(m_seats.begin(), m_seats.end(),
                       [](const Seat& seat) { return seat.kind == Seat::Kind::Human; });
}

bool Table::mayPlay() const {
    return hasHuman() || m_withoutPeople || m_context.options().playWithoutHumans;
}

Millis Table::delay() const {
    return m_context.options().fast ? 0 : m_context.options().botDelay;
}

void Table::seatHuman(int seat, ConnId conn, const std::string& name, Millis now) {
    Seat& entry = m_seats[Index(seat)];
    // The account is looked up before the seat is reset. Without one, the person keeps a fresh
    // Seat's coins, wins and losses.
    const auto account = m_context.accounts().find(name);
    entry = Seat{};
    entry.kind = Seat::Kind::Human;
    entry.conn = conn;
    entry.name = name;
    entry.waitingSince = now;
    if (account) {
        entry.coins = account->coins;
        entry.wins = account->wins;
        entry.losses = account->losses;
    }
    log(name + " sits at " + SeatLabel(seat));
    sendTo(seat,
           LoginReplyPacket(true, m_context.options().turnSeconds, m_context.options().cornerPage));
    sendUserInfos(seat);
    // The newcomer learns the table first, then every other seat hears of the newcomer under its
    // own flag.
    for (int other = 0; other < kSeats; ++other) {
        if (other != seat) {
            sendTo(other, UserInfoPacket(FlagOfSeat(other), viewOf(seat)));
        }
    }
    if (m_props.enabled()) {
        sendTo(seat, m_props.seated(seat));
    }
    // In Waiting, the newcomer's ready deadline joins m_dueAt, and a seat still free may start the
    // bot-fill timer.
    reschedule(now);
}

int Table::botCount() const {
    return static_cast<int>(std::count_if(m_seats.begin(), m_seats.end(),
                                          [](const Seat& s) { return s.kind == Seat::Kind::Bot; }));
}

// Fills empty seats in order from seat 0, at most `allowed` of them, then tries to start. Bots are
// always ready, so a full table then waits only on its people.
void Table::fillWithBots(Millis now, int allowed) {
    for (int seat = 0; seat < kSeats && allowed > 0; ++seat) {
        if (m_seats[Index(seat)].kind != Seat::Kind::Empty) {
            continue;
        }
        Seat& entry = m_seats[Index(seat)];
        entry = Seat{};
        entry.kind = Seat::Kind::Bot;
        // m_botsMade only grows, so each new bot at this table asks BotLooks for the next face.
        entry.botLooks = BotLooks(++m_botsMade, seatedNames());
        entry.name = entry.botLooks.name;
        entry.coins = kBotCoins;
        entry.ready = true;
        --allowed;
        log(entry.name + " takes " + SeatLabel(seat));
        for (int other = 0; other < kSeats; ++other) {
            if (other != seat) {
                sendTo(other, UserInfoPacket(FlagOfSeat(other), viewOf(seat)));
            }
        }
    }
    tryStart(now);
}

// A player leaving mid-hand: the seat keeps its cards and its place in the hand, now played by a
// bot. Wins and losses carry over, and coins are reset to the bot balance.
void Table::replaceByBot(int seat) {
    const std::string leaver = m_seats[Index(seat)].name;
    // The others hear the leaver's name before the bot's name replaces it.
    sendAllExcept(seat, PlayerLeftPacket(leaver));
    Seat& entry = m_seats[Index(seat)];
    entry.kind = Seat::Kind::Bot;
    entry.conn = 0;
    entry.botLooks = BotLooks(++m_botsMade, seatedNames());
    entry.name = entry.botLooks.name;
    entry.coins = kBotCoins;
    entry.ready = true;
    log(leaver + " left " + SeatLabel(seat) + ", " + entry.name + " plays on");
    for (int other = 0; other < kSeats; ++other) {
        if (other != seat) {
            sendTo(other, UserInfoPacket(FlagOfSeat(other), viewOf(seat)));
        }
    }
}

void Table::emptySeat(int seat) {
    const std::string leaver = m_seats[Index(seat)].name;
    m_seats[Index(seat)] = Seat{};
    sendAllExcept(seat, PlayerLeftPacket(leaver));
    log(leaver + " left " + SeatLabel(seat));
}

// Swaps in the new connection and returns the one the seat held, which is 0 after onDrop.
ConnId Table::reattach(int seat, ConnId conn, Millis now) {
    const ConnId previous = std::exchange(m_seats[Index(seat)].conn, conn);
    log(m_seats[Index(seat)].name + " reconnected to " + SeatLabel(seat));
    sendTo(seat, ReconnectReplyPacket(true));
    // The missed packets are moved out before they are sent, so sendTo on the reconnected seat
    // goes to the connection instead of back into the list.
    const std::vector<Packet> missed = std::exchange(m_seats[Index(seat)].missed, {});
    for (const Packet& packet : missed) {
        sendTo(seat, packet);
    }
    // A turn given while away is among what was missed; a second one would have the player
    // move twice. Otherwise the turn may have come just before the drop.
    const auto givesTurn = [flag = FlagOfSeat(seat)](const Packet& packet) {
        return GivesTurn(packet, flag);
    };
    if (std::none_of(missed.begin(), missed.end(), givesTurn)) {
        sendTurn(seat);
    }
    reschedule(now);
    return previous;
}

// Tells a returning player whose turn it is, as the table would have told them.
void Table::sendTurn(int seat) {
    // Only the phases that have a turn send anything here; in Waiting nothing is restated.
    if (m_phase == Phase::Bidding) {
        sendTo(seat, BidTurnPacket(FlagOfSeat(m_auction->toAct())));
    } else if (m_phase == Phase::Burying) {
        sendTo(seat, BankerPacket(FlagOfSeat(m_play->banker()), m_play->bottom()));
    } else if (m_phase == Phase::Playing) {
        PlayStep step;
        step.playerFlag = FlagOfSeat(m_play->toPlay());
        // The notice names the seat to act as both player and next, with no card, so it only
        // restates the turn.
        step.nextFlag = FlagOfSeat(m_play->toPlay());
        step.state =
            m_play->trickOpen() ? wire::PlayNotice::kTrickGoesOn : wire::PlayNotice::kNoTrickOpen;
        step.defenderPoints = m_play->defenderPoints();
        step.turnSeconds = m_context.options().turnSeconds;
        sendTo(seat, PlayNoticePacket(step));
    }
}

void Table::onDrop(int seat, Millis now) {
    // The chat relay forgets this connection before the seat's conn is cleared.
    m_chat.forget(m_seats[Index(seat)].conn);
    // During a hand the seat stays Human with conn 0, so the hand goes on and the person can
    // return; the missed list starts empty. Between hands the seat is simply freed.
    if (handInProgress()) {
        m_seats[Index(seat)].conn = 0;
        m_seats[Index(seat)].awaySince = now;
        m_seats[Index(seat)].missed.clear();
        log(m_seats[Index(seat)].name + " is away from " + SeatLabel(seat));
    } else {
        emptySeat(seat);
    }
    // If this seat is the one to move, dueFor now waits at least kReturnGrace from awaySince.
    reschedule(now);
}

void Table::notice(const std::string& text) {
    sendAll(ServerNoticePacket(text));
}

void Table::onPacket(int seat, const Packet& packet, Millis now) {
    const PacketReader reader(packet);
    switch (reader.type()) {
    case message::ReadyOrLeave:
        onReady(seat, packet, now);
        break;
    case message::BidAction:
        onBid(seat, packet, now);
        break;
    case message::BuryAction:
        onBury(seat, packet, now);
        break;
    case message::PlayAction:
        onPlay(seat, packet, now);
        break;
    case message::PropCommand:
        onPropCommand(seat, packet);
        break;
    case message::ChatSend:
        onChat(seat, packet, now);
        break;
    default:
        break;
    }
}

void Table::onReady(int seat, const Packet& packet, Millis now) {
    Seat& entry = m_seats[Index(seat)];
    const std::uint8_t choice = wire::ReadyOrLeave::decode(packet).choice;
    // Leaving mid-hand hands the seat to a bot so the other three can finish, while between hands
    // the seat is freed. The connection id is saved first because both paths overwrite entry.conn.
    if (choice == wire::ReadyOrLeave::kLeaving) {
        const ConnId conn = entry.conn;
        if (handInProgress()) {
            replaceByBot(seat);
        } else {
            emptySeat(seat);
        }
        m_context.close(conn);
        reschedule(now);
        return;
    }
    // Ready counts only between hands and only once; a repeat, or any other choice, is ignored.
    if (choice != wire::ReadyOrLeave::kReady || handInProgress() || entry.ready) {
        return;
    }
    entry.ready = true;
    ++m_movesTaken;
    sendAll(PlayerReadyPacket(entry.name));
    tryStart(now);
}

void Table::tryStart(Millis now) {
    const bool full = !freeSeat().has_value();
    const bool allReady =
        std::all_of(m_seats.begin(), m_seats.end(), [](const Seat& s) { return s.ready; });
    // A hand starts only when no seat is free, everyone is ready, no seat change is pending and
    // the table may play. If a seat change is due it is armed instead, and after the pause
    // actAutomatically calls tryStart again, which deals, since the flag has been consumed.
    if (!handInProgress() && full && allReady && !m_changeSeatsAt && mayPlay()) {
        if (std::exchange(m_seatChangeDue, false)) {
            // In fast mode the pause is 0, so the change runs at the next advance.
            m_changeSeatsAt = now + (m_context.options().fast ? 0 : kSeatChangePause);
        } else {
            deal(now);
        }
    }
    reschedule(now);
}

// Everybody moves to a new seat and learns the table anew, their own seat first.
void Table::changeSeats() {
    // Entry i of the draw is the new seat of the player now at seat i, so each Seat moves to
    // moved[to[i]].
    const std::array<int, kSeats> to = DrawNewSeats(m_context.rng());
    std::array<Seat, kSeats> moved{};
    for (int seat = 0; seat < kSeats; ++seat) {
        moved[Index(to[Index(seat)])] = std::move(m_seats[Index(seat)]);
    }
    m_seats = std::move(moved);
    log("seats drawn anew");
    for (int seat = 0; seat < kSeats; ++seat) {
        sendUserInfos(seat);
    }
    sendAll(WaitingOverPacket());
}

void Table::deal(Millis now) {
    m_deck = ShuffledDeck(m_context.rng());
    m_phase = Phase::Bidding;
    m_play.reset();
    // The auction opens at m_firstBidder, which then moves on one seat, so each deal, a redeal
    // after all pass included, opens with the next seat.
    m_auction.emplace(m_firstBidder);
    for (int seat = 0; seat < kSeats; ++seat) {
        Seat& entry = m_seats[Index(seat)];
        // Only a person comes back to a seat; a bot's deal goes nowhere and needs no token.
        entry.token = entry.kind == Seat::Kind::Human ? NewReconnectToken() : 0;
        // Seat s gets deck cards s*12 through s*12+11; cards 48 to 53 go to no seat here.
        const std::span<const CardCode> cards(m_deck.data() + seat * kHandCards, kHandCards);
        sendTo(seat, DealPacket(FlagOfSeat(seat), cards, entry.token));
    }
    log("deal, " + SeatLabel(m_firstBidder) + " bids first");
    sendAll(BidTurnPacket(FlagOfSeat(m_firstBidder)));
    m_firstBidder = NextSeat(m_firstBidder);
    reschedule(now);
}

void Table::onBid(int seat, const Packet& packet, Millis now) {
    // m_auction is read only once the phase is Bidding, and deal has set it by then.
    if (m_phase != Phase::Bidding || m_auction->toAct() != seat) {
        log("ignored a bid out of turn from " + SeatLabel(seat));
        return;
    }
    const wire::BidStep action = wire::BidStep::decode(packet);
    // Any answer other than a bid counts as a pass.
    if (action.answer != wire::BidStep::kBidMade) {
        bid(std::nullopt, now);
        return;
    }
    const int value = action.bid;
    if (!m_auction->isAllowed(value)) {
        log("ignored a bid of " + std::to_string(value) + " from " + SeatLabel(seat));
        return;
    }
    bid(value, now);
}

// People and bots share this path. The answer is announced before the auction advances, so
// everyone sees it before the next turn or the banker.
void Table::bid(std::optional<int> value, Millis now) {
    const int seat = m_auction->toAct();
    ++m_movesTaken;
    sendAll(BidAnswerPacket(FlagOfSeat(seat), value));
    const auto outcome = value ? m_auction->bid(*value) : m_auction->pass();
    switch (outcome) {
    case Auction::Outcome::Continue:
        sendAll(BidTurnPacket(FlagOfSeat(m_auction->toAct())));
        break;
    case Auction::Outcome::AllPassed:
        log("all passed, redeal");
        // A redeal returns at once, since deal has already rescheduled.
        deal(now);
        return;
    case Auction::Outcome::Won: {
        const int banker = m_auction->winner();
        // The play is built from the whole deck and the winning bid. The bottom is shown to all in
        // BankerPacket before the banker takes it into hand.
        m_play.emplace(std::span<const CardCode, kDeckCards>(m_deck), banker, m_auction->highest());
        sendAll(BankerPacket(FlagOfSeat(banker), m_play->bottom()));
        m_play->giveBottomToBanker();
        m_phase = Phase::Burying;
        log(SeatLabel(banker) + " is banker at " + std::to_string(m_auction->highest()));
        break;
    }
    }
    reschedule(now);
}

void Table::onBury(int seat, const Packet& packet, Millis now) {
    const wire::BuryAction burial = wire::BuryAction::decode(packet);
    // The phase is checked before m_play is used, since it exists only from Burying on. A burial
    // must name exactly six cards.
    if (m_phase != Phase::Burying || m_play->banker() != seat ||
        burial.cardIds.size() != kBottomCards) {
        log("ignored a burial from " + SeatLabel(seat));
        return;
    }
    bury(burial.trump, burial.cardIds, now);
}

void Table::bury(std::uint16_t trump, std::span<const std::uint8_t> ids, Millis now) {
    // People's and bots' burials both pass the play's own legality check; a refused one leaves the
    // table in Burying.
    if (!m_play->bury(trump, ids)) {
        log("ignored an illegal burial from " + SeatLabel(m_play->banker()));
        return;
    }
    const int banker = m_play->banker();
    ++m_movesTaken;
    sendAll(TrumpPacket(FlagOfSeat(banker), trump));
    m_phase = Phase::Playing;
    // The banker leads the first trick, told by a notice with no card and no trick open.
    PlayStep step;
    step.playerFlag = FlagOfSeat(banker);
    step.nextFlag = FlagOfSeat(banker);
    step.state = wire::PlayNotice::kNoTrickOpen;
    step.turnSeconds = m_context.options().turnSeconds;
    sendAll(PlayNoticePacket(step));
    reschedule(now);
}

void Table::onPlay(int seat, const Packet& packet, Millis now) {
    const wire::PlayAction action = wire::PlayAction::decode(packet);
    if (m_phase != Phase::Playing || m_play->toPlay() != seat || action.cardIds.size() != 1) {
        log("ignored a play out of turn from " + SeatLabel(seat));
        return;
    }
    // The client names a card by its id, which the play turns into a card before the legality
    // check.
    const CardCode card = m_play->cardById(seat, action.cardIds.front());
    if (!m_play->isLegal(seat, card)) {
        log("ignored an illegal play from " + SeatLabel(seat));
        return;
    }
    play(card, now);
}

void Table::play(CardCode card, Millis now) {
    const int seat = m_play->toPlay();
    ++m_movesTaken;
    const auto end = m_play->play(card);
    PlayStep step;
    step.playerFlag = FlagOfSeat(seat);
    step.card = card;
    // When a trick ends, its winner acts next. The state tells whether the trick goes on, is
    // complete, or was the hand's last.
    step.nextFlag = FlagOfSeat(end ? end->winner : m_play->toPlay());
    step.state = !end        ? wire::PlayNotice::kTrickGoesOn
                 : end->last ? wire::PlayNotice::kLastTrick
                             : wire::PlayNotice::kTrickComplete;
    step.defendersGain = end && end->defendersGain;
    step.defenderPoints = m_play->defenderPoints();
    step.turnSeconds = m_context.options().turnSeconds;
    sendAll(PlayNoticePacket(step));
    // The last trick goes straight to settlement, which reschedules through tryStart.
    if (end && end->last) {
        settle(now);
        return;
    }
    reschedule(now);
}

void Table::settle(Millis now) {
    // Balances before the hand, as the seats hold them, bots included.
    std::array<std::int64_t, kSeats> coins{};
    for (int seat = 0; seat < kSeats; ++seat) {
        coins[Index(seat)] = m_seats[Index(seat)].coins;
    }
    const Settlement result =
        Settle(m_play->banker(), m_play->bid(), m_play->defenderPoints(), m_play->bottomCaptured(),
               m_context.options().baseStake, coins);
    // The prop results come first: the clients hold the settlement until they know them.
    std::optional<wire::PropScores> props;
    if (m_props.enabled()) {
        props = m_props.settle(result);
        sendAll(props->encode());
    }
    std::vector<HandResult> stored;
    std::vector<int> storedSeats;
    for (int seat = 0; seat < kSeats; ++seat) {
        Seat& entry = m_seats[Index(seat)];
        const SeatSettlement& outcome = result.seats[Index(seat)];
        const std::int64_t before = entry.coins;
        entry.coins = outcome.coinsAfter;
        // Prop amounts are added after the hand's result and clamped at 0 again. The stored change
        // is measured from the balance before both.
        if (props) {
            entry.coins = std::max<std::int64_t>(0, entry.coins + props->seats[Index(seat)].amount);
        }
        (outcome.won ? entry.wins : entry.losses) += 1;
        if (entry.kind == Seat::Kind::Human) {
            // Only people are stored, and storedSeats records which seat each result came from so
            // the stored balances can be written back.
            stored.push_back({entry.name, entry.coins - before, outcome.won});
            storedSeats.push_back(seat);
        }
    }
    storeResults(stored, storedSeats);
    for (int seat = 0; seat < kSeats; ++seat) {
        SettlementView view;
        view.seatFlag = FlagOfSeat(seat);
        view.baseStake = m_context.options().baseStake;
        view.seat = result.seats[Index(seat)];
        view.level = std::min(kTopLevel, 1 + m_seats[Index(seat)].wins / kWinsPerLevel);
        view.multiplier = result.multiplier;
        view.bottomCaptured = result.bottomCaptured;
        view.text = result.bankerWins ? "Banker wins" : "Defenders win";
        // Every player receives all four seat views, each carrying the flag of the seat it
        // describes.
        sendAll(SettlementPacket(view));
    }
    log("hand over: defenders " + std::to_string(result.defenderPoints) + ", " +
        (result.bankerWins ? "banker wins" : "defenders win"));
    botSmallTalk();
    ++m_handsCompleted;
    m_phase = Phase::Waiting;
    m_auction.reset();
    for (int seat = 0; seat < kSeats; ++seat) {
        Seat& entry = m_seats[Index(seat)];
        // Bots stay ready for the next hand, while people must get ready again within readyTimeout
        // of now.
        entry.ready = entry.kind == Seat::Kind::Bot;
        entry.waitingSince = now;
        entry.token = 0;
        // A person who dropped during the hand loses the seat now that there is no hand to return
        // to.
        if (entry.kind == Seat::Kind::Human && entry.conn == 0) {
            emptySeat(seat);
        }
    }
    if (!mayPlay()) {
        // Bots that finished a hand for people who left would otherwise hold the seats forever.
        m_seats.fill(Seat{});
        log("nobody left, the table is free again");
    }
    // With random seats on, the next full and ready table changes seats before it deals.
    m_seatChangeDue = m_context.options().randomSeats;
    for (int seat = 0; seat < kSeats; ++seat) {
        sendTo(seat, WaitingStatusPacket(m_context.options().randomSeats));
        sendUserInfos(seat);
    }
    tryStart(now);
}

// The people's results are stored before anyone hears them, so a hand somebody saw settled is
// never lost; the balances shown are the stored ones, which other servers may have moved too.
void Table::storeResults(const std::vector<HandResult>& results, const std::vector<int>& seats) {
    if (results.empty()) {
        return;
    }
    // One call covers every person of the hand. If it fails, the balances computed in settle stay
    // in the seats.
    const auto after = m_context.accounts().settle(results);
    if (!after) {
        log("could not store the hand");
        return;
    }
    for (std::size_t i = 0; i < seats.size(); ++i) {
        Seat& entry = m_seats[Index(seats[i])];
        // The returned balances are read by the same index as the results sent, so each lands on
        // its seat.
        entry.coins = (*after)[i].coins;
        entry.wins = (*after)[i].wins;
        entry.losses = (*after)[i].losses;
    }
}

// The earliest moment a person who is not ready gives up the seat.
std::optional<Millis> Table::readyDeadline() const {
    std::optional<Millis> deadline;
    for (const Seat& seat : m_seats) {
        if (seat.kind == Seat::Kind::Human && !seat.ready) {
            // Counted from waitingSince, which seatHuman and settle set, so each person gets a
            // full readyTimeout after sitting down or after a hand.
            const Millis at = seat.waitingSince + m_context.options().readyTimeout;
            deadline = deadline ? std::min(*deadline, at) : at;
        }
    }
    return deadline;
}

// One person who never gets ready would otherwise hold the other three forever.
void Table::freeUnready(Millis now) {
    for (int seat = 0; seat < kSeats; ++seat) {
        const Seat& entry = m_seats[Index(seat)];
        if (entry.kind == Seat::Kind::Human && !entry.ready &&
            now >= entry.waitingSince + m_context.options().readyTimeout) {
            // The connection is saved before emptySeat clears the seat.
            const ConnId conn = entry.conn;
            log(entry.name + " did not get ready");
            emptySeat(seat);
            if (conn != 0) {
                m_context.close(conn);
            }
        }
    }
}

void Table::onPropCommand(int seat, const Packet& packet) {
    if (!m_props.enabled()) {
        return;
    }
    // A refused prop use sends nothing. An accepted one is announced to all, and its user gets
    // their new stock.
    if (const std::optional<Packet> notice = m_props.use(seat, packet)) {
        sendAll(*notice);
        sendTo(seat, m_props.stock(seat));
    }
}

void Table::reschedule(Millis now) {
    m_dueAt.reset();
    switch (m_phase) {
    case Phase::Waiting:
        // A pending seat change takes precedence over the fill time and the ready deadlines.
        if (m_changeSeatsAt) {
            m_dueAt = m_changeSeatsAt;
            return;
        }
        if (freeSeat() && botCount() < m_context.options().maxBots && mayPlay()) {
            // m_fillAt is set once and kept across reschedules, so a stream of packets cannot push
            // the bot fill further away; it is cleared as soon as filling no longer applies.
            if (!m_fillAt) {
                m_fillAt = now + delay();
            }
            m_dueAt = m_fillAt;
        } else {
            m_fillAt.reset();
        }
        // The table is due at the earlier of the fill time and the first ready deadline.
        if (const auto deadline = readyDeadline()) {
            m_dueAt = m_dueAt ? std::min(*m_dueAt, *deadline) : *deadline;
        }
        return;
    case Phase::Bidding:
        m_dueAt = dueFor(m_auction->toAct(), now);
        return;
    case Phase::Burying:
        m_dueAt = dueFor(m_play->banker(), now);
        return;
    case Phase::Playing:
        m_dueAt = dueFor(m_play->toPlay(), now);
        return;
    }
}

// When the seat's move is made for it unless it moves first.
Millis Table::dueFor(int seat, Millis now) const {
    const Seat& entry = m_seats[Index(seat)];
    const Millis due = now + patienceFor(seat);
    // An away person's move waits until kReturnGrace after the drop, or until their normal
    // patience runs out if that is later.
    if (entry.kind == Seat::Kind::Human && entry.conn == 0) {
        return std::max(due, entry.awaySince + kReturnGrace);
    }
    return due;
}

// A person who lets the clock run out gets a bot's move, so one silent player cannot stall
// the other three; the client's own clock normally acts first.
Millis Table::patienceFor(int seat) const {
    if (m_seats[Index(seat)].automatic()) {
        return delay();
    }
    return Millis{1000} *
           (std::max(m_context.options().turnSeconds, kClientActionSeconds) + kTurnGraceSeconds);
}

void Table::actAutomatically(Millis now) {
    switch (m_phase) {
    case Phase::Waiting:
        if (m_changeSeatsAt) {
            m_changeSeatsAt.reset();
            changeSeats();
            tryStart(now);
            return;
        }
        // Unready people are freed first, so their seats count as free for the fill or the
        // reschedule that follows.
        freeUnready(now);
        if (m_fillAt && *m_fillAt <= now) {
            m_fillAt.reset();
            // The bot count is read again here, so the fill tops up to maxBots and goes no
            // further.
            fillWithBots(now, m_context.options().maxBots - botCount());
        } else {
            reschedule(now);
        }
        return;
    case Phase::Bidding: {
        const int seat = m_auction->toAct();
        const std::span<const CardCode> hand(m_deck.data() + seat * kHandCards, kHandCards);
        // The bot's bid comes from the hand dealt to that seat and the auction's minimum; an away
        // or timed-out person's bid goes the same way.
        bid(BotBid(hand, m_auction->minimumBid()), now);
        return;
    }
    case Phase::Burying: {
        const auto& hand = m_play->hand(m_play->banker());
        const std::uint16_t trump = BotTrump(hand);
        const auto ids = BotBurial(hand, trump);
        bury(trump, ids, now);
        return;
    }
    case Phase::Playing:
        play(BotPlay(*m_play), now);
        return;
    }
}

void Table::advance(Millis now) {
    // m_dueAt is cleared first, so a step that reschedules leaves its own next due time rather
    // than the spent one.
    if (m_dueAt && *m_dueAt <= now) {
        m_dueAt.reset();
        actAutomatically(now);
    }
}

void Table::onChat(int seat, const Packet& packet, Millis now) {
    // Plug-in traffic rides on chat packets; it goes to the others as it came.
    if (wire::ChatLine::decode(packet).forPlugin()) {
        Packet relayed = packet;
        // The seat byte is overwritten with the sender's flag, so receivers see who sent it
        // whatever the client wrote there.
        relayed[packet_offset::kSeat] = FlagOfSeat(seat);
        sendAllExcept(seat, relayed);
        return;
    }
    // The relay is told which seats are occupied. It returns the packet and the seats to send it
    // to, or nothing when it refuses the line.
    std::array<bool, kSeats> seated{};
    for (int other = 0; other < kSeats; ++other)
        seated[Index(other)] = m_seats[Index(other)].kind != Seat::Kind::Empty;
    const auto delivery = m_chat.relay(seat, m_seats[Index(seat)].conn, packet, now, seated);
    if (!delivery) {
        // A flooding talker would otherwise write the log at its own pace.
        m_context.tally("chat lines refused");
        return;
    }
    deliver(*delivery);
}

void Table::botSmallTalk() {
    std::array<std::string, kSeats> names;
    std::array<bool, kSeats> bots{};
    for (int seat = 0; seat < kSeats; ++seat) {
        names[Index(seat)] = m_seats[Index(seat)].name;
        bots[Index(seat)] = m_seats[Index(seat)].kind == Seat::Kind::Bot;
    }
    // Called after each settled hand: a bot may say something, and the relay picks the line from
    // the names and which seats are bots.
    if (const auto delivery = m_chat.botSmallTalk(names, bots))
        deliver(*delivery);
}

void Table::deliver(const ChatRelay::Delivery& delivery) {
    for (int seat : delivery.seats)
        sendTo(seat, delivery.packet);
}

} // namespace quillon::server
