/*
 * Shows, hides, fills and clears the score board and the hero list, and binds their input: close
 * pictures, background drags and row clicks. Both windows are centred over the main form the first
 * time they load, and again each time a toggle shows them. A click on a hero row puts every hero
 * list on that row; a double click loads that hand onto the board.
 */
#include "records/record_windows.h"

#include "app/client.h"
#include "table/hand_record.h"

namespace quillon {
namespace {

// Each window takes its place over the table the first time it is used.
void Load(Client& client, Form& window) {
    if (window.loaded())
        return;
    window.centreOver(client.scene.mainForm);
    window.setLoaded(true);
}

void ScrollToLastRow(Control& list) {
    // An empty list keeps its top index.
    if (!list.items().empty())
        list.setTopIndex(static_cast<int>(list.items().size()) - 1);
}

// Every list of the hero window shows the same hand, from the same top row.
void FollowRow(Client& client, const PointerEvent& event) {
    HeroForm& hero = client.scene.Hero;
    hero.Num.setSelectedIndex(event.row);
    hero.Num.setTopIndex(event.topRow);
    for (std::size_t p = 0; p < HeroForm::kPlayers; ++p) {
        hero.Grade[p].setSelectedIndex(event.row);
        hero.Grade[p].setTopIndex(event.topRow);
    }
}

void ShowHand(Client& client, int row) {
    ScoreForm& board = client.scene.score;
    Load(client, board);
    // Hidden and shown again, so the board comes in front of the list.
    board.setVisible(false);
    // Rows count from 0 and hands from 1, so row 0 loads hand 1.
    LoadHandRecord(client, row + 1);
    board.setVisible(true);
}

void HeroRowInput(Client& client, int, const PointerEvent& event) {
    // Events with a negative row select nothing and show no hand.
    if (event.row < 0)
        return;
    if (event.action == PointerAction::Click)
        FollowRow(client, event);
    else if (event.action == PointerAction::DoubleClick)
        ShowHand(client, event.row);
}

// kWindow is a pointer to a Scene member, so one template serves both windows; only a left click
// hides.
template <auto kWindow> void CloseInput(Client& client, int, const PointerEvent& event) {
    if (event.action == PointerAction::Click && event.button == MouseButton::Left)
        (client.scene.*kWindow).setVisible(false);
}

template <auto kWindow> void Drag(Client& client, int dx, int dy) {
    (client.scene.*kWindow).moveBy(dx, dy);
}

} // namespace

void ToggleScoreBoard(Client& client) {
    ScoreForm& board = client.scene.score;
    if (board.visible()) {
        board.setVisible(false);
        return;
    }
    Load(client, board);
    // Centred again even when it is already loaded, so the board comes back over the table each
    // time it opens.
    board.centreOver(client.scene.mainForm);
    // The latest hand is the one numbered HandsPlayed.
    LoadHandRecord(client, client.settlement.HandsPlayed);
    board.setVisible(true);
}

void ToggleHeroList(Client& client) {
    HeroForm& hero = client.scene.Hero;
    if (hero.visible()) {
        hero.setVisible(false);
        return;
    }
    Load(client, hero);
    hero.centreOver(client.scene.mainForm);
    // A minimised list is restored before it shows.
    hero.setWindowState(WindowState::Normal);
    ScrollToLastRow(hero.Num);
    for (std::size_t p = 0; p < HeroForm::kPlayers; ++p)
        ScrollToLastRow(hero.Grade[p]);
    hero.setVisible(true);
}

void ClearStayRecords(Client& client) {
    ScoreForm& board = client.scene.score;
    for (std::size_t column = 0; column < ScoreForm::kColumns; ++column)
        board.State[column].clearItems();
    board.setVisible(false);
    HeroForm& hero = client.scene.Hero;
    hero.Num.clearItems();
    for (std::size_t p = 0; p < HeroForm::kPlayers; ++p) {
        hero.Grade[p].clearItems();
        // The totals shown under each column are blanked along with the lists.
        hero.sunScore[p].setCaption("");
    }
    hero.setVisible(false);
    SettlementState& state = client.settlement;
    // The settlement counters return to their starting values along with the windows, so the
    // totals restart from zero.
    state.HandsPlayed = 0;
    state.runningTotals = {};
    state.wonHands = {};
}

void RegisterRecordWindowsInput(InputRouter& input) {
    input.onPointer("score", "Image1", CloseInput<&Scene::score>);
    input.onDrag("score", "Background", Drag<&Scene::score>);
    input.onPointer("Hero", "Image1", CloseInput<&Scene::Hero>);
    input.onDrag("Hero", "Background", Drag<&Scene::Hero>);
    // Presses on Num and on Grade go to one handler, which uses only the event's row.
    input.onPointer("Hero", "Num", HeroRowInput);
    input.onPointer("Hero", "Grade", HeroRowInput);
}

} // namespace quillon
