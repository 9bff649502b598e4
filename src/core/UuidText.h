#pragma once

#include <QString>
#include <QUuid>

#include <optional>

namespace kestrune {

// The stored textual form of a UUID: 36 characters, upper case, no braces.
QString uuidText(const QUuid &id);

// Reads exactly the 36-character hyphenated form (either case). Braces, a
// missing group or any other decoration are rejected, so what we read is
// what we would have written.
std::optional<QUuid> parseUuidText(const QString &text);

} // namespace kestrune
