#pragma once

#include <QString>

#include <memory>

class QLockFile;

namespace kestrune {

class Console;

// At most one Kestrune per user session: a lock file in the user's runtime
// directory, held for the life of this object. A lock left behind by a
// crashed instance is recognised by its dead process and taken over.
class SingleInstance
{
public:
    // The lock file "<directory>/<name>.lock"; by default the runtime
    // directory and the application ID.
    explicit SingleInstance(QString directory = defaultDirectory(), const QString &name = defaultName());
    ~SingleInstance();
    SingleInstance(const SingleInstance &) = delete;
    SingleInstance &operator=(const SingleInstance &) = delete;

    enum class Result {
        Acquired,       // this process is the only instance
        AlreadyRunning, // another live process holds the lock
        Unavailable,    // the lock could not be written (no usable directory)
    };
    Result acquire();

    // The start-up rule: false, after printing the notice, when another
    // instance runs. A lock that cannot be written at all does not keep the
    // user from running the program: it prints why and returns true.
    bool ensure(Console &console);

    QString lockFilePath() const { return m_path; }

    static QString defaultDirectory();
    static QString defaultName();

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};

} // namespace kestrune
