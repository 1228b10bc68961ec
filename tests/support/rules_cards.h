/*
 * Converts between card names and card codes for the rules tests, one card or a whole
 * space-separated list at a time. It also builds hand records and the full pack from codes. Names
 * and codes meet through the rank table: a rank's index in it plus kLowestRank is its code rank.
 */
#pragma once

// Readable card names for the rules tests: rank then suit ("5D", "10S", "JH", "AS", "2C"),
// plus "Big" and "Small" for the jokers.

#include "rules/card_code.h"
#include "rules/position_record.h"

#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quillon::test {

// Ordered from lowest to highest, so index i is rank kLowestRank + i; NameOf depends on the same
// order.
inline constexpr std::string_view kRankNames[] = {"3",  "4", "5", "6", "7", "8", "9",
                                                  "10", "J", "Q", "K", "A", "2"};

inline std::uint16_t SuitNamed(char letter) {
    switch (letter) {
    case 'D':
        return kDiamonds;
    case 'C':
        return kClubs;
    case 'H':
        return kHearts;
    case 'S':
        return kSpades;
    default:
        throw std::invalid_argument("unknown suit letter");
    }
}

// Jokers are matched by their whole name. Otherwise the last character is the suit and the rest is
// the rank, so "10S" splits into "10" and 'S' and, at index 7, gives rank kLowestRank + 7. An
// unknown rank throws before the suit is read; a known rank with an unknown suit letter throws
// from SuitNamed.
inline CardCode Card(std::string_view name) {
    if (name == "Big") {
        return MakeCardCode(kJokerSuit, kBigJoker);
    }
    if (name == "Small") {
        return MakeCardCode(kJokerSuit, kSmallJoker);
    }
    const std::string_view rank = name.substr(0, name.size() - 1);
    for (int index = 0; index < static_cast<int>(std::size(kRankNames)); ++index) {
        if (kRankNames[index] == rank) {
            return MakeCardCode(SuitNamed(name.back()), kLowestRank + index);
        }
    }
    throw std::invalid_argument("unknown rank");
}

inline std::string NameOf(CardCode code) {
    const int rank = RankOf(code);
    if (rank == kBigJoker) {
        return "Big";
    }
    if (rank == kSmallJoker) {
        return "Small";
    }
    // The suit code indexes this string directly, so each suit constant must land on its letter's
    // position.
    constexpr std::string_view kSuitLetters = "?DC?H???S";
    return std::string(kRankNames[rank - kLowestRank]) + kSuitLetters[SuitOf(code)];
}

inline std::vector<CardCode> Cards(std::string_view names) {
    std::istringstream stream{std::string(names)};
    std::vector<CardCode> codes;
    // Splits on whitespace, so runs of spaces are skipped and an empty string gives no cards.
    for (std::string name; stream >> name;) {
        codes.push_back(Card(name));
    }
    return codes;
}

inline std::string Names(const std::vector<CardCode>& codes) {
    std::string names;
    for (const CardCode code : codes) {
        names += (names.empty() ? "" : " ") + NameOf(code);
    }
    return names;
}

// Slot i shows picture i, so a returned picture index names the slot.
inline PositionRecord HandOf(const std::vector<CardCode>& codes) {
    PositionRecord record;
    // Each code goes into the next slot with its picture equal to that slot's index, counting on
    // from the record's starting count.
    for (const CardCode code : codes) {
        record.slots[record.count] = {code, record.count};
        ++record.count;
    }
    return record;
}

inline std::vector<CardCode> CodesOf(const PositionRecord& record) {
    std::vector<CardCode> codes;
    for (int slot = 0; slot < record.count; ++slot) {
        codes.push_back(record.slots[slot].code);
    }
    return codes;
}

// All 54 cards of the pack.
inline std::vector<CardCode> FullPack() {
    std::vector<CardCode> pack;
    // Four suits, each with every rank from kLowestRank up to kTwo, followed by the small and then
    // the big joker.
    for (const std::uint16_t suit : {kDiamonds, kClubs, kHearts, kSpades}) {
        for (int rank = kLowestRank; rank <= kTwo; ++rank) {
            pack.push_back(MakeCardCode(suit, rank));
        }
    }
    pack.push_back(Card("Small"));
    pack.push_back(Card("Big"));
    return pack;
}

} // namespace quillon::test
