#include "platform/DisplayName.h"

#include <QList>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <optional>

namespace kestrune {

bool isControlCharacter(char32_t c)
{
    return c < 0x20 || (c >= 0x7f && c < 0xa0);
}

bool isBidiControl(char32_t c)
{
    return c == 0x200e || c == 0x200f || (c >= 0x202a && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069);
}

namespace {

bool isLineBreak(char32_t c)
{
    return c == U'\n' || c == U'\r' || c == U'\v' || c == U'\f' || c == 0x85 || c == 0x2028 || c == 0x2029;
}

// The text without controls and with line breaks as spaces; copying stops
// once more than `limit` code points are kept (none: no limit).
QString cleaned(const QString &outside, std::optional<qsizetype> limit, qsizetype *kept)
{
    QString clean;
    clean.reserve(limit ? std::min(outside.size(), *limit * 2 + 2) : outside.size());
    const QList<uint> codePoints = outside.toUcs4();
    qsizetype count = 0;
    for (qsizetype i = 0; i < codePoints.size(); ++i) {
        const char32_t c = codePoints.at(i);
        if (isLineBreak(c)) {
            // CR LF is one break.
            if (c == U'\r' && i + 1 < codePoints.size() && codePoints.at(i + 1) == U'\n')
                ++i;
            clean.append(QLatin1Char(' '));
        } else if (isControlCharacter(c) || isBidiControl(c)) {
            continue;
        } else {
            clean.append(QString::fromUcs4(&c, 1));
        }
        // Enough is kept to know whether a cut is needed; the rest of a huge
        // name is never copied.
        ++count;
        if (limit && count > *limit)
            break;
    }
    *kept = count;
    return clean;
}

} // namespace

QString displayText(const QString &outsideText)
{
    qsizetype count = 0;
    return cleaned(outsideText, std::nullopt, &count);
}

QString displayName(const QString &outsideName)
{
    qsizetype count = 0;
    const QString clean = cleaned(outsideName, kMaxDisplayNameLength, &count);
    if (count <= kMaxDisplayNameLength)
        return clean;

    // Cut at the last boundary between user-perceived characters that leaves
    // room for the ellipsis, so that no emoji or accent is split.
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, clean);
    qsizetype cut = 0;
    for (qsizetype at = graphemes.toNextBoundary(); at != -1; at = graphemes.toNextBoundary()) {
        if (QStringView(clean).left(at).toUcs4().size() > kMaxDisplayNameLength - 1)
            break;
        cut = at;
    }
    return clean.left(cut) + QStringLiteral("…");
}

} // namespace kestrune
