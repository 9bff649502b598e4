/*
 * Converts settings tabs to and from their raw texts. Both directions and the list of tabs use one
 * constant table, so they cannot disagree.
 */
#include "ui/settings/SettingsTab.h"

#include "core/CaseTable.h"

#include <array>

namespace kestrune {

namespace {

struct TabRow
{
    SettingsTab value;
    const char16_t *raw;
};

// A new enumerator needs a row here, with the array's size raised to match.
constexpr std::array<TabRow, 5> kTabs{{
    {SettingsTab::General, u"general"},
    {SettingsTab::Browser, u"browser"},
    {SettingsTab::Email, u"email"},
    {SettingsTab::Log, u"log"},
    {SettingsTab::Feedback, u"feedback"},
}};

} // namespace

QString toRawValue(SettingsTab tab)
{
    return rawOf(kTabs, tab);
}

std::optional<SettingsTab> settingsTabFromRaw(const QString &raw)
{
    return caseFromRaw(kTabs, raw);
}

QList<SettingsTab> allSettingsTabs()
{
    return allCases(kTabs);
}

} // namespace kestrune
