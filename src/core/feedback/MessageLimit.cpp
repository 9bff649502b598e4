#include "core/feedback/MessageLimit.h"

#include <QList>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace kestrune {

namespace {

// Where the edit happened: `after` is before[0, start) + inserted +
// before[start + removed, ...), and the inserted text is after[start, end).
struct Edit
{
    int start;
    int end;
};

Edit locateEdit(const QString &before, const QString &after, int editEnd)
{
    const int beforeLength = static_cast<int>(before.size());
    const int afterLength = static_cast<int>(after.size());
    // The kept tail: what follows the cursor, when the earlier text ends
    // with it; otherwise the longest common tail.
    int tail = 0;
    if (editEnd >= 0 && editEnd <= afterLength && afterLength - editEnd <= beforeLength
        && QStringView(before).endsWith(QStringView(after).mid(editEnd))) {
        tail = afterLength - editEnd;
    } else {
        while (tail < std::min(beforeLength, afterLength)
               && before.at(beforeLength - 1 - tail) == after.at(afterLength - 1 - tail))
            ++tail;
    }
    int head = 0;
    const int headLimit = std::min(beforeLength, afterLength) - tail;
    while (head < headLimit && before.at(head) == after.at(head))
        ++head;
    return Edit{head, afterLength - tail};
}

} // namespace

int graphemeCount(const QString &text)
{
    if (text.isEmpty())
        return 0;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (finder.toNextBoundary() != -1)
        ++count;
    return count;
}

QString graphemePrefix(const QString &text, int count)
{
    if (count <= 0)
        return QString();
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    for (int i = 0; i < count; ++i) {
        const qsizetype next = finder.toNextBoundary();
        if (next == -1)
            return text;
        end = next;
    }
    return text.left(end);
}

std::optional<TextCut> cutToLimit(const QString &before, const QString &after, int editEnd, int limit)
{
    if (graphemeCount(after) <= limit)
        return std::nullopt;

    const Edit edit = locateEdit(before, after, editEnd);
    const QString head = after.left(edit.start);
    const QString inserted = after.mid(edit.start, edit.end - edit.start);
    const QString tail = after.mid(edit.end);

    // Boundaries of the inserted text on its own, so that a cut never falls
    // inside one of its characters.
    QList<qsizetype> boundaries{0};
    if (!inserted.isEmpty()) {
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, inserted);
        for (qsizetype b = finder.toNextBoundary(); b != -1; b = finder.toNextBoundary())
            boundaries.append(b);
    }
    // The longest part of the inserted text that still fits; characters that
    // join across the edges (an accent after a letter) are counted as they
    // join.
    const auto fits = [&](qsizetype insertedKept) {
        return graphemeCount(head + inserted.left(insertedKept) + tail) <= limit;
    };
    if (!fits(0)) {
        // The earlier text alone is over the limit: keep its first characters.
        const auto kept = static_cast<int>(graphemePrefix(after, limit).size());
        return TextCut{kept, static_cast<int>(after.size()) - kept};
    }
    qsizetype low = 0; // index into boundaries that fits
    qsizetype high = boundaries.size() - 1;
    while (low < high) {
        const qsizetype middle = (low + high + 1) / 2;
        if (fits(boundaries.at(middle)))
            low = middle;
        else
            high = middle - 1;
    }
    const auto kept = static_cast<int>(boundaries.at(low));
    return TextCut{edit.start + kept, static_cast<int>(inserted.size()) - kept};
}

} // namespace kestrune
