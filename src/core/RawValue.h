#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace kestrune {

// The case of an enumeration whose stored form is exactly raw (letter case
// included), found among its cases through its toRawValue(); none for any
// other text.
template<typename Enum>
std::optional<Enum> caseWithRawValue(const QList<Enum> &cases, const QString &raw)
{
    for (const Enum value : cases) {
        if (toRawValue(value) == raw)
            return value;
    }
    return std::nullopt;
}

} // namespace kestrune
