#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace kestrune {

// The application's appearance choice, in picker order: follow the desktop,
// or always light, or always dark.
enum class AppearanceMode { System, Light, Dark };

// Stored forms: "system", "light", "dark".
QString toRawValue(AppearanceMode mode);
// Exact, case-sensitive raw values only.
std::optional<AppearanceMode> appearanceModeFromRaw(const QString &raw);
QList<AppearanceMode> allAppearanceModes();

} // namespace kestrune
