#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

#include <optional>

namespace kestrune {

// The settings window's tabs, in sidebar order. The raw values are the tab
// identifiers everywhere (sidebar entries, the window's selection, the
// pending tab of a request).
enum class SettingsTab { General, Browser, Email, Log, Feedback };

// "general", "browser", "email", "log", "feedback".
QString toRawValue(SettingsTab tab);
// Exact, case-sensitive raw values only.
std::optional<SettingsTab> settingsTabFromRaw(const QString &raw);
QList<SettingsTab> allSettingsTabs();

} // namespace kestrune

Q_DECLARE_METATYPE(kestrune::SettingsTab)
