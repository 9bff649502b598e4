#pragma once

#include <QString>

namespace kestrune {

// Diagnostic lines for whoever started the program (a terminal, the journal).
class Console
{
public:
    virtual ~Console() = default;
    // Writes one line. The text must not hold a line break of its own; use
    // one call per line.
    virtual void printLine(const QString &line) = 0;

    // Outside text (application names, feed contents, a server's answer)
    // made safe to print: control characters, line breaks included, and
    // direction marks are dropped so that it cannot forge extra lines,
    // terminal escapes or a line that reads backwards.
    static QString sanitized(const QString &outsideText);
};

// Standard output as UTF-8, flushed after each line.
class StdoutConsole final : public Console
{
public:
    void printLine(const QString &line) override;
};

} // namespace kestrune
