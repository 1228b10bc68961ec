/*
 * Tests InputRouter. SplitControlName turns a name such as "AnNiu(7)" into its base name and
 * index. Handlers registered per form, and per control for pointer and text events, receive what
 * pointer(), key() and text() send. The handlers are captureless lambdas, so they record what they
 * received in the file-level seen object.
 */
#include "support/test_client.h"

#include <gtest/gtest.h>

namespace quillon::test {
namespace {

// index starts at -2, which differs from the -1 given for names without an index.
struct Seen {
    int index = -2;
    PointerAction action = PointerAction::Move;
    int key = 0;
    std::string text;
};
// Shared by every test in this file; only RoutesByFormAndControl writes to it.
Seen seen;

// A name splits only on a non-negative number inside a closing ")". "x(-1)" and the unclosed "x(1"
// keep the whole text as the name, with index -1.
TEST(InputRouter, SplitsArrayMembersFromTheirIndex) {
    EXPECT_EQ(SplitControlName("AnNiu(2)"), std::make_pair(std::string_view("AnNiu"), 2));
    EXPECT_EQ(SplitControlName("Chat"), std::make_pair(std::string_view("Chat"), -1));
    EXPECT_EQ(SplitControlName("x(-1)"), std::make_pair(std::string_view("x(-1)"), -1));
    EXPECT_EQ(SplitControlName("x(1"), std::make_pair(std::string_view("x(1"), -1));
}

TEST(InputRouter, RoutesByFormAndControl) {
    TestClient t;
    InputRouter& input = t.client->input;
    input.onPointer("MainForm", "AnNiu", [](Client&, int index, const PointerEvent& event) {
        seen.index = index;
        seen.action = event.action;
    });
    input.onKey("MainForm", [](Client&, int key, int) { seen.key = key; });
    input.onText("MainForm", "Chat", [](Client&, const std::string& text) { seen.text = text; });

    input.pointer(*t.client, "MainForm", "AnNiu(7)", {PointerAction::Down, MouseButton::Right});
    EXPECT_EQ(seen.index, 7);
    EXPECT_EQ(seen.action, PointerAction::Down);
    // frmExit has no handler for AnNiu, so seen.index stays at the 7 left by the previous call.
    input.pointer(*t.client, "frmExit", "AnNiu(1)", {});
    EXPECT_EQ(seen.index, 7) << "another form's control of the same name is not this one";
    input.key(*t.client, "MainForm", 27, 0);
    EXPECT_EQ(seen.key, 27);
    input.text(*t.client, "MainForm", "Chat", "你好");
    EXPECT_EQ(seen.text, "你好");
}

} // namespace
} // namespace quillon::test
