/*
 * Gives each update interval its stored text and its length in seconds. Reading a text back
 * compares it with toRawValue() of each listed case, so the reader needs no table of its own.
 */
#include "core/UpdateCheckInterval.h"

#include "core/RawValue.h"

namespace kestrune {

QString toRawValue(UpdateCheckInterval interval)
{
    switch (interval) {
    case UpdateCheckInterval::SixHours:
        return QStringLiteral("6h");
    case UpdateCheckInterval::TwelveHours:
        return QStringLiteral("12h");
    case UpdateCheckInterval::Daily:
        return QStringLiteral("daily");
    case UpdateCheckInterval::Weekly:
        return QStringLiteral("weekly");
    case UpdateCheckInterval::Never:
        return QStringLiteral("never");
    }
    // Reached only by a value outside the enumeration, which counts as Daily here and in
    // timeInterval().
    return QStringLiteral("daily");
}

std::optional<UpdateCheckInterval> updateCheckIntervalFromRaw(const QString &raw)
{
    return caseWithRawValue(allUpdateCheckIntervals(), raw);
}

double timeInterval(UpdateCheckInterval interval)
{
    switch (interval) {
    case UpdateCheckInterval::SixHours:
        return 21600;
    case UpdateCheckInterval::TwelveHours:
        return 43200;
    case UpdateCheckInterval::Daily:
        return 86400;
    case UpdateCheckInterval::Weekly:
        return 604800;
    case UpdateCheckInterval::Never:
        // Marks that there is no period; it is not a delay of zero.
        return 0;
    }
    return 86400;
}

QList<UpdateCheckInterval> allUpdateCheckIntervals()
{
    // A case left out here could be stored but not read back, since updateCheckIntervalFromRaw()
    // searches this list.
    return {UpdateCheckInterval::SixHours, UpdateCheckInterval::TwelveHours, UpdateCheckInterval::Daily,
            UpdateCheckInterval::Weekly, UpdateCheckInterval::Never};
}

} // namespace kestrune
