#pragma once

#include "platform/Console.h"

#include <QStringList>

#include <functional>

namespace kestrune::test {

// Collects printed lines so tests can compare them word for word.
class FakeConsole final : public Console
{
public:
    void printLine(const QString &line) override
    {
        lines.append(line);
        if (onLine)
            onLine(line);
    }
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
    // Told of every line as it is printed (for traces across fakes).
    std::function<void(const QString &)> onLine;
};

} // namespace kestrune::test
