/*
 * Takes a snapshot of a path's metadata, so that a later snapshot can be compared with it to
 * notice a change.
 */
#include "platform/FileStamp.h"

#include <cerrno>
#include <sys/stat.h>

namespace kestrune {

bool FileStamp::isRegularFile() const
{
    return exists() && S_ISREG(mode);
}

FileStamp FileStamp::of(const QByteArray &path, bool *wasLink)
{
    FileStamp stamp;
    struct stat st;
    int result = 0;
    if (wasLink) {
        result = ::lstat(path.constData(), &st);
        *wasLink = result == 0 && S_ISLNK(st.st_mode);
        // For a dangling link this second call fails, so wasLink is true while the stamp holds an
        // error.
        if (*wasLink)
            result = ::stat(path.constData(), &st);
    } else {
        result = ::stat(path.constData(), &st);
    }
    if (result != 0) {
        // The other fields stay zero, so two failures with the same errno compare equal.
        stamp.error = errno;
        return stamp;
    }
    stamp.mode = quint32(st.st_mode);
    stamp.device = qint64(st.st_dev);
    stamp.inode = qint64(st.st_ino);
    stamp.size = qint64(st.st_size);
    // Seconds and nanoseconds in one number: 2 s and 5 ns give 2000000005.
    stamp.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    stamp.changedNs = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    return stamp;
}

} // namespace kestrune
