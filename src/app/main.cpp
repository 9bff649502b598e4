#include "app/KestruneApp.h"
#include "app/LaunchOptions.h"
#include "core/BundleVersion.h"
#include "platform/Clock.h"
#include "platform/Console.h"
#include "platform/IniSettingsStore.h"
#include "platform/Services.h"
#include "ui/kit/KitInput.h"
#include "ui/kit/PopupAccessibility.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // A screen reader asks for the application's object while it starts.
    kestrune::installApplicationAccessibility();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kestrune"));
    QApplication::setApplicationVersion(kestrune::appVersion());
    QApplication::setDesktopFileName(QStringLiteral("kestrune"));
    // A tray application: closing the last window does not end it.
    QApplication::setQuitOnLastWindowClosed(false);
    // The wheel and the keys behave alike in every window.
    kestrune::installKitInput();

    // Before anything else: every singleton takes its services from here.
    // Never released, like the singletons that keep references to them.
    auto *console = new kestrune::StdoutConsole;
    auto *settings = new kestrune::IniSettingsStore(kestrune::IniSettingsStore::defaultFilePath(), console);
    auto *clock = new kestrune::SystemClock;
    kestrune::installServices({settings, console, clock});

    const auto options = kestrune::LaunchOptions::parse(QApplication::arguments());

    int status = 0;
    {
        kestrune::KestruneApp kestrune(options);
        if (!kestrune.start())
            return 0;
        status = app.exec();
    }
    return status;
}
