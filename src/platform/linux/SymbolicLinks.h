#pragma once

#include <QByteArray>

namespace kestrune {

// Whether the path itself is a symbolic link (not followed).
bool isLink(const QByteArray &path);

// Where the path leads, every link on the way followed; empty when it
// leads nowhere.
QByteArray resolvedPath(const QByteArray &path);

} // namespace kestrune
