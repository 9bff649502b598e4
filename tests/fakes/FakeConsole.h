#pragma once

#include "platform/Console.h"

#include <QStringList>

namespace kestrune::test {

// Collects printed lines so tests can compare them word for word.
class FakeConsole final : public Console
{
public:
    void printLine(const QString &line) override { lines.append(line); }
    bool contains(const QString &line) const { return lines.contains(line); }
    // Lines that start with the given prefix.
    QStringList startingWith(const QString &prefix) const
    {
        QStringList out;
        for (const QString &l : lines)
            if (l.startsWith(prefix))
                out.append(l);
        return out;
    }
    void clear() { lines.clear(); }

    QStringList lines;
};

} // namespace kestrune::test
