#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QUuid>
#include <QVariant>

#include <functional>
#include <optional>

namespace kestrune {

class Clock;
class Console;
class SettingsStore;

enum class ChangeLogType { Browser, Email };

QString toRawValue(ChangeLogType type); // "browser" / "email"
std::optional<ChangeLogType> changeLogTypeFromRaw(const QString &raw);

// One recorded change of a protected default.
struct ChangeLogEntry
{
    QUuid id = QUuid::createUuid();
    ChangeLogType type = ChangeLogType::Browser;
    QString message;
    QDateTime timestamp;

    // "[<medium date and time>] BROWSER: <message>", as the export writes it:
    // the message cleaned as the Log tab shows it (displayText()), so that a
    // stored control character reaches neither the file nor a terminal.
    QString description() const;
};

// Owner of the stored change log under "KestruneLogs": a JSON array, newest
// first, at most 1000 entries, read and rewritten whole on every operation.
class LogManager
{
public:
    // The process-wide instance, built on the installed services.
    static LogManager &shared();

    LogManager(SettingsStore &settings, Console &console, Clock &clock);

    // "<Browser|Email client> changed from <from> to <to>", now. What
    // alongWith writes (the counter and date of the change) is stored in the
    // same rewrite of the settings, and all of it is on disk before the
    // console says the change was logged.
    void logChange(ChangeLogType type, const QString &from, const QString &to,
                   const std::function<void()> &alongWith = {});
    void logBrowserChange(const QString &from, const QString &to) { logChange(ChangeLogType::Browser, from, to); }
    void logEmailChange(const QString &from, const QString &to) { logChange(ChangeLogType::Email, from, to); }
    QList<ChangeLogEntry> getAllLogs() const;
    void clearAllLogs();
    // Removes every kept copy of an unreadable log (the backup keys below).
    void removeUnreadableBackups();

    static constexpr int kMaxLogs = 1000;
    static QString logsKey();
    // Where a stored log that could not be read is kept before the next
    // addition replaces it; further ones get "2", "3", ... appended.
    static QString unreadableBackupKey();
    // The n-th of those keys, counting from 1 (the plain key).
    static QString unreadableBackupKey(int n);

private:
    // A stored log and what it holds: the entries newest first, and the
    // text of each as it stands there (empty where it was not found).
    struct Decoded
    {
        QByteArray stored;
        QList<ChangeLogEntry> entries;
        QList<QByteArray> encoded;
    };

    // The entries of stored bytes; nothing when they are no readable log.
    // The store is read every time, but the bytes last read or written are
    // not decoded again, nor their entries encoded again by an addition.
    const Decoded *decoded(const QByteArray &bytes) const;
    void addLog(const ChangeLogEntry &entry);
    void keepUnreadableValue(const QVariant &stored);

    SettingsStore &m_settings;
    Console &m_console;
    Clock &m_clock;
    mutable std::optional<Decoded> m_decoded;
};

} // namespace kestrune
