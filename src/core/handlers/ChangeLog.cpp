#include "core/handlers/ChangeLog.h"

#include "core/Settings.h"
#include "core/UuidText.h"
#include "core/i18n/DateTimeText.h"
#include "platform/Clock.h"
#include "platform/Console.h"
#include "platform/Services.h"
#include "platform/SettingsStore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace kestrune {

namespace {

// Timestamps are stored as seconds since 2001-01-01T00:00:00Z.
constexpr qint64 kReferenceDateMSecsSinceEpoch = 978307200000LL;

double secondsSinceReferenceDate(const QDateTime &t)
{
    return static_cast<double>(t.toMSecsSinceEpoch() - kReferenceDateMSecsSinceEpoch) / 1000.0;
}

std::optional<QDateTime> dateFromReferenceSeconds(double seconds)
{
    // Far beyond any real clock; also keeps the conversion below in range.
    if (!std::isfinite(seconds) || std::abs(seconds) > 1.0e13)
        return std::nullopt;
    const qint64 ms = static_cast<qint64>(std::llround(seconds * 1000.0)) + kReferenceDateMSecsSinceEpoch;
    const QDateTime t = QDateTime::fromMSecsSinceEpoch(ms);
    if (!t.isValid())
        return std::nullopt;
    return t;
}

QJsonObject toJson(const ChangeLogEntry &entry)
{
    QJsonObject o;
    o.insert(QStringLiteral("id"), uuidText(entry.id));
    o.insert(QStringLiteral("type"), toRawValue(entry.type));
    o.insert(QStringLiteral("message"), entry.message);
    o.insert(QStringLiteral("timestamp"), secondsSinceReferenceDate(entry.timestamp));
    return o;
}

std::optional<ChangeLogEntry> fromJson(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject o = value.toObject();
    const QJsonValue id = o.value(QStringLiteral("id"));
    const QJsonValue type = o.value(QStringLiteral("type"));
    const QJsonValue message = o.value(QStringLiteral("message"));
    const QJsonValue timestamp = o.value(QStringLiteral("timestamp"));
    if (!id.isString() || !type.isString() || !message.isString() || !timestamp.isDouble())
        return std::nullopt;
    const auto uuid = parseUuidText(id.toString());
    const auto kind = changeLogTypeFromRaw(type.toString());
    const auto when = dateFromReferenceSeconds(timestamp.toDouble());
    if (!uuid || !kind || !when)
        return std::nullopt;
    return ChangeLogEntry{*uuid, *kind, message.toString(), *when};
}

// Nothing when the bytes are not a JSON array of well-formed entries.
std::optional<QList<ChangeLogEntry>> decode(const QByteArray &bytes)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;
    QList<ChangeLogEntry> entries;
    const QJsonArray array = document.array();
    // The log keeps the newest entries, written first; what a longer array
    // (written by another program) holds past them is never decoded.
    const qsizetype kept = std::min<qsizetype>(array.size(), LogManager::kMaxLogs);
    entries.reserve(kept);
    for (qsizetype i = 0; i < kept; ++i) {
        auto entry = fromJson(array.at(i));
        if (!entry)
            return std::nullopt;
        entries.append(std::move(*entry));
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const ChangeLogEntry &a, const ChangeLogEntry &b) { return a.timestamp > b.timestamp; });
    return entries;
}

QByteArray encode(const QList<ChangeLogEntry> &entries)
{
    QJsonArray array;
    for (const ChangeLogEntry &e : entries)
        array.append(toJson(e));
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

} // namespace

QString toRawValue(ChangeLogType type)
{
    switch (type) {
    case ChangeLogType::Browser:
        return QStringLiteral("browser");
    case ChangeLogType::Email:
        return QStringLiteral("email");
    }
    return QStringLiteral("browser");
}

std::optional<ChangeLogType> changeLogTypeFromRaw(const QString &raw)
{
    if (raw == u"browser")
        return ChangeLogType::Browser;
    if (raw == u"email")
        return ChangeLogType::Email;
    return std::nullopt;
}

QString ChangeLogEntry::description() const
{
    return QLatin1Char('[') + mediumDateTimeText(timestamp.toLocalTime(), QLocale::system()) + QStringLiteral("] ")
           + toRawValue(type).toUpper() + QStringLiteral(": ") + message;
}

LogManager &LogManager::shared()
{
    static LogManager instance(*services().settings, *services().console, *services().clock);
    return instance;
}

LogManager::LogManager(SettingsStore &settings, Console &console, Clock &clock)
    : m_settings(settings)
    , m_console(console)
    , m_clock(clock)
{
}

QString LogManager::logsKey()
{
    return settings::changeLog.key;
}

QString LogManager::unreadableBackupKey()
{
    return QStringLiteral("KestruneLogsUnreadableBackup");
}

void LogManager::logChange(ChangeLogType type, const QString &from, const QString &to)
{
    const QString what = type == ChangeLogType::Email ? QStringLiteral("Email client") : QStringLiteral("Browser");
    const ChangeLogEntry entry{QUuid::createUuid(), type,
                               what + QStringLiteral(" changed from ") + from + QStringLiteral(" to ") + to,
                               m_clock.now()};
    addLog(entry);
    m_console.printLine(QStringLiteral("📝 Log: ") + Console::sanitized(entry.message));
}

QList<ChangeLogEntry> LogManager::getAllLogs() const
{
    const auto bytes = m_settings.get(settings::changeLog);
    if (!bytes)
        return {};
    return decode(*bytes).value_or(QList<ChangeLogEntry>());
}

void LogManager::clearAllLogs()
{
    m_settings.remove(settings::changeLog);
    m_console.printLine(QStringLiteral("🗑️ All logs cleared"));
}

QString LogManager::unreadableBackupKey(int n)
{
    return n <= 1 ? unreadableBackupKey() : unreadableBackupKey() + QString::number(n);
}

void LogManager::removeUnreadableBackups()
{
    // The copies are kept under consecutive numbers (the first free one is
    // taken), so the first missing number ends the run.
    for (int n = 1; m_settings.contains(unreadableBackupKey(n)); ++n)
        m_settings.remove(unreadableBackupKey(n));
}

void LogManager::keepUnreadableValue(const QVariant &stored)
{
    // Every distinct unreadable value gets a key of its own: the first under
    // the plain backup key, later ones under numbered keys. Nothing is ever
    // overwritten, and the same bytes are not kept twice.
    for (int n = 1;; ++n) {
        const QString key = unreadableBackupKey(n);
        if (!m_settings.contains(key)) {
            m_settings.setValue(key, stored);
            m_console.printLine(QStringLiteral("⚠️ The stored change log could not be read; it was kept under ")
                                + key);
            return;
        }
        if (m_settings.value(key) == stored)
            return;
    }
}

void LogManager::addLog(const ChangeLogEntry &entry)
{
    QList<ChangeLogEntry> entries;
    if (m_settings.contains(logsKey())) {
        const QVariant stored = m_settings.value(logsKey());
        const bool emptyData = stored.typeId() == QMetaType::QByteArray && stored.toByteArray().isEmpty();
        std::optional<QList<ChangeLogEntry>> decoded;
        if (stored.typeId() == QMetaType::QByteArray)
            decoded = decode(stored.toByteArray());
        if (decoded)
            entries = std::move(*decoded);
        else if (!emptyData)
            keepUnreadableValue(m_settings.storedForm(logsKey())); // about to be replaced: keep it as stored
    }

    entries.prepend(entry);
    if (entries.size() > kMaxLogs)
        entries.resize(kMaxLogs);
    m_settings.set(settings::changeLog, encode(entries));
}

} // namespace kestrune
