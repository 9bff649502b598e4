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
// below a folder (in subfolders) are not seen. A folder that is a link is
// watched where it leads, and counts as changed when it leads elsewhere. One
// that cannot be watched (over the system's watch limit) counts as changed at
// every look; one that does not exist counts as changed once it appears.
class FolderChangeGate
{
public:
    struct Folder
    {
        QByteArray path;
        // Only changes of files of these names count; empty: any file's.
        QList<QByteArray> names = {};
    };

    FolderChangeGate();
    ~FolderChangeGate();
    FolderChangeGate(const FolderChangeGate &) = delete;
    FolderChangeGate &operator=(const FolderChangeGate &) = delete;

    // Watches these folders from now on, in place of the earlier ones.
    void watch(const QList<Folder> &folders);

    // True when anything may have changed since the previous call, and at
    // the first call after watch(). Watches what can be watched again before
    // it returns, so a change made after it is seen by the next call.
    bool changedSinceLastLook();
    // Which of the watched folders, by their place in watch(), the last look
    // found changed.
    const QList<bool> &changedAtLastLook() const { return m_changed; }
    // The same counting a change of a file of any name, one that anyone
    // else watching the whole folder heard of; a first look after watch()
    // counts none.
    const QList<bool> &touchedAtLastLook() const { return m_touched; }

    // Readable once a change is waiting for the next look; -1 when nothing
    // can be watched.
    int descriptor() const { return m_fd; }

private:
    struct Watched
    {
        Folder folder;
        // Where the path led when it was watched; empty when it was no link.
        QByteArray resolved;
        int descriptor = -1;
        bool absent = false;
    };

    void drainEvents();
    void markDescriptor(int descriptor, const char *name, bool dropped);
    void unwatch(Watched &watched);

    int m_fd = -1;
    QList<Watched> m_folders;
    QList<bool> m_changed;
    QList<bool> m_touched;
    bool m_fresh = true;
};

} // namespace kestrune
