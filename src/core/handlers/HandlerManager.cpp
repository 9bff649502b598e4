#include "core/handlers/HandlerManager.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/i18n/LanguageManager.h"
#include "core/i18n/Localization.h"
#include "platform/Clock.h"
#include "platform/Console.h"
#include "platform/DisplayName.h"
#include "platform/SettingsStore.h"
#include "platform/SystemEvents.h"

#include <QPointer>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <vector>

using namespace std::chrono_literals;

namespace kestrune {

namespace {

constexpr auto kPollPeriod = 1000ms;
constexpr int kMaxPollAttempts = 60;
constexpr auto kLoginCheckDelay = 2000ms;

QString flagText(bool on)
{
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

// A desktop entry without a name is shown by its ID, without the suffix.
QString nameFromId(const QString &id)
{
    QString name = id;
    // The suffix ".desktop" is 8 characters long: "firefox.desktop" leaves "firefox" for
    // displayName.
    if (name.endsWith(QLatin1String(".desktop")))
        name.chop(8);
    return displayName(name);
}

// A counter at its largest value stays there.
qint64 plusOne(qint64 count)
{
    return count == std::numeric_limits<qint64>::max() ? count : count + 1;
}

// Rounds to the nearest millisecond, so 1.5 gives 1500. The argument must be finite and small
// enough for the product to fit 64 bits.
std::chrono::milliseconds toMilliseconds(double seconds)
{
    return std::chrono::milliseconds(static_cast<qint64>(std::llround(seconds * 1000.0)));
}

} // namespace

// Orders by Unicode code point, not by locale or case: "Zen" comes before "brave", since Z is 90
// and b is 98. Names are composed first, so that an accented letter sorts the same whether stored
// as one code point or two.
void sortByName(QList<HandlerEntry> &entries)
{
    std::vector<QList<uint>> keys;
    keys.reserve(static_cast<size_t>(entries.size()));
    for (const HandlerEntry &e : entries)
        keys.push_back(e.name.normalized(QString::NormalizationForm_C).toUcs4());
    // Indices are sorted instead of entries, so each entry stays matched to its precomputed key.
    std::vector<qsizetype> order(static_cast<size_t>(entries.size()));
    std::iota(order.begin(), order.end(), 0);
    // Stable, so entries with equal names keep the order in which they were detected.
    std::stable_sort(order.begin(), order.end(), [&keys](qsizetype a, qsizetype b) {
        const QList<uint> &ka = keys[static_cast<size_t>(a)];
        const QList<uint> &kb = keys[static_cast<size_t>(b)];
        return std::lexicographical_compare(ka.begin(), ka.end(), kb.begin(), kb.end());
    });
    QList<HandlerEntry> sorted;
    sorted.reserve(entries.size());
    for (qsizetype i : order)
        sorted.append(entries.at(i));
    entries = std::move(sorted);
}

// One confirmation poll, shared by its ticks.
struct HandlerManager::PollState
{
    int attempts = 0;
    // Compared with the ID read from the registry at each tick.
    QString targetId;
    // The default before the request, needed as the "from" side of the recorded change.
    std::optional<HandlerEntry> previousDefault;
    HandlerEntry target;
};

HandlerManager::HandlerManager(HandlerManagerConfig config, const HandlerManagerDependencies &deps, QObject *parent)
    : QObject(parent)
    , m_config(std::move(config))
    , m_settings(deps.settings)
    , m_console(deps.console)
    , m_clock(deps.clock)
    , m_registry(deps.registry)
    , m_events(deps.events)
    , m_alerts(deps.alerts)
    , m_log(deps.log)
    , m_language(deps.language)
    , m_launchedAtLogin(deps.launchedAtLogin)
{
    // Two requests in quick succession may both be writing.
    m_workers.setMaxThreadCount(2);

    setDefaultsIfNeeded();
    detectInstalled();
    updateCurrentDefault();
    // A default that differs at launch was not changed while we watched.
    m_lastChecked = m_currentDefault;
    setupSystemEventObservers();

    if (checkOnLogin() && m_launchedAtLogin) {
        m_console.printLine(m_config.lines.launchedAtLogin);
        // Not held back by a snooze: login is when a change made while the
        // machine was off shows up.
        m_clock.callLater(kLoginCheckDelay, this, [this] { checkDefault(); });
    }

    if (monitoringEnabled())
        startMonitoring();
}

// The timers and observers go first, so that no new check or request starts while the workers
// finish. The wait has no time limit: destruction lasts as long as a pending registry write.
HandlerManager::~HandlerManager()
{
    if (m_monitoringTimer)
        m_monitoringTimer->stop();
    if (m_pollingTimer)
        m_pollingTimer->stop();
    for (const QMetaObject::Connection &c : std::as_const(m_systemEventObservers))
        disconnect(c);
    m_systemEventObservers.clear();
    // A registry write still running holds references into our dependencies.
    m_workers.waitForDone();
}

// ---------------------------------------------------------------- settings

// Defined here, where the store is a complete type; only this file calls it.
template<typename Declared, typename Value>
void HandlerManager::storeReported(const Declared &declared, const Value &stored, const QString &setting,
                                   const QString &reported)
{
    m_settings.set(declared, stored);
    // Prefix and setting form the reported name: "browser_" and "check_interval" give
    // "browser_check_interval".
    AnalyticsManager::trackSettingsChanged(m_config.settingPrefix + setting, reported);
}

std::optional<HandlerEntry> HandlerManager::target() const
{
    const std::optional<QByteArray> data = m_settings.get(m_config.keys.target);
    if (!data || !m_config.decodeRecord)
        return std::nullopt;
    if (data != m_decodedTargetData) {
        m_decodedTarget = m_config.decodeRecord(*data);
        m_decodedTargetData = data;
    }
    return m_decodedTarget;
}

void HandlerManager::setTarget(const std::optional<HandlerEntry> &target)
{
    QByteArray data;
    if (target && m_config.encodeRecord)
        data = m_config.encodeRecord(*target);
    // A record that encodes to no bytes is treated like no target at all. In this branch target
    // holds a value, since data is filled only from one.
    if (!data.isEmpty()) {
        m_settings.set(m_config.keys.target, data);
        m_config.trackTargetSet(target->name);
    } else {
        m_settings.remove(m_config.keys.target);
    }
    Q_EMIT changed();
}

bool HandlerManager::monitoringEnabled() const
{
    return m_settings.get(m_config.keys.monitoringEnabled);
}

void HandlerManager::setMonitoringEnabled(bool enabled)
{
    // Stored before monitoring starts, because the check made by startMonitoring reads this
    // setting back and stops short when it is off.
    m_settings.set(m_config.keys.monitoringEnabled, enabled);
    AnalyticsManager::trackMonitoringToggled(m_config.analyticsType, enabled);
    if (enabled)
        startMonitoring();
    else
        stopMonitoring();
    Q_EMIT changed();
}

CheckInterval HandlerManager::checkInterval() const
{
    return m_settings.get(m_config.keys.checkInterval);
}

void HandlerManager::setCheckInterval(CheckInterval interval)
{
    storeReported(m_config.keys.checkInterval, interval, QStringLiteral("check_interval"), toRawValue(interval));
    // A running timer keeps its old period, so it is replaced; the restart also checks the default
    // at once.
    if (monitoringEnabled())
        restartMonitoring();
    Q_EMIT changed();
}

SnoozeDuration HandlerManager::snoozeDuration() const
{
    return m_settings.get(m_config.keys.snoozeDuration);
}

void HandlerManager::setSnoozeDuration(SnoozeDuration duration)
{
    storeReported(m_config.keys.snoozeDuration, duration, QStringLiteral("snooze_duration"), toRawValue(duration));
    Q_EMIT changed();
}

bool HandlerManager::eventCheck(EventCheck which) const
{
    // The argument is a pointer to member that picks one setting out of the key table, so a new
    // event check needs no getter body of its own.
    return m_settings.get(m_config.keys.*which);
}

// The event checks are read when their event arrives, so storing one needs
// no monitoring reaction.
void HandlerManager::setEventCheck(EventCheck which, const QString &setting, bool on)
{
    storeReported(m_config.keys.*which, on, setting, flagText(on));
    Q_EMIT changed();
}

qint64 HandlerManager::changeCount() const
{
    return m_settings.get(m_config.keys.changeCount);
}

void HandlerManager::setChangeCount(qint64 count)
{
    m_settings.set(m_config.keys.changeCount, count);
    Q_EMIT changed();
}

std::optional<QDateTime> HandlerManager::lastChange() const
{
    return m_settings.get(m_config.keys.lastChange);
}

void HandlerManager::setLastChange(const std::optional<QDateTime> &when)
{
    m_settings.set(m_config.keys.lastChange, when);
    Q_EMIT changed();
}

// True when monitoring is on and at least one trigger can fire. An interval of None with just the
// unlock check on still counts; with monitoring off, the triggers do not matter.
bool HandlerManager::isProtected() const
{
    if (!monitoringEnabled())
        return false;
    return checkInterval() != CheckInterval::None || checkOnWake() || checkOnLogin() || checkOnUnlock();
}

// What a first launch and a reset turn on: full protection, at the declared
// period and snooze length. Written through the setters, so each is reported
// and monitoring starts.
void HandlerManager::applyDefaultSettings()
{
    setMonitoringEnabled(true);
    setCheckInterval(m_config.keys.checkInterval.defaultValue);
    setSnoozeDuration(m_config.keys.snoozeDuration.defaultValue);
    setCheckOnWake(true);
    setCheckOnUnlock(true);
    setCheckOnLogin(true);
}

void HandlerManager::resetSettings()
{
    applyDefaultSettings();
    resetSnooze();
}

void HandlerManager::setDefaultsIfNeeded()
{
    if (m_settings.get(m_config.keys.hasLaunchedBefore))
        return;
    applyDefaultSettings();
    // Marked only after the defaults are stored, so a run cut short in between applies them again
    // at the next launch.
    m_settings.set(m_config.keys.hasLaunchedBefore, true);
    m_console.printLine(m_config.lines.firstLaunch);
}

void HandlerManager::resetCounters()
{
    setChangeCount(0);
    setLastChange(std::nullopt);
    m_console.printLine(m_config.lines.countersReset);
}

void HandlerManager::resetToDefaults()
{
    resetSettings();
    resetCounters();
}

// ---------------------------------------------------------- published state

void HandlerManager::setInstalled(QList<HandlerEntry> list)
{
    // Emits even when the new list equals the old one, unlike setCurrentDefault.
    m_installed = std::move(list);
    Q_EMIT installedHandlersChanged();
    Q_EMIT changed();
}

void HandlerManager::setCurrentDefault(std::optional<HandlerEntry> entry)
{
    // Every check and poll tick reads the default; the views hear of it only
    // when it is another value.
    if (entry == m_currentDefault)
        return;
    // Stored before the signals go out, so a slot that calls the getter sees the new value.
    m_currentDefault = std::move(entry);
    Q_EMIT currentDefaultChanged();
    Q_EMIT changed();
}

void HandlerManager::setSnoozeUntil(std::optional<QDateTime> until)
{
    m_snoozeUntil = std::move(until);
    Q_EMIT isSnoozedChanged();
    Q_EMIT changed();
}

void HandlerManager::setChanging(bool changing)
{
    m_changing = changing;
    Q_EMIT isChangingChanged();
    Q_EMIT changed();
}

// The request ID is shared with setChangeFailure, and clearing either outcome clears it. Whoever
// sets one outcome must therefore clear the other first, not afterwards.
void HandlerManager::setChangeTimedOut(bool timedOut, const QString &requestId)
{
    m_changeTimedOut = timedOut;
    m_failedRequestId = timedOut ? requestId : QString();
    Q_EMIT changeTimedOutChanged();
    Q_EMIT changed();
}

void HandlerManager::setChangeFailure(const QString &failure, const QString &requestId)
{
    m_changeFailure = failure;
    m_failedRequestId = failure.isEmpty() ? QString() : requestId;
    Q_EMIT changeFailureChanged();
    Q_EMIT changed();
}

// ---------------------------------------------------------------- detection

std::optional<HandlerEntry> HandlerManager::recordFor(const InstalledApplication &app) const
{
    if (app.bundleIdentifier.isEmpty())
        return std::nullopt;
    HandlerEntry entry;
    entry.name = app.name.isEmpty() ? nameFromId(app.bundleIdentifier) : app.name;
    entry.bundleIdentifier = app.bundleIdentifier;
    if (!app.path.isEmpty())
        entry.path = app.path;
    entry.version = app.version;
    entry.program = app.program;
    entry.categories = app.categories;
    return entry;
}

// Two entries match by ID, or by a program they both run: two different desktop IDs with the same
// program are one application. This keeps a change of ID alone from being treated as a change of
// default.
bool HandlerManager::sameApplication(const HandlerEntry &a, const HandlerEntry &b) const
{
    if (a.bundleIdentifier == b.bundleIdentifier)
        return true;
    // A stored target carries no program: the registry knows it.
    const auto programOf = [this](const HandlerEntry &e) {
        if (!e.program.isEmpty())
            return e.program;
        const std::optional<InstalledApplication> app = m_registry.application(e.bundleIdentifier);
        return app ? app->program : QString();
    };
    const QString program = programOf(a);
    // Without the test for empty, two applications whose programs are both unknown would count as
    // the same one.
    return !program.isEmpty() && program == programOf(b);
}

bool HandlerManager::holdsDefault(const HandlerEntry &handler) const
{
    return m_currentDefault && sameApplication(*m_currentDefault, handler);
}

bool HandlerManager::isTargetCurrent() const
{
    const std::optional<HandlerEntry> wanted = target();
    return wanted && holdsDefault(*wanted);
}

// Exclusion wins over inclusion, and both work on substrings of the lower-cased name. A name that
// meets no keyword is judged by its category alone.
bool HandlerManager::isLikelyHandler(const HandlerEntry &entry) const
{
    const QString name = entry.name.toLower();
    for (const QString &k : m_config.excludeKeywords) {
        if (name.contains(k))
            return false;
    }
    for (const QString &k : m_config.includeKeywords) {
        if (name.contains(k))
            return true;
    }
    // The freedesktop mark of the kind, for names no keyword meets ("Web").
    return !m_config.includeCategory.isEmpty() && entry.categories.contains(m_config.includeCategory);
}

QStringList HandlerManager::registeredHandlerIds() const
{
    QStringList ids;
    for (const QString &scheme : m_config.registeredSchemes) {
        const QList<InstalledApplication> apps = m_registry.applicationsForScheme(scheme);
        for (const InstalledApplication &app : apps) {
            if (!app.bundleIdentifier.isEmpty() && !ids.contains(app.bundleIdentifier))
                ids.append(app.bundleIdentifier);
        }
    }
    return ids;
}

std::optional<QString> HandlerManager::currentDefaultId() const
{
    for (const QString &scheme : m_config.currentSchemes) {
        const std::optional<InstalledApplication> app = m_registry.defaultForScheme(scheme);
        if (app && !app->bundleIdentifier.isEmpty())
            return app->bundleIdentifier;
    }
    return std::nullopt;
}

// Builds the list in two passes. Known IDs come first and are accepted without a name test;
// applications registered for the schemes follow and must also pass isLikelyHandler. The result
// replaces the old list, including a default that updateCurrentDefault had added to it.
void HandlerManager::detectInstalled()
{
    QList<HandlerEntry> found;
    QStringList taken;
    // One entry per application: a second desktop ID that runs a program
    // already listed (a "userapp-" entry a mail client made of itself, say)
    // is the same application.
    QStringList takenPrograms;
    const auto take = [&](const HandlerEntry &entry) {
        found.append(entry);
        taken.append(entry.bundleIdentifier);
        // An empty program is not noted, or all applications without one would be merged into a
        // single entry.
        if (!entry.program.isEmpty())
            takenPrograms.append(entry.program);
    };
    const auto isTaken = [&](const HandlerEntry &entry) {
        return taken.contains(entry.bundleIdentifier)
               || (!entry.program.isEmpty() && takenPrograms.contains(entry.program));
    };

    // The order of the known IDs matters when two of them run the same program: the earlier one
    // represents the application.
    for (const QString &id : m_config.knownIds) {
        const std::optional<InstalledApplication> app = m_registry.application(id);
        if (!app)
            continue;
        const std::optional<HandlerEntry> entry = recordFor(*app);
        if (!entry || isTaken(*entry))
            continue;
        take(*entry);
        m_console.printLine(m_config.lines.found + Console::sanitized(entry->name));
    }

    for (const QString &id : registeredHandlerIds()) {
        // Spares the registry lookup for IDs already listed; isTaken below repeats the test and
        // adds the one by program.
        if (taken.contains(id))
            continue;
        const std::optional<InstalledApplication> app = m_registry.application(id);
        if (!app)
            continue;
        const std::optional<HandlerEntry> entry = recordFor(*app);
        if (!entry || isTaken(*entry) || !isLikelyHandler(*entry))
            continue;
        take(*entry);
    }

    sortByName(found);
    // Counted before the list is moved away.
    const qsizetype total = found.size();
    setInstalled(std::move(found));
    m_console.printLine(m_config.lines.total + QString::number(total));
}

// Resolves the default in steps: by ID in the installed list, then by a registry lookup, whose
// program may match a listed entry, and last as a placeholder under the fallback name. An
// application found only by the lookup joins the installed list, even if isLikelyHandler would
// have left it out.
void HandlerManager::updateCurrentDefault()
{
    const std::optional<QString> id = currentDefaultId();
    if (!id) {
        setCurrentDefault(std::nullopt);
        return;
    }
    for (const HandlerEntry &e : std::as_const(m_installed)) {
        if (e.bundleIdentifier == *id) {
            setCurrentDefault(e);
            return;
        }
    }
    if (const std::optional<InstalledApplication> app = m_registry.application(*id)) {
        // recordFor may give nothing, so the name and ID are filled in below either way.
        HandlerEntry entry = recordFor(*app).value_or(HandlerEntry());
        entry.name = app->name.isEmpty() ? nameFromId(*id) : app->name;
        entry.bundleIdentifier = *id;
        // Another ID of a listed application is that application.
        for (const HandlerEntry &e : std::as_const(m_installed)) {
            if (!entry.program.isEmpty() && e.program == entry.program) {
                setCurrentDefault(e);
                return;
            }
        }
        setCurrentDefault(entry);
        QList<HandlerEntry> list = m_installed;
        list.append(entry);
        setInstalled(list);
        sortByName(list);
        setInstalled(std::move(list));
        return;
    }
    // The same unknown default read again is no new value.
    if (m_currentDefault && m_currentDefault->bundleIdentifier == *id && m_currentDefault->name == m_config.fallbackName
        && !m_currentDefault->path && !m_currentDefault->version)
        return;
    // Carries the real ID, so comparisons with the target still work, but no path or version.
    HandlerEntry unknown;
    unknown.name = m_config.fallbackName;
    unknown.bundleIdentifier = *id;
    setCurrentDefault(unknown);
}

void HandlerManager::refresh()
{
    // Detection drops a default that had been added to the list from outside; reading the default
    // afterwards puts it back.
    detectInstalled();
    updateCurrentDefault();
}

// --------------------------------------------------- setting a default

void HandlerManager::setDefault(const HandlerEntry &handler)
{
    // Carries a request through its first stage. The registry is written on a worker,
    // finishRequest looks at the statuses back on this thread, and startPolling waits for the
    // default to become the target. An application the registry does not know fails here, with
    // nothing written.
    m_console.printLine(m_config.lines.request + Console::sanitized(handler.name));

    // A stored target may name an application that has since been removed:
    // it is never handed to the registry, and there is nothing to wait for,
    // so the request fails at once instead of after a minute of polling.
    if (!m_registry.application(handler.bundleIdentifier)) {
        for (const HandlerManagerConfig::SetScheme &s : std::as_const(m_config.setSchemes))
            m_console.printLine(s.errorLabel + QStringLiteral("The application is not installed"));
        // An earlier request's poll must not go on and overwrite the outcome set below.
        retireTimer(m_pollingTimer);
        if (m_changing)
            setChanging(false);
        // Cleared before the time-out is set: the other way round, clearing the failure would also
        // wipe the request ID just stored.
        if (!m_changeFailure.isEmpty())
            setChangeFailure(QString());
        setChangeTimedOut(true, handler.bundleIdentifier);
        return;
    }

    // The outcome of the previous request is cleared before the new one is shown as running.
    if (m_changeTimedOut)
        setChangeTimedOut(false);
    if (!m_changeFailure.isEmpty())
        setChangeFailure(QString());
    setChanging(true);
    m_console.printLine(m_config.lines.flagSet);

    // The schemes and types are copied out, so the worker uses its own lists and never reads
    // m_config.
    QStringList schemes;
    for (const HandlerManagerConfig::SetScheme &s : std::as_const(m_config.setSchemes))
        schemes.append(s.scheme);

    HandlerRegistry *registry = &m_registry;
    const QStringList types = m_config.alsoSetTypes;
    m_workers.start([this, registry, handler, schemes, types] {
        // The schemes' statuses first, then the other types'.
        QList<RegistryStatus> statuses;
        for (const QString &scheme : schemes) {
            statuses.append(registry->setDefaultForScheme(handler.bundleIdentifier, scheme));
            // A refusal ends the batch, so a refused status is always the last one. finishRequest
            // relies on that and looks at the last alone.
            if (statuses.last().refused)
                break;
        }
        for (const QString &type : types) {
            // Tested before each write, since the refusal may have come from the schemes above or
            // from the previous type.
            if (!statuses.isEmpty() && statuses.last().refused)
                break;
            statuses.append(registry->setDefaultForType(handler.bundleIdentifier, type));
        }
        // The destructor waits for this task, so the manager is alive here;
        // the queued call is dropped if it is gone by the time it would run.
        QMetaObject::invokeMethod(
            this, [this, handler, statuses] { finishRequest(handler, statuses); }, Qt::QueuedConnection);
    });
}

// Runs on the manager's thread. The statuses follow the order of the writes: with two schemes and
// three types, indices 0 and 1 belong to the schemes and 2 to 4 to the types.
void HandlerManager::finishRequest(const HandlerEntry &target, const QList<RegistryStatus> &statuses)
{
    // A refused request wrote nothing and never will: no poll to wait for.
    if (!statuses.isEmpty() && statuses.last().refused) {
        const QString reason = Console::sanitized(statuses.last().message);
        m_console.printLine(reason);
        // Set before the changing flag falls, so a view that reacts to the end of the request
        // already finds the reason.
        setChangeFailure(reason, target.bundleIdentifier);
        setChanging(false);
        return;
    }
    QString line;
    for (qsizetype i = 0; i < m_config.setSchemes.size() && i < statuses.size(); ++i)
        line += m_config.setSchemes.at(i).statusLabel + QString::number(statuses.at(i).code);
    m_console.printLine(line);
    for (qsizetype i = 0; i < m_config.setSchemes.size() && i < statuses.size(); ++i) {
        if (statuses.at(i).code != 0)
            m_console.printLine(m_config.setSchemes.at(i).errorLabel + Console::sanitized(statuses.at(i).message));
    }
    // Shifted by the number of schemes: with two schemes, status 3 belongs to alsoSetTypes entry
    // 1.
    for (qsizetype i = m_config.setSchemes.size(); i < statuses.size(); ++i) {
        if (statuses.at(i).code != 0)
            m_console.printLine(QStringLiteral("   ") + m_config.alsoSetTypes.value(i - m_config.setSchemes.size())
                                + QStringLiteral(" error: ") + Console::sanitized(statuses.at(i).message));
    }
    // Polling starts even after non-zero codes. They are only printed; what the registry then
    // reports as the default decides the outcome.
    startPolling(target.bundleIdentifier, target);
}

void HandlerManager::startPolling(const QString &targetId, const HandlerEntry &target)
{
    retireTimer(m_pollingTimer);

    auto state = std::make_shared<PollState>();
    state->targetId = targetId;
    state->target = target;
    m_console.printLine(m_config.lines.pollStart);
    state->previousDefault = m_currentDefault;

    m_pollingTimer = m_clock.createTimer();
    Timer *timer = m_pollingTimer.get();
    connect(timer, &Timer::timeout, this, [this, state, timer] { pollTick(*state, timer); });
    timer->start(kPollPeriod, true);
}

void HandlerManager::pollTick(PollState &state, Timer *timer)
{
    ++state.attempts;
    const std::optional<QString> current = currentDefaultId();
    updateCurrentDefault();
    m_console.printLine(m_config.lines.pollTick + QString::number(state.attempts) + QStringLiteral(": ")
                        + Console::sanitized(current.value_or(QStringLiteral("none"))) + QStringLiteral(" vs ")
                        + Console::sanitized(state.targetId));

    // Decided on the read printed above, not on a later one.
    HandlerEntry read;
    read.bundleIdentifier = current.value_or(QString());
    if (current && sameApplication(read, state.target)) {
        m_console.printLine(m_config.lines.match);
        if (state.previousDefault && !sameApplication(*state.previousDefault, state.target))
            recordChange(*state.previousDefault, state.target, false);
        // The move to the target is this poll's to record, not the next check's.
        m_lastChecked = m_currentDefault;
        setChanging(false);
        m_console.printLine(m_config.lines.setTo + Console::sanitized(state.target.name));
        timer->stop();
        return;
    }
    if (state.attempts >= kMaxPollAttempts) {
        m_console.printLine(m_config.lines.timeout);
        m_console.printLine(m_config.lines.timeoutDetail + Console::sanitized(state.target.name));
        // Only a request the user is still waiting for is reported as failed;
        // a cancelled one ends quietly.
        if (m_changing)
            setChangeTimedOut(true, state.targetId);
        setChanging(false);
        timer->stop();
    }
}

void HandlerManager::cancelChange()
{
    m_console.printLine(m_config.lines.cancel);
    // Stops the waiting, not the write. If the worker is still writing, finishRequest starts a
    // poll later, and that poll runs with the changing flag already off.
    retireTimer(m_pollingTimer);
    setChanging(false);
}

// ---------------------------------------------------------------- monitoring

void HandlerManager::setupSystemEventObservers()
{
    // The connections are kept so that the destructor can cut them before it waits for the
    // workers.
    m_systemEventObservers.append(connect(&m_events, &SystemEvents::woke, this, [this] { handleWake(); }));
    m_systemEventObservers.append(connect(&m_events, &SystemEvents::screenUnlocked, this, [this] {
        if (checkOnUnlock())
            handleSystemEvent(QStringLiteral("unlock"));
    }));
}

void HandlerManager::handleWake()
{
    // The monitoring timer does not count while the machine sleeps; a tick
    // that fell due meanwhile by the wall clock is made up now.
    if (m_monitoringTimer && m_monitoringTimer->isActive() && m_nextMonitoringTick.isValid()
        && m_clock.now() >= m_nextMonitoringTick) {
        // Restarted so that the next tick is a full period away. A ten-minute timer due at 10:10
        // on a machine asleep until 11:00 ticks at once and is next due at 11:10.
        m_monitoringTimer->start(m_monitoringTimer->interval(), true);
        monitoringTick();
    }
    // May follow the made-up tick directly. A change recorded by that tick is not recorded twice,
    // because m_lastChecked has already moved on.
    if (checkOnWake())
        handleSystemEvent(QStringLiteral("wake"));
}

void HandlerManager::handleSystemEvent(const QString &type)
{
    // The snooze is only tested here; an expired one is cleared by timerFired. At the exact end
    // time the check runs again.
    if (m_snoozeUntil && m_clock.now() < *m_snoozeUntil)
        return;
    m_console.printLine(m_config.lines.checkingAfter + type);
    checkDefault();
}

// With an interval of None this returns before stopping anything, so a caller that may have a
// timer running must stop it first, as restartMonitoring does.
void HandlerManager::startMonitoring()
{
    const CheckInterval interval = checkInterval();
    if (interval == CheckInterval::None)
        return;
    stopMonitoring();
    // Checks now instead of leaving the first period unwatched.
    checkDefault();

    const auto period = toMilliseconds(timeInterval(interval));
    m_monitoringTimer = m_clock.createTimer();
    connect(m_monitoringTimer.get(), &Timer::timeout, this, [this] { monitoringTick(); });
    m_monitoringTimer->start(period, true);
    // The due time by the wall clock, kept for handleWake to compare after a sleep.
    m_nextMonitoringTick = m_clock.now().addMSecs(period.count());
}

void HandlerManager::stopMonitoring()
{
    retireTimer(m_monitoringTimer);
    m_nextMonitoringTick = QDateTime();
}

void HandlerManager::restartMonitoring()
{
    stopMonitoring();
    if (monitoringEnabled())
        startMonitoring();
}

void HandlerManager::monitoringTick()
{
    // The next due time is moved on even when an open alert or a snooze makes timerFired skip the
    // check.
    if (m_monitoringTimer)
        m_nextMonitoringTick = m_clock.now().addMSecs(m_monitoringTimer->interval().count());
    timerFired();
}

void HandlerManager::timerFired()
{
    // A modal alert holds the monitoring timer back.
    if (m_alertOpen)
        return;
    if (m_snoozeUntil && m_clock.now() < *m_snoozeUntil)
        return;
    // Cleared through the setter, so the views learn that the snooze is over.
    if (m_snoozeUntil)
        setSnoozeUntil(std::nullopt);
    checkDefault();
}

void HandlerManager::checkDefault()
{
    // The registry has said why; a default read now rests on nothing the
    // user chose.
    if (!m_registry.defaultsFault().isEmpty())
        return;
    const std::optional<HandlerEntry> previous = m_lastChecked;
    updateCurrentDefault();
    m_lastChecked = m_currentDefault;
    const std::optional<HandlerEntry> wanted = target();
    if (!wanted)
        return;
    const std::optional<HandlerEntry> current = m_currentDefault;
    if (!current)
        return;
    if (!monitoringEnabled())
        return;
    if (holdsDefault(*wanted))
        return;
    if (previous && !sameApplication(*previous, *current))
        recordChange(*previous, *current, true);
    showChangedAlert(*current, *wanted);
}

void HandlerManager::recordChange(const HandlerEntry &from, const HandlerEntry &to, bool autoFix)
{
    // The entry, the counter and the date: one rewrite of the settings.
    m_log.logChange(m_config.logType, from.name, to.name, [&] {
        m_config.trackChanged(from.name, to.name, autoFix);
        setChangeCount(plusOne(changeCount()));
        setLastChange(m_clock.now());
    });
}

// --------------------------------------------------------------- the alert

void HandlerManager::showChangedAlert(const HandlerEntry &current, const HandlerEntry &target)
{
    // One alert per manager. A later check that finds yet another default
    // turns the open one into a question about that default, so that "keep"
    // never keeps what the user was not shown.
    if (m_alertOpen) {
        // The same question is already open, so nothing needs updating.
        if (current.bundleIdentifier == m_alertCurrent.bundleIdentifier && current.name == m_alertCurrent.name
            && target.bundleIdentifier == m_alertTarget.bundleIdentifier && target.name == m_alertTarget.name)
            return;
        m_alertCurrent = current;
        m_alertTarget = target;
        // An ID of 0 means the alert is still waiting to be presented; alertContent will then pick
        // up the pair stored just above.
        if (m_alertId != 0)
            m_alerts.update(m_alertId, alertContent());
        return;
    }
    // Set before the alert is presented, so another check in between changes this alert instead of
    // queuing a second one.
    m_alertOpen = true;
    m_alertId = 0;
    m_alertCurrent = current;
    m_alertTarget = target;
    AnalyticsManager::trackAlertShown(m_config.alertType);
    // Presented by a later call, because a check can run inside the constructor, before the
    // derived class is built.
    m_clock.callLater(0ms, this, [this] { presentAlert(); });
}

AlertContent HandlerManager::alertContent() const
{
    AlertContent content;
    content.title = m_language.localizedString(m_config.alertTitleKey);
    // The current default fills the first placeholder and the target the second.
    content.message = fillPlaceholders(m_language.localizedString(m_config.alertMessageKey),
                                       {m_alertCurrent.name, m_alertTarget.name});
    content.primaryButton = m_language.localizedString(LK("alert_button_change_back"));
    content.secondaryButton =
        fillPlaceholders(m_language.localizedString(LK("alert_button_keep %@")), {m_alertCurrent.name});
    return content;
}

void HandlerManager::presentAlert()
{
    // The answer may come after the manager is gone; the pointer is then null and the answer is
    // dropped.
    QPointer<HandlerManager> self(this);
    m_alertId = m_alerts.show(alertContent(), [self](AlertChoice choice) {
        if (self)
            self->answerAlert(choice);
    });
}

void HandlerManager::answerAlert(AlertChoice choice)
{
    // Closed first, so that a check set off by the answer can open a new alert.
    m_alertOpen = false;
    m_alertId = 0;
    if (choice == AlertChoice::Primary) {
        AnalyticsManager::trackAlertAction(m_config.alertType, QStringLiteral("fix"));
        // The target named in the alert, which may differ from the stored one if that was changed
        // while the alert was open.
        setDefault(m_alertTarget);
    } else {
        // Every answer but the primary one lands here and counts as "keep", which also starts a
        // snooze.
        AnalyticsManager::trackAlertAction(m_config.alertType, QStringLiteral("keep"));
        snoozeMonitoring();
    }
}

// ------------------------------------------------------------------ snooze

void HandlerManager::snoozeMonitoring()
{
    // One reading of the clock serves both uses, so an interval worked out from the present moment
    // is added to that same moment.
    const QDateTime now = m_clock.now();
    const SnoozeDuration duration = snoozeDuration();
    setSnoozeUntil(now.addMSecs(toMilliseconds(timeInterval(duration, now)).count()));
    AnalyticsManager::trackSnoozeActivated(m_config.analyticsType, toRawValue(duration));
}

void HandlerManager::resetSnooze()
{
    setSnoozeUntil(std::nullopt);
}

// Leaves the pointer null, which callers read as "no timer". Stopping comes first, because the
// object itself lives on until the event loop deletes it.
void HandlerManager::retireTimer(std::unique_ptr<Timer> &timer)
{
    if (!timer)
        return;
    timer->stop();
    // It may be the sender of the signal being handled right now.
    timer.release()->deleteLater();
}

} // namespace kestrune
