#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QVariant>

#include <optional>

namespace kestrune {

// The text of an INI settings file holding the values, in the form QSettings
// reads back as the same values: one [General] section. Written here
// because Qt's own writer costs a millisecond and two flushes to the disk
// for a file with a full change log, on every recorded change.
//
// Nothing when a key or value is one this writer does not know (a key in a
// section or with characters Qt escapes, a list, any type but text, data,
// flag, number, point in time or an invalid value): the caller leaves such a
// file to Qt.
std::optional<QByteArray> iniFileText(const QMap<QString, QVariant> &values);

} // namespace kestrune
