#include "core/handlers/ChangeLogExport.h"

#include "platform/DisplayName.h"

#include <QSaveFile>

namespace kestrune {

QByteArray changeLogExportText(const QList<ChangeLogEntry> &entries)
{
    QStringList lines;
    lines.reserve(entries.size());
    for (const ChangeLogEntry &entry : entries) {
        // The message as the Log tab shows it: a stored control character
        // never reaches the file (nor the terminal it is shown in).
        ChangeLogEntry shown = entry;
        shown.message = displayText(entry.message);
        lines.append(shown.description());
    }
    return lines.join(QStringLiteral("\n\n")).toUtf8();
}

QString changeLogExportFileName(const QString &prefix, const QDate &day, const QLocale &locale)
{
    QString name = prefix + QLatin1Char('-') + locale.toString(day, QLocale::ShortFormat) + QStringLiteral(".txt");
    for (QChar &c : name) {
        if (c == QLatin1Char('/') || c == QChar::Null)
            c = QLatin1Char('-');
    }
    return name;
}

std::optional<QString> writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    // Never fall back to writing the target in place.
    file.setDirectWriteFallback(false);
    // Unbuffered, so that a short write (a full disk) shows in write()'s
    // count: a buffered QSaveFile can commit the truncated file as a success.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

} // namespace kestrune
