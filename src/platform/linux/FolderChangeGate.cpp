/*
 * Turns queued inotify events and lstat() checks into a single yes or no. watch() only stores the
 * paths; changedSinceLastLook() drains the queue, then tries to watch each folder whose descriptor
 * is -1. drainEvents() uses forget() to set that mark, so a lost watch is renewed within the same
 * look.
 */
#include "platform/linux/FolderChangeGate.h"

#include <cerrno>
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

void FolderChangeGate::watch(const QList<QByteArray> &folders)
{
    for (const Folder &folder : std::as_const(m_folders)) {
        if (folder.descriptor >= 0)
            inotify_rm_watch(m_fd, folder.descriptor);
    }
    drainEvents();
    m_folders.clear();
    for (const QByteArray &path : folders)
        m_folders.append({path, -1, false});
    m_fresh = true;
}

bool FolderChangeGate::changedSinceLastLook()
{
    // drainEvents() stands first so that short-circuiting never skips it. Without an inotify
    // descriptor each look reports a change.
    bool changed = drainEvents() || m_fresh || m_fd < 0;
    m_fresh = false;
    for (Folder &folder : m_folders) {
        if (folder.descriptor >= 0)
            continue;
        struct stat st;
        const bool exists = ::lstat(folder.path.constData(), &st) == 0;
        const bool absent = !exists && errno == ENOENT;
        // Nothing there to change.
        if (absent && folder.absent)
            continue;
        if (exists && S_ISDIR(st.st_mode) && m_fd >= 0)
            folder.descriptor = inotify_add_watch(m_fd, folder.path.constData(), kEvents);
        // It appeared or went, or it cannot be watched.
        folder.absent = absent;
        // Also set when a watch was just added, since earlier changes went unseen. A missing
        // folder gives true once, then false until it appears.
        changed = true;
    }
    return changed;
}

bool FolderChangeGate::drainEvents()
{
    if (m_fd < 0)
        return false;
    bool any = false;
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(m_fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        any = true;
        for (ssize_t at = 0; at + ssize_t(sizeof(inotify_event)) <= got;) {
            const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
            // A watch follows its folder when it is moved away: watch what
            // the path names now. The kernel drops the watch of a folder
            // that went.
            if (event->mask & IN_MOVE_SELF) {
                inotify_rm_watch(m_fd, event->wd);
                forget(event->wd);
            } else if (event->mask & IN_IGNORED) {
                forget(event->wd);
            }
            // Names are padded and counted in len: a 16-byte header with len 16 advances by 32.
            at += ssize_t(sizeof(inotify_event)) + ssize_t(event->len);
        }
    }
    return any;
}

void FolderChangeGate::forget(int descriptor)
{
    // Paths naming the same folder share one descriptor, so the loop goes on past the first match.
    for (Folder &folder : m_folders) {
        if (folder.descriptor == descriptor)
            folder.descriptor = -1;
    }
}

} // namespace kestrune
