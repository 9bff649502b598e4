/*
 * Maps mode names to functions, filled by static initialisers, and lets main() run the one the
 * environment variable names.
 */
#include "ChildMode.h"

#include <QByteArray>
#include <QMap>
#include <QtGlobal>

#include <cstdio>

namespace kestrune::test {

namespace {

QMap<QByteArray, ChildMain> &modes()
{
    // A local static is built on first use, so a registration from another file's static
    // initialiser finds a finished map.
    static QMap<QByteArray, ChildMain> all;
    return all;
}

} // namespace

bool registerChildMode(const char *name, ChildMain main)
{
    modes().insert(QByteArray(name), main);
    return true;
}

int runChildModeIfAsked()
{
    const QByteArray name = qgetenv(kChildModeVariable);
    if (name.isEmpty())
        return -1;
    const ChildMain main = modes().value(name);
    if (!main) {
        std::fprintf(stderr, "no child mode named %s in this binary\n", name.constData());
        return 2;
    }
    return main();
}

} // namespace kestrune::test
