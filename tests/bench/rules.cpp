/*
 * Times hand sorting and the follow check on 64 random 18-card hands. Each timed pass takes the
 * next hand in turn, under the same announced-hearts rules with following on.
 */
#include "rules/play_validation.h"
#include "rules/sort_hand.h"
#include "support/rules_cards.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

namespace quillon {
namespace {

constexpr int kHandCards = 18;
constexpr int kHands = 64;

std::vector<PositionRecord> RandomHands() {
    // Seed 11 makes every run deal the same 64 hands from the same pack.
    std::mt19937 random(11);
    auto pack = test::FullPack();
    std::vector<PositionRecord> hands;
    for (int hand = 0; hand < kHands; ++hand) {
        std::shuffle(pack.begin(), pack.end(), random);
        hands.push_back(test::HandOf({pack.begin(), pack.begin() + kHandCards}));
    }
    return hands;
}

HandRules HeartsAnnounced() {
    HandRules rules;
    rules.TrumpSuit = kHearts;
    rules.TrumpAnnounced = true;
    rules.Following = true;
    return rules;
}

void BM_SortHand18(benchmark::State& state) {
    const auto dealt = RandomHands();
    const HandRules rules = HeartsAnnounced();
    std::size_t next = 0;
    for (auto _ : state) {
        // Copies the dealt hand so each pass sorts unsorted cards; sorting `dealt[next]` in place
        // would leave later passes timing hands already sorted.
        PositionRecord record = dealt[next];
        next = (next + 1) % dealt.size();
        SortHand(record, rules, kHandCards);
        benchmark::DoNotOptimize(record);
    }
}
BENCHMARK(BM_SortHand18);

void BM_CanFollowWith18(benchmark::State& state) {
    auto hands = RandomHands();
    HandRules rules = HeartsAnnounced();
    // Sorted once before the timed loop, so the loop times only CanFollowWith.
    for (PositionRecord& hand : hands) {
        SortHand(hand, rules, kHandCards);
    }
    const CardCode led = test::Card("9S");
    std::size_t next = 0;
    for (auto _ : state) {
        const PositionRecord& hand = hands[next];
        next = (next + 1) % hands.size();
        // Asks whether the card in the last slot, index 17, may answer a led 9S.
        benchmark::DoNotOptimize(CanFollowWith(hand, hand.slots[kHandCards - 1].code, led, rules));
    }
}
BENCHMARK(BM_CanFollowWith18);

} // namespace
} // namespace quillon
