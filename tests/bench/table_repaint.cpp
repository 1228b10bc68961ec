// The core comes before Qt, whose `slots` keyword would clash with the position records.
#include "support/deal.h"
#include "support/rules_cards.h"
#include "support/test_client.h"
#include "table/card_row.h"
#include "table/hand_fans.h"
#include "table/seat_panels.h"
#include "table/show_hand.h"
#include "table/table_reset.h"

#include "qt/form_window.h"
#include "qt/picture_store.h"
#include "qt/scene_view.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <fstream>

namespace quillon::test {
namespace {

// A table in the middle of a hand: a banker's 18 cards, three fans, four panels, the buttons.
void SetUpBusyTable(Client& client) {
    ResetTable(client);
    DealHand(client.custom[kLocalPosition],
             Cards("AS KH 10C 5D 7S 4H Big 2C 9D JS 6H 3C QS 8H Small JD 2H 4S"));
    LayOutBuriedHand(client);
    ShowHand(client, kLocalPosition, 18);
    for (Position p = 1; p < kPositionCount; ++p)
        ShowHandFan(client, p, 12);
    for (Position p = 0; p < kPositionCount; ++p) {
        PlayerDetails player;
        player.Tag = "队";
        player.UserName = "玩家" + std::to_string(p);
        player.Coins = 25000;
        player.LevelTitle = "举人";
        player.avatar = p;
        FillSeatPanel(client, p, player);
    }
}

// The busy table drawn once by the real view.
struct DrawnTable {
    DrawnTable() {
        t.start();
        SetUpBusyTable(*t.client);
        view.sync();
    }
    // Rendering into a pixmap paints every control, whatever the platform shows.
    QPixmap render() { return view.window(t.client->scene.mainForm.name())->grab(); }

    TestClient t;
    PictureStore pictures{QUILLON_BUILD_DIR "/bin/pictures"};
    SceneView view{t.client->scene, pictures};
};

// Every control painted into the same picture each time, as a repaint of the window paints
// into its backing store.
void FullRepaint(benchmark::State& state) {
    DrawnTable table;
    QWidget* window = table.view.window(table.t.client->scene.mainForm.name());
    QPixmap target(window->size());
    for (auto _ : state)
        window->render(&target);
}
BENCHMARK(FullRepaint)->Unit(benchmark::kMillisecond);

// Resident memory of the table client's core and view with the table drawn once.
void ResidentMemoryAtTable(benchmark::State& state) {
    DrawnTable table;
    benchmark::DoNotOptimize(table.render());
    for (auto _ : state)
        benchmark::DoNotOptimize(table.t.client->scene.revision());
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            state.counters["VmRSS_kB"] = std::stod(line.substr(6));
}
BENCHMARK(ResidentMemoryAtTable)->Iterations(1);

} // namespace
} // namespace quillon::test

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
