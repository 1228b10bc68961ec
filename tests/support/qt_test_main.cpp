#include <QApplication>

#include <gtest/gtest.h>

// The main of every test program that needs a Qt application object.
int main(int argc, char** argv) {
    // Listing the tests at build time happens without ctest's environment, and there may be
    // no display at all.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
