#include "app/LaunchOptions.h"

namespace kestrune {

LaunchOptions LaunchOptions::parse(const QStringList &arguments)
{
    LaunchOptions options;
    // The first argument is the program itself.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments.at(i) == QLatin1String("--autostart"))
            options.launchedAtLogin = true;
    }
    return options;
}

} // namespace kestrune
