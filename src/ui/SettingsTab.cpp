/*
 * Maps the settings tabs to raw strings and back. The reverse lookup goes through
 * allSettingsTabs(), so a new tab needs both a case in the switch and a place in that list.
 */
#include "ui/SettingsTab.h"

#include "core/RawValue.h"

namespace kestrune {

QString toRawValue(SettingsTab tab)
{
    switch (tab) {
    case SettingsTab::General:
        return QStringLiteral("general");
    case SettingsTab::Browser:
        return QStringLiteral("browser");
    case SettingsTab::Email:
        return QStringLiteral("email");
    case SettingsTab::Log:
        return QStringLiteral("log");
    case SettingsTab::Feedback:
        return QStringLiteral("feedback");
    }
    // Reached only by a value outside the enumerators.
    return QStringLiteral("general");
}

std::optional<SettingsTab> settingsTabFromRaw(const QString &raw)
{
    return caseWithRawValue(allSettingsTabs(), raw);
}

QList<SettingsTab> allSettingsTabs()
{
    return {SettingsTab::General, SettingsTab::Browser, SettingsTab::Email, SettingsTab::Log, SettingsTab::Feedback};
}

} // namespace kestrune
