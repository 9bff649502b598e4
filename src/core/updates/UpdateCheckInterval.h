#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace kestrune {

// How often the automatic update check runs.
enum class UpdateCheckInterval { SixHours, TwelveHours, Daily, Weekly, Never };

// Stored forms: "6h", "12h", "daily", "weekly", "never".
QString toRawValue(UpdateCheckInterval interval);
// Exact, case-sensitive raw values only.
std::optional<UpdateCheckInterval> updateCheckIntervalFromRaw(const QString &raw);
// Seconds: 21600, 43200, 86400, 604800; 0 for Never (no timer).
double timeInterval(UpdateCheckInterval interval);
// Picker order.
QList<UpdateCheckInterval> allUpdateCheckIntervals();
// The localisation key of the picker's name for the case.
QString displayNameKey(UpdateCheckInterval interval);

} // namespace kestrune
