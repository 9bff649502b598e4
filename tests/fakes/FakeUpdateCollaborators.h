#pragma once

#include "core/updates/BrewInstallProbe.h"
#include "core/updates/UpdaterController.h"

#include <QSet>
#include <QStringList>

namespace kestrune::test {

// A file system for Homebrew detection: the paths in `present` exist.
class FakeBrewProbe final : public BrewInstallProbe
{
public:
    QString resolvedExecutablePath() const override { return executable; }
    bool exists(const QString &path) const override
    {
        probed.append(path);
        return present.contains(path);
    }

    QString executable = QStringLiteral("/usr/bin/kestrune");
    QSet<QString> present;
    mutable QStringList probed;
};

// An updater that writes what it was asked ("start", "check") to a log.
class FakeUpdaterController final : public UpdaterController
{
public:
    explicit FakeUpdaterController(QStringList &log)
        : m_log(log)
    {
    }
    void startUpdater() override { m_log.append(QStringLiteral("start")); }
    void checkForUpdates() override { m_log.append(QStringLiteral("check")); }

private:
    QStringList &m_log;
};

} // namespace kestrune::test
