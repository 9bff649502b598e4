// Checks the version rule on arbitrary strings: up to three versions, one
// per line. The rule must be a strict order that ignores trailing zeros and
// pieces that are not numbers.
#include "core/updates/VersionComparison.h"

#include <QString>

#include <cstdint>
#include <cstdlib>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using kestrune::isVersionNewerThan;
    const QString input = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QStringList parts = input.split(u'\n');
    const QString a = parts.value(0);
    const QString b = parts.value(1);
    const QString c = parts.value(2);

    require(!isVersionNewerThan(a, a));
    const bool ab = isVersionNewerThan(a, b);
    const bool ba = isVersionNewerThan(b, a);
    require(!(ab && ba));
    const bool bc = isVersionNewerThan(b, c);
    if (ab && bc)
        require(isVersionNewerThan(a, c));
    // Neither newer: equal, so each compares with c alike.
    if (!ab && !ba)
        require(isVersionNewerThan(a, c) == bc && isVersionNewerThan(c, a) == isVersionNewerThan(c, b));

    // A trailing zero piece and a piece that is no number change nothing.
    const QString padded = a + QStringLiteral(".0");
    const QString suffixed = a + QStringLiteral(".x1");
    for (const QString &same : {padded, suffixed}) {
        require(!isVersionNewerThan(same, a) && !isVersionNewerThan(a, same));
        require(isVersionNewerThan(same, b) == ab);
    }
    return 0;
}
