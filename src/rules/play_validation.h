#pragma once

#include "rules/card_code.h"
#include "rules/hand_rules.h"
#include "rules/position_record.h"

#include <span>
#include <vector>

namespace quillon {

// Only single cards are played; on success the card becomes the play's only card, the list
// the play action sends.
bool IsSingleCard(std::span<const CardCode> selected, std::vector<CardCode>& playCards);

// Whether `selected` may follow `led` given the cards in hand. Clears HundredFiveLed when it
// may, because the hundred bidder's five only forces the first answer.
bool CanFollowWith(std::span<const CardCode> hand, CardCode selected, CardCode led,
                   HandRules& rules);
bool CanFollowWith(const PositionRecord& hand, CardCode selected, CardCode led, HandRules& rules);
// The cards of the hand that CanFollowWith allows, in hand order, found in one pass over the
// hand instead of one for each card.
std::vector<CardCode> FollowingCards(std::span<const CardCode> hand, CardCode led,
                                     const HandRules& rules);

enum class PlayCheck { NothingSelected, Illegal, Legal };

// The local player's check before playing the raised cards against rules.LedCard.
PlayCheck CheckPlay(std::span<const CardCode> selected, const PositionRecord& hand,
                    HandRules& rules, std::vector<CardCode>& playCards);

} // namespace quillon
