#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "window/qt/reglages_qt.h"
#include "window/qt/traduction_qt.h"

// The window's tests need one QApplication for the whole run; listing the tests needs none.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
    // The program gives Qt's file dialog no settings file; a configuration folder of the run's
    // own still keeps anything else Qt might write there out of the user's.
    QTemporaryDir configuration;
    qputenv("XDG_CONFIG_HOME", configuration.path().toLocal8Bit());
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication application(argc, argv);
    // As the program sets itself up at start.
    trelvix::ecarter_reglages_qt();
    trelvix::charger_traduction_qt(application);
    return RUN_ALL_TESTS();
}
