#include "app/SingleInstance.h"

#include "BuildConfig.h"
#include "platform/Console.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

namespace kestrune {

SingleInstance::SingleInstance(QString directory, const QString &name)
    : m_path(QDir(directory).filePath(name + QStringLiteral(".lock")))
{
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::defaultDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

QString SingleInstance::defaultName()
{
    return QStringLiteral(KESTRUNE_APP_ID);
}

SingleInstance::Result SingleInstance::acquire()
{
    if (m_lock && m_lock->isLocked())
        return Result::Acquired;
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    m_lock = std::make_unique<QLockFile>(m_path);
    // Held for the whole session: age must not make the lock look stale,
    // only the death of the process that wrote it.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0))
        return Result::Acquired;
    const QLockFile::LockError error = m_lock->error();
    m_lock.reset();
    return error == QLockFile::LockFailedError ? Result::AlreadyRunning : Result::Unavailable;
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
        console.printLine(QStringLiteral("⚠️ Single-instance lock unavailable: ") + Console::sanitized(m_path));
        return true;
    }
    return true;
}

} // namespace kestrune
