#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <array>
#include <cstddef>
#include <optional>

namespace kestrune {

// Lookups in the fixed table of an enumeration whose cases are stored as
// texts. A row has at least `value` (the case) and `raw` (its stored text, a
// UTF-16 literal); the rows stand in the order in which lists show them.

template<typename Row>
using CaseOf = decltype(Row::value);

// The row of a case that stands for a length of time, as a picker lists it:
// its length in seconds and the localisation key of its name besides.
template<typename Case>
struct PeriodRow
{
    Case value;
    const char16_t *raw;
    double seconds;
    QString nameKey;
};

// The row of a case; `fallback` only for a value outside the enumeration.
template<typename Row, std::size_t N>
const Row &rowOf(const std::array<Row, N> &rows, CaseOf<Row> value, const Row &fallback)
{
    for (const Row &r : rows) {
        if (r.value == value)
            return r;
    }
    return fallback;
}

// The stored text of a case; the first row's for a value outside the
// enumeration.
template<typename Row, std::size_t N>
QString rawOf(const std::array<Row, N> &rows, CaseOf<Row> value)
{
    return QString::fromUtf16(rowOf(rows, value, rows.front()).raw);
}

// The case stored as exactly this text (whole and case-sensitive), if any.
template<typename Row, std::size_t N>
std::optional<CaseOf<Row>> caseFromRaw(const std::array<Row, N> &rows, QStringView raw)
{
    for (const Row &r : rows) {
        if (raw == QStringView(r.raw))
            return r.value;
    }
    return std::nullopt;
}

// Every case, in table order.
template<typename Row, std::size_t N>
QList<CaseOf<Row>> allCases(const std::array<Row, N> &rows)
{
    QList<CaseOf<Row>> out;
    out.reserve(static_cast<qsizetype>(N));
    for (const Row &r : rows)
        out.append(r.value);
    return out;
}

} // namespace kestrune
