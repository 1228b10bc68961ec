/*
 * Handles incoming chat lines and coin changes. `OnChatLine` decodes a type 19 packet and maps the
 * speaker's seat to a table position. For phrase lines it shows a speech bubble and plays the
 * phrase voice, and for lines to one player it names both speaker and addressee. The resulting
 * text is filtered and added to both the chat history and the ticker. The coin handlers change one
 * or more players' coins, never below zero, and rewrite those players' `Cash` captions.
 */
#include "wire/chat_coin_messages.h"
#include "actions/action_buttons.h"
#include "app/client.h"
#include "audio/chat_voice.h"
#include "chat/chat_window.h"
#include "chat/filt_chat.h"
#include "chat/speech_bubble.h"
#include "protocol/handlers.h"
#include "records/score_panel.h"

#include <algorithm>

namespace quillon {
namespace {

constexpr std::uint8_t kSeatBits = 0x0F;
constexpr const char* kYou = "你";

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    if (from.empty())
        return;
    // The search resumes after the inserted text, so a replacement that contains `from` is not
    // replaced again.
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The phrase of the phrase window's list; empty when the list has no such entry.
std::string PhraseOf(Client& client, int list, int number) {
    const Control& phrases = list == 1 ? client.scene.huifu.List1 : client.scene.huifu.List2;
    // Phrase numbers count from 1, so phrase 1 is `items()[0]`; 0 or a number beyond the list
    // gives empty.
    if (number < 1 || number > static_cast<int>(phrases.items().size()))
        return {};
    return phrases.items()[static_cast<std::size_t>(number - 1)];
}

std::string ShownLine(Client& client, const wire::ChatLine& line, Position speaker) {
    const std::string& ownName = client.users[kLocalPosition].UserName;
    // Target 0 is a line to everybody: the text is shown as sent, with the own name turned into
    // `kYou` when the local player spoke.
    if (line.target == 0) {
        std::string shown = line.text;
        if (speaker == kLocalPosition)
            ReplaceAll(shown, ownName, kYou);
        return shown;
    }
    const Position addressee = PositionOf(line.target, client.ownSeat());
    // A line to one player is prefixed with the speaker's and addressee's names, joined by fixed
    // phrases.
    std::string shown = client.users[static_cast<std::size_t>(speaker)].UserName + "对" +
                        client.users[static_cast<std::size_t>(addressee)].UserName + "说道： " +
                        line.text;
    // Whichever of the two is the local player has the own name replaced by `kYou`.
    if (speaker == kLocalPosition)
        ReplaceAll(shown, ownName, kYou);
    if (addressee == kLocalPosition)
        ReplaceAll(shown, ownName, kYou);
    return shown;
}

const UserRecord& SpeakerOf(const Client& client, Position speaker) {
    return client.users[static_cast<std::size_t>(speaker)];
}

void ApplyCoinsDelta(Client& client, std::size_t position, const wire::CoinsDelta& delta) {
    UserRecord& user = client.users[position];
    // The result is clamped at zero: 100 coins minus 250 gives 0.
    user.Coins = std::max(0.0, user.Coins + (delta.subtract ? -delta.amount : delta.amount));
    client.scene.mainForm.Cash[position].setCaption(Amount(user.Coins) + "金币");
}

} // namespace

// Type 19: byte 6 the speaker (0: the server), 9 the phrase list, 10 the phrase, 11 the
// addressee of a private line, 13 and 15 the voice file parts, 16..215 the line.
void OnChatLine(Client& client, const Packet& packet) {
    const wire::ChatLine line = wire::ChatLine::decode(packet);
    // Only the low four bits carry the seat; 0 there means the server spoke, so no position is
    // taken and the text stays as sent.
    const SeatFlag speakerSeat = line.speaker & kSeatBits;
    Position speaker = kNoPosition;
    std::string shown = line.text;
    if (speakerSeat != 0) {
        speaker = PositionOf(speakerSeat, client.ownSeat());
        const bool phraseLine = line.phraseList == 1 || line.phraseList == 2;
        // A bubble and the phrase voice need an own seat, list 1 or 2, and a phrase that exists in
        // that list.
        if (client.ownSeat() != 0 && phraseLine) {
            const std::string phrase = PhraseOf(client, line.phraseList, line.phrase);
            if (!phrase.empty()) {
                CreateSpeechBubble(client, speaker);
                showMe(client, speaker, phrase, kBubblePeak, kBubbleFadeInStep, kBubbleFadeOutStep,
                       kBubbleHold);
                PlayPhraseVoice(client, {speaker, SpeakerOf(client, speaker).UserByte,
                                         line.phraseList, line.phrase});
            }
        }
        // The regional voice is played for list 1 only, and never for the local player's own
        // lines.
        if (line.phraseList == 1 && speaker != kLocalPosition)
            PlayRegionalVoice(client, SpeakerOf(client, speaker), line.voiceLetter,
                              line.voiceNumber);
        shown = ShownLine(client, line, speaker);
    }
    // The filter applies to server lines too.
    shown = FiltChat(std::move(shown));
    AddTalkLine(client, shown);
    PutInTicker(client, shown);
    // Only a line from a position above `kLocalPosition` starts the chat blink.
    if (speaker > kLocalPosition)
        StartChatBlink(client);
}

// Type 91: byte 16 the sign (not 0: subtract), 17..24 the amount.
void OnOwnCoinsDelta(Client& client, const Packet& packet) {
    ApplyCoinsDelta(client, kLocalPosition, wire::CoinsDelta::decode(packet));
}

// Type 92: as type 91, and 25..41 the account key of the player whose coins change.
void OnCoinsDelta(Client& client, const Packet& packet) {
    const wire::CoinsDelta delta = wire::CoinsDelta::decode(packet);
    // An empty key would match the empty seats.
    if (delta.accountKey.empty())
        return;
    // The search starts at position 1, and every position whose key matches is changed.
    for (std::size_t p = 1; p < kPositionCount; ++p)
        if (client.users[p].AccountKey == delta.accountKey)
            ApplyCoinsDelta(client, p, delta);
}

} // namespace quillon
