#include "core/handlers/ChangeLog.h"

#include "core/Settings.h"
#include "core/UuidText.h"
#include "core/i18n/DateTimeText.h"
#include "platform/Clock.h"
#include "platform/Console.h"
#include "platform/DisplayName.h"
#include "platform/Services.h"
#include "platform/SettingsStore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace kestrune {

namespace {

// Timestamps are stored as seconds since 2001-01-01T00:00:00Z.
constexpr qint64 kReferenceDateMSecsSinceEpoch = 978307200000LL;

// Half a second past the reference instant gives 0.5, and earlier times come out negative.
double secondsSinceReferenceDate(const QDateTime &t)
{
    return static_cast<double>(t.toMSecsSinceEpoch() - kReferenceDateMSecsSinceEpoch) / 1000.0;
}

bool newerFirst(const ChangeLogEntry &a, const ChangeLogEntry &b)
{
    return a.timestamp > b.timestamp;
}

// The time in milliseconds since the epoch; nothing when out of range.
std::optional<qint64> msecsFromReferenceSeconds(double seconds)
{
    // Far beyond any real clock; also keeps the conversion below in range.
    if (!std::isfinite(seconds) || std::abs(seconds) > 1.0e13)
        return std::nullopt;
    return static_cast<qint64>(std::llround(seconds * 1000.0)) + kReferenceDateMSecsSinceEpoch;
}

// One element of the stored array, as the encoder writes it inside the
// array: the array is "[", these joined by ",", and "]".
QByteArray encodeEntry(const ChangeLogEntry &entry)
{
    QJsonObject o;
    o.insert(QStringLiteral("id"), uuidText(entry.id));
    o.insert(QStringLiteral("type"), toRawValue(entry.type));
    o.insert(QStringLiteral("message"), entry.message);
    o.insert(QStringLiteral("timestamp"), secondsSinceReferenceDate(entry.timestamp));
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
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
    const auto ms = msecsFromReferenceSeconds(timestamp.toDouble());
    if (!uuid || !kind || !ms)
        return std::nullopt;
    // In UTC: a local time asks the C library for the time zone whenever it
    // is made, compared or converted, which for a thousand entries costs
    // milliseconds. Readers show it with toLocalTime().
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(*ms, Qt::UTC);
    if (!when.isValid())
        return std::nullopt;
    return ChangeLogEntry{*uuid, *kind, message.toString(), when};
}

bool isJsonSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The text of each element of the JSON array the bytes hold (well-formed
// JSON), as it stands there.
QList<QByteArray> elementTexts(const QByteArray &bytes)
{
    QList<QByteArray> out;
    const qsizetype n = bytes.size();
    qsizetype i = bytes.indexOf('[') + 1;
    while (i > 0 && i < n) {
        while (i < n && isJsonSpace(bytes.at(i)))
            ++i;
        const qsizetype start = i;
        int depth = 0;
        bool inString = false;
        for (; i < n; ++i) {
            const char c = bytes.at(i);
            if (inString) {
                if (c == '\\')
                    ++i;
                else if (c == '"')
                    inString = false;
            } else if (c == '"') {
                inString = true;
            } else if (c == '[' || c == '{') {
                ++depth;
            } else if ((c == ']' || c == '}') && depth > 0) {
                --depth;
            } else if ((c == ',' || c == ']') && depth == 0) {
                break;
            }
        }
        qsizetype end = std::min(i, n);
        while (end > start && isJsonSpace(bytes.at(end - 1)))
            --end;
        if (end > start)
            out.append(bytes.mid(start, end - start));
        if (i >= n || bytes.at(i) == ']')
            break;
        ++i;
    }
    return out;
}

// Nothing when the bytes are not a JSON array of well-formed entries;
// otherwise the entries newest first, each with the text it has there (or
// nothing, should that text not be found).
std::optional<std::pair<QList<ChangeLogEntry>, QList<QByteArray>>> decode(const QByteArray &bytes)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;
    const QJsonArray array = document.array();
    // The log keeps the newest entries, written first; what a longer array
    // (written by another program) holds past them is never decoded.
    const qsizetype kept = std::min<qsizetype>(array.size(), LogManager::kMaxLogs);
    QList<ChangeLogEntry> read;
    read.reserve(kept);
    for (qsizetype i = 0; i < kept; ++i) {
        auto entry = fromJson(array.at(i));
        if (!entry)
            return std::nullopt;
        read.append(std::move(*entry));
    }
    // Kept as they stand, so that the first entry added after a start does
    // not encode a full log again (milliseconds on the main thread).
    QList<QByteArray> texts = elementTexts(bytes);
    if (texts.size() != array.size())
        texts = QList<QByteArray>(array.size());
    QList<qsizetype> order(kept);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](qsizetype a, qsizetype b) { return newerFirst(read.at(a), read.at(b)); });
    std::pair<QList<ChangeLogEntry>, QList<QByteArray>> out;
    out.first.reserve(kept);
    out.second.reserve(kept);
    for (const qsizetype at : order) {
        out.first.append(read.at(at));
        out.second.append(texts.at(at));
    }
    return out;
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
    // Reached only by a value outside the enumerators.
    return QStringLiteral("browser");
}

