#include "platform/linux/FolderChangeGate.h"

#include "platform/linux/SymbolicLinks.h"

#include <cerrno>
#include <cstring>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kestrune {

namespace {

// The last two flags are no events: they make adding the watch fail if the path became a file or
// link after the lstat().
constexpr uint32_t kEvents = IN_MODIFY | IN_ATTRIB | IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO
                             | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR | IN_DONT_FOLLOW;

} // namespace

FolderChangeGate::FolderChangeGate()
    : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
{
}

FolderChangeGate::~FolderChangeGate()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

void FolderChangeGate::watch(const QList<Folder> &folders)
{
    for (Watched &watched : m_folders)
        unwatch(watched);
    drainEvents();
    m_folders.clear();
    for (const Folder &folder : folders)
        m_folders.append({folder, {}, -1, false});
    m_changed = QList<bool>(m_folders.size(), true);
    m_touched = QList<bool>(m_folders.size(), false);
    m_fresh = true;
}

bool FolderChangeGate::changedSinceLastLook()
{
    const bool fresh = m_fresh;
    m_changed.fill(m_fresh || m_fd < 0);
    // Watched anew, nothing happened there.
    m_touched.fill(m_fd < 0);
    m_fresh = false;
    drainEvents();
    for (qsizetype i = 0; i < m_folders.size(); ++i) {
        Watched &watched = m_folders[i];
        struct stat st;
        if (watched.descriptor >= 0) {
            // A link may have been pointed elsewhere: the watch stays on the
            // folder it led to.
            if (watched.resolved.isEmpty() || resolvedPath(watched.folder.path) == watched.resolved)
                continue;
            unwatch(watched);
        }
        const bool exists = ::lstat(watched.folder.path.constData(), &st) == 0;
        const bool absent = !exists && errno == ENOENT;
        // Nothing there to change.
        if (absent && watched.absent)
            continue;
        watched.resolved.clear();
        QByteArray target = watched.folder.path;
        if (exists && S_ISLNK(st.st_mode)) {
            watched.resolved = resolvedPath(target);
            target = watched.resolved;
        }
        if (exists && m_fd >= 0 && !target.isEmpty())
            watched.descriptor = inotify_add_watch(m_fd, target.constData(), kEvents);
        // It appeared, went or leads elsewhere, or it cannot be watched.
        const bool appearedOrWent = watched.absent != absent;
        watched.absent = absent;
        m_changed[i] = true;
        if (!fresh && appearedOrWent)
            m_touched[i] = true;
    }
    return m_changed.contains(true);
}

void FolderChangeGate::unwatch(Watched &watched)
{
    const int descriptor = watched.descriptor;
    watched.descriptor = -1;
    // Two paths that lead to one folder share its watch.
    for (const Watched &other : std::as_const(m_folders)) {
        if (other.descriptor == descriptor)
            return;
    }
    if (descriptor >= 0 && m_fd >= 0)
        inotify_rm_watch(m_fd, descriptor);
}

void FolderChangeGate::drainEvents()
{
    if (m_fd < 0)
        return;
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(m_fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        for (ssize_t at = 0; at + ssize_t(sizeof(inotify_event)) <= got;) {
            const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
            if (event->mask & IN_Q_OVERFLOW) {
                m_changed.fill(true);
                m_touched.fill(true);
            } else {
                // A watch follows its folder when it is moved away: watch
                // what the path names now. The kernel drops the watch of a
                // folder that went.
                if (event->mask & IN_MOVE_SELF)
                    inotify_rm_watch(m_fd, event->wd);
                markDescriptor(event->wd, event->len ? event->name : nullptr,
                               event->mask & (IN_MOVE_SELF | IN_IGNORED));
            }
            at += ssize_t(sizeof(inotify_event)) + ssize_t(event->len);
        }
    }
}

void FolderChangeGate::markDescriptor(int descriptor, const char *name, bool dropped)
{
    for (qsizetype i = 0; i < m_folders.size(); ++i) {
        Watched &watched = m_folders[i];
        if (watched.descriptor != descriptor)
            continue;
        if (dropped)
            watched.descriptor = -1;
        m_touched[i] = true;
        // An event of the folder itself names no file.
        if (!name || dropped || watched.folder.names.isEmpty()
            || watched.folder.names.contains(QByteArray(name, qsizetype(std::strlen(name)))))
            m_changed[i] = true;
    }
}

} // namespace kestrune
