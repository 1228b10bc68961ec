// Whole hands per second at a table of four bots, engine only.
#include "engine/engine.h"

#include <benchmark/benchmark.h>

namespace {

using namespace quillon::server;

void BM_BotHands(benchmark::State& state) {
    AccountStore accounts("", 1);
    EngineOptions options;
    options.fast = true;
    options.playWithoutHumans = true;
    Engine engine(options, accounts, {});
    engine.addBotTable(0);
    int handsBefore = engine.handsCompleted();
    for (auto _ : state) {
        // One iteration runs due work until the completed-hand count passes the last one seen, so
        // each iteration is one whole hand.
        while (engine.handsCompleted() == handsBefore) {
            engine.runOneDue(0);
        }
        handsBefore = engine.handsCompleted();
        // Takes the hand's outgoing packets so they are not left queued.
        engine.takeOutgoing();
    }
    // `kIsRate` divides iterations by elapsed time, giving hands per second.
    state.counters["hands/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BotHands);

} // namespace
