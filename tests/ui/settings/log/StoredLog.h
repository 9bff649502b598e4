#pragma once

// A change log put in place as the log stores it, for tests that need many
// entries or entries another program wrote.

#include "core/UuidText.h"
#include "core/handlers/ChangeLog.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QUuid>

namespace kestrune::test {

struct StoredEntry
{
    ChangeLogType type;
    QString message;
    QDateTime when;
};

// The stored value of these entries, in their order.
inline QByteArray storedLog(const QList<StoredEntry> &entries)
{
    // Seconds since 2001-01-01T00:00:00Z.
    constexpr qint64 kReferenceDate = 978307200000LL;
    QJsonArray array;
    for (const StoredEntry &e : entries) {
        array.append(QJsonObject{{"id", uuidText(QUuid::createUuid())},
                                 {"type", toRawValue(e.type)},
                                 {"message", e.message},
                                 {"timestamp", (e.when.toMSecsSinceEpoch() - kReferenceDate) / 1000.0}});
    }
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

// A full log: n entries newest first, a quarter of an hour apart from
// `newest` back, alternating kinds, every seventh with a message long
// enough to wrap.
inline QList<StoredEntry> manyEntries(int n, const QDateTime &newest)
{
    QList<StoredEntry> entries;
    entries.reserve(n);
    for (int i = 0; i < n; ++i) {
        const bool browser = i % 2 == 0;
        const QString from =
            QStringLiteral("Application number ") + QString::number(i)
            + (i % 7 == 0 ? QStringLiteral(" with a long name as some desktop entries have") : QString());
        entries.append(
            {browser ? ChangeLogType::Browser : ChangeLogType::Email,
             (browser ? QStringLiteral("Browser changed from ") : QStringLiteral("Email client changed from ")) + from
                 + QStringLiteral(" to Another Application"),
             newest.addSecs(-900LL * i)});
    }
    return entries;
}

} // namespace kestrune::test
