#include "net/pump.h"
#include "support/test_client.h"

#include <benchmark/benchmark.h>

namespace quillon::test {
namespace {

// One received packet: byte intake into the ring, the cut on the Receive run, and dispatch.
void IntakeCutDispatch(benchmark::State& state) {
    TestClient t;
    t.start();
    t.tick(4);
    const Packet packet = ServerPacket(50, 1, 0, 1);
    for (auto _ : state) {
        t.socket.deliver(packet);
        t.tick(2);
    }
    benchmark::DoNotOptimize(t.client->net.ServerStamp);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(IntakeCutDispatch);

// The cut and dispatch alone, from a ring already holding packets.
void CutDispatch(benchmark::State& state) {
    TestClient t;
    t.start();
    t.tick(4);
    const Packet packet = ServerPacket(50, 1, 0, 1);
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < 100; ++i)
            TakeReceivedBytes(*t.client, packet);
        state.ResumeTiming();
        t.tick(101);
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(CutDispatch);

} // namespace
} // namespace quillon::test
