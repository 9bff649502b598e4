#include "app/LaunchOptions.h"
#include "core/BundleVersion.h"
#include "platform/Console.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kestrune"));
    QApplication::setApplicationVersion(kestrune::appVersion());
    QApplication::setDesktopFileName(QStringLiteral("kestrune"));
    QApplication::setQuitOnLastWindowClosed(false);
    const auto options = kestrune::LaunchOptions::parse(QApplication::arguments());
    Q_UNUSED(options);
    return app.exec();
}
