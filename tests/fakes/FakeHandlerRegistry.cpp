#include "FakeHandlerRegistry.h"

#include <algorithm>

namespace kestrune::test {

void FakeHandlerRegistry::install(const InstalledApplication &app, const QStringList &schemes)
{
    std::lock_guard lock(m_mutex);
    auto existing = std::find_if(m_apps.begin(), m_apps.end(), [&](const InstalledApplication &a) {
        return a.bundleIdentifier == app.bundleIdentifier;
    });
    if (existing != m_apps.end())
        *existing = app;
    else
        m_apps.append(app);
    for (auto it = m_handlers.begin(); it != m_handlers.end(); ++it)
        it->removeAll(app.bundleIdentifier);
    for (const QString &scheme : schemes)
        m_handlers[scheme].append(app.bundleIdentifier);
}

void FakeHandlerRegistry::uninstall(const QString &id)
{
    std::lock_guard lock(m_mutex);
    m_apps.removeIf([&](const InstalledApplication &a) { return a.bundleIdentifier == id; });
    for (auto it = m_handlers.begin(); it != m_handlers.end(); ++it)
        it->removeAll(id);
}

void FakeHandlerRegistry::setDefault(const QString &scheme, const QString &id)
{
    std::lock_guard lock(m_mutex);
    // An orphan default would hide the new one, and a pending change would overwrite it on a later
    // read, so both go.
    m_orphanDefaults.remove(scheme);
    m_pending.remove(scheme);
    m_defaults.insert(scheme, id);
}

void FakeHandlerRegistry::clearDefault(const QString &scheme)
{
    std::lock_guard lock(m_mutex);
    m_orphanDefaults.remove(scheme);
    m_pending.remove(scheme);
    // Without a default, lookups fall back to the scheme's first installed handler, so the answer
    // need not be empty.
    m_defaults.remove(scheme);
}

void FakeHandlerRegistry::setDefaultWithoutEntry(const QString &scheme, const QString &id)
{
    std::lock_guard lock(m_mutex);
    m_pending.remove(scheme);
    m_orphanDefaults.insert(scheme, id);
}

void FakeHandlerRegistry::setStatus(const RegistryStatus &status)
{
    // A code other than 0 makes both set methods refuse; with 0, this status is what they return
    // on success.
    std::lock_guard lock(m_mutex);
    m_status = status;
}

void FakeHandlerRegistry::setReadsBeforeEffect(int reads)
{
    std::lock_guard lock(m_mutex);
    // Applies to later set calls; a change already pending keeps its own count.
    m_readsBeforeEffect = std::max(0, reads);
}

void FakeHandlerRegistry::setOnSet(std::function<void(const QString &, const QString &)> hook)
{
    std::lock_guard lock(m_mutex);
    m_onSet = std::move(hook);
}

QList<FakeHandlerRegistry::SetCall> FakeHandlerRegistry::setCalls() const
{
    std::lock_guard lock(m_mutex);
    return m_calls;
}

int FakeHandlerRegistry::defaultReads(const QString &scheme) const
{
    std::lock_guard lock(m_mutex);
    return m_reads.value(scheme);
}

std::optional<InstalledApplication> FakeHandlerRegistry::application(const QString &bundleIdentifier) const
{
    std::lock_guard lock(m_mutex);
    for (const InstalledApplication &app : m_apps) {
        if (app.bundleIdentifier == bundleIdentifier)
            return app;
    }
    return std::nullopt;
}

QList<InstalledApplication> FakeHandlerRegistry::applicationsForScheme(const QString &scheme) const
{
    std::lock_guard lock(m_mutex);
    QList<InstalledApplication> out;
    for (const QString &id : m_handlers.value(scheme)) {
        for (const InstalledApplication &app : m_apps) {
            if (app.bundleIdentifier == id)
                out.append(app);
        }
    }
    return out;
}

std::optional<InstalledApplication> FakeHandlerRegistry::currentDefaultLocked(const QString &scheme) const
{
    if (m_orphanDefaults.contains(scheme))
        return InstalledApplication{m_orphanDefaults.value(scheme), QString(), QString(), std::nullopt};
    const auto installed = [&](const QString &id) -> std::optional<InstalledApplication> {
        for (const InstalledApplication &app : m_apps) {
            if (app.bundleIdentifier == id)
                return app;
        }
        return std::nullopt;
    };
    if (m_defaults.contains(scheme)) {
        if (auto app = installed(m_defaults.value(scheme)))
            return app;
    }
    for (const QString &id : m_handlers.value(scheme)) {
        if (auto app = installed(id))
            return app;
    }
    return std::nullopt;
}

std::optional<InstalledApplication> FakeHandlerRegistry::defaultForScheme(const QString &scheme) const
{
    std::lock_guard lock(m_mutex);
    ++m_reads[scheme];
    auto pending = m_pending.find(scheme);
    if (pending != m_pending.end()) {
        // With a count of 2, the first two reads lower it to 1 and 0 and still return the old
        // default; the third applies the change and returns the new one.
        if (pending->readsLeft > 0) {
            --pending->readsLeft;
        } else {
            m_orphanDefaults.remove(scheme);
            m_defaults.insert(scheme, pending->id);
            m_pending.erase(pending);
        }
    }
    return currentDefaultLocked(scheme);
}

RegistryStatus FakeHandlerRegistry::setDefaultForScheme(const QString &bundleIdentifier, const QString &scheme)
{
    std::function<void(const QString &, const QString &)> hook;
    {
        std::lock_guard lock(m_mutex);
        m_calls.append({bundleIdentifier, scheme, QThread::currentThreadId()});
        hook = m_onSet;
    }
    if (hook)
        hook(bundleIdentifier, scheme);

    std::lock_guard lock(m_mutex);
    if (const auto refusal = refusalLocked(bundleIdentifier))
        return *refusal;
    if (m_readsBeforeEffect > 0) {
        m_pending.insert(scheme, {bundleIdentifier, m_readsBeforeEffect});
    } else {
        m_pending.remove(scheme);
        m_orphanDefaults.remove(scheme);
        m_defaults.insert(scheme, bundleIdentifier);
    }
    return m_status;
}

RegistryStatus FakeHandlerRegistry::setDefaultForType(const QString &bundleIdentifier, const QString &mimeType)
{
    std::lock_guard lock(m_mutex);
    m_typeCalls.append({bundleIdentifier, mimeType, QThread::currentThreadId()});
    return refusalLocked(bundleIdentifier).value_or(m_status);
}

std::optional<RegistryStatus> FakeHandlerRegistry::refusalLocked(const QString &bundleIdentifier) const
{
    if (m_status.code != 0)
        return m_status;
    const bool installed = std::any_of(m_apps.begin(), m_apps.end(), [&](const InstalledApplication &a) {
        return a.bundleIdentifier == bundleIdentifier;
    });
    if (!installed)
        return RegistryStatus{1, QStringLiteral("no installed application has this ID")};
    return std::nullopt;
}

QList<FakeHandlerRegistry::SetCall> FakeHandlerRegistry::typeCalls() const
{
    std::lock_guard lock(m_mutex);
    return m_typeCalls;
}

} // namespace kestrune::test
