#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

namespace kestrune {

// The association files (mimeapps.list and its kin) as GIO reads and writes
// them.

// What GIO makes of the bytes of one association file, parsed once for
// every MIME type asked of it.
class MimeAppsListContents
{
public:
    // An absent file: no defaults, nothing wrong.
    MimeAppsListContents() = default;
    static MimeAppsListContents parse(const QByteArray &bytes);

    // Why GIO would pass over these bytes as unparsable; empty when they
    // parse.
    const QString &parseError() const { return m_parseError; }
    // The desktop IDs the [Default Applications] group names for the MIME
    // type, in order; none when the bytes do not parse.
    QList<QByteArray> defaultsFor(const QByteArray &mimeType) const { return m_defaults.value(mimeType); }

private:
    QString m_parseError;
    QHash<QByteArray, QList<QByteArray>> m_defaults;
};

// Makes the entry the default for the MIME type in this file as GIO's own
// set does (it also becomes an added association and is no longer a removed
// one), writing the file where it lies: when the path is a link, its target
// is replaced and the link stays. The file's mode and comments are kept. An
// empty result on success, else why nothing was written.
QString setDefaultInFile(const QByteArray &path, const QByteArray &desktopId, const QByteArray &mimeType);

} // namespace kestrune
