#include "core/feedback/MessageLimit.h"

#include "QtPrinters.h"

#include <QList>

#include <gtest/gtest.h>

using namespace kestrune;

namespace {

// Real sequences of several code points that read as one character each.
struct Sequence
{
    const char *name;
    QString text;
};

const QList<Sequence> &sequences()
{
    static const QList<Sequence> list{
        {"flag", QString::fromUtf8("\U0001F1E9\U0001F1EA")},
        {"family ZWJ", QString::fromUtf8("\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466")},
        {"skin tone", QString::fromUtf8("\U0001F44D\U0001F3FD")},
        {"combining accent", QString::fromUtf8("e\u0301")},
        {"rainbow flag", QString::fromUtf8("\U0001F3F3\uFE0F\u200D\U0001F308")},
        {"mood emoji", QString::fromUtf8("\U0001F929")},
    };
    return list;
}

QString repeat(const QString &unit, int times)
{
    QString out;
    for (int i = 0; i < times; ++i)
        out += unit;
    return out;
}

// The text an edit leaves once the limit has been applied.
QString applyLimit(const QString &before, const QString &after, int editEnd, int limit)
{
    const std::optional<TextCut> cut = cutToLimit(before, after, editEnd, limit);
    if (!cut)
        return after;
    QString kept = after;
    kept.remove(cut->position, cut->length);
    return kept;
}

} // namespace

TEST(MessageLimit, EachSequenceCountsAsOneCharacter)
{
    for (const Sequence &s : sequences()) {
        EXPECT_EQ(graphemeCount(s.text), 1) << s.name;
        EXPECT_EQ(graphemeCount(repeat(s.text, 7)), 7) << s.name;
        EXPECT_EQ(graphemePrefix(repeat(s.text, 7), 3), repeat(s.text, 3)) << s.name;
    }
    EXPECT_EQ(graphemeCount(QString()), 0);
    EXPECT_EQ(graphemeCount(QStringLiteral("   ")), 3);
    EXPECT_EQ(graphemeCount(QStringLiteral("a\r\nb")), 3) << "CR LF is one character";
}

TEST(MessageLimit, AnEditWithinTheLimitIsKept)
{
    const QString before = repeat(QStringLiteral("a"), 999);
    const QString after = before + sequences().at(1).text;
    EXPECT_FALSE(cutToLimit(before, after, static_cast<int>(after.size()), 1000).has_value());
}

TEST(MessageLimit, TypingPastTheLimitDropsWhatWasTyped)
{
    for (const Sequence &s : sequences()) {
        const QString full = repeat(s.text, 1000);
        const QString after = full + s.text;
        EXPECT_EQ(applyLimit(full, after, static_cast<int>(after.size()), 1000), full) << s.name;
    }
}

TEST(MessageLimit, APasteIntoTheMiddleIsShortenedNotTheText)
{
    // 990 characters, then 20 pasted after the 500th: the paste keeps its
    // first 10, the earlier text stays whole. The pasted characters are
    // sequences, so a cut inside one of them would show.
    for (const Sequence &s : sequences()) {
        const QString head = repeat(QStringLiteral("h"), 500);
        const QString tail = repeat(QStringLiteral("t"), 490);
        const QString paste = repeat(s.text, 20);
        const QString after = head + paste + tail;
        const int editEnd = static_cast<int>((head + paste).size());
        const QString kept = applyLimit(head + tail, after, editEnd, 1000);
        EXPECT_EQ(kept, head + repeat(s.text, 10) + tail) << s.name;
        EXPECT_EQ(graphemeCount(kept), 1000) << s.name;
    }
}

TEST(MessageLimit, APasteIntoAnEmptyEditorKeepsItsFirstCharacters)
{
    for (const Sequence &s : sequences()) {
        const QString paste = repeat(s.text, 1500);
        EXPECT_EQ(applyLimit(QString(), paste, static_cast<int>(paste.size()), 1000), repeat(s.text, 1000)) << s.name;
    }
}

TEST(MessageLimit, APasteOverASelectionCountsWhatTheSelectionFreed)
{
    // "aaaa[bbbb]cccc" at a limit of 12, the selection replaced by 8 x's:
    // the 8 characters around it leave room for 4 of the x's.
    const QString before = QStringLiteral("aaaabbbbcccc");
    const QString after = QStringLiteral("aaaaxxxxxxxxcccc");
    EXPECT_EQ(applyLimit(before, after, 12, 12), QStringLiteral("aaaaxxxxcccc"));
}

TEST(MessageLimit, ACombiningMarkAtTheLimitJoinsItsLetter)
{
    // An accent typed after the last letter makes no new character.
    const QString full = repeat(QStringLiteral("e"), 1000);
    const QString accented = full + QString::fromUtf8("\u0301");
    EXPECT_FALSE(cutToLimit(full, accented, static_cast<int>(accented.size()), 1000).has_value());
    // A letter typed between two accented ones at the limit is dropped, the
    // accents stay on their letters.
    const QString before = repeat(QString::fromUtf8("e\u0301"), 1000);
    const QString after =
        repeat(QString::fromUtf8("e\u0301"), 500) + QStringLiteral("x") + repeat(QString::fromUtf8("e\u0301"), 500);
    EXPECT_EQ(applyLimit(before, after, 1001, 1000), before);
}

TEST(MessageLimit, InsertionsThatTheTextsAloneCannotPlaceFollowTheCursor)
{
    // "ab" -> "abab" reads as "ab" appended or prepended; the cursor says
    // which, and what is kept is the earlier text and the first of the
    // typed characters.
    EXPECT_EQ(applyLimit(QStringLiteral("ab"), QStringLiteral("abab"), 2, 3), QStringLiteral("aab"));
    EXPECT_EQ(applyLimit(QStringLiteral("ab"), QStringLiteral("abab"), 4, 3), QStringLiteral("aba"));
}

TEST(MessageLimit, AnEarlierTextAlreadyTooLongLosesItsEnd)
{
    const QString before = repeat(QStringLiteral("a"), 1005);
    const QString after = before + QStringLiteral("b");
    EXPECT_EQ(applyLimit(before, after, static_cast<int>(after.size()), 1000), repeat(QStringLiteral("a"), 1000));
}
