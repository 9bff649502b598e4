#pragma once

// Whole files read and written in one call, for tests that look at what
// reached the disk or play another program editing a file.

#include <QByteArray>
#include <QFile>
#include <QString>

namespace kestrune::test {

// The file's bytes; empty when it cannot be read.
inline QByteArray fileContents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces the file's contents; false when not all of them were written.
inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace kestrune::test
