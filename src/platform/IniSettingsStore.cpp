#include "platform/IniSettingsStore.h"

#include "platform/AtomicFile.h"
#include "platform/Console.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <numeric>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kestrune {

namespace {

QString errnoText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// A name beside the file, "<file><tag><UTC time>", that nothing holds yet.
QString freeNameBeside(const QString &path, const QString &tag)
{
    const QString stem = path + tag + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    QString name = stem;
    for (int n = 2; QFile::exists(name) || QFileInfo(name).isSymLink(); ++n)
        name = stem + QLatin1Char('-') + QString::number(n);
    return name;
}

// Whether Qt parses the lines without a format error; each probe is a file
// of its own, as Qt keeps what it read of a path.
bool parsesAsSettings(const QTemporaryDir &scratch, int &probes, const QList<QByteArray> &lines)
{
    const QString path = scratch.filePath(QString::number(++probes) + QStringLiteral(".conf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return true;
    file.write(lines.join('\n'));
    file.close();
    QSettings settings(path, QSettings::IniFormat);
    settings.allKeys();
    return settings.status() != QSettings::FormatError;
}

// What Qt finds fault with in a file: the lines, as "line <n>: <text>",
// and the file without them. Found as the line that makes the shortest
// failing beginning of the file fail, then the same again with that line
// left out (a value may go on over several lines, so a line cannot be
// judged alone).
struct FaultyLines
{
    QStringList said;
    QByteArray without;
};

FaultyLines faultyLines(const QByteArray &bytes, const QTemporaryDir &scratch)
{
    constexpr int kMostLeftOut = 20;
    int probes = 0;
    QList<QByteArray> lines = bytes.split('\n');
    QList<int> numbers(lines.size());
    std::iota(numbers.begin(), numbers.end(), 1);
    FaultyLines found;
    while (found.said.size() < kMostLeftOut && !parsesAsSettings(scratch, probes, lines)) {
        // The first lo lines parse, the first hi do not.
        qsizetype lo = 0;
        qsizetype hi = lines.size();
        while (hi - lo > 1) {
            const qsizetype mid = lo + (hi - lo) / 2;
            if (parsesAsSettings(scratch, probes, lines.mid(0, mid)))
                lo = mid;
            else
                hi = mid;
        }
        found.said.append(QStringLiteral("line ") + QString::number(numbers.at(hi - 1)) + QStringLiteral(": \"")
                          + Console::sanitized(QString::fromUtf8(lines.at(hi - 1).trimmed())) + QLatin1Char('"'));
        lines.removeAt(hi - 1);
        numbers.removeAt(hi - 1);
    }
    found.without = lines.join('\n');
    return found;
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
    {
        auto fresh = std::make_unique<QSettings>(m_path, QSettings::IniFormat);
        m_settings.swap(fresh);
    }
    // Once the instance that read from it is gone.
    m_cleaned.reset();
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
    m_damagedCopyKept = false;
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
    if (m_settings->status() == QSettings::FormatError) {
        // One bad line fails the whole file; without it, the rest may be
        // the user's settings whole.
        if (!readWithoutFaultyLines())
            m_unusable = QStringLiteral("not a settings file");
    } else if (m_settings->status() == QSettings::AccessError) {
        m_unusable = QStringLiteral("cannot be read");
    }
    return m_unusable.isEmpty();
}

bool IniSettingsStore::readWithoutFaultyLines() const
{
    QFile file(m_path);
    auto scratch = std::make_unique<QTemporaryDir>();
    if (!file.open(QIODevice::ReadOnly) || !scratch->isValid())
        return false;
    const FaultyLines faulty = faultyLines(file.readAll(), *scratch);
    // Qt reads the rest from a copy: the file itself is not touched before
    // a write, and Qt would keep the keys that follow a broken section
    // header in a section named after it.
    const QString copy = scratch->filePath(QStringLiteral("without-faulty-lines.conf"));
    QFile cleaned(copy);
    if (!cleaned.open(QIODevice::WriteOnly) || cleaned.write(faulty.without) != faulty.without.size())
        return false;
    cleaned.close();
    auto settings = std::make_unique<QSettings>(copy, QSettings::IniFormat);
    if (settings->allKeys().isEmpty() || settings->status() != QSettings::NoError)
        return false;
    m_settings = std::move(settings);
    m_cleaned = std::move(scratch);
    if (m_console)
        m_console->printLine(QStringLiteral("⚠️ Settings file has lines that cannot be read: ")
                             + Console::sanitized(m_path) + QStringLiteral(": ")
                             + faulty.said.join(QStringLiteral(", "))
                             + QStringLiteral("; they are ignored, every other setting is used"));
    return true;
}

bool IniSettingsStore::saveCleaned()
{
    // The bytes as they were are kept once, before the first write.
    if (!m_damagedCopyKept) {
        const QString copy = freeNameBeside(m_path, QStringLiteral(".damaged-"));
        if (!QFile::copy(m_path, copy))
            return false;
        m_damagedCopyKept = true;
        if (m_console)
            m_console->printLine(QStringLiteral("⚠️ Settings file kept as it was in ") + Console::sanitized(copy)
                                 + QStringLiteral("; its unreadable lines are left out from now on"));
    }
    m_settings->sync();
    QFile written(m_settings->fileName());
    if (m_settings->status() != QSettings::NoError || !written.open(QIODevice::ReadOnly))
        return false;
    if (writeFileAtomically(m_path, written.readAll()))
        return false;
    renew();
    m_settings->sync();
    m_seenStamp = FileStamp::of(QFile::encodeName(m_path));
    return m_settings->status() == QSettings::NoError;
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
    const QString aside = freeNameBeside(m_path, QStringLiteral(".unreadable-"));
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
    if (m_settings->status() != QSettings::NoError && !m_cleaned)
        renew();
    for (auto it = m_waiting.cbegin(); it != m_waiting.cend(); ++it) {
        if (it.value())
            m_settings->setValue(it.key(), *it.value());
        else
            m_settings->remove(it.key());
    }
    m_waiting.clear();
    // A file with bad lines gets every key read of it back, without them.
    if (m_cleaned) {
        reportWrite(saveCleaned());
        return;
    }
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
