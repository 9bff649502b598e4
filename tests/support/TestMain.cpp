// Shared entry point of every test binary: a private home and no session bus,
// so that no test can touch the real user's files or desktop.
#include "ChildMode.h"
#include "network/LinkedNetworkServices.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char **argv)
{
    // Test discovery runs the binary at build time, with no display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A larger desktop font is a higher logical DPI (the render check makes
    // one): it must reach the fonts and the style, not scale whole windows.
    if (!qEnvironmentVariableIsSet("QT_ENABLE_HIGHDPI_SCALING"))
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");

    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/kestrune-test-XXXXXX"));
    if (!home.isValid())
        return 2;
    const QString root = home.path();
    for (const char *sub : {"config", "data", "cache", "state", "runtime"})
        QDir(root).mkpath(QString::fromLatin1(sub));
    QFile::setPermissions(root + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("HOME", root.toUtf8());
    qputenv("XDG_CONFIG_HOME", (root + QStringLiteral("/config")).toUtf8());
    qputenv("XDG_DATA_HOME", (root + QStringLiteral("/data")).toUtf8());
    qputenv("XDG_CACHE_HOME", (root + QStringLiteral("/cache")).toUtf8());
    qputenv("XDG_STATE_HOME", (root + QStringLiteral("/state")).toUtf8());
    qputenv("XDG_RUNTIME_DIR", (root + QStringLiteral("/runtime")).toUtf8());
    // Only tests that start their own bus may use one; never autolaunch.
    if (!qEnvironmentVariableIsSet("KESTRUNE_TEST_KEEP_BUS")) {
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", "disabled:");
    }

    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kestrune-tests"));
    // The network classes are linked in: no module to look for beside the
    // test binary.
    kestrune::installNetworkServices(&kestrune::linkedNetworkServices());
    if (const int childExit = kestrune::test::runChildModeIfAsked(); childExit >= 0)
        return childExit;
    return RUN_ALL_TESTS();
}
