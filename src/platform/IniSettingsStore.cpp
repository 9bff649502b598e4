#include "platform/IniSettingsStore.h"

#include "platform/AtomicFile.h"
#include "platform/Console.h"
#include "platform/IniText.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <numeric>
#include <variant>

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
    // The file is read on the first look.
}

IniSettingsStore::~IniSettingsStore() = default;

namespace {

// Qt keeps what it parsed of a path for the whole process, and parses it
// again only when its size or its time to the millisecond moved. File times
// move in clock ticks of several milliseconds: a rewrite of the same length
// soon after the one Qt parsed (a full change log, or another writer) would
// be left unread. Its time is then moved on by a millisecond, so that Qt
// sees a change. Returns the stamp the file has for Qt's next parse.
FileStamp readableByQt(const QByteArray &path, const FileStamp &now)
{
    static QMutex mutex;
    static QHash<QByteArray, FileStamp> parsed;
    const QMutexLocker lock(&mutex);
    FileStamp stamp = now;
    const auto before = parsed.constFind(path);
    constexpr qint64 kMillisecond = 1000000;
    if (before != parsed.cend() && stamp != *before && stamp.size == before->size
        && stamp.modifiedNs / kMillisecond == before->modifiedNs / kMillisecond) {
        const qint64 moved = (stamp.modifiedNs / kMillisecond + 1) * kMillisecond;
        const struct timespec times[2] = {{0, UTIME_OMIT}, {moved / 1000000000, moved % 1000000000}};
        if (::utimensat(AT_FDCWD, path.constData(), times, 0) == 0)
            stamp = FileStamp::of(path);
    }
    parsed.insert(path, stamp);
    return stamp;
}

// Every key Qt reads of a file, with its value; the status when it reads
// none.
std::variant<QMap<QString, QVariant>, QSettings::Status> keysOf(const QString &path)
{
    QSettings settings(path, QSettings::IniFormat);
    // Qt parses the lines of a section only when asked for its keys.
    const QStringList keys = settings.allKeys();
    if (settings.status() != QSettings::NoError)
        return settings.status();
    QMap<QString, QVariant> values;
    for (const QString &key : keys)
        values.insert(key, settings.value(key));
    return values;
}

} // namespace

bool IniSettingsStore::fileUsable() const
{
    const QByteArray path = QFile::encodeName(m_path);
    FileStamp stamp = FileStamp::of(path);
    if (stamp == m_seenStamp)
        return m_unusable.isEmpty();
    m_seenStamp = stamp;
    m_unusable.clear();
    m_damaged = false;
    m_values.clear();
    // A file that is not there, or a folder that cannot be looked into, is
    // for the next write to create or to fail on; a failed write is said.
    if (stamp.exists()) {
        if (!stamp.isRegularFile()) {
            m_unusable = QStringLiteral("not a regular file");
        } else if (const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC); fd < 0) {
            m_unusable = errnoText(errno);
        } else {
            ::close(fd);
            m_seenStamp = readableByQt(path, stamp);
            auto read = keysOf(m_path);
            if (auto *values = std::get_if<QMap<QString, QVariant>>(&read)) {
                m_values = std::move(*values);
            } else if (std::get<QSettings::Status>(read) == QSettings::FormatError) {
                // One bad line fails the whole file; without it, the rest may
                // be the user's settings whole.
                if (!readWithoutFaultyLines())
                    m_unusable = QStringLiteral("not a settings file");
            } else {
                m_unusable = QStringLiteral("cannot be read");
            }
        }
    }
    for (auto it = m_waiting.cbegin(); it != m_waiting.cend(); ++it) {
        if (it.value())
            m_values.insert(it.key(), *it.value());
        else
            m_values.remove(it.key());
    }
    return m_unusable.isEmpty();
}

bool IniSettingsStore::readWithoutFaultyLines() const
{
    QFile file(m_path);
    QTemporaryDir scratch;
    if (!file.open(QIODevice::ReadOnly) || !scratch.isValid())
        return false;
    const FaultyLines faulty = faultyLines(file.readAll(), scratch);
    // Qt reads the rest from a copy: the file itself is not touched before
    // a write, and Qt would keep the keys that follow a broken section
    // header in a section named after it.
    const QString copy = scratch.filePath(QStringLiteral("without-faulty-lines.conf"));
    QFile cleaned(copy);
    if (!cleaned.open(QIODevice::WriteOnly) || cleaned.write(faulty.without) != faulty.without.size())
        return false;
    cleaned.close();
    auto read = keysOf(copy);
    auto *values = std::get_if<QMap<QString, QVariant>>(&read);
    if (!values || values->isEmpty())
        return false;
    m_values = std::move(*values);
    m_damaged = true;
    if (m_console)
        m_console->printLine(QStringLiteral("⚠️ Settings file has lines that cannot be read: ")
                             + Console::sanitized(m_path) + QStringLiteral(": ")
                             + faulty.said.join(QStringLiteral(", "))
                             + QStringLiteral("; they are ignored, every other setting is used"));
    return true;
}

bool IniSettingsStore::keepDamagedCopy()
{
    const QString copy = freeNameBeside(m_path, QStringLiteral(".damaged-"));
    if (!QFile::copy(m_path, copy))
        return false;
    m_damaged = false;
    if (m_console)
        m_console->printLine(QStringLiteral("⚠️ Settings file kept as it was in ") + Console::sanitized(copy)
                             + QStringLiteral("; its unreadable lines are left out from now on"));
    return true;
}

QVariant IniSettingsStore::value(const QString &key) const
{
    // Another process (or the user) may have edited the file meanwhile.
    fileUsable();
    return m_values.value(key);
}

bool IniSettingsStore::contains(const QString &key) const
{
    fileUsable();
    return m_values.contains(key);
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
    return fileUsable();
}

void IniSettingsStore::write(const QString &key, const std::optional<QVariant> &value)
{
    // Over the file as it is now, should another program have changed it.
    fileUsable();
    m_waiting.insert(key, value);
    if (value)
        m_values.insert(key, *value);
    else
        m_values.remove(key);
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

std::optional<QByteArray> IniSettingsStore::fileText() const
{
    if (std::optional<QByteArray> text = iniFileText(m_values))
        return text;
    // Values only Qt knows how to write (a list, a key in a section of a
    // hand-edited file): Qt writes them all, to a file of its own.
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return std::nullopt;
    const QString path = scratch.filePath(QStringLiteral("settings.conf"));
    {
        QSettings settings(path, QSettings::IniFormat);
        for (auto it = m_values.cbegin(); it != m_values.cend(); ++it)
            settings.setValue(it.key(), it.value());
        settings.sync();
        if (settings.status() != QSettings::NoError)
            return std::nullopt;
    }
    QFile written(path);
    if (!written.open(QIODevice::ReadOnly))
        return std::nullopt;
    return written.readAll();
}

void IniSettingsStore::save()
{
    // Never written over: moved aside first, or kept waiting in memory.
    if (!fileUsable() && !moveAside()) {
        reportWrite(false);
        return;
    }
    // A file with bad lines gets every key read of it back, without them,
    // once a copy of it as it was is kept.
    if (m_damaged && !keepDamagedCopy()) {
        reportWrite(false);
        return;
    }
    const std::optional<QByteArray> text = fileText();
    // The folder too, on a first launch.
    const bool ok = text && QDir().mkpath(QFileInfo(m_path).absolutePath()) && !writeFileAtomically(m_path, *text);
    if (ok) {
        m_waiting.clear();
        // What is in memory now is the file as it was written.
        m_seenStamp = FileStamp::of(QFile::encodeName(m_path));
    }
    reportWrite(ok);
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
