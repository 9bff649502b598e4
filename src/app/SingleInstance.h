#pragma once

#include <QString>
#include <QStringList>

namespace kestrune {

class Console;

// At most one Kestrune per settings file: a lock file beside it, held for
// the life of this object. Two instances on one settings file would each
// record the same change and overwrite each other's change log. The lock is
// the system's lock on the open file, which ends with the process that
// holds it: the file a crashed instance left behind is simply taken over.
class SingleInstance
{
public:
    // The lock file "<directory>/<name>.lock" in the first of the folders
    // that can hold it; by default the settings folder, then the runtime
    // directory, then the user's cache folder, under the application ID. A folder that is empty or
    // relative is passed over: it would put the lock in the working
    // directory, where another instance would not find it.
    explicit SingleInstance(const QStringList &directories = defaultDirectories(), const QString &name = defaultName());
    explicit SingleInstance(const QString &directory, const QString &name = defaultName())
        : SingleInstance(QStringList{directory}, name)
    {
    }
    ~SingleInstance();
    SingleInstance(const SingleInstance &) = delete;
    SingleInstance &operator=(const SingleInstance &) = delete;

    enum class Result {
        Acquired,       // this process is the only instance
        AlreadyRunning, // another live process holds the lock
        Unavailable,    // the lock could not be written in any of the folders
    };
    Result acquire();

    // The start-up rule: false, after printing the notice, when another
    // instance runs. A lock that cannot be written at all does not keep the
    // user from running the program: it prints why and returns true.
    bool ensure(Console &console);

    QString lockFilePath() const { return m_path; }

    static QStringList defaultDirectories();
    static QString defaultName();

private:
    QStringList m_directories;
    QString m_name;
    QString m_path;
    // The open, locked file; -1 while none is held.
    int m_fd = -1;
};

} // namespace kestrune
