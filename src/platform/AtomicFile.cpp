#include "platform/AtomicFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <sys/stat.h>

namespace kestrune {

namespace {

// Writes until every byte is out. A full disk takes part of a write without
// an error (the count tells), and only the next write says why.
std::optional<QString> writeAll(QFileDevice &file, const QByteArray &bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return file.error() != QFileDevice::NoError ? file.errorString() : qt_error_string(errno);
        done += written;
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> writeFileAtomically(const QString &path, const QByteArray &bytes, SpecialFileAtPath special)
{
    const QFileInfo target(path);
    // A device or a pipe has no contents to replace. Replacing it by a new
    // file would remove the device (as root).
    if (special == SpecialFileAtPath::WrittenTo && target.exists() && !target.isFile() && !target.isDir()) {
        QFile device(path);
        if (!device.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return device.errorString();
        return writeAll(device, bytes);
    }

    // Qt copies the read, write and execute bits only.
    struct stat old;
    const bool keepMode = ::stat(QFile::encodeName(path).constData(), &old) == 0 && S_ISREG(old.st_mode);

    QSaveFile file(path);
    // Never fall back to writing the target in place.
    file.setDirectWriteFallback(false);
    // Unbuffered, so that a short write (a full disk) shows in write()'s
    // count: a buffered QSaveFile commits the truncated file as a success.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    if (keepMode && ::fchmod(file.handle(), old.st_mode & 07777) != 0) {
        const QString reason = qt_error_string(errno);
        file.cancelWriting();
        return reason;
    }
    if (const auto failure = writeAll(file, bytes)) {
        file.cancelWriting();
        return failure;
    }
    // Flushed to the disk (fdatasync) before the rename.
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

} // namespace kestrune
