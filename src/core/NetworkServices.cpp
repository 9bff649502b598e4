/*
 * Finds and loads the network module, then hands out its services or the reason there are none.
 * Both accessors look first at an installed pointer and otherwise at a single load result kept for
 * the rest of the process, so a failed load is not tried again.
 */
#include "core/NetworkServices.h"

#include "BuildConfig.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace kestrune {

namespace {

NetworkServices *g_installed = nullptr;

const NetworkModule &programModule()
{
    // Initialised on the first call, which must come after the application object exists:
    // applicationDirPath() depends on it.
    static const NetworkModule module = loadNetworkModule(networkModuleFiles(QCoreApplication::applicationDirPath()));
    return module;
}

} // namespace

NetworkModule loadNetworkModule(const QStringList &files)
{
    QStringList failures;
    for (const QString &file : files) {
        QLibrary library(file);
        // Its classes outlive any call: the module is never unloaded.
        library.setLoadHints(QLibrary::PreventUnloadHint);
        if (!library.load()) {
            failures.append(library.errorString());
            continue;
        }
        const auto entry = reinterpret_cast<NetworkModuleEntry>(library.resolve(kNetworkModuleEntry));
        // A file that loads but lacks the entry symbol, or whose entry answers null, counts as a
        // failure and the next file gets its turn.
        if (NetworkServices *services = entry ? entry() : nullptr)
            return NetworkModule{services, QString()};
        failures.append(file + QStringLiteral(": not Kestrune's network module"));
    }
    // An empty file list skips the loop, and the message would otherwise end in empty parentheses.
    if (failures.isEmpty())
        failures.append(QStringLiteral("no network module to load"));
    return NetworkModule{nullptr, QStringLiteral("The network module could not be loaded (")
                                      + failures.join(QStringLiteral("; ")) + QStringLiteral(").")};
}

QStringList networkModuleFiles(const QString &programDir)
{
    const QDir dir(programDir);
    const QString file = QStringLiteral(KESTRUNE_NETWORK_MODULE_FILE);
    return {dir.filePath(file), QDir::cleanPath(dir.filePath(QStringLiteral(KESTRUNE_NETWORK_MODULE_DIR_FROM_BINARY)
                                                             + QLatin1Char('/') + file))};
}

NetworkServices *networkServices()
{
    return g_installed ? g_installed : programModule().services;
}

QString networkFailure()
{
    // Asking for the reason first also triggers the load.
    return g_installed ? QString() : programModule().failure;
}

void installNetworkServices(NetworkServices *services)
{
    g_installed = services;
}

} // namespace kestrune
