#pragma once

#include <QString>

namespace kestrune {

class Console;

// What Homebrew detection looks at on the file system.
class BrewInstallProbe
{
public:
    virtual ~BrewInstallProbe() = default;
    // The running program's path with every symbolic link resolved.
    virtual QString resolvedExecutablePath() const = 0;
    // Whether a file or folder exists at the path.
    virtual bool exists(const QString &path) const = 0;
};

// The real file system and the running executable (or the one at the
// given path).
class SystemBrewInstallProbe final : public BrewInstallProbe
{
public:
    explicit SystemBrewInstallProbe(QString executablePath = QString());

    QString resolvedExecutablePath() const override;
    bool exists(const QString &path) const override;

private:
    QString m_executablePath;
};

// Whether this copy was installed as a Homebrew cask: its resolved path runs
// through a Caskroom folder, or one of the cask folders exists. Prints the
// line that says which. None of the installs this build makes is one.
bool detectBrewInstall(const BrewInstallProbe &probe, Console &console);

} // namespace kestrune
