/*
 * Decides whether the program came from Homebrew by looking at its resolved path first and at
 * known Caskroom folders second. The file system is reached through the probe interface, so
 * detectBrewInstall() itself touches no files.
 */
#include "core/updates/BrewInstallProbe.h"

#include "platform/Console.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace kestrune {

SystemBrewInstallProbe::SystemBrewInstallProbe(QString executablePath)
    : m_executablePath(std::move(executablePath))
{
}

QString SystemBrewInstallProbe::resolvedExecutablePath() const
{
    const QString path = m_executablePath.isEmpty() ? QCoreApplication::applicationFilePath() : m_executablePath;
    // canonicalFilePath() is empty for a file that does not exist; the unresolved path is returned
    // then.
    const QString resolved = QFileInfo(path).canonicalFilePath();
    return resolved.isEmpty() ? path : resolved;
}

bool SystemBrewInstallProbe::exists(const QString &path) const
{
    return QFileInfo::exists(path);
}

bool detectBrewInstall(const BrewInstallProbe &probe, Console &console)
{
    if (probe.resolvedExecutablePath().contains(QStringLiteral("Caskroom"), Qt::CaseSensitive)) {
        console.printLine(QStringLiteral("🍺 Homebrew install detected via symlink resolution"));
        return true;
    }
    // Tried in order, /opt/homebrew/Caskroom/kestrune first and /usr/local/Caskroom/kes-trune
    // last; the first folder found ends the search.
    for (const char *prefix : {"/opt/homebrew", "/usr/local"}) {
        for (const char *cask : {"kestrune", "kes-trune"}) {
            const QString path = QString::fromLatin1(prefix) + QStringLiteral("/Caskroom/") + QString::fromLatin1(cask);
            if (probe.exists(path)) {
                console.printLine(QStringLiteral("🍺 Homebrew install detected via Caskroom directory: ") + path);
                return true;
            }
        }
    }
    console.printLine(QStringLiteral("📦 No Homebrew install detected"));
    return false;
}

} // namespace kestrune
