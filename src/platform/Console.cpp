/*
 * Drops characters that could break or reorder a line; printLine() filters nothing, so callers
 * sanitize outside text first.
 */
#include "platform/Console.h"

#include "platform/DisplayName.h"

#include <cstdio>

namespace kestrune {

QString Console::sanitized(const QString &outsideText)
{
    QString out;
    out.reserve(outsideText.size());
    for (const QChar c : outsideText) {
        // Every character dropped fits one UTF-16 unit, so surrogate pairs pass whole.
        const char16_t u = c.unicode();
        const bool control = isControlCharacter(u) || u == 0x2028 || u == 0x2029 || isBidiControl(u);
        if (!control)
            out.append(c);
    }
    return out;
}

void StdoutConsole::printLine(const QString &line)
{
    const QByteArray bytes = line.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
    std::fputc('\n', stdout);
    // Into a pipe, stdout is block-buffered: unflushed lines would arrive late.
    std::fflush(stdout);
}

} // namespace kestrune
