#pragma once

#include "core/Settings.h"
#include "core/handlers/ChangeLog.h"
#include "core/handlers/HandlerRecord.h"
#include "core/handlers/MonitoringPeriods.h"
#include "platform/ChangeAlert.h"
#include "platform/HandlerRegistry.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <QUuid>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

namespace kestrune {

class Clock;
class Console;
class LanguageManager;
class SettingsStore;
class SystemEvents;
class Timer;

// A handler record without its type tag: the browser and the mail-client
// managers share one machine, which works on this form and converts at the
// typed edges.
struct HandlerEntry
{
    QUuid id = QUuid::createUuid();
    QString name;
    QString bundleIdentifier;
    std::optional<QString> path;
    std::optional<QString> version;
    // The program the entry runs (InstalledApplication::program); not stored
    // with a target, empty when unknown.
    QString program;
    // The desktop entry's Categories; not stored either.
    QStringList categories;

    // Every member, the id included: a copy with a new id is another value.
    bool operator==(const HandlerEntry &) const = default;

    template<typename Record>
    static HandlerEntry fromRecord(const Record &r)
    {
        // A record holds no program or categories.
        return HandlerEntry{r.id(), r.name(), r.bundleIdentifier(), r.path(), r.version(), {}, {}};
    }
    template<typename Record>
    Record toRecord() const
    {
        return Record(id, name, bundleIdentifier, path, version);
    }
};

// Everything that tells the browser manager and the mail-client manager
// apart. Both are built from this one description so that they cannot drift.
struct HandlerManagerConfig
{
    // One scheme the handler is made the default of, with the labels of its
    // status in the console ("   HTTP: " ... ", HTTPS: ").
    struct SetScheme
    {
        QString scheme;
        QString statusLabel;
        QString errorLabel;
    };

    struct Lines
    {
        QString firstLaunch;
        QString found;
        QString total;
        QString launchedAtLogin;
        QString checkingAfter;
        QString request;
        QString flagSet;
        QString cancel;
        QString pollStart;
        QString pollTick;
        QString match;
        QString setTo;
        QString timeout;
        QString timeoutDetail;
        QString countersReset;
    };

    HandlerSettings keys;
    Lines lines;

    // Analytics: "browser"/"email" for monitoring and snooze, the prefix of
    // the setting names, the alert type, and the two record events.
    QString analyticsType;
    QString settingPrefix;
    QString alertType;
    void (*trackTargetSet)(const QString &name) = nullptr;
    void (*trackChanged)(const QString &from, const QString &to, bool autoFix) = nullptr;
    ChangeLogType logType = ChangeLogType::Browser;

    // The registry: schemes whose handlers are candidates, schemes asked in
    // turn for the current handler, and schemes a new default is set for.
    QStringList registeredSchemes;
    QStringList currentSchemes;
    QList<SetScheme> setSchemes;
    // MIME types set along with them and never checked; a failure of one is
    // printed, a success is not.
    QStringList alsoSetTypes;

    // Detection.
    QStringList knownIds;
    QStringList excludeKeywords;
    QStringList includeKeywords;
    // A desktop entry of this category passes like an inclusion keyword.
    QString includeCategory;
    QString fallbackName;

    // The stored form of the target (the typed record's JSON).
    std::function<QByteArray(const HandlerEntry &)> encodeRecord;
    std::function<std::optional<HandlerEntry>(const QByteArray &)> decodeRecord;

    // The change alert.
    QString alertTitleKey;
    QString alertMessageKey;
};

// The JSON codec of a typed record, for HandlerManagerConfig.
template<typename Record>
void useRecordCodec(HandlerManagerConfig &config)
{
    config.encodeRecord = [](const HandlerEntry &e) { return e.toRecord<Record>().toJson(); };
    config.decodeRecord = [](const QByteArray &data) -> std::optional<HandlerEntry> {
        const std::optional<Record> r = Record::fromJson(data);
        if (!r)
            return std::nullopt;
        return HandlerEntry::fromRecord(*r);
    };
}

struct HandlerManagerDependencies
{
    SettingsStore &settings;
    Console &console;
    Clock &clock;
    HandlerRegistry &registry;
    SystemEvents &events;
    AlertPresenter &alerts;
    LogManager &log;
    LanguageManager &language;
    // The process was started by the desktop's autostart entry.
    bool launchedAtLogin = false;
};

// Guards one default handler: finds the installed candidates and the current
// default, keeps its settings in the store (read and written on every access),
// checks on a timer and on wake, unlock and login, alerts on a change, sets
// the target back and confirms it by polling, snoozes and counts.
//
// Every published value is stored first and then announced by its own signal
// followed by changed(); every settings setter announces changed() last.
// Main thread only.
class HandlerManager : public QObject
{
    Q_OBJECT

public:
    HandlerManager(HandlerManagerConfig config, const HandlerManagerDependencies &deps, QObject *parent = nullptr);
    ~HandlerManager() override;

