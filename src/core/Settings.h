#pragma once

// Every stored preference of Kestrune, declared once: key, type and default
// together. Read and write them through SettingsStore::get/set with these
// declarations. The keys and stored forms are what existing settings files
// hold; they never change.

#include "core/AppearanceMode.h"
#include "core/handlers/MonitoringPeriods.h"
#include "core/updates/UpdateCheckInterval.h"
#include "platform/Setting.h"

#include <QByteArray>
#include <QDateTime>
#include <QStringList>

namespace kestrune {

// The preferences of one handler manager; the browser and the mail-client
// managers each have one set, under keys of their own.
struct HandlerSettings
{
    Setting<std::optional<QByteArray>> target; // the record's JSON
    Setting<bool> monitoringEnabled;
    CodedSetting<CheckInterval> checkInterval;
    CodedSetting<SnoozeDuration> snoozeDuration;
    Setting<bool> checkOnWake;
    Setting<bool> checkOnUnlock;
    Setting<bool> checkOnLogin;
    Setting<qint64> changeCount;
    Setting<std::optional<QDateTime>> lastChange;
    Setting<bool> hasLaunchedBefore;

    QStringList keys() const
    {
        return {target.key,        monitoringEnabled.key, checkInterval.key, snoozeDuration.key, checkOnWake.key,
                checkOnUnlock.key, checkOnLogin.key,      changeCount.key,   lastChange.key,     hasLaunchedBefore.key};
    }
};

namespace settings {

// clang-format off
inline const HandlerSettings browser{
    {QStringLiteral("targetDefaultBrowser")},
    {QStringLiteral("monitoringEnabled"), false},
    {QStringLiteral("checkInterval"), CheckInterval::TenMinutes, checkIntervalFromRaw, toRawValue},
    {QStringLiteral("snoozeDuration"), SnoozeDuration::OneHour, snoozeDurationFromRaw, toRawValue},
    {QStringLiteral("checkOnWake"), false},
    {QStringLiteral("checkOnUnlock"), false},
    {QStringLiteral("checkOnLogin"), false},
    {QStringLiteral("browserChangeCount"), 0},
    {QStringLiteral("lastBrowserChange")},
    {QStringLiteral("hasLaunchedBefore"), false},
};

inline const HandlerSettings email{
    {QStringLiteral("targetDefaultEmailClient")},
    {QStringLiteral("emailMonitoringEnabled"), false},
    {QStringLiteral("emailCheckInterval"), CheckInterval::TenMinutes, checkIntervalFromRaw, toRawValue},
    {QStringLiteral("emailSnoozeDuration"), SnoozeDuration::OneHour, snoozeDurationFromRaw, toRawValue},
    {QStringLiteral("emailCheckOnWake"), false},
    {QStringLiteral("emailCheckOnUnlock"), false},
    {QStringLiteral("emailCheckOnLogin"), false},
    {QStringLiteral("emailChangeCount"), 0},
    {QStringLiteral("lastEmailChange")},
    {QStringLiteral("hasLaunchedBeforeEmail"), false},
};

// The in-app language's code; absent until first chosen (the system's
// preferred language is used then).
inline const Setting<std::optional<QString>> appLanguage{QStringLiteral("app_language")};

// The change log: a JSON array of entries, newest first.
inline const Setting<std::optional<QByteArray>> changeLog{QStringLiteral("KestruneLogs")};

inline const Setting<bool> showColoredMenuBarIcon{QStringLiteral("showColoredMenuBarIcon"), false};
// Read at start-up and by the General tab; text that names no mode is System.
inline const CodedSetting<AppearanceMode> appearanceMode{
    QStringLiteral("appearanceMode"), AppearanceMode::System, appearanceModeFromRaw, toRawValue};

inline const Setting<bool> checkForUpdatesAtStartup{QStringLiteral("checkForUpdatesAtStartup"), true};
inline const CodedSetting<UpdateCheckInterval> updateCheckInterval{
    QStringLiteral("updateCheckInterval"), UpdateCheckInterval::Daily, updateCheckIntervalFromRaw, toRawValue};
// Seconds since the epoch; 0 (or anything not in the future) is no snooze.
inline const Setting<double> updateSnoozeUntil{QStringLiteral("updateSnoozeUntil"), 0.0};
inline const Setting<std::optional<QString>> updateSnoozeVersion{QStringLiteral("updateSnoozeVersion")};
// clang-format on

} // namespace settings
} // namespace kestrune
