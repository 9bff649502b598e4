/*
 * Converts the appearance choice to and from its stored text through one table, whose row order is
 * also the order of the list; a value outside the enumeration is written as "system", the first
 * row.
 */
#include "core/AppearanceMode.h"

#include "core/CaseTable.h"

#include <array>

namespace kestrune {

namespace {

struct ModeRow
{
    AppearanceMode value;
    const char16_t *raw;
};

constexpr std::array<ModeRow, 3> kModes{{
    {AppearanceMode::System, u"system"},
    {AppearanceMode::Light, u"light"},
    {AppearanceMode::Dark, u"dark"},
}};

} // namespace

QString toRawValue(AppearanceMode mode)
{
    return rawOf(kModes, mode);
}

std::optional<AppearanceMode> appearanceModeFromRaw(const QString &raw)
{
    return caseFromRaw(kModes, raw);
}

QList<AppearanceMode> allAppearanceModes()
{
    return allCases(kModes);
}

} // namespace kestrune
