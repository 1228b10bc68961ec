/*
 * Loads the PropDll component from its built shared library through `QtPluginHost`, checks that
 * two of its calls answer, and checks that a wrong class name or a missing file gives no
 * component.
 */
#include "props/prop_component.h"
#include "qt/qt_plugin_host.h"

#include <gtest/gtest.h>

namespace quillon {
namespace {

std::string PluginPath() {
    return std::string(QUILLON_BUILD_DIR) + "/tests/plugin/tools/libPropDll.so";
}

TEST(PluginHost, LoadsTheComponentFromItsLibrary) {
    QtPluginHost host;
    ASSERT_TRUE(host.fileExists(PluginPath()));
    auto component = host.createComponent(PluginPath(), "PropClient.PropDll");
    ASSERT_NE(component, nullptr);
    std::string a, b;
    std::vector<std::int32_t> v;
    std::int32_t x = 0;
    // The same vector and integer fill every output slot; only the call's success is checked.
    EXPECT_TRUE(component->GetBaoInfo(a, b, v, v, v, v, v, x, x));
    EXPECT_EQ(component->CheckSendBuff(), 0);
}

TEST(PluginHost, RefusesOtherClassesAndMissingFiles) {
    QtPluginHost host;
    EXPECT_EQ(host.createComponent(PluginPath(), "Other.Class"), nullptr);
    EXPECT_FALSE(host.fileExists("/nonexistent/libPropDll.so"));
    EXPECT_EQ(host.createComponent("/nonexistent/libPropDll.so", "PropClient.PropDll"), nullptr);
}

} // namespace
} // namespace quillon