    const HandlerManagerConfig &config() const { return m_config; }

    // Published state.
    const QList<HandlerEntry> &installedHandlers() const { return m_installed; }
    const std::optional<HandlerEntry> &currentDefault() const { return m_currentDefault; }
    bool isSnoozed() const { return m_snoozeUntil.has_value(); }
    bool isChanging() const { return m_changing; }
    // The last request ran out without the target becoming the default, or
    // was refused at once (its application is not installed), and no new
    // request has been made since.
    bool changeTimedOut() const { return m_changeTimedOut; }
    // Why the last request was refused before anything was set (the
    // association files cannot be read, say), in the words printed for it;
    // empty when it was not, and again once a new request is made.
    const QString &changeFailure() const { return m_changeFailure; }
    // The desktop ID of the request that ran out or was refused, while
    // changeTimedOut() or changeFailure() tells of it; empty otherwise.
    const QString &failedRequestId() const { return m_failedRequestId; }
    // An alert of this manager is queued or on screen.
    bool isAlertOpen() const { return m_alertOpen; }

    // Settings, read from and written to the store on every access.
    std::optional<HandlerEntry> target() const;
    void setTarget(const std::optional<HandlerEntry> &target);
    bool monitoringEnabled() const;
    void setMonitoringEnabled(bool enabled);
    CheckInterval checkInterval() const;
    void setCheckInterval(CheckInterval interval);
    SnoozeDuration snoozeDuration() const;
    void setSnoozeDuration(SnoozeDuration duration);
    bool checkOnWake() const { return eventCheck(&HandlerSettings::checkOnWake); }
    void setCheckOnWake(bool on) { setEventCheck(&HandlerSettings::checkOnWake, QStringLiteral("check_on_wake"), on); }
    bool checkOnUnlock() const { return eventCheck(&HandlerSettings::checkOnUnlock); }
    void setCheckOnUnlock(bool on)
    {
        setEventCheck(&HandlerSettings::checkOnUnlock, QStringLiteral("check_on_unlock"), on);
    }
    bool checkOnLogin() const { return eventCheck(&HandlerSettings::checkOnLogin); }
    void setCheckOnLogin(bool on)
    {
        setEventCheck(&HandlerSettings::checkOnLogin, QStringLiteral("check_on_login"), on);
    }
    qint64 changeCount() const;
    void setChangeCount(qint64 count);
    std::optional<QDateTime> lastChange() const;
    void setLastChange(const std::optional<QDateTime> &when);

    bool isProtected() const;

    // Whether this handler holds the default: the current default is it,
    // under its own ID or another ID of the same program (a hidden
    // "userapp-" entry, say). The one answer to "is the default the one
    // wanted" for the checks, the confirmation, the status and the views.
    bool holdsDefault(const HandlerEntry &handler) const;
    // A target is stored and holds the default.
    bool isTargetCurrent() const;

    // Detection.
    void detectInstalled();
    void updateCurrentDefault();
    void refresh();

    // Setting a default and confirming it.
    void setDefault(const HandlerEntry &handler);
    void cancelChange();

    // Snooze and resets.
    void snoozeMonitoring();
    void resetSnooze();
    void resetCounters();
    // The first-launch settings again, and no snooze; the target, the
    // counters and the first-launch flag stay.
    void resetSettings();
    // resetSettings() and resetCounters().
    void resetToDefaults();

Q_SIGNALS:
    void installedHandlersChanged();
    void currentDefaultChanged();
    void isSnoozedChanged();
    void isChangingChanged();
    void changeTimedOutChanged();
    void changeFailureChanged();
    // After every write that the views show.
    void changed();

private:
    struct PollState;

