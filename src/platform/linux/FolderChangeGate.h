#pragma once

#include <QByteArray>
#include <QList>

namespace kestrune {

// Tells, at the cost of one system call, whether anything inside a set of
// folders may have changed since the last look: a file written, touched,
// added, removed or renamed there, or the folder itself replaced.
//
// The kernel queues an inotify event before the call that made the change
// returns, so a look right after another program's write sees it. Changes
// below a folder (in subfolders) are not seen. A folder that cannot be
// watched (a link, or one over the system's watch limit) counts as changed
// at every look; one that does not exist counts as changed once it appears.
class FolderChangeGate
{
public:
    FolderChangeGate();
    ~FolderChangeGate();
    FolderChangeGate(const FolderChangeGate &) = delete;
    FolderChangeGate &operator=(const FolderChangeGate &) = delete;

    // Watches these folders from now on, in place of the earlier ones.
    void watch(const QList<QByteArray> &folders);

    // True when anything may have changed since the previous call, and at
    // the first call after watch(). Watches what can be watched again before
    // it returns, so a change made after it is seen by the next call.
    bool changedSinceLastLook();

private:
    struct Folder
    {
        QByteArray path;
        int descriptor = -1;
        bool absent = false;
    };

    // True when an event came.
    bool drainEvents();
    void forget(int descriptor);

    int m_fd = -1;
    QList<Folder> m_folders;
    bool m_fresh = true;
};

} // namespace kestrune
