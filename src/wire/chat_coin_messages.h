#pragma once

#include "wire/packet.h"

#include <cstdint>
#include <string>

namespace quillon::wire {

// Type 19 both ways: a chat line, or a plug-in message when its length mark says so.
struct ChatLine {
    std::uint8_t speaker = 0;
    // 1 or 2: a phrase of that phrase list, otherwise free text.
    std::uint8_t phraseList = 0;
    std::uint8_t phrase = 0;
    // The addressee of a private line; 0 for the whole table.
    std::uint8_t target = 0;
    std::uint8_t voiceLetter = 0;
    std::uint8_t voiceNumber = 0;
    std::string text;
    std::int32_t lengthMark = 0;

    bool forPlugin() const;
    static ChatLine decode(const Packet& packet);
    Packet encode() const;
    bool operator==(const ChatLine&) const = default;
};

// Types 91 (the receiver's own coins) and 92 (another player's, named by account key).
struct CoinsDelta {
    bool own = false;
    bool subtract = false;
    double amount = 0;
    std::string accountKey;

    static CoinsDelta decode(const Packet& packet);
    Packet encode() const;
    bool operator==(const CoinsDelta&) const = default;
};

} // namespace quillon::wire
