#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace kestrune {

// What becomes of a device or a pipe found at the path of a write.
enum class SpecialFileAtPath {
    Replaced,  // a new regular file takes its place
    WrittenTo, // the bytes go into it (an export to /dev/stdout)
};

// Puts the bytes in place of the file at path, all or nothing: they go to a
// new file beside it, which is flushed to the disk and then renamed over the
// old one, so that a file already there stays as it was when anything
// fails and nothing is left behind. A link is written through: the file it
// leads to is replaced and the link stays. An existing file's whole mode is
// kept (setgid and sticky bits too); a new one gets the umask's. The
// folder must exist. The reason of a failure in the system's words ("No
// space left on device"), or nothing.
std::optional<QString> writeFileAtomically(const QString &path, const QByteArray &bytes,
                                           SpecialFileAtPath special = SpecialFileAtPath::Replaced);

} // namespace kestrune
