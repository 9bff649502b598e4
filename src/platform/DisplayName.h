#pragma once

#include <QString>

namespace kestrune {

// The longest display name, in code points, the ellipsis included.
inline constexpr qsizetype kMaxDisplayNameLength = 128;

// A name from outside (a desktop entry's Name) as Kestrune shows it in the
// alert, the panel, the tabs and the log: control characters and
// bidirectional controls removed, line breaks turned into spaces, at most
// kMaxDisplayNameLength code points, cut between two user-perceived
// characters and ending in "…" when cut.
QString displayName(const QString &outsideName);

// Outside text of any length (a stored log message) cleaned the same way,
// without the cut.
QString displayText(const QString &outsideText);

// The C0 and C1 control characters and DEL.
bool isControlCharacter(char32_t c);

// Marks that reorder the text around them: outside text holding one could
// draw the sentence it is put in backwards.
bool isBidiControl(char32_t c);

} // namespace kestrune
