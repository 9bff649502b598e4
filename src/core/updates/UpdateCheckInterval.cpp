/*
 * Keeps everything known about an interval in one table row, so the raw value, seconds and name
 * key are lookups in the same table and a new case needs one new row.
 */
#include "core/updates/UpdateCheckInterval.h"

#include "core/CaseTable.h"
#include "core/i18n/Localization.h"

#include <array>

namespace kestrune {

namespace {

using IntervalRow = PeriodRow<UpdateCheckInterval>;

// Never has no interval timer: 0 seconds.
const std::array<IntervalRow, 5> kIntervals{{
    {UpdateCheckInterval::SixHours, u"6h", 21600, LK("update_interval_6h")},
    {UpdateCheckInterval::TwelveHours, u"12h", 43200, LK("update_interval_12h")},
    {UpdateCheckInterval::Daily, u"daily", 86400, LK("update_interval_daily")},
    {UpdateCheckInterval::Weekly, u"weekly", 604800, LK("update_interval_weekly")},
    {UpdateCheckInterval::Never, u"never", 0, LK("update_interval_never")},
}};

const IntervalRow &row(UpdateCheckInterval interval)
{
    // The row handed over besides the table is Daily, chosen by position: index 2 counts from
    // SixHours at 0. Inserting or moving a row above it changes which row this is, so the index
    // must move along.
    return rowOf(kIntervals, interval, kIntervals[2]);
}

} // namespace

QString toRawValue(UpdateCheckInterval interval)
{
    return QString::fromUtf16(row(interval).raw);
}

std::optional<UpdateCheckInterval> updateCheckIntervalFromRaw(const QString &raw)
{
    return caseFromRaw(kIntervals, raw);
}

double timeInterval(UpdateCheckInterval interval)
{
    return row(interval).seconds;
}

QList<UpdateCheckInterval> allUpdateCheckIntervals()
{
    return allCases(kIntervals);
}

QString displayNameKey(UpdateCheckInterval interval)
{
    return row(interval).nameKey;
}

} // namespace kestrune
