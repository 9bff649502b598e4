#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace kestrune {

// The association files (mimeapps.list and its kin) as GIO reads and writes
// them.

// The desktop IDs the [Default Applications] group of this file names for
// the MIME type, in order; none when the file is absent or GIO would pass
// over it as unparsable.
QList<QByteArray> defaultsListedIn(const QByteArray &path, const QByteArray &mimeType);

// Makes the entry the default for the MIME type in this file as GIO's own
// set does (it also becomes an added association and is no longer a removed
// one), writing the file where it lies: when the path is a link, its target
// is replaced and the link stays. The file's mode and comments are kept. An
// empty result on success, else why nothing was written.
QString setDefaultInFile(const QByteArray &path, const QByteArray &desktopId, const QByteArray &mimeType);

} // namespace kestrune
