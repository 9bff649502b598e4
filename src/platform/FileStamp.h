#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <algorithm>

namespace kestrune {

// What stat() says of a path, in the fields that move whenever the file is
// replaced, rewritten or changes type. Links are followed. Packed, so that
// two stamps also compare as bytes.
struct FileStamp
{
    // errno of a stat() that failed; 0 when it succeeded.
    int error = 0;
    quint32 mode = 0;
    qint64 device = 0;
    qint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;

    bool exists() const { return error == 0; }
    bool isRegularFile() const;
    qint64 newestChangeNs() const { return std::max(modifiedNs, changedNs); }
    bool operator==(const FileStamp &) const = default;

    // wasLink, when given, says whether the path itself is a link.
    static FileStamp of(const QByteArray &path, bool *wasLink = nullptr);
};

} // namespace kestrune
