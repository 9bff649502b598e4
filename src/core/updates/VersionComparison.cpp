/*
 * Turns dotted versions into lists of numbers and ranks two of them by the first position where
 * they differ.
 */
#include "core/updates/VersionComparison.h"

#include <optional>

namespace kestrune {

namespace {

// Reads one piece strictly: a single foreign character or an overflow rejects the whole piece, not
// just its tail.
std::optional<qint64> pieceNumber(QStringView piece)
{
    qsizetype i = 0;
    bool negative = false;
    if (!piece.isEmpty() && (piece.front() == u'+' || piece.front() == u'-')) {
        negative = piece.front() == u'-';
        i = 1;
    }
    // True for an empty piece and for a sign with no digits after it.
    if (i == piece.size())
        return std::nullopt;
    qint64 value = 0;
    for (; i < piece.size(); ++i) {
        const char16_t c = piece.at(i).unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        const qint64 digit = c - u'0';
        // Accumulating towards the sign keeps the most negative value in range.
        if (__builtin_mul_overflow(value, qint64(10), &value))
            return std::nullopt;
        const bool overflow =
            negative ? __builtin_sub_overflow(value, digit, &value) : __builtin_add_overflow(value, digit, &value);
        if (overflow)
            return std::nullopt;
    }
    return value;
}

} // namespace

QList<qint64> versionNumbers(const QString &version)
{
    QList<qint64> numbers;
    // A dropped piece leaves no gap, so later numbers move up: "1.x.3" gives 1, 3, and the 3 is
    // compared as the second number.
    for (const QStringView piece : QStringView(version).split(u'.', Qt::SkipEmptyParts))
        if (const auto n = pieceNumber(piece))
            numbers.append(*n);
    return numbers;
}

bool isVersionNewerThan(const QString &candidate, const QString &reference)
{
    const QList<qint64> a = versionNumbers(candidate);
    const QList<qint64> b = versionNumbers(reference);
    const qsizetype n = std::max(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const qint64 x = i < a.size() ? a.at(i) : 0;
        const qint64 y = i < b.size() ? b.at(i) : 0;
        // For "2.0.1" against "2" the first two positions tie and the third, 1 against 0, makes
        // the candidate newer.
        if (x != y)
            return x > y;
    }
    return false;
}

} // namespace kestrune
