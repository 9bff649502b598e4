#pragma once

#include <QString>

#include <optional>

namespace kestrune {

// Lengths of a message in user-perceived characters (extended grapheme
// clusters): a flag, a family emoji, a skin-toned emoji or a letter with its
// combining marks each count as one.
int graphemeCount(const QString &text);
// The first `count` characters of the text, never splitting one.
QString graphemePrefix(const QString &text, int count);

// A stretch of UTF-16 units to take out of an edited text.
struct TextCut
{
    int position = 0;
    int length = 0;
};

// The part of an edit to undo so that the text keeps at most `limit`
// characters, or none when the edit fits. The edit turned `before` into
// `after`; `editEnd` is where the inserted text ends in `after` (the cursor
// after typing, pasting or dropping), which tells apart insertions that the
// texts alone cannot place. Only the inserted text is shortened, never what
// was there before; only when the earlier text alone is already too long is
// its end cut.
std::optional<TextCut> cutToLimit(const QString &before, const QString &after, int editEnd, int limit);

} // namespace kestrune
