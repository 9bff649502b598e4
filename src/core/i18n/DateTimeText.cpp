#include "core/i18n/DateTimeText.h"

#include <QRegularExpression>

#include <functional>

namespace kestrune {

namespace {

// Applies edit to the unquoted stretches of a QLocale format string only:
// quoted literals ('de', 'г.') stay as they are.
QString editUnquoted(const QString &format, const std::function<QString(QString)> &edit)
{
    QString out;
    QString plain;
    bool quoted = false;
    for (const QChar c : format) {
        if (c == QLatin1Char('\'')) {
            if (!quoted) {
                out += edit(plain);
                plain.clear();
            }
            quoted = !quoted;
            out += c;
            continue;
        }
        if (quoted)
            out += c;
        else
            plain += c;
    }
    out += edit(plain);
    return out;
}

QString mediumDateFormat(const QLocale &locale)
{
    return editUnquoted(locale.dateFormat(QLocale::LongFormat),
                        [](QString f) {
                            // Drop the weekday with the separator that joined it to the date.
                            static const QRegularExpression weekday(
                                QStringLiteral("d{4}[,،、]?\\s*|\\s*[,،、]?\\s*d{4}"));
                            f.remove(weekday);
                            static const QRegularExpression fullMonth(QStringLiteral("M{4}"));
                            f.replace(fullMonth, QStringLiteral("MMM"));
                            return f;
                        })
        .trimmed();
}

QString mediumTimeFormat(const QLocale &locale)
{
    return editUnquoted(locale.timeFormat(QLocale::LongFormat),
                        [](QString f) {
                            // The long time format ends in the zone name ("t"); the medium one has none.
                            static const QRegularExpression zone(QStringLiteral("\\s*\\(?t+\\)?"));
                            f.remove(zone);
                            return f;
                        })
        .trimmed();
}

} // namespace

QString mediumDateTimeText(const QDateTime &dateTime, const QLocale &locale)
{
    return locale.toString(dateTime.date(), mediumDateFormat(locale)) + QLatin1Char(' ')
           + locale.toString(dateTime.time(), mediumTimeFormat(locale));
}

QString shortDateTimeText(const QDateTime &dateTime, const QLocale &locale)
{
    return locale.toString(dateTime, QLocale::ShortFormat);
}

QString countText(qint64 count, const QLocale &locale)
{
    return locale.toString(count);
}

} // namespace kestrune
