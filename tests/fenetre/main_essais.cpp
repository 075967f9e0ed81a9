#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "reglages_qt.h"
#include "traduction_qt.h"

// The window's tests need one QApplication for the whole run; listing the tests needs none.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
    // Qt's file dialog keeps its history in the configuration folder: each run of the tests
    // gets one of its own, so runs side by side never share it, and the user's stays untouched.
    QTemporaryDir configuration;
    qputenv("XDG_CONFIG_HOME", configuration.path().toLocal8Bit());
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication application(argc, argv);
    // As the program sets itself up at start.
    trelvix::ecarter_reglages_qt();
    trelvix::charger_traduction_qt(application);
    return RUN_ALL_TESTS();
}
