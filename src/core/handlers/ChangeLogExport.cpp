/*
 * Turns change log entries into the bytes of a text file and proposes a name for it; both
 * functions only compute and write no file.
 */
#include "core/handlers/ChangeLogExport.h"

namespace kestrune {

QByteArray changeLogExportText(const QList<ChangeLogEntry> &entries)
{
    QStringList lines;
    lines.reserve(entries.size());
    for (const ChangeLogEntry &entry : entries)
        lines.append(entry.description());
    return lines.join(QStringLiteral("\n\n")).toUtf8();
}

QString changeLogExportFileName(const QString &prefix, const QDate &day, const QLocale &locale)
{
    QString name = prefix + QLatin1Char('-') + locale.toString(day, QLocale::ShortFormat) + QStringLiteral(".txt");
    // Covers the whole name, so a "/" in the prefix becomes "-" too.
    for (QChar &c : name) {
        if (c == QLatin1Char('/') || c == QChar::Null)
            c = QLatin1Char('-');
    }
    return name;
}

} // namespace kestrune
