#pragma once

#include "core/handlers/ChangeLog.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QLocale>
#include <QString>

namespace kestrune {

// The export file: each entry's line, in the given order, with one empty
// line between neighbours and no line feed after the last; UTF-8 without a
// byte-order mark. Messages are cleaned as the Log tab shows them (no
// control characters, line breaks as spaces). No entries give no bytes.
QByteArray changeLogExportText(const QList<ChangeLogEntry> &entries);

// The name proposed in the save dialog: "<prefix>-<day in the locale's short
// date>.txt". A file name cannot hold "/" (nor NUL), which most short dates
// do ("3/14/26"): each becomes "-".
QString changeLogExportFileName(const QString &prefix, const QDate &day, const QLocale &locale);

} // namespace kestrune
