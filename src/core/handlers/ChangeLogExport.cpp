#include "core/handlers/ChangeLogExport.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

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
    for (QChar &c : name) {
        if (c == QLatin1Char('/') || c == QChar::Null)
            c = QLatin1Char('-');
    }
    return name;
}

namespace {

// Writes until every byte is out. A full disk takes part of a write without
// an error (the count tells), and only the next write says why.
std::optional<QString> writeAll(QFileDevice &file, const QByteArray &bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return file.error() != QFileDevice::NoError ? file.errorString() : qt_error_string(errno);
        done += written;
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    const QFileInfo target(path);
    // A device or a pipe has no contents to replace: it is written to as it
    // is. Replacing it by a new file would remove the device (as root).
    if (target.exists() && !target.isFile() && !target.isDir()) {
        QFile device(path);
        if (!device.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return device.errorString();
        return writeAll(device, bytes);
    }

    QSaveFile file(path);
    // Never fall back to writing the target in place.
    file.setDirectWriteFallback(false);
    // Unbuffered, so that a short write (a full disk) shows in write()'s
    // count: a buffered QSaveFile can commit the truncated file as a success.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    if (const auto failure = writeAll(file, bytes)) {
        file.cancelWriting();
        return failure;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

} // namespace kestrune
