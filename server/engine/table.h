#pragma once

#include "engine/auction.h"
#include "engine/card_play.h"
#include "engine/chat_relay.h"
#include "engine/deck.h"
#include "engine/messages.h"
#include "engine/player_looks.h"
#include "engine/table_context.h"
#include "engine/table_props.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace quillon::server {

struct Seat {
    enum class Kind { Empty, Human, Bot };
    Kind kind = Kind::Empty;
    ConnId conn = 0; // 0 while a person is away; a bot plays for the seat meanwhile
    std::string name;
    std::int64_t coins = 0;
    std::int32_t wins = 0;
    std::int32_t losses = 0;
    bool ready = false;
    std::int32_t token = 0;
    Looks botLooks; // a bot's face; a person's follows from their account
    // While a person is away during a hand: when they went, and what the table told them
    // meanwhile, to be told again in order when they come back.
    Millis awaySince = 0;
    // Since when a person has been asked to get ready, between hands.
    Millis waitingSince = 0;
    std::vector<Packet> missed;

    bool automatic() const { return kind == Kind::Bot || conn == 0; }
};

// Four seats and the hand they play: deal, auction, burial, tricks, settlement.
class Table {
public:
    Table(int id, TableContext& context);

    int id() const { return m_id; }
    const Seat& seat(int index) const { return m_seats[Index(index)]; }
    std::optional<int> freeSeat() const;
    bool handInProgress() const { return m_phase != Phase::Waiting; }
    int handsCompleted() const { return m_handsCompleted; }
    // Counts the moves people made (ready, bid, burial, card): what a prompt player sends.
    int movesTaken() const { return m_movesTaken; }
    // The table deals and settles with nobody but bots at it.
    void playWithoutPeople() { m_withoutPeople = true; }
    // The seat of this account holding this token during a hand. The old connection may not
    // have been noticed as gone yet, so a seat still connected qualifies too.
    std::optional<int> seatOfToken(const std::string& name, std::int32_t token) const;
    // The seat this connection plays at; a random-seat table moves people between hands.
    std::optional<int> seatOfConnection(ConnId conn) const;

    void seatHuman(int seat, ConnId conn, const std::string& name, Millis now);
    // Seats at most `allowed` bots in the empty seats.
    void fillWithBots(Millis now, int allowed);
    // Returns the connection the seat had, 0 when it was away.
    ConnId reattach(int seat, ConnId conn, Millis now);
    void onPacket(int seat, const Packet& packet, Millis now);
    // The connection is gone: an away seat during a hand, an empty one between hands.
    void onDrop(int seat, Millis now);
    void notice(const std::string& text);

    void advance(Millis now);
    std::optional<Millis> dueAt() const { return m_dueAt; }

private:
    enum class Phase { Waiting, Bidding, Burying, Playing };

    static std::size_t Index(int seat) { return static_cast<std::size_t>(seat); }
    PlayerView viewOf(int seat) const;
    std::vector<std::string> seatedNames() const;
    void sendTo(int seat, const Packet& packet);
    void sendAll(const Packet& packet);
    void sendAllExcept(int seat, const Packet& packet);
    void sendUserInfos(int receiver);
    void log(const std::string& line);
    bool hasHuman() const;
    bool mayPlay() const;
    int botCount() const;
    Millis delay() const;
    Millis patienceFor(int seat) const;
    Millis dueFor(int seat, Millis now) const;
    void reschedule(Millis now);
    void actAutomatically(Millis now);
    void tryStart(Millis now);
    void deal(Millis now);
    void onReady(int seat, const Packet& packet, Millis now);
    void onBid(int seat, const Packet& packet, Millis now);
    void bid(std::optional<int> value, Millis now);
    void onBury(int seat, const Packet& packet, Millis now);
    void bury(std::uint16_t trump, std::span<const std::uint8_t> ids, Millis now);
    void onPlay(int seat, const Packet& packet, Millis now);
    void play(CardCode card, Millis now);
    void settle(Millis now);
    void storeResults(const std::vector<HandResult>& results, const std::vector<int>& seats);
    void onPropCommand(int seat, const Packet& packet);
    void changeSeats();
    void replaceByBot(int seat);
    std::optional<Millis> readyDeadline() const;
    void freeUnready(Millis now);
    void emptySeat(int seat);
    void sendTurn(int seat);
    void onChat(int seat, const Packet& packet, Millis now);
    void botSmallTalk();
    void deliver(const ChatRelay::Delivery& delivery);

    int m_id;
    TableContext& m_context;
    std::array<Seat, kSeats> m_seats{};
    Phase m_phase = Phase::Waiting;
    Deck m_deck{};
    std::optional<Auction> m_auction;
    std::optional<CardPlay> m_play;
    int m_firstBidder = 0;
    int m_handsCompleted = 0;
    int m_movesTaken = 0;
    bool m_withoutPeople = false;
    int m_botsMade = 0;
    std::optional<Millis> m_dueAt;
    std::optional<Millis> m_fillAt;
    TableProps m_props{m_context};
    // A random-seat table draws new seats once everybody is ready for the next hand, and deals
    // after a moment in which the players see the seats change.
    bool m_seatChangeDue = false;
    std::optional<Millis> m_changeSeatsAt;
    ChatRelay m_chat;
};

} // namespace quillon::server
