#pragma once

#include <QList>
#include <QString>

namespace kestrune {

// The numbers of a dotted version: empty pieces are dropped, and so is every
// piece that is not an optional sign followed by ASCII digits fitting a signed
// 64-bit integer ("1.2.3-beta" gives 1, 2; " 2.5" gives 5).
QList<qint64> versionNumbers(const QString &version);

// True when candidate is newer than reference: the number lists are compared
// position by position, a missing number counting as 0, so 1.10 > 1.9 and
// 2 == 2.0. Equal versions are not newer.
bool isVersionNewerThan(const QString &candidate, const QString &reference);

} // namespace kestrune
