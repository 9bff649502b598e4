#pragma once

#include "platform/HandlerRegistry.h"

#include <QHash>
#include <QThread>

#include <functional>
#include <mutex>

namespace kestrune::test {

// A desktop's handler registry in memory. Like GIO, the default of a scheme
// is the application chosen for it if that one is installed, else the first
// installed handler of the scheme. Safe to call from a worker thread.
class FakeHandlerRegistry final : public HandlerRegistry
{
public:
    struct SetCall
    {
        QString bundleIdentifier;
        QString scheme;
        // The thread that made the call, to check work was moved off the
        // main thread.
        Qt::HANDLE thread = nullptr;
    };

    // Adds or replaces an application; it handles the given schemes, after
    // the handlers already there.
    void install(const InstalledApplication &app, const QStringList &schemes);
    void uninstall(const QString &id);

    // Chooses the default as another program would: not recorded as a call,
    // no delay. The ID need not be installed (it is then passed over).
    void setDefault(const QString &scheme, const QString &id);
    void clearDefault(const QString &scheme);
    // The default then names an application that has no entry (one removed
    // between two reads): defaultForScheme() answers a record with only this
    // ID, application() knows none.
    void setDefaultWithoutEntry(const QString &scheme, const QString &id);

    // What setDefaultForScheme() answers from now on when it would otherwise
    // succeed; a non-zero code also leaves the registry unchanged.
    void setStatus(const RegistryStatus &status);
    // A successful set shows only after this many further reads of the
    // scheme's default: those reads still answer the old one.
    void setReadsBeforeEffect(int reads);
    // Runs at the start of each setDefaultForScheme(), outside the lock, on
    // the caller's thread (to hold a worker back, say).
    void setOnSet(std::function<void(const QString &id, const QString &scheme)> hook);

    QList<SetCall> setCalls() const;
    // Calls of setDefaultForType(), the MIME type in place of the scheme.
    QList<SetCall> typeCalls() const;
    int defaultReads(const QString &scheme) const;

    std::optional<InstalledApplication> application(const QString &bundleIdentifier) const override;
    QList<InstalledApplication> applicationsForScheme(const QString &scheme) const override;
    std::optional<InstalledApplication> defaultForScheme(const QString &scheme) const override;
    RegistryStatus setDefaultForScheme(const QString &bundleIdentifier, const QString &scheme) override;
    // Recorded and answered like a scheme, with no effect on the defaults.
    RegistryStatus setDefaultForType(const QString &bundleIdentifier, const QString &mimeType) override;

private:
    struct Pending
    {
        QString id;
        int readsLeft = 0;
    };

    std::optional<InstalledApplication> currentDefaultLocked(const QString &scheme) const;
    // What a set answers before it has any effect: the chosen failure, or
    // the application is not installed.
    std::optional<RegistryStatus> refusalLocked(const QString &bundleIdentifier) const;

    mutable std::mutex m_mutex;
    QList<InstalledApplication> m_apps;
    QHash<QString, QStringList> m_handlers;
    // A delayed set lands during a read, hence mutable.
    mutable QHash<QString, QString> m_defaults;
    mutable QHash<QString, QString> m_orphanDefaults;
    mutable QHash<QString, Pending> m_pending;
    mutable QHash<QString, int> m_reads;
    QList<SetCall> m_calls;
    QList<SetCall> m_typeCalls;
    RegistryStatus m_status;
    int m_readsBeforeEffect = 0;
    std::function<void(const QString &, const QString &)> m_onSet;
};

} // namespace kestrune::test