    void applyDefaultSettings();
    void setDefaultsIfNeeded();
    void setupSystemEventObservers();
    void handleSystemEvent(const QString &type);
    void handleWake();

    std::optional<HandlerEntry> recordFor(const InstalledApplication &app) const;
    bool isLikelyHandler(const HandlerEntry &entry) const;
    // One application under one or two IDs: the same ID, or the same program.
    bool sameApplication(const HandlerEntry &a, const HandlerEntry &b) const;
    QStringList registeredHandlerIds() const;
    std::optional<QString> currentDefaultId() const;

    void finishRequest(const HandlerEntry &target, const QList<RegistryStatus> &statuses);
    void startPolling(const QString &targetId, const HandlerEntry &target);
    void pollTick(PollState &state, Timer *timer);

    void startMonitoring();
    void stopMonitoring();
    void restartMonitoring();
    void monitoringTick();
    void timerFired();
    void checkDefault();
    void recordChange(const HandlerEntry &from, const HandlerEntry &to, bool autoFix);
    void showChangedAlert(const HandlerEntry &current, const HandlerEntry &target);
    AlertContent alertContent() const;
    void presentAlert();
    void answerAlert(AlertChoice choice);

    void setInstalled(QList<HandlerEntry> list);
    void setCurrentDefault(std::optional<HandlerEntry> entry);
    void setSnoozeUntil(std::optional<QDateTime> until);
    void setChanging(bool changing);
    void setChangeTimedOut(bool timedOut, const QString &requestId = QString());
    void setChangeFailure(const QString &failure, const QString &requestId = QString());
    // The first two steps of every setter that reports: store, then report
    // under the manager's prefix.
    template<typename Declared, typename Value>
    void storeReported(const Declared &declared, const Value &stored, const QString &setting, const QString &reported);
    // The stored preference of the wake, the unlock or the login check.
    using EventCheck = Setting<bool> HandlerSettings::*;
    bool eventCheck(EventCheck which) const;
    void setEventCheck(EventCheck which, const QString &setting, bool on);
    void retireTimer(std::unique_ptr<Timer> &timer);

    HandlerManagerConfig m_config;
    SettingsStore &m_settings;
    Console &m_console;
    Clock &m_clock;
    HandlerRegistry &m_registry;
    SystemEvents &m_events;
    AlertPresenter &m_alerts;
    LogManager &m_log;
    LanguageManager &m_language;
    bool m_launchedAtLogin;

    QList<HandlerEntry> m_installed;
    std::optional<HandlerEntry> m_currentDefault;
    // What the last check read. Refresh and the confirmation reads publish
    // m_currentDefault too; a check compares with this, so a change they saw
    // first is still recorded.
    std::optional<HandlerEntry> m_lastChecked;
    // Every check reads the stored target: decoded again only when its
    // bytes are others than those decoded last.
    mutable std::optional<QByteArray> m_decodedTargetData;
    mutable std::optional<HandlerEntry> m_decodedTarget;
    bool m_changing = false;
    bool m_changeTimedOut = false;
    QString m_changeFailure;
    QString m_failedRequestId;
    bool m_alertOpen = false;
    // What the queued or open alert asks about; 0 until it is on screen.
    AlertId m_alertId = 0;
    HandlerEntry m_alertCurrent;
    HandlerEntry m_alertTarget;

    std::unique_ptr<Timer> m_monitoringTimer;
    QDateTime m_nextMonitoringTick;
    std::unique_ptr<Timer> m_pollingTimer;
    // Set while snoozed, until the first timer tick past it.
    std::optional<QDateTime> m_snoozeUntil;
    QList<QMetaObject::Connection> m_systemEventObservers;

    // Registry writes may block; they run here, never on the main thread.
    QThreadPool m_workers;
};

// Name order of the lists the views show: by Unicode code points after
// canonical composition, case-sensitive, no locale; stable.
void sortByName(QList<HandlerEntry> &entries);

} // namespace kestrune
