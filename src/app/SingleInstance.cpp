#include "app/SingleInstance.h"

#include "BuildConfig.h"
#include "platform/Console.h"
#include "platform/IniSettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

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

SingleInstance::~SingleInstance() = default;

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
    if (m_lock && m_lock->isLocked())
        return Result::Acquired;
    for (const QString &directory : std::as_const(m_directories)) {
        m_path = lockPathIn(directory, m_name);
        QDir().mkpath(directory);
        m_lock = std::make_unique<QLockFile>(m_path);
        // Held for the whole session: age must not make the lock look stale,
        // only the death of the process that wrote it.
        m_lock->setStaleLockTime(0);
        if (m_lock->tryLock(0))
            return Result::Acquired;
        const QLockFile::LockError error = m_lock->error();
        m_lock.reset();
        if (error == QLockFile::LockFailedError)
            return Result::AlreadyRunning;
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
