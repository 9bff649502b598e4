#include "app/SingleInstance.h"

#include "BuildConfig.h"
#include "platform/Console.h"
#include "platform/IniSettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kestrune {

namespace {

bool isUsableDirectory(const QString &directory)
{
    return !directory.isEmpty() && QDir::isAbsolutePath(directory);
}

QString lockPathIn(const QString &directory, const QString &name)
{
    return QDir(directory).filePath(name + QStringLiteral(".lock"));
}

// How often a lock is tried again when its file was replaced meanwhile (a
// holder that ended and removed it): only a race can make that happen.
constexpr int kAttempts = 3;

bool isStillThePath(int fd, const QByteArray &path)
{
    struct stat opened;
    struct stat named;
    return ::fstat(fd, &opened) == 0 && ::stat(path.constData(), &named) == 0 && opened.st_dev == named.st_dev
           && opened.st_ino == named.st_ino;
}

} // namespace

SingleInstance::SingleInstance(const QStringList &directories, const QString &name)
    : m_name(name)
{
    for (const QString &directory : directories) {
        if (isUsableDirectory(directory))
            m_directories.append(directory);
    }
    if (!m_directories.isEmpty())
        m_path = lockPathIn(m_directories.first(), m_name);
}

SingleInstance::~SingleInstance()
{
    if (m_fd < 0)
        return;
    // Removed while still locked, so that no one takes the lock of a file
    // on its way out (acquire() checks that what it locked is still there).
    ::unlink(QFile::encodeName(m_path).constData());
    ::close(m_fd);
}

QStringList SingleInstance::defaultDirectories()
{
    // Beside the settings: every login of the user that shares them finds
    // the lock there, whatever runtime directory it was given.
    return {QFileInfo(IniSettingsStore::defaultFilePath()).absolutePath(),
            QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation),
            QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)};
}

QString SingleInstance::defaultName()
{
    return QStringLiteral(KESTRUNE_APP_ID);
}

SingleInstance::Result SingleInstance::acquire()
{
    if (m_fd >= 0)
        return Result::Acquired;
    for (const QString &directory : std::as_const(m_directories)) {
        m_path = lockPathIn(directory, m_name);
        QDir().mkpath(directory);
        const QByteArray path = QFile::encodeName(m_path);
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
            const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
            if (fd < 0)
                break;
            // No write, no sync: the lock is the kernel's, not the file's
            // contents, and it goes with this process however it ends.
            if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
                const int error = errno;
                ::close(fd);
                if (error == EWOULDBLOCK)
                    return Result::AlreadyRunning;
                break;
            }
            if (isStillThePath(fd, path)) {
                m_fd = fd;
                return Result::Acquired;
            }
            ::close(fd);
        }
    }
    if (!m_directories.isEmpty())
        m_path = lockPathIn(m_directories.first(), m_name);
    return Result::Unavailable;
}

bool SingleInstance::ensure(Console &console)
{
    switch (acquire()) {
    case Result::Acquired:
        return true;
    case Result::AlreadyRunning:
        console.printLine(QStringLiteral("⚠️ Another instance is already running. Exiting..."));
        return false;
    case Result::Unavailable:
        console.printLine(QStringLiteral("⚠️ Single-instance lock unavailable: ")
                          + Console::sanitized(m_directories.isEmpty() ? m_name : m_path));
        return true;
    }
    return true;
}

} // namespace kestrune
