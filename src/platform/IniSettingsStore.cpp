#include "platform/IniSettingsStore.h"

#include "platform/Console.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kestrune {

namespace {

QString errnoText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

QString IniSettingsStore::defaultFilePath()
{
    // GenericConfigLocation is $XDG_CONFIG_HOME (or ~/.config).
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/kestrune/kestrune.conf");
}

IniSettingsStore::IniSettingsStore(QObject *parent)
    : IniSettingsStore(defaultFilePath(), parent)
{
}

IniSettingsStore::IniSettingsStore(const QString &filePath, QObject *parent)
    : IniSettingsStore(filePath, nullptr, parent)
{
}

IniSettingsStore::IniSettingsStore(const QString &filePath, Console *console, QObject *parent)
    : SettingsStore(parent)
    , m_path(filePath)
    , m_console(console)
{
    // QSettings reads its file as it is made: it is made only once the file
    // has been looked at.
}

IniSettingsStore::~IniSettingsStore() = default;

void IniSettingsStore::renew() const
{
    // The new instance is made before the old one goes, so that values
    // waiting in Qt's shared copy of the file are kept.
    auto fresh = std::make_unique<QSettings>(m_path, QSettings::IniFormat);
    m_settings.swap(fresh);
}

FileStamp IniSettingsStore::makeQtReadAgain(const QByteArray &path, const FileStamp &now, const FileStamp &before)
{
    // Qt reads a file again only when its size or its time to the
    // millisecond moved, and file times move in clock ticks of several: a
    // rewrite of the same length soon after the last one (a full change
    // log, or another writer) would be left unread, and the next write
    // would put back what it replaced. Its time is moved on by a
    // millisecond, so that Qt sees a change.
    constexpr qint64 kMillisecond = 1000000;
    if (now.size != before.size || now.modifiedNs / kMillisecond != before.modifiedNs / kMillisecond)
        return now;
    const qint64 moved = (now.modifiedNs / kMillisecond + 1) * kMillisecond;
    const struct timespec times[2] = {{0, UTIME_OMIT}, {moved / 1000000000, moved % 1000000000}};
    if (::utimensat(AT_FDCWD, path.constData(), times, 0) != 0)
        return now;
    return FileStamp::of(path);
}

bool IniSettingsStore::fileUsable() const
{
    const QByteArray path = QFile::encodeName(m_path);
    FileStamp stamp = FileStamp::of(path);
    if (stamp == m_seenStamp && m_settings)
        return m_unusable.isEmpty();
    if (m_seenStamp && m_settings && stamp.isRegularFile() && m_seenStamp->isRegularFile())
        stamp = makeQtReadAgain(path, stamp, *m_seenStamp);
    m_seenStamp = stamp;
    m_unusable.clear();
    // A file that is not there, or a folder that cannot be looked into, is
    // for QSettings to create or to fail on; a failed write is said.
    if (!stamp.exists()) {
        if (!m_settings)
            renew();
        return true;
    }
    if (!stamp.isRegularFile()) {
        m_unusable = QStringLiteral("not a regular file");
        return false;
    }
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        m_unusable = errnoText(errno);
        return false;
    }
    ::close(fd);
    // A fresh instance, so that its status tells of this reading alone.
    renew();
    m_settings->sync();
    // Qt parses the lines of a section only when asked for its keys.
    m_settings->allKeys();
    if (m_settings->status() == QSettings::FormatError)
        m_unusable = QStringLiteral("not a settings file");
    else if (m_settings->status() == QSettings::AccessError)
        m_unusable = QStringLiteral("cannot be read");
    return m_unusable.isEmpty();
}

QVariant IniSettingsStore::value(const QString &key) const
{
    if (const auto waiting = m_waiting.constFind(key); waiting != m_waiting.cend())
        return waiting->value_or(QVariant());
    if (!fileUsable())
        return QVariant();
    // Another process (or the user) may have edited the file meanwhile.
    m_settings->sync();
    return m_settings->value(key);
}

bool IniSettingsStore::contains(const QString &key) const
{
    if (const auto waiting = m_waiting.constFind(key); waiting != m_waiting.cend())
        return waiting->has_value();
    if (!fileUsable())
        return false;
    m_settings->sync();
    return m_settings->contains(key);
}

QVariant IniSettingsStore::storedForm(const QString &key) const
{
    if (m_waiting.contains(key) || !fileUsable())
        return value(key);
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return value(key);
    // Keys outside a section and in [General] are the general ones.
    bool general = true;
    const QByteArray wanted = key.toUtf8();
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line.startsWith('[')) {
            general = line == "[General]";
            continue;
        }
        if (!general || !line.startsWith(wanted))
            continue;
        const QByteArray rest = line.mid(wanted.size()).trimmed();
        if (rest.startsWith('='))
            return QString::fromUtf8(rest.mid(1).trimmed());
    }
    return QVariant();
}

bool IniSettingsStore::moveAside()
{
    const QString stem = m_path + QStringLiteral(".unreadable-")
                         + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    QString aside = stem;
    for (int n = 2; QFile::exists(aside) || QFileInfo(aside).isSymLink(); ++n)
        aside = stem + QLatin1Char('-') + QString::number(n);
    if (::rename(QFile::encodeName(m_path).constData(), QFile::encodeName(aside).constData()) != 0)
        return false;
    if (m_console)
        m_console->printLine(QStringLiteral("⚠️ Settings file cannot be read: ") + Console::sanitized(m_path)
                             + QStringLiteral(": ") + m_unusable + QStringLiteral("; moved to ")
                             + Console::sanitized(aside) + QStringLiteral(", starting afresh"));
    m_seenStamp.reset();
    m_unusable.clear();
    renew();
    return true;
}

void IniSettingsStore::write(const QString &key, const std::optional<QVariant> &value)
{
    m_waiting.insert(key, value);
    if (m_transactionDepth == 0)
        save();
}

void IniSettingsStore::beginTransaction()
{
    ++m_transactionDepth;
}

void IniSettingsStore::endTransaction()
{
    if (--m_transactionDepth == 0 && !m_waiting.isEmpty())
        save();
}

void IniSettingsStore::save()
{
    // Never written over: moved aside first, or kept waiting in memory.
    if (!fileUsable() && !moveAside()) {
        reportWrite(false);
        return;
    }
    // Qt's status tells of the first error an instance met: a fresh one per
    // write after a failure, so that it tells of this write.
    if (m_settings->status() != QSettings::NoError)
        renew();
    for (auto it = m_waiting.cbegin(); it != m_waiting.cend(); ++it) {
        if (it.value())
            m_settings->setValue(it.key(), *it.value());
        else
            m_settings->remove(it.key());
    }
    m_waiting.clear();
    m_settings->sync();
    // What Qt has in memory now is the file as it wrote it.
    if (m_settings->status() == QSettings::NoError)
        m_seenStamp = FileStamp::of(QFile::encodeName(m_path));
    reportWrite(m_settings->status() == QSettings::NoError);
}

void IniSettingsStore::reportWrite(bool ok)
{
    if (ok) {
        m_failing = false;
        return;
    }
    if (!m_failing && m_console)
        m_console->printLine(QStringLiteral("⚠️ Settings could not be saved to ") + Console::sanitized(m_path)
                             + QStringLiteral("; they are kept in memory and saved with the next change"));
    m_failing = true;
}

void IniSettingsStore::writeValue(const QString &key, const QVariant &value)
{
    write(key, value);
}

void IniSettingsStore::removeValue(const QString &key)
{
    write(key, std::nullopt);
}

} // namespace kestrune
