#pragma once

#include <QString>
#include <QStringList>

// Marks a localisation key in code. Every key written this way must have a
// text in all ten tables; a test reads the sources for LK("...") and checks.
#define LK(key) QStringLiteral(key)

namespace kestrune {

// Fills the "%@" and "%lld" placeholders of a looked-up text with the
// arguments, left to right, in one pass. Arguments are inserted verbatim and
// never scanned again, so a name holding "%@" or "%1" stays as it is.
// Placeholders without an argument are left in place; surplus arguments are
// ignored.
QString fillPlaceholders(const QString &text, const QStringList &arguments);

} // namespace kestrune