std::optional<ChangeLogType> changeLogTypeFromRaw(const QString &raw)
{
    // The match is exact and case-sensitive; "Browser" is not accepted.
    if (raw == u"browser")
        return ChangeLogType::Browser;
    if (raw == u"email")
        return ChangeLogType::Email;
    return std::nullopt;
}

QString ChangeLogEntry::description() const
{
    return QLatin1Char('[') + mediumDateTimeText(timestamp.toLocalTime(), QLocale::system()) + QStringLiteral("] ")
           + toRawValue(type).toUpper() + QStringLiteral(": ") + displayText(message);
}

LogManager &LogManager::shared()
{
    // Built on the first call and kept until the process ends, so the services must be installed
    // before that call and outlive the use of the instance.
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

void LogManager::logChange(ChangeLogType type, const QString &from, const QString &to,
                           const std::function<void()> &alongWith)
{
    const QString what = type == ChangeLogType::Email ? QStringLiteral("Email client") : QStringLiteral("Browser");
    const ChangeLogEntry entry{QUuid::createUuid(), type,
                               what + QStringLiteral(" changed from ") + from + QStringLiteral(" to ") + to,
                               m_clock.now()};
    {
        // Saved when it ends: before the line below.
        const SettingsStore::Transaction transaction(m_settings);
        addLog(entry);
        if (alongWith)
            alongWith();
    }
    m_console.printLine(QStringLiteral("📝 Log: ") + Console::sanitized(entry.message));
}

const LogManager::Decoded *LogManager::decoded(const QByteArray &bytes) const
{
    if (m_decoded && m_decoded->stored == bytes)
        return &*m_decoded;
    m_decoded.reset();
    auto found = decode(bytes);
    if (!found)
        return nullptr;
    m_decoded = Decoded{bytes, std::move(found->first), std::move(found->second)};
    return &*m_decoded;
}

QList<ChangeLogEntry> LogManager::getAllLogs() const
{
    const auto bytes = m_settings.get(settings::changeLog);
    if (!bytes)
        return {};
    const Decoded *log = decoded(*bytes);
    return log ? log->entries : QList<ChangeLogEntry>();
}

void LogManager::clearAllLogs()
{
    m_settings.remove(settings::changeLog);
    m_console.printLine(QStringLiteral("🗑️ All logs cleared"));
}

QString LogManager::unreadableBackupKey(int n)
{
    // 1 gives the plain key, 2 the same key with "2" appended.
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
        // With keys 1 and 2 holding other values, the loop passes both and writes under key 3; had
        // key 2 held this value, it would stop there.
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
    Decoded log;
    if (m_settings.contains(logsKey())) {
        const QVariant stored = m_settings.value(logsKey());
        const bool emptyData = stored.typeId() == QMetaType::QByteArray && stored.toByteArray().isEmpty();
        const Decoded *found = stored.typeId() == QMetaType::QByteArray ? decoded(stored.toByteArray()) : nullptr;
        // found is the cache: taken over, not copied, as it is replaced below.
        if (found)
            log = std::move(m_decoded.value());
        else if (!emptyData)
            keepUnreadableValue(m_settings.storedForm(logsKey())); // about to be replaced: keep it as stored
    }

    log.entries.prepend(entry);
    log.encoded.prepend(encodeEntry(entry));
    if (log.entries.size() > kMaxLogs) {
        log.entries.resize(kMaxLogs);
        log.encoded.resize(kMaxLogs);
    }
    // An entry whose stored text was not found is encoded again; the others
    // keep the form they were written in.
    qsizetype size = 2;
    for (qsizetype i = 0; i < log.entries.size(); ++i) {
        if (log.encoded.at(i).isEmpty())
            log.encoded[i] = encodeEntry(log.entries.at(i));
        size += log.encoded.at(i).size() + 1;
    }
    QByteArray bytes;
    bytes.reserve(size);
    bytes.append('[');
    for (qsizetype i = 0; i < log.encoded.size(); ++i) {
        if (i > 0)
            bytes.append(',');
        bytes.append(log.encoded.at(i));
    }
    bytes.append(']');
    log.stored = bytes;

    // What a read of these bytes gives: newest first. The new entry is out
    // of place only when the clock was set back.
    if (log.entries.size() > 1 && newerFirst(log.entries.at(1), log.entries.at(0))) {
        qsizetype to = 1;
        while (to < log.entries.size() && newerFirst(log.entries.at(to), log.entries.at(0)))
            ++to;
        std::rotate(log.entries.begin(), log.entries.begin() + 1, log.entries.begin() + to);
        std::rotate(log.encoded.begin(), log.encoded.begin() + 1, log.encoded.begin() + to);
    }
    // In place before the write, whose observers (the Log tab) read the log
    // at once: they find it decoded.
    m_decoded = std::move(log);
    m_settings.set(settings::changeLog, m_decoded->stored);
}

} // namespace kestrune
