#pragma once

#include <QByteArray>
#include <QList>

namespace kestrune {

// The association files (mimeapps.list and its kin) as GIO reads them.

// The desktop IDs the [Default Applications] group of this file names for
// the MIME type, in order; none when the file is absent or GIO would pass
// over it as unparsable.
QList<QByteArray> defaultsListedIn(const QByteArray &path, const QByteArray &mimeType);

} // namespace kestrune
