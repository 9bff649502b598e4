/*
 * Checks how text from outside is made fit to show on one line. Both functions under test drop
 * control and direction characters and turn line breaks into spaces; displayName also shortens the
 * result to kMaxDisplayNameLength code points, while displayText leaves its length alone. Most
 * cases compare exact results. Cut names are instead checked for what must hold wherever the cut
 * falls: the length, the ellipsis, and a kept part that ends on a character boundary of the
 * original.
 */
#include "platform/DisplayName.h"

#include <QList>
#include <QTextBoundaryFinder>

#include <gtest/gtest.h>

using namespace kestrune;

namespace {

// QString::size() counts UTF-16 units, where a letter such as 𝐀 takes two; here it counts as one.
qsizetype codePoints(const QString &s)
{
    return s.toUcs4().size();
}

TEST(DisplayNameTest, OutsideNamesBecomeOneSafeLine)
{
    const QString rlo = QString(QChar(0x202e));
    // The ellipsis counts towards the limit: one x too many gives the limit less one, then the
    // ellipsis. Cleaning comes before measuring, so a name at the limit followed by two controls
    // is not cut.
    const struct
    {
        const char *what;
        QString name;
        QString shown;
    } cases[] = {
        {"plain", QStringLiteral("Firefox ESR"), QStringLiteral("Firefox ESR")},
        {"accents and CJK", QStringLiteral("Navegador Épico 浏览器"), QStringLiteral("Navegador Épico 浏览器")},
        {"right-to-left override", rlo + QStringLiteral("resworB"), QStringLiteral("resworB")},
        {"every bidi control",
         QStringLiteral("a\u200eb\u200fc\u202ad\u202be\u202cf\u202dg\u202eh\u2066i\u2067j\u2068k\u2069l"),
         QStringLiteral("abcdefghijkl")},
        {"newline forging a line", QStringLiteral("Mail\nChange it back to Evil?"),
         QStringLiteral("Mail Change it back to Evil?")},
        {"CR LF is one break", QStringLiteral("a\r\nb"), QStringLiteral("a b")},
        {"other line breaks", QStringLiteral("a\rb\u2028c\u2029d\u0085e\vf\fg"), QStringLiteral("a b c d e f g")},
        {"controls and escapes", QStringLiteral("a\tb\u001b[31mc\u0000d\u007fe\u009bf"), QStringLiteral("ab[31mcdef")},
        {"nothing left", rlo + QStringLiteral("\u0001"), QString()},
        {"empty", QString(), QString()},
        {"exactly the limit", QString(kMaxDisplayNameLength, QLatin1Char('x')),
         QString(kMaxDisplayNameLength, QLatin1Char('x'))},
        {"one over the limit", QString(kMaxDisplayNameLength + 1, QLatin1Char('x')),
         QString(kMaxDisplayNameLength - 1, QLatin1Char('x')) + QStringLiteral("…")},
        {"controls do not count", QString(kMaxDisplayNameLength, QLatin1Char('x')) + rlo + QStringLiteral("\u0001"),
         QString(kMaxDisplayNameLength, QLatin1Char('x'))},
    };
    for (const auto &c : cases)
        EXPECT_EQ(displayName(c.name).toStdString(), c.shown.toStdString()) << c.what;
}

TEST(DisplayNameTest, OutsideTextOfAnyLengthIsCleanedTheSameWayUncut)
{
    // The tab, escape, NUL, bell and override vanish, while CR LF and the paragraph separator each
    // become one space. Only the escape character itself goes, so the [31m after it stays as text.
    const QString dirty = QStringLiteral("a\tb\u001b[31mc\u0000d\u0007e\r\nf\u2029g\u202eh");
    const QString clean = QStringLiteral("ab[31mcde f gh");
    EXPECT_EQ(displayText(dirty).toStdString(), clean.toStdString());
    EXPECT_EQ(displayName(dirty), displayText(dirty));
    const QString longText = dirty.repeated(40);
    EXPECT_EQ(displayText(longText).toStdString(), clean.repeated(40).toStdString());
    EXPECT_EQ(displayText(QString()), QString());
}

TEST(DisplayNameTest, ALongNameIsCutBetweenCharactersWithAnEllipsis)
{
    // A family emoji is seven code points drawn as one; an accent follows
    // its letter. Each is placed across the cut.
    const QString family = QStringLiteral("👨‍👩‍👧‍👦");
    const QString accented = QStringLiteral("e\u0301");
    // With the limit less 3 letters before it, the family's seven code points cannot fit, so all
    // of it must go. With the limit less 2, the accented letter would just fit but leave no place
    // for the ellipsis; cutting one code point earlier would part the letter from its accent.
    const struct
    {
        const char *what;
        QString name;
    } cases[] = {
        {"100 KB", QString(100 * 1024, QLatin1Char('n'))},
        {"emoji across the cut",
         QString(kMaxDisplayNameLength - 3, QLatin1Char('a')) + family + QStringLiteral("tail")},
        {"accent across the cut",
         QString(kMaxDisplayNameLength - 2, QLatin1Char('a')) + accented + QStringLiteral("zz")},
        {"all emoji", family.repeated(40)},
        {"astral letters", QStringLiteral("𝐀").repeated(300)},
    };
    for (const auto &c : cases) {
        const QString shown = displayName(c.name);
        EXPECT_LE(codePoints(shown), kMaxDisplayNameLength) << c.what;
        EXPECT_TRUE(shown.endsWith(QStringLiteral("…"))) << c.what;
        // The ellipsis is a single UTF-16 unit, so this takes off exactly that.
        const QString kept = shown.chopped(1);
        EXPECT_TRUE(c.name.startsWith(kept)) << c.what;
        // The cut lies on a boundary of the original text.
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, c.name);
        // The finder counts in UTF-16 units, as size() does, not in code points.
        finder.setPosition(kept.size());
        EXPECT_TRUE(finder.isAtBoundary()) << c.what;
    }
    // Drawn, this name is only the limit less 2 characters long, but it has the limit plus 4 code
    // points, and those are what count.
    EXPECT_EQ(displayName(QString(kMaxDisplayNameLength - 3, QLatin1Char('a')) + family).toStdString(),
              (QString(kMaxDisplayNameLength - 3, QLatin1Char('a')) + QStringLiteral("…")).toStdString());
}

} // namespace
